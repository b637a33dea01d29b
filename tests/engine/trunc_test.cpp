// The engine's own whole-part routine against std::trunc, bit for bit, around
// every boundary where adding 2^63 could round the wrong way.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "format_steps.h"

namespace {

bool SameBits(long double a, long double b) {
    if (std::isnan(a) && std::isnan(b)) return true;
    return std::memcmp(&a, &b, 10) == 0;  // the 80 bits that carry the value
}

TEST(Trunc, SameAsTheLibrary) {
    const long double cases[] = {0.0L,
                                 -0.0L,
                                 0.3L,
                                 -0.3L,
                                 0.5L,
                                 1.5L,
                                 2.5L,
                                 0.9999999999999999999L,
                                 1.0L,
                                 7.0L,
                                 1e15L + 0.5L,
                                 0x1p52L + 0.5L,
                                 0x1p62L + 0.5L,
                                 0x1p63L - 1.0L,
                                 0x1p63L - 0.5L,
                                 0x1p63L,
                                 0x1p64L,
                                 1e30L,
                                 -1e30L,
                                 -(0x1p63L - 0.5L),
                                 std::numeric_limits<long double>::infinity(),
                                 -std::numeric_limits<long double>::infinity(),
                                 std::numeric_limits<long double>::quiet_NaN(),
                                 std::numeric_limits<long double>::denorm_min()};
    for (long double x : cases) {
        EXPECT_TRUE(SameBits(engine::Trunc(x), std::trunc(x))) << static_cast<double>(x);
    }
    std::mt19937_64 rng(3);
    for (int i = 0; i < 100000; ++i) {
        const long double x =
            std::ldexp(static_cast<long double>(rng()), -static_cast<int>(rng() % 70)) *
            (i % 2 == 0 ? 1 : -1);
        ASSERT_TRUE(SameBits(engine::Trunc(x), std::trunc(x))) << static_cast<double>(x);
    }
}

// Whole units by the reciprocal against the quotient, bit for bit, for every
// leading unit of every compound style: on random lengths, and on whole
// multiples of the unit and the doubles next to them, where the product and
// the quotient can fall on either side of a whole number.
TEST(WholeUnits, SameAsTruncatingTheQuotient) {
    std::mt19937_64 rng(5);
    for (const engine::OutputStyle& style : engine::kOutputStyles) {
        for (const engine::Component& unit : style.Leading()) {
            const auto check = [&](double v) {
                if (!(v >= 0)) return;
                const long double expected = std::trunc(v / static_cast<long double>(unit.divisor));
                EXPECT_TRUE(SameBits(engine::WholeUnits(v, unit), expected))
                    << "v " << v << ", divisor " << unit.divisor;
            };
            for (int k = 0; k < 2000; ++k) {
                check(std::ldexp(static_cast<double>(rng() >> 11), -53) * unit.divisor * 1000);
                const double multiple = static_cast<double>(rng() % 100000) * unit.divisor;
                check(multiple);
                check(std::nextafter(multiple, 0.0));
                check(std::nextafter(multiple, 1e300));
                check(multiple + 0.005);
                check(multiple - 0.005);
            }
            if (HasFailure()) return;
        }
    }
}

}  // namespace
