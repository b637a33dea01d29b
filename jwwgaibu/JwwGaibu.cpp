// TJGdata's own operations: its life cycle, and a read through a fresh reader.
#include "jwwgaibu/JwwGaibu.h"

#include <span>

#include "platform/os.h"
#include "reader.h"
#include "reader_lines.h"

TJGdata::TJGdata()
    : TJwwCommandWriter(static_cast<TJwwModel&>(*this)),
      TJwwAppender(static_cast<TJwwModel&>(*this)) {}

TJGdata::~TJGdata() {
    DataFree();
}

void TJGdata::DataInit() {
    Clear();
    ClearWriter();
    ClearAppender();
}

void TJGdata::S_Init() {
    TJwwCommandWriter::S_Init();
    ResetAttributes();
}

void TJGdata::DataFree() {
    Release();
    ReleaseWriter();
}

bool TJGdata::OpenTempFile(const std::u16string& fn) {
    MojiCode = false;
    // No separate look for the file first: the open itself tells whether it
    // is there, with no moment between the two for it to come or go.
    platform::FileReader file(fn);
    if (!file.IsOpen()) return false;
    return TJwwReader(*this).Read([&file](std::span<char> into) { return file.Read(into); });
}

void TJGdata::ReadTempBytes(std::string_view bytes) {
    TJwwReader(*this).Read(TJwwMemoryReader(bytes));
}
