// Test support for the command writer: a model whose queued lines the tests
// can take, all of them or those queued since the last look.
#pragma once

#include <string>
#include <vector>

#include "jwwgaibu/JwwGaibu.h"

class TestWriter : public TJGdata {
  public:
    // The queued lines, oldest first.
    std::vector<std::u16string> Queue() const { return Lines(0); }
    // The lines queued since the last call.
    std::vector<std::u16string> Take() {
        std::vector<std::u16string> lines = Lines(taken_);
        taken_ = t_MemN();
        return lines;
    }

  private:
    std::vector<std::u16string> Lines(int from) const {
        std::vector<std::u16string> lines;
        for (int i = from; i < t_MemN(); ++i) lines.push_back(t_Mem[static_cast<size_t>(i)]);
        return lines;
    }

    int taken_ = 0;
};

using Lines = std::vector<std::u16string>;
