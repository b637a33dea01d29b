// Internal: what a toolkit backend provides to the portable controls, and its
// access to their state. Exactly one backend is linked into a program.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui.h"

namespace platform::ui {

class Backend {
  public:
    // Prepares the native toolkit once, before any form is shown.
    static void Initialize();
    // The control is going away; the backend forgets it.
    static void Destroyed(Control& control);
    // Refreshes the control's state from what the user did to the native control.
    static void Pull(Control& control);
    // Shows the control's current state (text, items, selection, check mark).
    static void Push(Control& control);
    static void Focus(Control& control);
    static Control* Focused(Form& form);
    static void Repaint(Control& control);
    static void Move(Form& form);
    static void Close(Form& form);
    static int Run(Application& app, Form& form);
    static void ShowMessage(std::u16string_view text);
    static void Beep(BeepKind kind);
    static std::u16string ExeName();

    // The state the portable half keeps, for the backends.
    static std::u16string& Text(Control& c) { return c.text_; }
    static std::vector<std::u16string>& Items(Control& c) { return c.items_; }
    static int& ItemIndex(Control& c) { return c.itemIndex_; }
    static bool& Checked(Control& c) { return c.checked_; }
    static bool Centred(const Control& c) { return c.centred_; }
    static void*& Handle(Control& c) { return c.handle_; }
    static void SetPlaced(Control& c, const Bounds& b) { c.placed_ = b; }
    static int& Left(Form& f) { return f.left_; }
    static int& Top(Form& f) { return f.top_; }
    static bool& ClosedFlag(Form& f) { return f.closed_; }
};

}  // namespace platform::ui
