// The native windows of the Win32 backend: one system control per portable
// control, created in tab order, placed by the shared layout rules.
#include "ui_native_win.h"

#include <commctrl.h>

#include <map>
#include <unordered_map>
#include <unordered_set>

#include "platform/ui_layout.h"
#include "ui_backend.h"

namespace platform::ui::win {
namespace {
// Maps each native window made here to the control it stands for; each radio button maps to its
// group, so a click on one is read as a change of the group.
std::unordered_map<HWND, Control*> controls;
// The radio button windows of each radio group, one per item, in item order. The group's own
// handle is the group box.
std::unordered_map<const Control*, std::vector<HWND>> radioButtons;
// Made once by MakeFont and set on every window made after it.
HFONT font = nullptr;
// Pixel height of one text line in the form's font, used to space radio buttons. It stays 16 until
// MakeFont measures the font.
int fontLineHeight = 16;
// The default and cancel buttons carry the ids the dialog manager sends for
// Enter and Escape; every other control counts up from here.
int nextId = 100;
// The form's one tooltip window, made for the first hint, and the controls
// it has a tip for.
HWND tooltip = nullptr;
// Control windows already registered with the tooltip, so a later text updates the tip instead of
// adding a second one.
std::unordered_set<HWND> tipped;

// wchar_t is 16 bits on Windows, so the UTF-16 buffer is passed as is. The pointer lasts only as
// long as the string is alive and unchanged.
const wchar_t* W(const std::u16string& s) {
    return reinterpret_cast<const wchar_t*>(s.c_str());
}

// Creates the window at zero size, since Place sizes it later. A child window's menu argument
// carries its control id. The window is recorded in controls before the font is sent.
HWND Make(Control& c, HWND parent, DWORD exStyle, const wchar_t* cls, DWORD style, int id) {
    HWND h = CreateWindowExW(exStyle, cls, W(Backend::Text(c)), WS_CHILD | WS_VISIBLE | style, 0, 0,
                             0, 0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                             GetModuleHandleW(nullptr), nullptr);
    controls[h] = &c;
    SendMessageW(h, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return h;
}

// A button that is both default and cancel gets IDOK, because isDefault is checked first.
int ButtonId(const Button& b) {
    if (b.isDefault) return IDOK;
    if (b.isCancel) return IDCANCEL;
    return nextId++;
}

// Returns the system control for one portable control. A Form gets nullptr, because
// CreateFormWindow makes the form's window itself.
HWND CreateNative(Control& c, HWND parent) {
    constexpr DWORD tab = WS_TABSTOP | WS_GROUP;
    switch (c.GetKind()) {
        case Kind::Panel:
            // No WS_CLIPCHILDREN: a group box paints only its frame and caption,
            // so the panel must paint the background inside it.
            return Make(c, parent, WS_EX_CONTROLPARENT, kPanelClass, 0, nextId++);
        // WS_GROUP on a label closes the tab group before it.
        case Kind::Label:
            return Make(c, parent, 0, L"STATIC",
                        WS_GROUP | (Backend::Centred(c) ? SS_CENTER : SS_LEFT), nextId++);
        case Kind::Button: {
            const auto& b = static_cast<const Button&>(c);
            const DWORD role = b.isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
            return Make(c, parent, 0, L"BUTTON", tab | role | BS_NOTIFY, ButtonId(b));
        }
        // The group box and its radio buttons are siblings under the same parent. Only the first
        // radio has WS_TABSTOP | WS_GROUP, so Tab enters the group once and the arrow keys move
        // among its buttons.
        case Kind::RadioGroup: {
            HWND box = Make(c, parent, 0, L"BUTTON", WS_GROUP | BS_GROUPBOX, nextId++);
            auto& buttons = radioButtons[&c];
            const auto items = Backend::Items(c);
            for (size_t i = 0; i < items.size(); ++i) {
                const DWORD style = BS_AUTORADIOBUTTON | (i == 0 ? tab : 0);
                // Make gives the radio the group's caption; the item text replaces it straight
                // after.
                HWND radio = Make(c, parent, 0, L"BUTTON", style, nextId++);
                SetWindowTextW(radio, W(items[i]));
                buttons.push_back(radio);
            }
            return box;
        }
        case Kind::ComboBox:
            return Make(c, parent, 0, L"COMBOBOX", tab | CBS_DROPDOWNLIST | WS_VSCROLL, nextId++);
        case Kind::CheckBox:
            return Make(c, parent, 0, L"BUTTON", tab | BS_AUTOCHECKBOX, nextId++);
        case Kind::Edit: {
            // A read-only edit still takes a click, so that its text can be
            // selected and scrolled, but the Tab key passes it by.
            const bool readOnly = static_cast<const Edit&>(c).ReadOnly();
            return Make(c, parent, WS_EX_CLIENTEDGE, L"EDIT",
                        (readOnly ? WS_GROUP | ES_READONLY : tab) | ES_AUTOHSCROLL, nextId++);
        }
        case Kind::Form:
            break;
    }
    return nullptr;
}

// The parent's window must exist before its children's, so the walk creates each window, then Push
// copies the control's state into it, then recurses. Siblings are made in child order, which
// becomes the tab order.
void CreateChildren(Control& parent) {
    for (Control* c : parent.Children()) {
        Backend::Handle(*c) = CreateNative(*c, HandleOf(parent));
        Backend::Push(*c);
        CreateChildren(*c);
    }
}

// A label without a designed width takes the size of its caption.
SIZE CaptionSize(Control& c) {
    // DT_CALCRECT only measures. With DT_SINGLELINE the rectangle grows to the caption's width and
    // one line of height, drawn in the form font.
    HDC dc = GetDC(HandleOf(c));
    HGDIOBJ old = SelectObject(dc, font);
    RECT r{0, 0, 0, 0};
    DrawTextW(dc, W(Backend::Text(c)), -1, &r, DT_CALCRECT | DT_SINGLELINE);
    SelectObject(dc, old);
    ReleaseDC(HandleOf(c), dc);
    return {r.right - r.left, r.bottom - r.top};
}

// Sets each window from the bounds the shared layout computed for it.
void Place(Control& c) {
    Bounds b = c.Placed();
    if (c.GetKind() == Kind::Label && b.width == 0) {
        const SIZE s = CaptionSize(c);
        b.width = s.cx;
        b.height = s.cy;
    }
    int windowHeight = b.height;
    // For example, a given height of 24 sets the selection field to 18. With items 16 pixels high,
    // the window becomes 24 + 16*16 + 2 = 282, room for 16 dropped items.
    if (c.GetKind() == Kind::ComboBox) {
        // The height given to a combo box is that of its list when dropped;
        // the closed box is the selection field plus its 3-pixel borders.
        SendMessageW(HandleOf(c), CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), b.height - 6);
        const auto itemHeight = SendMessageW(HandleOf(c), CB_GETITEMHEIGHT, 0, 0);
        windowHeight += 16 * static_cast<int>(itemHeight) + 2;
    }
    SetWindowPos(HandleOf(c), nullptr, b.left, b.top, b.width, windowHeight,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    // After the group box is placed, each radio button is laid out inside the group's bounds by
    // RadioItemBounds, from the item count, the item's index and the line height.
    const auto it = radioButtons.find(&c);
    if (it == radioButtons.end()) return;
    const int count = static_cast<int>(it->second.size());
    for (int i = 0; i < count; ++i) {
        const Bounds r = RadioItemBounds(b, count, i, fontLineHeight);
        SetWindowPos(it->second[i], nullptr, r.left, r.top, r.width, r.height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

// Places parents before their children.
void PlaceChildren(Control& parent) {
    for (Control* c : parent.Children()) {
        Place(*c);
        PlaceChildren(*c);
    }
}

// Only the first call creates the font, so later calls keep the first font. The negative height
// asks for a character height rather than a cell height. tmHeight then gives the real line height.
void MakeFont(const Font& f) {
    if (font != nullptr) return;
    font = CreateFontW(-f.height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, W(f.name));
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICW tm{};
    if (GetTextMetricsW(dc, &tm)) fontLineHeight = tm.tmHeight;
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
}

// The tooltip is owned by the top-level form, so the form takes it with it when destroyed.
HWND MakeTooltip(HWND form) {
    HWND h = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                             WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                             CW_USEDEFAULT, CW_USEDEFAULT, form, nullptr, GetModuleHandleW(nullptr),
                             nullptr);
    // A long text wraps rather than running off the screen.
    SendMessageW(h, TTM_SETMAXTIPWIDTH, 0, 600);
    return h;
}

// RadioButtons(c) must be read before radioButtons.erase(&c), or the radio windows would stay in
// controls. Children are forgotten recursively.
void Forget(Control& c) {
    controls.erase(HandleOf(c));
    for (HWND radio : RadioButtons(c)) controls.erase(radio);
    Backend::Handle(c) = nullptr;
    radioButtons.erase(&c);
    for (Control* child : c.Children()) Forget(*child);
}
}  // namespace

// Returns nullptr for any window not recorded here.
Control* ControlOf(HWND hwnd) {
    const auto it = controls.find(hwnd);
    return it == controls.end() ? nullptr : it->second;
}

HWND HandleOf(Control& control) {
    return static_cast<HWND>(Backend::Handle(control));
}

// Controls that are not groups get a static empty vector, so the returned reference always stays
// valid.
const std::vector<HWND>& RadioButtons(const Control& group) {
    static const std::vector<HWND> none;
    const auto it = radioButtons.find(&group);
    return it == radioButtons.end() ? none : it->second;
}

// AdjustWindowRectEx turns the wanted client size into the outer window size, frame and caption
// included. Messages that arrive during CreateWindowExW find no entry in controls, so FormProc
// hands them to DefWindowProcW. Returns nullptr if creation fails, before any child is made.
HWND CreateFormWindow(Form& form) {
    MakeFont(form.font);
    constexpr DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    constexpr DWORD exStyle = WS_EX_APPWINDOW | WS_EX_CONTROLPARENT;
    RECT r{0, 0, form.clientWidth, form.clientHeight};
    AdjustWindowRectEx(&r, style, FALSE, exStyle);
    HWND h = CreateWindowExW(exStyle, kFormClass, W(Backend::Text(form)), style,
                             Backend::Left(form), Backend::Top(form), r.right - r.left,
                             r.bottom - r.top, nullptr, nullptr, GetModuleHandleW(nullptr), &form);
    if (h == nullptr) return nullptr;
    Backend::Handle(form) = h;
    controls[h] = &form;
    SendMessageW(h, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    CreateChildren(form);
    ApplyLayout(form);
    return h;
}

// The client rectangle starts at 0,0, so right and bottom are its width and height.
void ApplyLayout(Form& form) {
    RECT r{};
    GetClientRect(HandleOf(form), &r);
    Layout(form, r.right, r.bottom);
    PlaceChildren(form);
}

void ForgetWindows(Form& form) {
    Forget(form);
    // The tooltip went with the form that owned it.
    tooltip = nullptr;
    tipped.clear();
}

void SetTooltip(Control& control, const std::u16string& text) {
    HWND h = HandleOf(control);
    // Empty text for a control that never had a tip does nothing, and a tooltip is never made just
    // for it.
    if (h == nullptr || (text.empty() && !tipped.contains(h))) return;
    if (tooltip == nullptr) tooltip = MakeTooltip(GetAncestor(h, GA_ROOT));
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    // TTF_IDISHWND makes uId the control's window, and TTF_SUBCLASS lets the tooltip watch that
    // window's mouse messages itself.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = GetParent(h);
    tool.uId = reinterpret_cast<UINT_PTR>(h);
    tool.lpszText = const_cast<wchar_t*>(W(text));
    // insert reports true only the first time, so the first text adds the tool and later texts,
    // the empty one included, replace its text.
    const UINT message = tipped.insert(h).second ? TTM_ADDTOOLW : TTM_UPDATETIPTEXTW;
    SendMessageW(tooltip, message, 0, reinterpret_cast<LPARAM>(&tool));
}

// The first Panel or Form found walking up from the control itself decides. Without either, the
// system button face colour is used.
COLORREF BackgroundOf(Control& control) {
    for (Control* c = &control; c != nullptr; c = c->Parent()) {
        if (c->GetKind() == Kind::Panel) {
            const Color k = static_cast<Panel*>(c)->color;
            return RGB(k.r, k.g, k.b);
        }
        if (c->GetKind() == Kind::Form) {
            const Color k = static_cast<Form*>(c)->color;
            return RGB(k.r, k.g, k.b);
        }
    }
    return GetSysColor(COLOR_BTNFACE);
}

// Keeps one solid brush per colour, so repeated colour messages reuse the same brush.
HBRUSH BrushFor(COLORREF color) {
    static std::map<COLORREF, HBRUSH> brushes;
    HBRUSH& b = brushes[color];
    if (b == nullptr) b = CreateSolidBrush(color);
    return b;
}

}  // namespace platform::ui::win
