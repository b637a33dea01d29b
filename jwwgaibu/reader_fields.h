// Splitting one line of the selection file into its fields.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// A character of a line, whether the line was read as ASCII bytes or as UTF-16.
constexpr char16_t CodeOf(char c) {
    return static_cast<unsigned char>(c);
}
constexpr char16_t CodeOf(char16_t c) {
    return c;
}

class TJwwFields {
  public:
    // A line holds at most this many fields; the rest of a longer line is ignored.
    static constexpr int32_t kMaxFields = 400;

    // Splits line in place: blanks and tabs separate fields until the first
    // double quote (dropped) or equals sign (kept) puts the rest of the line
    // into the current field; other control characters are dropped. The fields
    // are views into line, valid while it is and until the next Split.
    void Split(std::span<char16_t> line);
    // The same on a line of ASCII bytes, whose fields stay bytes until asked
    // for as text. When `readableAfter` bytes past the line's end may be read,
    // numbers are read from the bytes a word at a time.
    void Split(std::span<char> line, size_t readableAfter = 0);

    // n: the number of fields, counting an empty last field after a separator.
    int32_t Count() const { return count_; }
    // Field k as UTF-16; the empty text for k out of range. A field of an
    // ASCII line is widened when asked for.
    std::u16string_view operator[](int32_t k) const;
    // The line was ASCII: its fields can be read as bytes.
    bool Narrow() const { return narrow_; }
    // Field k as bytes, for an ASCII line; the empty text for k out of range.
    std::string_view Bytes(int32_t k) const {
        return InRange(k) ? bytes_[static_cast<size_t>(k)] : std::string_view{};
    }
    // Field k read as a real, as StrToFloat0 reads it.
    double Real(int32_t k) const;
    // An empty line, or one of separators only.
    bool Blank() const { return count_ == 1 && (narrow_ ? bytes_[0].empty() : units_[0].empty()); }

  private:
    bool InRange(int32_t k) const {
        const auto i = static_cast<size_t>(k);  // a negative k becomes huge
        return i < static_cast<size_t>(count_) && i < units_.size();
    }

    std::array<std::u16string_view, kMaxFields> units_{};
    std::array<std::string_view, kMaxFields> bytes_{};
    int32_t count_ = 0;
    bool narrow_ = false;
    const char* line_ = nullptr;         // the ASCII line that bytes_ views
    const char* readableEnd_ = nullptr;  // how far past it may be read
    mutable std::u16string widened_;     // its fields as UTF-16, each at its own offset
};
