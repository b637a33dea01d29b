// TJGdata: the data of one run, as one object under the names the front ends
// use: the drawing model (model.h), the command writer (writer.h) it writes
// back with and the append interface (append.h) that adds to it; each read of
// a selection file has a reader of its own (reader.h). README.md in this
// folder draws the picture.
#pragma once

#include <string>
#include <string_view>

#include "jwwgaibu/append.h"
#include "jwwgaibu/model.h"
#include "jwwgaibu/writer.h"

class TJGdata : public TJwwModel, public TJwwCommandWriter, public TJwwAppender {
  public:
    // Create: every field at its default (DataInit), RGB all 0.
    TJGdata();
    // Destroy: releases the arrays (DataFree).
    virtual ~TJGdata();
    TJGdata(const TJGdata&) = delete;
    TJGdata& operator=(const TJGdata&) = delete;

    // The model, the writer and the append interface as created, RGB kept.
    void DataInit();
    // Gives the memory of the model and the writer back; only the destructor
    // needs this, and nothing reads the object afterwards.
    void DataFree();

    // Starts the writer over, and the append interface's attributes with it:
    // both begin from the defaults of a new drawing once the file is read.
    void S_Init();

    // ---- the selection file reader ------------------------------------------
    // Reads the host's selection file into the model. A missing or unreadable
    // file leaves the defaults. The result tells whether the file was read.
    bool OpenTempFile(const std::u16string& fn);
    // The same from the file's bytes, byte-order mark included.
    void ReadTempBytes(std::string_view bytes);

    // The font the host starts with.
    static constexpr std::u16string_view kDefaultFont = kJwwDefaultFont;
};
