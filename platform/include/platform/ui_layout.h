// Geometry and keyboard rules shared by every backend: docking, the radio
// buttons inside a group, keeping a window reachable, access keys, tab order
// and the buttons Enter and Escape press.
#pragma once

#include <string_view>
#include <vector>

#include "platform/ui.h"

namespace platform::ui {

// Places every child of parent (recursively) in a client area of the given
// size: Top children stack down from the top, Bottom children up from the
// bottom, the Client child takes the rest; the others keep their bounds.
// Docked children of a panel stay inside its 1-pixel raised edge.
void Layout(Control& parent, int clientWidth, int clientHeight);

// Where the radio button of item index sits inside its group, for a caption
// font whose lines are textHeight pixels high: a single column that shares
// the height below the caption evenly.
Bounds RadioItemBounds(const Bounds& group, int count, int index, int textHeight);

// The window moved just far enough to lie wholly inside workArea (its
// top-left corner wins when the window is larger than the area). Every
// backend opens its window there, in the work area of the monitor nearest to
// it, whenever any part of it would lie outside, as a dialog is placed.
Bounds KeepInside(const Bounds& window, const Bounds& workArea);

// How a top-level window is shown.
enum class WindowShow { Normal, Minimised, Maximised };

// The place to store for a window: where it stands when shown normally, else
// its normal (restored) place. A maximised window stands just outside its
// work area (-4, -4), a minimised one off the screen: stored, either would
// open the next run out of place.
Bounds PlaceToStore(WindowShow show, const Bounds& shown, const Bounds& normal);

// The upper-case access key that "&" marks in a caption, or 0; "&&" is a
// plain ampersand.
char16_t AccessKey(std::u16string_view caption);

// The controls below root that the Tab key visits, in order: children in the
// order they were created, depth first.
std::vector<Control*> TabSequence(Control& root);

// The first button below root that has the role (&Button::isDefault, the one
// Enter presses, or &Button::isCancel, the one Escape presses), or nullptr.
Button* RoleButton(Control& root, bool Button::*role);

// The button Enter presses with the focus on focused (nullptr for none): the
// focused button itself, the focused edit's own Enter button, or else the
// form's default button; nullptr when there is none.
Button* EnterButton(Form& form, Control* focused);

}  // namespace platform::ui
