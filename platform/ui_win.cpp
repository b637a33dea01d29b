// The Win32 toolkit backend: the message loop, the window procedures of the
// form and its panels (each message goes to one small function), and the
// backend calls the portable controls make.
#include <windows.h>
// commctrl.h needs the types of windows.h first.
#include <commctrl.h>

#include "platform/os.h"
#include "platform/ui_layout.h"
#include "ui_backend.h"
#include "ui_native_win.h"

namespace platform::ui {
namespace {
using win::ControlOf;
using win::HandleOf;

HWND lastFocus = nullptr;  // given back to the form when it is activated again

const wchar_t* W(const std::u16string& s) {
    return reinterpret_cast<const wchar_t*>(s.c_str());
}

std::u16string WindowText(HWND h) {
    std::u16string text(static_cast<size_t>(GetWindowTextLengthW(h)) + 1, u'\0');
    const int n =
        GetWindowTextW(h, reinterpret_cast<wchar_t*>(text.data()), static_cast<int>(text.size()));
    text.resize(n > 0 ? static_cast<size_t>(n) : 0);
    return text;
}

// The push button Enter presses: the one with the focus, the focused edit's
// own Enter button, or else the form's default button.
Button* DefaultButtonNow(Form& form) {
    return EnterButton(form, ControlOf(GetFocus()));
}

// Draws one button with the default frame and every other one without. The
// style keeps its other bits (BS_NOTIFY among them).
void MarkDefaultButton(Form& form, const Button* marked) {
    for (Control* c : TabSequence(form)) {
        if (c->GetKind() != Kind::Button) continue;
        HWND h = HandleOf(*c);
        const auto rest = static_cast<DWORD>(GetWindowLongPtrW(h, GWL_STYLE)) & ~BS_TYPEMASK;
        SendMessageW(h, BM_SETSTYLE, rest | (c == marked ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON), TRUE);
    }
}

// The dialog manager asks which button Enter presses.
LRESULT OnGetDefaultId(Form& form) {
    Button* b = DefaultButtonNow(form);
    return b == nullptr ? 0 : MAKELRESULT(GetDlgCtrlID(HandleOf(*b)), DC_HASDEFID);
}

// The button a command is about: the one that sent it, or the one whose id
// it names (Enter and Escape send the ids of the default and cancel buttons).
Button* CommandButton(Form& form, int id, HWND from) {
    Control* c = ControlOf(from);
    if (c != nullptr && c->GetKind() == Kind::Button) return static_cast<Button*>(c);
    if (id == IDOK) return RoleButton(form, &Button::isDefault);
    if (id == IDCANCEL) return RoleButton(form, &Button::isCancel);
    for (Control* b : TabSequence(form)) {
        if (b->GetKind() == Kind::Button && GetDlgCtrlID(HandleOf(*b)) == id)
            return static_cast<Button*>(b);
    }
    return nullptr;
}

// The notification that tells of a new choice in a control of this kind: a
// radio button or the check box clicked (by the mouse or a key), another item
// of a list.
bool IsChoiceChange(const Control& c, int code) {
    switch (c.GetKind()) {
        case Kind::RadioGroup:
        case Kind::CheckBox:
            return code == BN_CLICKED;
        case Kind::ComboBox:
            return code == CBN_SELCHANGE;
        default:
            return false;
    }
}

LRESULT OnCommand(Form& form, int id, int code, HWND from) {
    Control* sender = ControlOf(from);
    if (sender != nullptr && IsChoiceChange(*sender, code)) {
        if (sender->onChange) sender->onChange();
        return 0;
    }
    if (sender != nullptr && sender->GetKind() == Kind::Edit) {
        // An edit with its own Enter button shows that button as the default
        // while it has the focus.
        Button* own = static_cast<Edit*>(sender)->enterButton;
        if (own != nullptr && code == EN_SETFOCUS) MarkDefaultButton(form, own);
        if (own != nullptr && code == EN_KILLFOCUS)
            MarkDefaultButton(form, RoleButton(form, &Button::isDefault));
        return 0;
    }
    if (code == BN_SETFOCUS) {
        MarkDefaultButton(form, CommandButton(form, id, from));
    } else if (code == BN_KILLFOCUS) {
        // Should the focus move to another button, its BN_SETFOCUS follows.
        MarkDefaultButton(form, RoleButton(form, &Button::isDefault));
    } else if (code == BN_CLICKED) {
        if (Button* pressed = CommandButton(form, id, from)) pressed->Click();
    }
    return 0;
}

LRESULT OnControlColor(HWND control, HDC dc) {
    Control* c = ControlOf(control);
    const COLORREF color = c != nullptr ? win::BackgroundOf(*c) : GetSysColor(COLOR_BTNFACE);
    SetBkColor(dc, color);
    return reinterpret_cast<LRESULT>(win::BrushFor(color));
}

LRESULT OnEraseBackground(HWND hwnd, HDC dc) {
    Control* c = ControlOf(hwnd);
    RECT r{};
    GetClientRect(hwnd, &r);
    FillRect(dc, &r, win::BrushFor(c != nullptr ? win::BackgroundOf(*c) : 0));
    return 1;
}

// A panel's raised edge, one pixel wide.
LRESULT OnPanelPaint(HWND hwnd) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    RECT r{};
    GetClientRect(hwnd, &r);
    DrawEdge(dc, &r, BDR_RAISEDINNER, BF_RECT);
    EndPaint(hwnd, &ps);
    return 0;
}

// The dialog manager asks the form to move the focus: to the window given,
// or to the next (or previous) tab stop. A radio group takes the focus on its
// selected button.
LRESULT OnNextControl(HWND form, WPARAM target, bool direct) {
    HWND next =
        direct ? reinterpret_cast<HWND>(target) : GetNextDlgTabItem(form, GetFocus(), target != 0);
    Control* c = ControlOf(next);
    if (!direct && c != nullptr && c->GetKind() == Kind::RadioGroup) {
        c->SetFocus();
    } else if (next != nullptr) {
        SetFocus(next);
    }
    return 0;
}

LRESULT OnActivate(Form& form, bool active) {
    if (!active) {
        HWND focus = GetFocus();
        if (focus != nullptr && IsChild(HandleOf(form), focus)) lastFocus = focus;
        return 0;
    }
    if (lastFocus != nullptr && IsWindow(lastFocus)) {
        SetFocus(lastFocus);
    } else {
        const auto tabs = TabSequence(form);
        if (!tabs.empty()) tabs.front()->SetFocus();
    }
    return 0;
}

LRESULT OnClose(Form& form) {
    Backend::Close(form);
    return 0;
}

LRESULT OnDestroy(Form& form) {
    win::ForgetWindows(form);
    lastFocus = nullptr;
    PostQuitMessage(0);
    return 0;
}

LRESULT CALLBACK FormProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    Control* c = ControlOf(hwnd);
    if (c == nullptr || c->GetKind() != Kind::Form) return DefWindowProcW(hwnd, msg, wp, lp);
    Form& form = *static_cast<Form*>(c);
    switch (msg) {
        case WM_COMMAND:
            return OnCommand(form, LOWORD(wp), HIWORD(wp), reinterpret_cast<HWND>(lp));
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
            return OnControlColor(reinterpret_cast<HWND>(lp), reinterpret_cast<HDC>(wp));
        case WM_ERASEBKGND:
            return OnEraseBackground(hwnd, reinterpret_cast<HDC>(wp));
        case WM_SIZE:
            win::ApplyLayout(form);
            return 0;
        case DM_GETDEFID:
            return OnGetDefaultId(form);
        case WM_NEXTDLGCTL:
            return OnNextControl(hwnd, wp, LOWORD(lp) != 0);
        case WM_ACTIVATE:
            return OnActivate(form, LOWORD(wp) != WA_INACTIVE);
        case WM_CLOSE:
            return OnClose(form);
        case WM_DESTROY:
            return OnDestroy(form);
        default:
            return DefWindowProcW(hwnd, msg, wp, lp);
    }
}

