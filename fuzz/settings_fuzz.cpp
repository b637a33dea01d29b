// Fuzz target: the settings-file reader on any bytes. Whatever the file holds,
// the values read are stored again as exactly eleven lines of whole numbers,
// and that file reads back as the same values: a damaged file never spreads.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/Unit1.h"
#include "fuzz_support.h"
#include "platform/ui_headless.h"

namespace {

namespace fs = std::filesystem;

// The window's position and JWWset 1 to 9.
constexpr int kStoredLines = 2 + static_cast<int>(std::tuple_size_v<decltype(TForm1::JWWset)>) - 1;
static_assert(kStoredLines == 11);

struct Settings {
    int left, top;
    decltype(TForm1::JWWset) choices;
    bool operator==(const Settings&) const = default;
};

Settings Read(TForm1& form) {
    form.OpenDatFile();
    return {form.Left(), form.Top(), form.JWWset};
}

TForm1& Form() {
    static TForm1* const form = [] {
        const fs::path dir =
            fs::temp_directory_path() / ("kw62-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        auto* f = new TForm1();
        f->DatFile = (dir / "kw62.dat").u16string();
        return f;
    }();
    return *form;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TForm1& form = Form();
    const fs::path file(form.DatFile);
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const Settings read = Read(form);

    form.SaveDatFile();
    const auto stored = platform::ReadFileBytes(form.DatFile);
    fuzz::Require(stored.has_value(), "the settings were not stored");
    std::string_view rest(*stored);
    fuzz::Require(rest.starts_with("\xEF\xBB\xBF"), "stored without the UTF-8 mark");
    rest.remove_prefix(3);
    for (int line = 0; line < kStoredLines; ++line) {
        const size_t end = rest.find("\r\n");
        fuzz::Require(end != std::string_view::npos && end > 0 && end <= 11,
                      "line " + std::to_string(line) + " of the stored settings: " + *stored);
        for (char c : rest.substr(0, end)) {
            fuzz::Require((c >= '0' && c <= '9') || c == '-', "not a whole number: " + *stored);
        }
        rest.remove_prefix(end + 2);
    }
    fuzz::Require(rest.empty(), "more than eleven lines stored: " + *stored);
    fuzz::Require(Read(form) == read, "the stored settings read back differently: " + *stored);
    return 0;
}
