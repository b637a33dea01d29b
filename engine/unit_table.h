// The length units: exact sizes in millimetres and every spelling the parser accepts.
#pragma once

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <string_view>

namespace engine {

// An exact number of millimetres, num / den. Kept as a fraction so that the
// relations between units (12 in = 1 ft, 6 尺 = 1 間) hold exactly and every
// rate or multiplier is the double nearest to the true value.
struct Ratio {
    long long num;
    long long den;

    constexpr Ratio(long long n, long long d = 1)
        : num(n / std::gcd(n, d)), den(d / std::gcd(n, d)) {}
    friend constexpr Ratio operator*(long long k, Ratio r) { return {k * r.num, r.den}; }
    friend constexpr Ratio operator*(Ratio r, Ratio s) { return {r.num * s.num, r.den * s.den}; }
    friend constexpr Ratio operator/(Ratio r, long long k) { return {r.num, r.den * k}; }
    friend constexpr bool operator==(const Ratio&, const Ratio&) = default;  // both reduced

    // Millimetres per unit, and units per millimetre: IEEE division of two
    // exact integers gives the double nearest to the fraction.
    constexpr double Millimetres() const {
        return static_cast<double>(num) / static_cast<double>(den);
    }
    constexpr double PerMillimetre() const {
        return static_cast<double>(den) / static_cast<double>(num);
    }
};

// How many `small` make one `big`; fails to compile unless it is a whole number.
constexpr double WholeCount(Ratio big, Ratio small) {
    const long long n = big.num * small.den;
    const long long d = big.den * small.num;
    if (n % d != 0) throw "not a whole number of the smaller unit";
    return static_cast<double>(n / d);
}

// clang-format off
inline constexpr Ratio kMillimetre{1};
inline constexpr Ratio kCentimetre   = 10 * kMillimetre;
inline constexpr Ratio kDecimetre    = 10 * kCentimetre;
inline constexpr Ratio kMetre        = 10 * kDecimetre;
inline constexpr Ratio kKilometre    = 1000 * kMetre;
inline constexpr Ratio kMegametre    = 1000 * kKilometre;
inline constexpr Ratio kGigametre    = 1000 * kMegametre;
inline constexpr Ratio kTerametre    = 1000 * kGigametre;
inline constexpr Ratio kMicrometre   = kMillimetre / 1000;
inline constexpr Ratio kNanometre    = kMicrometre / 1000;
inline constexpr Ratio kPicometre    = kNanometre / 1000;
inline constexpr Ratio kAngstrom     = kNanometre / 10;
inline constexpr Ratio kNauticalMile = 1852 * kMetre;

inline constexpr Ratio kInch         = Ratio{254, 10} * kMillimetre;
inline constexpr Ratio kFoot         = 12 * kInch;
inline constexpr Ratio kYard         = 3 * kFoot;
inline constexpr Ratio kRod          = Ratio{11, 2} * kYard;
inline constexpr Ratio kChain        = 4 * kRod;
inline constexpr Ratio kFurlong      = 10 * kChain;
inline constexpr Ratio kMile         = 8 * kFurlong;
static_assert(kMile == 1609344 * kMillimetre && kRod == Ratio{50292, 10});

inline constexpr Ratio kShaku        = Ratio{10000, 33};  // 尺, 10/33 m
inline constexpr Ratio kSun          = kShaku / 10;       // 寸
inline constexpr Ratio kBu           = kSun / 10;         // 分
inline constexpr Ratio kRin          = kBu / 10;          // 厘
inline constexpr Ratio kMo           = kRin / 10;         // 毛
inline constexpr Ratio kJo           = 10 * kShaku;       // 丈
inline constexpr Ratio kKen          = 6 * kShaku;        // 間
inline constexpr Ratio kCho          = 60 * kKen;         // 町
inline constexpr Ratio kRi           = 36 * kCho;         // 里
static_assert(kMo == Ratio{1, 33} && kRi == 12960 * kShaku);

// The 910 module's 尺: 半間 is 910 mm, so 1間 is 1820 mm and 1尺 a sixth of it.
// Every 尺貫 unit keeps its relation to the 尺, so each is the legal one
// times the ratio of the two 尺 (1.001).
inline constexpr Ratio kShaku910     = Ratio{910, 3};
inline constexpr Ratio kModule910    = Ratio{kShaku910.num * kShaku.den, kShaku910.den * kShaku.num};
static_assert(kModule910 == Ratio{1001, 1000});
static_assert(6 * kShaku * kModule910 == 1820 * kMillimetre);   // 1間
static_assert(3 * kShaku * kModule910 == 910 * kMillimetre);    // 半間, 3尺
static_assert(kSun * kModule910 == kShaku910 / 10 && kMo * kModule910 == kShaku910 / 10000);
static_assert(kRi * kModule910 == 12960 * kShaku910);
// clang-format on

struct UnitSpelling {
    std::u16string_view text;
    Ratio size;
    // A 尺貫 unit, whose size follows the chosen 尺 (legal or the 910 module's).
    bool traditional = false;

