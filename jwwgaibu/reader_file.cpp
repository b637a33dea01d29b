// Selection reader: reading the file a slice at a time, choosing its encoding by
// the byte-order mark, and handing each line to the interpreter.
#include <array>
#include <string>
#include <utility>

#include "myfunc/MyFunc.h"
#include "platform/os.h"
#include "reader.h"
#include "reader_lines.h"
#include "words/allowances.h"

bool TJwwReader::Read(TJwwByteReader read) {
    TJwwLineSource lines(std::move(read));
    if (lines.Failed()) return false;
    const std::array<int32_t, 356> rgb = m_.RGB;  // the only field Clear keeps
    m_.MojiCode = lines.Encoding() == platform::TextEncoding::Utf8Bom;
    bool taken = false;
    TJwwLine line;
    while (lines.Next(line)) {
        if (line.narrow) {
            f_.Split(line.bytes, words::kReadableAfterLine);
        } else {
            f_.Split(line.units);
        }
        Dispatch();
        taken = true;
    }
    if (!lines.Failed()) {
        EndOfFile();
        return true;
    }
    if (taken) {
        m_.Clear();
        m_.RGB = rgb;
    }
    m_.MojiCode = false;
    return false;
}

void TJwwReader::ReadTempLine(std::u16string_view s) {
    std::u16string line(s);
    f_.Split(line);
    Dispatch();
}
