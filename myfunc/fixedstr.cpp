// FixedStr and TrimZeros: the fixed-point writer of the value engine. It rounds
// half up on an 18-digit decimal expansion itself, because printf and to_chars
// round the binary value (0.125 to two places gives 0.12; the answer is 0.13).
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "fraction_zeros.h"
#include "myfunc/MyFunc.h"
#include "myfunc/decimal_digits.h"

namespace {
struct Decimal {
    char digits[18];  // D1..D18 of 0.D1D2...D18 x 10^E
    int E;
};

Decimal Expand(double magnitude) {
    Decimal d{};
    if (magnitude == 0) {  // 0.000... x 10^1, as the exact expansion of zero reads
        std::memset(d.digits, '0', sizeof d.digits);
        d.E = 1;
        return d;
    }
    const DecimalDigits rounded = RoundedDigitsOf<18>(magnitude);
    WriteDigits(d.digits, rounded.digits, 18);
    d.E = rounded.exponent + 1;
    return d;
}
}  // namespace

std::u16string FixedStr(int precision, int decimals, int keepZeros, double x) {
    if (std::isnan(x)) return u"NAN";
    if (std::isinf(x)) return x < 0 ? u"-INF" : u"INF";
    if (decimals < 0) decimals = 0;

    Decimal d = Expand(std::fabs(x));
    int kept = (x == 0) ? -1 : std::min(precision, d.E + decimals);
    if (kept >= 0 && kept < 18 && d.digits[kept] >= '5') {
        // Half up at the last kept digit, carrying leftwards.
        int k = kept - 1;
        while (k >= 0 && d.digits[k] == '9') d.digits[k--] = '0';
        if (k >= 0) {
            ++d.digits[k];
        } else {
            d.digits[0] = '1';
            for (int j = 1; j < 18; ++j) d.digits[j] = '0';
            ++d.E;
            kept = std::max(kept, 1);
        }
    } else if (kept == 0) {
        kept = -1;  // nothing kept and nothing to round up: the value is zero
    }
    kept = std::min(kept, 18);
    const bool zero = kept <= 0;

    std::string t;
    if (!zero && d.E > precision) {
        t += d.digits[0];
        if (kept > 1) {
            t += '.';
            t.append(d.digits + 1, d.digits + kept);
        }
        t += 'E';
        t += std::to_string(d.E - 1);
        if (keepZeros == 0) TrimFractionZeros(t);
    } else {
        if (x < 0 && !zero) t += '-';
        const auto keptDigit = [&](int k) { return (!zero && k < kept) ? d.digits[k] : '0'; };
        if (zero || d.E <= 0) {
            t += '0';
        } else {
            for (int k = 0; k < d.E; ++k) t += keptDigit(k);
        }
        if (decimals > 0) {
            const size_t point = t.size();
            t += '.';
            const int leadingZeros = (!zero && d.E < 0) ? -d.E : 0;
            t.append(static_cast<size_t>(std::min(leadingZeros, decimals)), '0');
            for (int k = std::max(d.E, 0); !zero && k < kept; ++k) t += d.digits[k];
            const size_t places = t.size() - point - 1;
            if (places < static_cast<size_t>(decimals)) t.append(decimals - places, '0');
            // TrimZeros, where the point is known.
            if (keepZeros == 0) t.resize(FractionEnd(t.data(), point, t.size()));
        }
    }

    if (!t.empty() && t.back() == '.') t.pop_back();
    return std::u16string(t.begin(), t.end());
}

std::u16string TrimZeros(std::u16string_view t) {
    std::u16string out(t);
    TrimFractionZeros(out);
    return out;
}
