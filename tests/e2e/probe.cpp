// kw62-probe: reads what kw62.exe's window shows, for the end-to-end tests.
//   kw62-probe controls OUT   every control of the dialog, one line each
//   kw62-probe message OUT    the text of the open message box
//   kw62-probe glyphs OUT     each character of each edit but the last, with a
//                             hash of the pixels the screen shows in its cell
//   kw62-probe version EXE OUT  the version resource of EXE: the fixed file
//                             version and every string of its first language
//   kw62-probe maximise OUT   maximises the dialog, as its maximise box does
// Lines are UTF-8: kind, place in the window's client area, state, focus
// ("*" on the control that has it), text, separated by tabs. The exit status
// is 1 when there is no such window (or EXE has no version resource).
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string Utf8(const std::wstring& w) {
    if (w.empty()) return {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), nullptr, 0,
                                      nullptr, nullptr);
    std::string s(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), s.data(), n, nullptr,
                        nullptr);
    return s;
}

std::wstring Text(HWND h) {
    wchar_t buf[1024] = {};
    SendMessageW(h, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(buf));
    return buf;
}

std::wstring ClassOf(HWND h) {
    wchar_t buf[64] = {};
    GetClassNameW(h, buf, 64);
    return buf;
}

// A button's check state, a list's selection, "readonly" for an edit the
// user cannot type into, or "-".
std::string State(HWND h, const std::wstring& cls) {
    if (lstrcmpiW(cls.c_str(), L"Button") == 0)
        return std::to_string(SendMessageW(h, BM_GETCHECK, 0, 0));
    if (lstrcmpiW(cls.c_str(), L"ComboBox") == 0)
        return std::to_string(SendMessageW(h, CB_GETCURSEL, 0, 0));
    if (lstrcmpiW(cls.c_str(), L"Edit") == 0 && (GetWindowLongW(h, GWL_STYLE) & ES_READONLY) != 0)
        return "readonly";
    return "-";
}

struct Walk {
    HWND form;
    HWND focus;
    std::string out;
};

BOOL CALLBACK AddControl(HWND h, LPARAM param) {
    auto& walk = *reinterpret_cast<Walk*>(param);
    RECT r{};
    GetWindowRect(h, &r);
    MapWindowPoints(nullptr, walk.form, reinterpret_cast<POINT*>(&r), 2);
    const std::wstring cls = ClassOf(h);
    char place[64];
    std::snprintf(place, sizeof place, "%ld,%ld,%ld,%ld", r.left, r.top, r.right - r.left,
                  r.bottom - r.top);
    walk.out += Utf8(cls) + "\t" + place + "\t" + State(h, cls) + "\t" +
                (h == walk.focus ? "*" : "") + "\t" + Utf8(Text(h)) + "\n";
    return TRUE;
}

BOOL CALLBACK FindMessageBox(HWND h, LPARAM param) {
    if (ClassOf(h) == L"#32770" && IsWindowVisible(h)) {
        *reinterpret_cast<HWND*>(param) = h;
        return FALSE;
    }
    return TRUE;
}

// One line per character of an edit but its last: place, character, and an
// FNV-1a hash of its cell as the screen shows it, so that the caller can tell
// two characters drawn as the same box from two glyphs.
BOOL CALLBACK AddGlyphs(HWND h, LPARAM param) {
    auto& walk = *reinterpret_cast<Walk*>(param);
    if (lstrcmpiW(ClassOf(h).c_str(), L"Edit") != 0) return TRUE;
    RECT client{}, r{};
    GetClientRect(h, &client);
    GetWindowRect(h, &r);
    MapWindowPoints(nullptr, walk.form, reinterpret_cast<POINT*>(&r), 2);
    char place[32];
    std::snprintf(place, sizeof place, "%ld,%ld", r.left, r.top);
    const std::wstring text = Text(h);
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        const auto from = SendMessageW(h, EM_POSFROMCHAR, i, 0);
        const auto to = SendMessageW(h, EM_POSFROMCHAR, i + 1, 0);
        POINT cell{static_cast<short>(LOWORD(from)), 0};
        const int width = static_cast<short>(LOWORD(to)) - cell.x;
        if (from == -1 || to == -1 || width <= 0) continue;
        ClientToScreen(h, &cell);
        BITMAPINFO bi{};
        bi.bmiHeader = {
            sizeof(BITMAPINFOHEADER), width, -client.bottom, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* bits = nullptr;
        HBITMAP bitmap = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
        if (bitmap == nullptr) continue;
        HGDIOBJ old = SelectObject(dc, bitmap);
        BitBlt(dc, 0, 0, width, client.bottom, screen, cell.x, cell.y, SRCCOPY);
        GdiFlush();
        unsigned hash = 2166136261u;
        const auto* bytes = static_cast<const unsigned char*>(bits);
        for (size_t b = 0; b < static_cast<size_t>(width) * client.bottom * 4; ++b) {
            hash = (hash ^ bytes[b]) * 16777619u;
        }
        SelectObject(dc, old);
        DeleteObject(bitmap);
        char line[32];
        std::snprintf(line, sizeof line, "\t%08x\n", hash);
        walk.out += std::string(place) + "\t" + Utf8(text.substr(i, 1)) + line;
    }
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return TRUE;
}

