// TJGdata: the data of one run, as one object under the names the front ends
// use: the drawing model (model.h) and the command writer (writer.h) it
// writes back with; each read of a selection file has a reader of its own
// (reader.h). README.md in this folder draws the picture.
#pragma once

#include <string>
#include <string_view>

#include "model.h"
#include "writer.h"

class TJGdata : public TJwwModel, public TJwwCommandWriter {
  public:
    // Create: every field at its default (DataInit), RGB all 0.
    TJGdata();
    // Destroy: releases the arrays (DataFree).
    virtual ~TJGdata();
    TJGdata(const TJGdata&) = delete;
    TJGdata& operator=(const TJGdata&) = delete;

    // The model and the writer as created, RGB kept.
    void DataInit();
    // Gives the memory of the model and the writer back; only the destructor
    // needs this, and nothing reads the object afterwards.
    void DataFree();

    // ---- the selection file reader ------------------------------------------
    // Reads the host's selection file into the model. A missing or unreadable
    // file leaves the defaults. The result tells whether the file was read.
    bool OpenTempFile(const std::u16string& fn);
    // The same from the file's bytes, byte-order mark included.
    void ReadTempBytes(std::string_view bytes);

    // The font the host starts with.
    static constexpr std::u16string_view kDefaultFont = kJwwDefaultFont;
};
