// The files that live beside the executable, found from its full path.
#pragma once

#include <string>
#include <string_view>

// The folder part of a path with its trailing separator ("\" or "/"); empty
// when the path names no folder.
std::u16string ExeDirOf(std::u16string_view exePath);

// The path with its extension replaced by ".dat"; a name without an extension
// gets ".dat" appended. A dot in a folder name is not an extension.
std::u16string DatFileOf(std::u16string_view exePath);