// The version resource as Windows reads it: "fixed" and the four numbers of
// the binary block, then each string value of the first translation.
bool Version(const std::wstring& exe, std::string& out) {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(exe.c_str(), &ignored);
    if (size == 0) return false;
    std::vector<char> data(size);
    if (!GetFileVersionInfoW(exe.c_str(), 0, size, data.data())) return false;
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT len = 0;
    if (!VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &len) ||
        len < sizeof *fixed)
        return false;
    char head[64];
    std::snprintf(head, sizeof head, "fixed\t%u.%u.%u.%u\n", HIWORD(fixed->dwFileVersionMS),
                  LOWORD(fixed->dwFileVersionMS), HIWORD(fixed->dwFileVersionLS),
                  LOWORD(fixed->dwFileVersionLS));
    out = head;
    void* block = nullptr;
    if (!VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation", &block, &len) ||
        len < 2 * sizeof(WORD))
        return false;
    const WORD* translation = static_cast<const WORD*>(block);
    for (const wchar_t* name :
         {L"CompanyName", L"FileDescription", L"FileVersion", L"InternalName", L"LegalCopyright",
          L"OriginalFilename", L"ProductName", L"ProductVersion"}) {
        wchar_t key[96];
        swprintf(key, 96, L"\\StringFileInfo\\%04x%04x\\%ls", translation[0], translation[1], name);
        void* value = nullptr;
        if (VerQueryValueW(data.data(), key, &value, &len) && value != nullptr)
            out += Utf8(name) + "\t" + Utf8(static_cast<const wchar_t*>(value)) + "\n";
    }
    return true;
}

// An argument, in the ANSI code page, as UTF-16.
std::wstring Wide(const char* s) {
    const int n = MultiByteToWideChar(CP_ACP, 0, s, -1, nullptr, 0);
    std::wstring w(static_cast<size_t>(n > 0 ? n - 1 : 0), L'\0');
    MultiByteToWideChar(CP_ACP, 0, s, -1, w.data(), n);
    return w;
}

bool Save(const char* path, const std::string& text) {
    FILE* f = std::fopen(path, "wb");
    if (f == nullptr) return false;
    std::fwrite(text.data(), 1, text.size(), f);
    return std::fclose(f) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "version") {
        std::string out;
        return Version(Wide(argv[2]), out) && Save(argv[3], out) ? 0 : 1;
    }
    if (argc != 3) {
        std::fprintf(stderr,
                     "usage: kw62-probe controls|message|glyphs|maximise OUT | version EXE OUT\n");
        return 2;
    }
    const std::string what = argv[1];
    HWND form = FindWindowW(L"kw62Form", nullptr);
    if (form == nullptr) return 1;
    if (what == "controls") {
        RECT w{}, c{};
        GetWindowRect(form, &w);
        GetClientRect(form, &c);
        GUITHREADINFO gui{};
        gui.cbSize = sizeof gui;
        GetGUIThreadInfo(GetWindowThreadProcessId(form, nullptr), &gui);
        Walk walk{form, gui.hwndFocus, {}};
        char head[96];
        std::snprintf(head, sizeof head, "window\t%ld,%ld,%ld,%ld\t%ldx%ld\t", w.left, w.top,
                      w.right - w.left, w.bottom - w.top, c.right, c.bottom);
        walk.out = head + Utf8(Text(form)) + "\n";
        EnumChildWindows(form, AddControl, reinterpret_cast<LPARAM>(&walk));
        return Save(argv[2], walk.out) ? 0 : 1;
    }
    if (what == "maximise") {
        ShowWindow(form, SW_MAXIMIZE);
        return IsZoomed(form) && Save(argv[2], "maximised\n") ? 0 : 1;
    }
    if (what == "glyphs") {
        Walk walk{form, nullptr, {}};
        EnumChildWindows(form, AddGlyphs, reinterpret_cast<LPARAM>(&walk));
        return Save(argv[2], walk.out) ? 0 : 1;
    }
    if (what == "message") {
        HWND box = nullptr;
        EnumWindows(FindMessageBox, reinterpret_cast<LPARAM>(&box));
        if (box == nullptr) return 1;
        std::string out = "title\t" + Utf8(Text(box)) + "\n";
        for (HWND c = GetWindow(box, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT))
            out += Utf8(ClassOf(c)) + "\t" + Utf8(Text(c)) + "\n";
        return Save(argv[2], out) ? 0 : 1;
    }
    return 2;
}
