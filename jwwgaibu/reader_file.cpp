// Selection reader: reading the file a slice at a time, choosing its encoding by
// the byte-order mark, and handing each line to the interpreter.
#include <array>
#include <span>
#include <utility>

#include "JwwGaibu.h"
#include "MyFunc.h"
#include "platform/os.h"
#include "reader.h"
#include "reader_lines.h"
#include "words/allowances.h"

namespace {
// Reads every line that `read` supplies into m. False when reading failed
// midway: the lines taken until then are undone, so a file that cannot be
// read leaves the model as it would be had the file been missing.
bool ReadLines(TJGdata& m, TJwwByteReader read) {
    TJwwLineSource lines(std::move(read));
    if (lines.Failed()) return false;
    const std::array<int32_t, 356> rgb = m.RGB;  // the only field DataInit keeps
    m.MojiCode = lines.Encoding() == platform::TextEncoding::Utf8Bom;
    TJwwFields fields;
    TJwwReader reader(m, fields);
    bool taken = false;
    TJwwLine line;
    while (lines.Next(line)) {
        if (line.narrow) {
            fields.Split(line.bytes, words::kReadableAfterLine);
        } else {
            fields.Split(line.units);
        }
        reader.Dispatch();
        taken = true;
    }
    if (!lines.Failed()) {
        reader.EndOfFile();
        return true;
    }
    if (taken) {
        m.DataInit();
        m.RGB = rgb;
    }
    m.MojiCode = false;
    return false;
}
}  // namespace

bool TJGdata::OpenTempFile(const std::u16string& fn) {
    MojiCode = false;
    // No separate look for the file first: the open itself tells whether it
    // is there, with no moment between the two for it to come or go.
    platform::FileReader file(fn);
    if (!file.IsOpen()) return false;
    return ReadLines(*this, [&file](std::span<char> into) { return file.Read(into); });
}

void TJGdata::ReadTempBytes(std::string_view bytes) {
    ReadLines(*this, TJwwMemoryReader(bytes));
}

void TJGdata::ReadTempLine(std::u16string_view s) {
    std::u16string line(s);
    TJwwFields fields;
    fields.Split(line);
    TJwwReader(*this, fields).Dispatch();
}
