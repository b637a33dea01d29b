// Fuzz target: GetMmValue on any text. Beyond not crashing: the length is
// never NaN, full-width digits and signs read exactly as their ASCII forms,
// a leading minus before a number negates the length, and a text that
// ReadWholeLength finds wholly a length has the length GetMmValue reads.
#include <cmath>
#include <cstring>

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

// The full-width forms the parser reads as ASCII.
std::u16string Widened(std::u16string text) {
    for (char16_t& c : text) {
        if (c >= u'0' && c <= u'9') {
            c = static_cast<char16_t>(c - u'0' + u'０');
        } else if (c == u'-') {
            c = u'－';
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::u16string text = TextOf(bytes);
    const double mm = engine::GetMmValue(text);
    fuzz::Require(!std::isnan(mm), "NaN from ‹" + fuzz::Show(text) + "›");

    const double wide = engine::GetMmValue(Widened(text));
    fuzz::Require(SameBits(wide, mm), "‹" + fuzz::Show(text) + "› reads " + std::to_string(mm) +
                                          " but its full-width form " + std::to_string(wide));

    if (const auto whole = engine::ReadWholeLength(text)) {
        fuzz::Require(SameBits(*whole, mm), "‹" + fuzz::Show(text) + "› reads " +
                                                std::to_string(mm) + " but wholly " +
                                                std::to_string(*whole));
    }

    if (!text.empty() && ((text[0] >= u'0' && text[0] <= u'9') || text[0] == u'.')) {
        const double negated = engine::GetMmValue(u"-" + text);
        fuzz::Require(SameBits(negated, -mm), "‹-" + fuzz::Show(text) + "› reads " +
                                                  std::to_string(negated) + ", not " +
                                                  std::to_string(-mm));
    }

    // The conversion of one string must cope with whatever the parser gave.
    (void)ConvertString(text, fuzz::ChoicesFrom(bytes).unit);
    return 0;
}
