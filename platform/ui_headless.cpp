// The headless toolkit backend: controls are plain objects, and the message
// box, the beep, the focus and each repaint are recorded for tests.
#include "platform/ui_headless.h"

#include <utility>

#include "platform/os.h"
#include "platform/ui_layout.h"
#include "ui_backend.h"

namespace platform::ui {
namespace {
headless::Journal journal;
std::u16string exeName;
Control* focused = nullptr;
constexpr Bounds kScreen{0, 0, 1024, 768};
Bounds workArea = kScreen;
// The maximised form, if any, and its normal place.
Form* maximised = nullptr;
Bounds normalPlace;

// What the user does to a control, then the onChange it fires.
void Changed(Control& control) {
    if (control.onChange) control.onChange();
}

// The form a control sits on, or nullptr for a control outside any form.
Form* FormOf(Control& c) {
    Control* root = &c;
    while (root->Parent() != nullptr) root = root->Parent();
    return root->GetKind() == Kind::Form ? static_cast<Form*>(root) : nullptr;
}
}  // namespace

void Backend::Initialize() {}
void Backend::Push(Control&) {}

// A maximised form reports the place it would store, by the rule the Win32
// backend follows.
void Backend::Pull(Control& control) {
    if (&control != maximised) return;
    const Bounds shown{workArea.left - 4, workArea.top - 4, workArea.width + 8,
                       workArea.height + 8};
    const Bounds place = PlaceToStore(WindowShow::Maximised, shown, normalPlace);
    maximised->left_ = place.left;
    maximised->top_ = place.top;
}

void Backend::Move(Form& form) {
    if (maximised == &form) maximised = nullptr;
}

void Backend::Destroyed(Control& control) {
    if (focused == &control) focused = nullptr;
    if (maximised == &control) maximised = nullptr;
}

void Backend::Focus(Control& control) {
    const Form* form = FormOf(control);
    if (form == nullptr || !form->Closed()) focused = &control;
}

Control* Backend::Focused(Form& form) {
    return focused != nullptr && FormOf(*focused) == &form ? focused : nullptr;
}

void Backend::Repaint(Control& control) {
    journal.repaints.push_back({&control, control.text_});
}

void Backend::Close(Form& form) {
    if (form.closed_) return;
    if (form.onClose) form.onClose();
    form.closed_ = true;
    if (focused != nullptr && FormOf(*focused) == &form) focused = nullptr;
}

// Without a user there is nothing to wait for: the form is shown and closed
// at once, as if its close box had been clicked.
int Backend::Run(Application&, Form& form) {
    headless::Show(form);
    headless::ClickCloseBox(form);
    return 0;
}

void Backend::ShowMessage(std::u16string_view text) {
    journal.messages.emplace_back(text);
}

void Backend::Beep(BeepKind kind) {
    journal.beeps.push_back(kind);
}

std::u16string Backend::ExeName() {
    return exeName.empty() ? ExecutablePath() : exeName;
}

namespace headless {

const Journal& Record() {
    return journal;
}

void Reset() {
    journal = {};
    exeName.clear();
    focused = nullptr;
    workArea = kScreen;
    maximised = nullptr;
}

void SetWorkArea(const Bounds& area) {
    workArea = area;
}

void SetExeName(std::u16string path) {
    exeName = std::move(path);
}

void Show(Form& form) {
    Layout(form, form.clientWidth, form.clientHeight);
    if (form.onShow) form.onShow();
    const Bounds place =
        KeepInside({form.Left(), form.Top(), form.clientWidth, form.clientHeight}, workArea);
    Backend::Left(form) = place.left;
    Backend::Top(form) = place.top;
    if (form.ActiveControl() == nullptr) {
        const auto tabs = TabSequence(form);
        if (!tabs.empty()) tabs.front()->SetFocus();
    }
}

void Maximise(Form& form) {
    normalPlace = {form.Left(), form.Top(), form.clientWidth, form.clientHeight};
    maximised = &form;
}

void Choose(RadioGroup& group, int index) {
    group.SetItemIndex(index);
    Changed(group);
}

void Choose(ComboBox& list, int index) {
    list.SetItemIndex(index);
    Changed(list);
}

void Click(CheckBox& box) {
    box.SetChecked(!box.Checked());
    Changed(box);
}

void PressEnter(Form& form) {
    if (Button* b = EnterButton(form, form.ActiveControl())) b->Click();
}

void PressEscape(Form& form) {
    if (Button* b = RoleButton(form, &Button::isCancel)) b->Click();
}

bool PressAlt(Form& form, char16_t key) {
    for (Control* c : TabSequence(form)) {
        if (AccessKey(Backend::Text(*c)) != AccessKey(std::u16string{u'&', key})) continue;
        if (c->GetKind() == Kind::Button) {
            static_cast<Button*>(c)->Click();
        } else {
            c->SetFocus();
        }
        return true;
    }
    return false;
}

void ClickCloseBox(Form& form) {
    form.Close();
}

}  // namespace headless
}  // namespace platform::ui
