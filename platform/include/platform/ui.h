// The toolkit the dialog is built from: an application object, a form and the
// few controls it holds. The portable half here keeps each control's state; a
// backend (Win32 for the product, headless for tests) shows it and reports the
// user's changes back. Handlers never see a window handle or a message.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::ui {

// A rectangle in pixels; left and top are relative to the parent's client area.
struct Bounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Bounds&, const Bounds&) = default;
};

struct Color {
    unsigned char r = 0, g = 0, b = 0;
};

struct Font {
    std::u16string name;
    int height = 0;  // character height in pixels, without the internal leading
};

// Docking inside the parent, in the order the parent places its children:
// first every Top child, then every Bottom child, then the Client child.
enum class Align { None, Top, Bottom, Client };

enum class Kind { Form, Panel, Label, Button, RadioGroup, ComboBox, CheckBox, Edit };

class Backend;  // the backend's access to the state below, see ui_backend.h

class Control {
  public:
    Control(Control* parent, Kind kind);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    Kind GetKind() const { return kind_; }
    Control* Parent() const { return parent_; }
    const std::vector<Control*>& Children() const { return children_; }

    // Designed position and size; a docked control takes its place from Align.
    Bounds bounds;
    Align align = Align::None;
    // The place the last layout gave the control (see Layout in ui_layout.h).
    Bounds Placed() const { return placed_; }

    // True for the controls the Tab key stops at; never a disabled one.
    bool TabStop() const;
    // A disabled control is greyed and takes no input, and keeps its state.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    void SetFocus();
    bool Focused() const;
    // Draws the control now instead of when the message loop next gets to it.
    void Repaint();
    // Fired when the user changes the control's choice (a radio button, a
    // list item, the check mark); never when the program sets it.
    std::function<void()> onChange;
    // The text shown while the pointer rests on the control; empty for none.
    void SetHint(std::u16string hint);
    std::u16string Hint() const { return hint_; }

  protected:
    friend class Backend;
    Kind kind_;
    Control* parent_;
    std::vector<Control*> children_;
    Bounds placed_;
    std::u16string text_;
    std::u16string hint_;
    std::vector<std::u16string> items_;
    int itemIndex_ = -1;
    bool checked_ = false;
    bool centred_ = false;
    bool enabled_ = true;
    void* handle_ = nullptr;  // the backend's native object, if any
};

class Panel : public Control {
  public:
    explicit Panel(Control* parent) : Control(parent, Kind::Panel) {}
    Color color{240, 240, 240};
};

// A caption that the user cannot change. An "&" in a caption marks an access
// key in every control, so write "&&" for an ampersand.
class Label : public Control {
  public:
    Label(Control* parent, std::u16string caption, bool centred = false);
    std::u16string Caption() const;
    void SetCaption(std::u16string caption);
};

class Button : public Control {
  public:
    Button(Control* parent, std::u16string caption);
    std::u16string Caption() const { return text_; }
    bool isDefault = false;  // pressed by Enter (see EnterButton in ui_layout.h)
    bool isCancel = false;   // pressed by Escape
    std::function<void()> onClick;
    void Click();
};

// A framed group of radio buttons, one per item, at most one selected.
class RadioGroup : public Control {
  public:
    RadioGroup(Control* parent, std::u16string caption, std::vector<std::u16string> items);
    std::u16string Caption() const { return text_; }
    const std::vector<std::u16string>& Items() const { return items_; }
    int ItemIndex();
    // Below -1 selects nothing; past the last item selects the last item.
    void SetItemIndex(int index);
};

// A drop-down list that accepts only its own items; the user cannot type.
class ComboBox : public Control {
  public:
    ComboBox(Control* parent, std::vector<std::u16string> items);
    const std::vector<std::u16string>& Items() const { return items_; }
    int ItemIndex();
    // An index outside the items selects nothing.
    void SetItemIndex(int index);
};

class CheckBox : public Control {
  public:
    CheckBox(Control* parent, std::u16string caption);
    std::u16string Caption() const { return text_; }
    bool Checked();
    void SetChecked(bool checked);
};

// A one-line edit. A read-only one shows a text that the user can select and
// copy but not change, and the Tab key passes it by.
class Edit : public Control {
  public:
    explicit Edit(Control* parent, bool readOnly = false);
    bool ReadOnly() const { return readOnly_; }
    std::u16string Text();
    void SetText(std::u16string text);
    // The button Enter presses while the edit has the focus, in place of the
    // default button; nullptr leaves Enter to the default button.
    Button* enterButton = nullptr;

  private:
    bool readOnly_;
};

// A top-level window with a sizeable frame. Its children are placed by Layout
// whenever its client area changes size.
class Form : public Control {
  public:
    Form();
    std::u16string Caption() const { return text_; }
    void SetCaption(std::u16string caption);
    int clientWidth = 0;
    int clientHeight = 0;
    Color color{240, 240, 240};
    Font font{u"Tahoma", 13};
    // Fired once, before the form first becomes visible.
    std::function<void()> onShow;
    // Fired once, however the form is closed (Close, Escape, the close box).
    std::function<void()> onClose;

    // The outer top-left corner of the window on the screen.
    int Left();
    int Top();
    void SetPosition(int left, int top);
    // The control that has the keyboard focus, or nullptr.
    Control* ActiveControl();
    void Close();
    bool Closed() const { return closed_; }

  protected:
    friend class Backend;
    int left_ = 0;
    int top_ = 0;
    bool closed_ = false;
};

// The process's one application object: its title, its main form and the
// message loop, which ends when the main form has closed.
class Application {
  public:
    static Application& Instance();
    void Initialize();
    // Gives the main form its own button on the task bar.
    bool mainFormOnTaskBar = false;
    std::u16string title;
    void CreateForm(Form& form);
    Form* MainForm() const { return mainForm_; }
    int Run();
    // Full path of the running executable.
    std::u16string ExeName() const;

  private:
    Application() = default;
    Form* mainForm_ = nullptr;
};

// A modal message box with one OK button, owned by the main form and titled
// with the application's title.
void ShowMessage(std::u16string_view text);
// The sounds the dialog asks of the system. Simple is the plain message beep
// that says "a choice is missing"; each backend maps a kind to its own call.
enum class BeepKind { Simple };
void MessageBeep(BeepKind kind);

}  // namespace platform::ui
