// The portable half of the controls: their state and its rules; every change
// goes to the backend, every read first asks it for the user's changes.
#include <utility>

#include "platform/ui.h"
#include "ui_backend.h"

namespace platform::ui {

Control::Control(Control* parent, Kind kind) : kind_(kind), parent_(parent) {
    // Children are kept in creation order, which is the order TabSequence and Layout walk them.
    if (parent_ != nullptr) parent_->children_.push_back(this);
}

Control::~Control() {
    Backend::Destroyed(*this);
}

bool Control::TabStop() const {
    // A disabled control is never a tab stop, whatever its kind.
    if (!enabled_) return false;
    switch (kind_) {
        case Kind::Button:
        case Kind::RadioGroup:
        case Kind::ComboBox:
        case Kind::CheckBox:
            return true;
        case Kind::Edit:
            // A read-only edit is skipped by Tab; labels, panels and forms never stop it.
            return !static_cast<const Edit*>(this)->ReadOnly();
        default:
            return false;
    }
}

// Push writes every property of the control; the user's last change to the
// others (a check mark, an item, a text) is taken first, so that setting one
// property never undoes what the user did to another.
void Control::SetEnabled(bool enabled) {
    Backend::Pull(*this);
    enabled_ = enabled;
    Backend::Push(*this);
}

void Control::SetFocus() {
    Backend::Focus(*this);
}

bool Control::Focused() const {
    const Control* root = this;
    while (root->parent_ != nullptr) root = root->parent_;
    // A control that is not on a form can never hold the focus.
    if (root->kind_ != Kind::Form) return false;
    return Backend::Focused(*const_cast<Form*>(static_cast<const Form*>(root))) == this;
}

void Control::Repaint() {
    Backend::Repaint(*this);
}

void Control::SetHint(std::u16string hint) {
    Backend::Pull(*this);
    hint_ = std::move(hint);
    Backend::Push(*this);
}

Label::Label(Control* parent, std::u16string caption, bool centred) : Control(parent, Kind::Label) {
    text_ = std::move(caption);
    centred_ = centred;
}

// No Pull: the user cannot change a label, so the stored caption is current.
std::u16string Label::Caption() const {
    return text_;
}

void Label::SetCaption(std::u16string caption) {
    text_ = std::move(caption);
    Backend::Push(*this);
}

Button::Button(Control* parent, std::u16string caption) : Control(parent, Kind::Button) {
    text_ = std::move(caption);
}

void Button::Click() {
    if (onClick) onClick();
}

RadioGroup::RadioGroup(Control* parent, std::u16string caption, std::vector<std::u16string> items)
    : Control(parent, Kind::RadioGroup) {
    text_ = std::move(caption);
    items_ = std::move(items);
}

int RadioGroup::ItemIndex() {
    Backend::Pull(*this);
    return itemIndex_;
}

void RadioGroup::SetItemIndex(int index) {
    const int last = static_cast<int>(items_.size()) - 1;
    // Clamped into -1..last: with three items 5 becomes 2 and -7 becomes -1; with no items last is
    // -1, so every index becomes -1.
    itemIndex_ = index < -1 ? -1 : (index > last ? last : index);
    Backend::Push(*this);
}

ComboBox::ComboBox(Control* parent, std::vector<std::u16string> items)
    : Control(parent, Kind::ComboBox) {
    items_ = std::move(items);
}

int ComboBox::ItemIndex() {
    Backend::Pull(*this);
    return itemIndex_;
}

void ComboBox::SetItemIndex(int index) {
    // Unlike RadioGroup, any out-of-range index clears the selection: with three items, 5 gives
    // -1.
    itemIndex_ = index >= 0 && index < static_cast<int>(items_.size()) ? index : -1;
    Backend::Push(*this);
}

CheckBox::CheckBox(Control* parent, std::u16string caption) : Control(parent, Kind::CheckBox) {
    text_ = std::move(caption);
}

bool CheckBox::Checked() {
    Backend::Pull(*this);
    return checked_;
}

void CheckBox::SetChecked(bool checked) {
    // The new check mark replaces whatever the user set, so nothing is pulled first.
    checked_ = checked;
    Backend::Push(*this);
}

Edit::Edit(Control* parent, bool readOnly) : Control(parent, Kind::Edit), readOnly_(readOnly) {}

std::u16string Edit::Text() {
    Backend::Pull(*this);
    return text_;
}

void Edit::SetText(std::u16string text) {
    // The typed text is simply replaced, so no Pull is needed before the Push.
    text_ = std::move(text);
    Backend::Push(*this);
}

Form::Form() : Control(nullptr, Kind::Form) {}

void Form::SetCaption(std::u16string caption) {
    text_ = std::move(caption);
    Backend::Push(*this);
}

int Form::Left() {
    // Pulled first so a form the user moved or maximised reports the place the backend holds.
    Backend::Pull(*this);
    return left_;
}

int Form::Top() {
    Backend::Pull(*this);
    return top_;
}

void Form::SetPosition(int left, int top) {
    left_ = left;
    top_ = top;
    // The position goes through Move rather than Push, which only refreshes the shown state.
    Backend::Move(*this);
}

Control* Form::ActiveControl() {
    return Backend::Focused(*this);
}

void Form::Close() {
    Backend::Close(*this);
}

Application& Application::Instance() {
    // A function-local static: one Application per program, built on first use.
    static Application app;
    return app;
}

void Application::Initialize() {
    Backend::Initialize();
}

void Application::CreateForm(Form& form) {
    // Only the first form created becomes the main form; later ones are ignored.
    if (mainForm_ == nullptr) mainForm_ = &form;
}

int Application::Run() {
    // With no main form, Run returns 0 without reaching the backend.
    return mainForm_ == nullptr ? 0 : Backend::Run(*this, *mainForm_);
}

std::u16string Application::ExeName() const {
    return Backend::ExeName();
}

void ShowMessage(std::u16string_view text) {
    Backend::ShowMessage(text);
}

void MessageBeep(BeepKind kind) {
    Backend::Beep(kind);
}

}  // namespace platform::ui
