// Fuzz target: ReadWholeLength on any text. Beyond not crashing: the length is
// never NaN, full-width digits and signs (and the minus sign U+2212) read
// exactly as their ASCII forms, a leading minus before a number negates the
// length and changes nothing else, and GetMmValue is the length or 0.
#include <cmath>
#include <cstring>
#include <optional>
#include <string>

#include "fuzz_support.h"

namespace {

// Input starting FF FE: raw UTF-16LE units, lone surrogates included;
// anything else: UTF-8 (the seeds are selection files and texts).
std::u16string TextOf(std::string_view bytes) {
    if (!bytes.starts_with("\xFF\xFE")) return platform::DecodeUtf8(bytes);
    bytes.remove_prefix(2);
    std::u16string text(bytes.size() / 2, u'\0');
    for (size_t k = 0; k < text.size(); ++k) {
        text[k] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * k]) |
                                        static_cast<unsigned char>(bytes[2 * k + 1]) << 8);
    }
    return text;
}

// The full-width forms the parser reads as ASCII; minus is the form "-"
// takes.
std::u16string Widened(std::u16string text, char16_t minus) {
    for (char16_t& c : text) {
        if (c >= u'0' && c <= u'9') {
            c = static_cast<char16_t>(c - u'0' + u'０');
        } else if (c == u'-') {
            c = minus;
        } else if (c == u'.') {
            c = u'．';
        } else if (c == u'/') {
            c = u'／';
        } else if (c == u' ') {
            c = u'　';
        }
    }
    return text;
}

bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool SameLength(const std::optional<double>& a, const std::optional<double>& b) {
    return a.has_value() == b.has_value() && (!a || SameBits(*a, *b));
}

std::string Shown(const std::optional<double>& mm) {
    return mm ? std::to_string(*mm) : std::string("no length");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::u16string text = TextOf(bytes);
    const std::optional<double> mm = engine::ReadWholeLength(text);
    fuzz::Require(!mm || !std::isnan(*mm), "NaN from ‹" + fuzz::Show(text) + "›");
    fuzz::Require(SameBits(engine::GetMmValue(text), mm.value_or(0.0)),
                  "GetMmValue of ‹" + fuzz::Show(text) + "› is not " + Shown(mm));

    for (char16_t minus : {u'－', u'\u2212'}) {
        const auto wide = engine::ReadWholeLength(Widened(text, minus));
        fuzz::Require(SameLength(wide, mm), "‹" + fuzz::Show(text) + "› reads " + Shown(mm) +
                                                " but its full-width form " + Shown(wide));
    }

    if (!text.empty() && ((text[0] >= u'0' && text[0] <= u'9') || text[0] == u'.')) {
        const auto negated = engine::ReadWholeLength(u"-" + text);
        const auto expected = mm ? std::optional<double>(-*mm) : std::nullopt;
        fuzz::Require(
            SameLength(negated, expected),
            "‹-" + fuzz::Show(text) + "› reads " + Shown(negated) + ", not " + Shown(expected));
    }

    // The conversion of one string must cope with whatever the parser gave.
    (void)ConvertString(text, fuzz::ChoicesFrom(bytes).unit);
    return 0;
}
