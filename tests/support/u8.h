// Test helper: UTF-16 texts shown as UTF-8 in failure messages.
#pragma once

#include <string>
#include <string_view>

#include "platform/os.h"

inline std::string U8(std::u16string_view s) {
    return platform::ToUtf8(s);
}