// Panels pass their children's notifications on to the form.
LRESULT CALLBACK PanelProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_COMMAND:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
            return SendMessageW(GetAncestor(hwnd, GA_ROOT), msg, wp, lp);
        case WM_ERASEBKGND:
            return OnEraseBackground(hwnd, reinterpret_cast<HDC>(wp));
        case WM_PAINT:
            return OnPanelPaint(hwnd);
        default:
            return DefWindowProcW(hwnd, msg, wp, lp);
    }
}

void RegisterClasses() {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW form{};
    form.cbSize = sizeof form;
    form.lpfnWndProc = FormProc;
    form.hInstance = instance;
    form.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    form.lpszClassName = win::kFormClass;
    // The icon the resource file names MAINICON, at both sizes the system shows.
    form.hIcon =
        static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON,
                                      GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), 0));
    form.hIconSm = static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON,
                                                 GetSystemMetrics(SM_CXSMICON),
                                                 GetSystemMetrics(SM_CYSMICON), 0));
    RegisterClassExW(&form);
    WNDCLASSEXW panel{};
    panel.cbSize = sizeof panel;
    panel.style = CS_HREDRAW | CS_VREDRAW;
    panel.lpfnWndProc = PanelProc;
    panel.hInstance = instance;
    panel.hCursor = form.hCursor;
    panel.lpszClassName = win::kPanelClass;
    RegisterClassExW(&panel);
}

