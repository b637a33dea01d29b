// RoundedDigits for any count, std::to_chars behind the scaling shortcut, and
// WriteDigits.
#include "myfunc/decimal_digits.h"

#include <charconv>
#include <cstring>
#include <utility>

// Any finite magnitude, by std::to_chars: d.ddd...e±XX, correctly rounded
// from the exact binary value, ties to even.
DecimalDigits decimal_digits::ExactDigits(double magnitude, int count) {
    char buf[48];
    const auto r =
        std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, count - 1);
    DecimalDigits out;
    const char* p = buf;
    for (int k = 0; k < count; ++k, ++p) {
        if (*p == '.') ++p;
        out.digits = out.digits * 10 + static_cast<uint64_t>(*p - '0');
    }
    ++p;                 // the 'e'
    if (*p == '+') ++p;  // from_chars takes "-" but not "+"
    std::from_chars(p, r.ptr, out.exponent);
    return out;
}

DecimalDigits RoundedDigits(double magnitude, int count) {
    // The routine of each count, 1 to 18, so that every count runs the code
    // its writer inlines.
    using Rounder = DecimalDigits (*)(double);
    static constexpr auto kRounders = []<size_t... k>(std::index_sequence<k...>) {
        return std::array<Rounder, sizeof...(k)>{&RoundedDigitsOf<static_cast<int>(k) + 1>...};
    }
    (std::make_index_sequence<18>{});
    return kRounders[static_cast<size_t>(count - 1)](magnitude);
}

namespace {
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

void WritePair(char* out, uint32_t v) {
    std::memcpy(out, kDigitPairs + 2 * v, 2);
}
}  // namespace

void WriteDigits(char* out, uint64_t v, int count) {
    // Eight digits at a time from the end, each group in 32-bit pairs that do
    // not wait on each other.
    for (; count > 8; count -= 8, v /= 100000000) {
        const auto group = static_cast<uint32_t>(v % 100000000);
        char* at = out + count - 8;
        WritePair(at, group / 1000000);
        WritePair(at + 2, group / 10000 % 100);
        WritePair(at + 4, group / 100 % 100);
        WritePair(at + 6, group % 100);
    }
    auto rest = static_cast<uint32_t>(v);
    for (; count >= 2; count -= 2, rest /= 100) WritePair(out + count - 2, rest % 100);
    if (count == 1) out[0] = static_cast<char>('0' + rest % 10);
}