    constexpr Ratio SizeIn(bool module910) const {
        return traditional && module910 ? size * kModule910 : size;
    }
};

// Every spelling is matched exactly, case and width included: "M" is the
// nautical mile, "MM" the millimetre, "Mm" the megametre, "NM" the nanometre.
// "Å" is the angstrom sign U+212B, "μ" the Greek mu U+03BC (the micro sign
// U+00B5 is no unit), "′" and "″" the primes U+2032 and U+2033.
// clang-format off
inline constexpr UnitSpelling kUnitSpellings[] = {
    {u"mm", kMillimetre}, {u"㎜", kMillimetre}, {u"ｍｍ", kMillimetre}, {u"MM", kMillimetre}, {u"ＭＭ", kMillimetre},
    {u"cm", kCentimetre}, {u"㎝", kCentimetre}, {u"ｃｍ", kCentimetre}, {u"CM", kCentimetre}, {u"ＣＭ", kCentimetre},
    {u"dm", kDecimetre}, {u"ｄｍ", kDecimetre}, {u"DM", kDecimetre}, {u"ＤＭ", kDecimetre},
    {u"m", kMetre}, {u"ｍ", kMetre},
    {u"km", kKilometre}, {u"㎞", kKilometre}, {u"ｋｍ", kKilometre}, {u"Km", kKilometre}, {u"KM", kKilometre},
        {u"Ｋｍ", kKilometre}, {u"ＫＭ", kKilometre},
    {u"Mm", kMegametre}, {u"Ｍｍ", kMegametre},
    {u"Gm", kGigametre}, {u"Ｇｍ", kGigametre},
    {u"Tm", kTerametre}, {u"Ｔｍ", kTerametre},
    {u"\u03BC", kMicrometre}, {u"\u03BCm", kMicrometre}, {u"\u03BCｍ", kMicrometre},
    {u"nm", kNanometre}, {u"ｎｍ", kNanometre}, {u"NM", kNanometre}, {u"ＮＭ", kNanometre},
        {u"\u03BC\u03BC", kNanometre}, {u"m\u03BC", kNanometre}, {u"ｍ\u03BC", kNanometre},
    {u"pm", kPicometre}, {u"ｐｍ", kPicometre}, {u"PM", kPicometre}, {u"ＰＭ", kPicometre},
    {u"\u212B", kAngstrom},
    {u"M", kNauticalMile}, {u"Ｍ", kNauticalMile},
    {u"in", kInch}, {u"inch", kInch}, {u"IN", kInch}, {u"INCH", kInch}, {u"ｉｎ", kInch}, {u"ｉｎｃｈ", kInch},
        {u"ＩＮ", kInch}, {u"ＩＮＣＨ", kInch}, {u"\u2033", kInch},
    {u"ft", kFoot}, {u"FT", kFoot}, {u"ｆｔ", kFoot}, {u"ＦＴ", kFoot}, {u"\u2032", kFoot},
    {u"yd", kYard}, {u"YD", kYard}, {u"ｙｄ", kYard}, {u"ＹＤ", kYard},
    {u"rd", kRod}, {u"RD", kRod}, {u"ｒｄ", kRod}, {u"ＲＤ", kRod},
    {u"ch", kChain}, {u"CH", kChain}, {u"ｃｈ", kChain}, {u"ＣＨ", kChain},
    {u"fur", kFurlong}, {u"FUR", kFurlong}, {u"ｆｕｒ", kFurlong}, {u"ＦＵＲ", kFurlong},
    {u"mi", kMile}, {u"MI", kMile}, {u"ｍｉ", kMile}, {u"ＭＩ", kMile},
    {u"尺", kShaku, true}, {u"寸", kSun, true}, {u"分", kBu, true}, {u"厘", kRin, true}, {u"毛", kMo, true},
    {u"丈", kJo, true}, {u"間", kKen, true}, {u"町", kCho, true}, {u"里", kRi, true},
};
// clang-format on

// The longest spelling, in UTF-16 units: a longer word is never a unit.
inline constexpr size_t kLongestUnitSpelling = [] {
    size_t longest = 0;
    for (const UnitSpelling& s : kUnitSpellings) longest = std::max(longest, s.text.size());
    return longest;
}();

// A unit as the parser meets it: millimetres per unit, and whether it is the
// foot, the one unit that a "-" may follow inside a length (5′-6″; elsewhere
// "-" joins two lengths into a range, 100mm-200mm).
struct UnitRate {
    double millimetres;
    double moduleMillimetres;  // with the 910 module's 尺: other units read the same
    bool foot;

    constexpr double MillimetresIn(bool module910) const {
        return module910 ? moduleMillimetres : millimetres;
    }
};

// The unit a word names, matched exactly against every spelling; nullptr for
// any other word. The one lookup that says whether a word is a unit and gives
// its rate (unit_rate.cpp).
const UnitRate* FindUnit(std::u16string_view word);

// The size of a unit named by one of its spellings; fails to compile for an
// unknown name, so the style table cannot name a unit the parser does not read.
constexpr const UnitSpelling& SpellingNamed(std::u16string_view text) {
    for (const UnitSpelling& s : kUnitSpellings) {
        if (s.text == text) return s;
    }
    throw "no such unit";
}
constexpr Ratio UnitNamed(std::u16string_view text) {
    return SpellingNamed(text).size;
}

}  // namespace engine