Bounds BoundsOf(const RECT& r) {
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

MONITORINFO NearestMonitor(HWND hwnd) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    GetMonitorInfoW(MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST), &info);
    return info;
}

// A window partly off its screen (a position stored on a larger screen, or
// on one that is gone) opens wholly inside the nearest monitor's work area.
void KeepOnScreen(HWND hwnd) {
    RECT r{};
    GetWindowRect(hwnd, &r);
    const Bounds window = BoundsOf(r);
    const Bounds b = KeepInside(window, BoundsOf(NearestMonitor(hwnd).rcWork));
    if (b == window) return;
    SetWindowPos(hwnd, nullptr, b.left, b.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Where the window stands, and where it would stand shown normally: the
// normal place comes in workspace coordinates, which begin at the work area.
Bounds PlaceOfForm(HWND h) {
    RECT r{};
    GetWindowRect(h, &r);
    const Bounds shown = BoundsOf(r);
    WINDOWPLACEMENT place{};
    place.length = sizeof place;
    if (!GetWindowPlacement(h, &place)) return shown;
    const MONITORINFO monitor = NearestMonitor(h);
    Bounds normal = BoundsOf(place.rcNormalPosition);
    normal.left += monitor.rcWork.left - monitor.rcMonitor.left;
    normal.top += monitor.rcWork.top - monitor.rcMonitor.top;
    const WindowShow show = IsIconic(h)   ? WindowShow::Minimised
                            : IsZoomed(h) ? WindowShow::Maximised
                                          : WindowShow::Normal;
    return PlaceToStore(show, shown, normal);
}
}  // namespace

void Backend::Initialize() {
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_STANDARD_CLASSES | ICC_TAB_CLASSES};
    InitCommonControlsEx(&icc);
    RegisterClasses();
}

// Native windows go with their form's window, before the controls do.
void Backend::Destroyed(Control&) {}

void Backend::Pull(Control& c) {
    HWND h = HandleOf(c);
    if (h == nullptr) return;
    switch (c.GetKind()) {
        case Kind::RadioGroup: {
            const auto& radios = win::RadioButtons(c);
            c.itemIndex_ = -1;
            for (size_t i = 0; i < radios.size(); ++i) {
                if (SendMessageW(radios[i], BM_GETCHECK, 0, 0) == BST_CHECKED)
                    c.itemIndex_ = static_cast<int>(i);
            }
            break;
        }
        case Kind::ComboBox: {
            const auto sel = SendMessageW(h, CB_GETCURSEL, 0, 0);
            c.itemIndex_ = sel == CB_ERR ? -1 : static_cast<int>(sel);
            break;
        }
        case Kind::CheckBox:
            c.checked_ = SendMessageW(h, BM_GETCHECK, 0, 0) == BST_CHECKED;
            break;
        case Kind::Edit:
            c.text_ = WindowText(h);
            break;
        case Kind::Form: {
            auto& form = static_cast<Form&>(c);
            const Bounds place = PlaceOfForm(h);
            form.left_ = place.left;
            form.top_ = place.top;
            break;
        }
        default:
            break;
    }
}

