// The folder of the executable and the settings file's path beside it.
#include "exe_paths.h"

namespace {
size_t NameStart(std::u16string_view path) {
    const size_t slash = path.find_last_of(u"\\/");
    return slash == std::u16string_view::npos ? 0 : slash + 1;
}
}  // namespace

std::u16string ExeDirOf(std::u16string_view exePath) {
    return std::u16string(exePath.substr(0, NameStart(exePath)));
}

std::u16string DatFileOf(std::u16string_view exePath) {
    const size_t dot = exePath.find_last_of(u'.');
    const bool hasExtension = dot != std::u16string_view::npos && dot >= NameStart(exePath);
    return std::u16string(hasExtension ? exePath.substr(0, dot) : exePath) + u".dat";
}
