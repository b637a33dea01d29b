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

// The form a control sits on, or nullptr for a control outside any form.
Form* FormOf(Control& c) {
    Control* root = &c;
    while (root->Parent() != nullptr) root = root->Parent();
    return root->GetKind() == Kind::Form ? static_cast<Form*>(root) : nullptr;
}
}  // namespace

void Backend::Initialize() {}
void Backend::Pull(Control&) {}
void Backend::Push(Control&) {}
void Backend::Move(Form&) {}

void Backend::Destroyed(Control& control) {
    if (focused == &control) focused = nullptr;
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
}

void SetExeName(std::u16string path) {
    exeName = std::move(path);
}

void Show(Form& form) {
    Layout(form, form.clientWidth, form.clientHeight);
    if (form.onShow) form.onShow();
    if (form.ActiveControl() == nullptr) {
        const auto tabs = TabSequence(form);
        if (!tabs.empty()) tabs.front()->SetFocus();
    }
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

void ChooseItem(ComboBox& list, int index) {
    list.SetItemIndex(index);
    if (list.onChange) list.onChange();
}

void ClickCloseBox(Form& form) {
    form.Close();
}

}  // namespace headless
}  // namespace platform::ui