void Backend::Push(Control& c) {
    HWND h = HandleOf(c);
    if (h == nullptr) return;
    EnableWindow(h, c.enabled_ ? TRUE : FALSE);
    switch (c.GetKind()) {
        case Kind::RadioGroup: {
            SetWindowTextW(h, W(c.text_));
            const auto& radios = win::RadioButtons(c);
            for (size_t i = 0; i < radios.size(); ++i) {
                const bool on = static_cast<int>(i) == c.itemIndex_;
                SendMessageW(radios[i], BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
            }
            break;
        }
        case Kind::ComboBox:
            if (SendMessageW(h, CB_GETCOUNT, 0, 0) != static_cast<LRESULT>(c.items_.size())) {
                SendMessageW(h, CB_RESETCONTENT, 0, 0);
                for (const auto& item : c.items_)
                    SendMessageW(h, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(W(item)));
            }
            SendMessageW(h, CB_SETCURSEL, static_cast<WPARAM>(c.itemIndex_), 0);
            break;
        case Kind::CheckBox:
            SetWindowTextW(h, W(c.text_));
            SendMessageW(h, BM_SETCHECK, c.checked_ ? BST_CHECKED : BST_UNCHECKED, 0);
            break;
        case Kind::Panel:
            break;
        default:
            SetWindowTextW(h, W(c.text_));
            break;
    }
    win::SetTooltip(c, c.hint_);
}

void Backend::Focus(Control& c) {
    HWND target = HandleOf(c);
    if (c.GetKind() == Kind::RadioGroup) {
        const auto& radios = win::RadioButtons(c);
        Pull(c);
        if (!radios.empty()) target = radios[c.itemIndex_ >= 0 ? c.itemIndex_ : 0];
    }
    if (target != nullptr) SetFocus(target);
}

Control* Backend::Focused(Form& form) {
    HWND focus = GetFocus();
    HWND root = HandleOf(form);
    if (focus == nullptr || root == nullptr || !IsChild(root, focus)) return nullptr;
    // The edit inside a combo box, say, stands for the combo box.
    for (HWND h = focus; h != nullptr && h != root; h = GetParent(h)) {
        if (Control* c = ControlOf(h)) return c;
    }
    return nullptr;
}

void Backend::Repaint(Control& c) {
    HWND h = HandleOf(c);
    if (h != nullptr) RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void Backend::Move(Form& form) {
    HWND h = HandleOf(form);
    if (h != nullptr)
        SetWindowPos(h, nullptr, form.left_, form.top_, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The close handler runs while the window is still on the screen, so it can
// show progress; then the window goes, and with the main form the loop ends.
void Backend::Close(Form& form) {
    HWND h = HandleOf(form);
    if (form.closed_) return;
    if (form.onClose) form.onClose();
    form.closed_ = true;
    if (h != nullptr) DestroyWindow(h);
}

int Backend::Run(Application&, Form& form) {
    HWND h = win::CreateFormWindow(form);
    if (h == nullptr) return 1;
    if (form.onShow) form.onShow();
    KeepOnScreen(h);
    ShowWindow(h, SW_SHOWNORMAL);
    SetForegroundWindow(h);
    UpdateWindow(h);
    if (GetFocus() == nullptr || !IsChild(h, GetFocus())) OnActivate(form, true);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        HWND live = HandleOf(form);
        if (live != nullptr && IsDialogMessageW(live, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return static_cast<int>(msg.wParam);
}

void Backend::ShowMessage(std::u16string_view text) {
    const std::u16string body(text);
    Form* owner = Application::Instance().MainForm();
    MessageBoxW(owner != nullptr ? HandleOf(*owner) : nullptr, W(body),
                W(Application::Instance().title), MB_OK);
}

void Backend::Beep(BeepKind kind) {
    // The type values MessageBeep takes, by kind: 0xFFFF is the plain beep.
    constexpr UINT kTypeOf[] = {0xFFFF};
    ::MessageBeep(kTypeOf[static_cast<size_t>(kind)]);
}

std::u16string Backend::ExeName() {
    return ExecutablePath();
}

}  // namespace platform::ui
