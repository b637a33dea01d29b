// Powers of ten at extended precision, shared by the real reader and writer.
#pragma once

// 10^k for k >= 0: exact up to 10^27 (5^27 fits in the 64-bit significand), by
// repeated squaring beyond, so that both builds compute the same bits.
inline long double Pow10(long long k) {
    // clang-format off
    static constexpr long double kExact[] = {
        1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
        1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L,
        1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};
    // clang-format on
    if (k <= 27) return kExact[k];
    long double result = 1.0L;
    long double base = 10.0L;
    while (k > 0) {
        if (k & 1) result *= base;
        base *= base;
        k >>= 1;
    }
    return result;
}
inline constexpr long long kExactPow10Max = 27;
