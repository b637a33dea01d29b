// Splitting one line of the selection file into its fields.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

class TJwwFields {
  public:
    // A line holds at most this many fields; the rest of a longer line is ignored.
    static constexpr int32_t kMaxFields = 400;

    // Splits line in place: blanks and tabs separate fields until the first
    // double quote (dropped) or equals sign (kept) puts the rest of the line
    // into the current field; other control characters are dropped. The fields
    // are views into line, valid while it is.
    void Split(std::span<char16_t> line);

    // n: the number of fields, counting an empty last field after a separator.
    int32_t Count() const { return count_; }
    std::u16string_view operator[](int32_t k) const {
        const auto i = static_cast<size_t>(k);  // a negative k becomes huge
        return i < static_cast<size_t>(count_) && i < fields_.size() ? fields_[i]
                                                                     : std::u16string_view{};
    }
    // An empty line, or one of separators only.
    bool Blank() const { return count_ == 1 && fields_[0].empty(); }

  private:
    std::array<std::u16string_view, kMaxFields> fields_{};
    int32_t count_ = 0;
};
