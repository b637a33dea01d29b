// Test helper: a model read from selection text given as UTF-16 lines, with
// the reader that read it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "jwwgaibu/JwwGaibu.h"
#include "platform/os.h"
#include "reader.h"
#include "reader_lines.h"

// The model, and the reader that read it: where the read ended (the
// attributes in force, the pending dimension line) is the reader's to say.
struct Selection : TJGdata {
    TJwwReader reader{*this};
    const TJwwReadState& State() const { return reader.State(); }
};

// Reads text (lines separated by "\n") as a UTF-8 file with its mark would be.
inline std::unique_ptr<Selection> ReadSelection(std::u16string_view text) {
    auto m = std::make_unique<Selection>();
    const std::string bytes = "\xEF\xBB\xBF" + platform::EncodeUtf8(text);
    m->reader.Read(TJwwMemoryReader(bytes));
    return m;
}
