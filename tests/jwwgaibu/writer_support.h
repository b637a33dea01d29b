// Test support for the command writer: a model whose queue and attribute state
// the tests can read.
#pragma once

#include <string>
#include <vector>

#include "JwwGaibu.h"

class WriterProbe : public TJGdata {
  public:
    WriterProbe() { S_Init(); }

    // The queued lines, oldest first.
    std::vector<std::u16string> Queue() const { return Lines(0); }
    // The lines queued since the last call.
    std::vector<std::u16string> Take() {
        std::vector<std::u16string> lines = Lines(taken_);
        taken_ = t_MemN;
        return lines;
    }

    using TJGdata::w_Attr;
    using TJGdata::w_Col;
    using TJGdata::w_FlgCol;
    using TJGdata::w_FlgLay;
    using TJGdata::w_Mjs;
    using TJGdata::w_MjsC;
    using TJGdata::w_MjsD;
    using TJGdata::w_MjsH;
    using TJGdata::w_MjsW;
    using TJGdata::w_SlCol;

  private:
    std::vector<std::u16string> Lines(int from) const {
        std::vector<std::u16string> lines;
        for (int i = from; i < t_MemN; ++i) lines.push_back(t_Mem[static_cast<size_t>(i)]);
        return lines;
    }

    int taken_ = 0;
};

using Lines = std::vector<std::u16string>;
