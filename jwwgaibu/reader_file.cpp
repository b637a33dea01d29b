// Selection reader: loading the file, choosing its encoding by the byte-order
// mark, and handing each line to the interpreter.
#include "JwwGaibu.h"
#include "MyFunc.h"
#include "platform/os.h"
#include "platform/text_file.h"
#include "reader.h"
#include "reader_lines.h"

bool TJGdata::OpenTempFile(const std::u16string& fn) {
    MojiCode = false;
    if (!IsFile(fn)) return false;
    const auto bytes = platform::ReadFileBytes(fn);
    if (!bytes) return false;
    ReadTempBytes(*bytes);
    return true;
}

void TJGdata::ReadTempBytes(std::string_view bytes) {
    size_t mark = 0;
    const platform::TextEncoding encoding = platform::DetectEncoding(bytes, mark);
    MojiCode = encoding == platform::TextEncoding::Utf8Bom;
    TJwwLineSource lines(bytes.substr(mark), encoding);
    TJwwFields fields;
    TJwwReader reader(*this, fields);
    std::span<char16_t> line;
    while (lines.Next(line)) {
        fields.Split(line);
        reader.Dispatch();
    }
}

void TJGdata::ReadTempLine(std::u16string_view s) {
    std::u16string line(s);
    TJwwFields fields;
    fields.Split(line);
    TJwwReader(*this, fields).Dispatch();
}
