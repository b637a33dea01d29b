// Internal to the Win32 backend: the native windows behind the portable
// controls, how they are made, placed and kept in step with the state.
#pragma once

#include <windows.h>

#include <vector>

#include "platform/ui.h"

namespace platform::ui::win {

inline constexpr wchar_t kFormClass[] = L"kw62Form";
inline constexpr wchar_t kPanelClass[] = L"kw62Panel";

// The control a native window of ours stands for (radio buttons stand for
// their group), or nullptr for any other window.
Control* ControlOf(HWND hwnd);
HWND HandleOf(Control& control);
// The radio buttons of a group, one per item.
const std::vector<HWND>& RadioButtons(const Control& group);

// The form's window and every child below it, in tab order; hidden until shown.
HWND CreateFormWindow(Form& form);
// Places every control after the form's client area changed size.
void ApplyLayout(Form& form);
// Forgets every native window of the form once it is destroyed.
void ForgetWindows(Form& form);

// Shows text as the control's tooltip; the empty text shows none.
void SetTooltip(Control& control, const std::u16string& text);

// The colour behind a control: that of the nearest form or panel holding it.
COLORREF BackgroundOf(Control& control);
HBRUSH BrushFor(COLORREF color);

}  // namespace platform::ui::win
