// The headless backend's controls for tests: show a form, press keys, click
// the close box, and read back what the user would have seen and heard.
#pragma once

#include <string>
#include <vector>

#include "platform/ui.h"

namespace platform::ui::headless {

struct Repaint {
    const Control* control;
    std::u16string text;  // the control's text when it was drawn
};

// Everything shown or sounded since the last Reset.
struct Journal {
    std::vector<std::u16string> messages;  // message box texts, in order
    std::vector<BeepKind> beeps;           // the kind of each beep
    std::vector<Repaint> repaints;
};

const Journal& Record();
// Clears the journal and the executable name.
void Reset();

// What Application::ExeName reports; the test executable's own path until set.
void SetExeName(std::u16string path);

// Fires onShow and focuses the first control in tab order, as showing does.
void Show(Form& form);
// Enter presses the focused button, the focused edit's own Enter button, or
// else the default button.
void PressEnter(Form& form);
// Escape presses the cancel button.
void PressEscape(Form& form);
// Alt plus a key: presses the button whose caption marks that key, or moves
// the focus to the other control that marks it. False when none does.
bool PressAlt(Form& form, char16_t key);
// The user choosing item index of a list: selects it and fires onChange.
void ChooseItem(ComboBox& list, int index);
// The close box in the window's frame.
void ClickCloseBox(Form& form);

}  // namespace platform::ui::headless
