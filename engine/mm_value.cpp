// GetMmValue: the length a drawing text states, read piece by piece into millimetres.
//
// The text is cut into pieces: a number piece is a run of digits, "." and group
// commas; a word piece runs over everything else up to the next digit, ".",
// ",", blank or "-". A word after a number is its unit (an unknown word counts
// as millimetres), a blank keeps the number before it as the whole part of a
// mixed fraction, a slash keeps it as a numerator, a "-" between numbers adds
// them up. Results that look odd (‹2×3› is 5, ‹1e3› is 4, ‹5 m› is 5,
// ‹100 200› is 200, ‹１，２００› is 201) are kept on purpose: drawings made with
// the host rely on them.
#include <array>
#include <string>

#include "engine/ValueEngine.h"
#include "myfunc/MyFunc.h"
#include "unit_table.h"

namespace engine {
namespace {

// Full-width digits, signs and separators and the typewriter quotes, read as
// what they stand for. The full-width comma and plus and the minus sign U+2212
// are left alone, so they count as words.
struct Substitution {
    char16_t from;
    char16_t to;
};
// clang-format off
constexpr Substitution kSubstitutions[] = {
    {u'－', u'-'},
    {u'ー', u'-'},            // the long vowel mark, typed for a minus
    {u'　', u' '},
    {u'／', u'/'},
    {u'．', u'.'},
    {u'\'', u'\u2032'},      // apostrophe: prime, the foot mark
    {u'\u2019', u'\u2032'},  // right single quotation mark: prime
    {u'"', u'\u2033'},       // double quote: double prime, the inch mark
    {u'\u201D', u'\u2033'},  // right double quotation mark: double prime
};
// clang-format on

// ASCII, most of a drawing's text, is looked up rather than searched for:
// every character of a text is normalised, some more than once.
constexpr auto kNormalisedAscii = [] {
    std::array<char16_t, 128> table{};
    for (size_t c = 0; c < table.size(); ++c) table[c] = static_cast<char16_t>(c);
    for (const Substitution& s : kSubstitutions) {
        if (s.from < table.size()) table[s.from] = s.to;
    }
    return table;
}();

constexpr char16_t Normalised(char16_t c) {
    if (c < kNormalisedAscii.size()) return kNormalisedAscii[c];
    if (c >= u'０' && c <= u'９') return static_cast<char16_t>(c - u'０' + u'0');
    for (const Substitution& s : kSubstitutions) {
        if (c == s.from) return s.to;
    }
    return c;
}

constexpr bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// Whether a whole part or numerator is present, and a denominator usable.
constexpr double kPresent = 1e-12;

enum class PieceKind { Number, Minus, Blank, Slash, Word };

// A piece as a run of the original text. Normalising maps one UTF-16 unit to
// one unit, so the run's normalised form has the same length. (A surrogate
// pair is never a digit, sign or separator, so walking units cuts the text
// exactly as walking characters would.)
struct Piece {
    std::u16string_view units;
    bool number;  // starts with a digit or "."

    // The one-unit piece at text[at].
    static Piece At(std::u16string_view text, size_t at) {
        const char16_t first = Normalised(text[at]);
        return {text.substr(at, 1), IsDigit(first) || first == u'.'};
    }

    void TakeNextUnit() { units = std::u16string_view(units.data(), units.size() + 1); }

    char16_t First() const { return Normalised(units.front()); }

    // Whether the normalised character c continues this piece.
    bool Takes(char16_t c) const {
        const bool numeric = IsDigit(c) || c == u'.' || c == u',';
        if (number) return numeric;
        return !numeric && c != u' ' && c != u'-';
    }

    PieceKind Kind() const {
        if (number) return PieceKind::Number;
        if (units.size() == 1) {
            switch (First()) {
                case u'-':
                    return PieceKind::Minus;
                case u' ':
                    return PieceKind::Blank;
                case u'/':
                    return PieceKind::Slash;
                default:
                    break;
            }
        }
        return PieceKind::Word;
    }
};

// The number of a number piece: commas dropped, "0" put before a leading ".",
// read by StrToFloat0 (0 for a malformed number such as ‹1.2.3›). Short
// pieces are normalised on the stack; only a very long one goes to the heap.
double NumberOf(Piece piece) {
    std::array<char16_t, 64> small;
    std::u16string large;
    char16_t* out = small.data();
    if (piece.units.size() + 1 > small.size()) {
        large.resize(piece.units.size() + 1);
        out = large.data();
    }
    const char16_t* begin = out;
    if (piece.First() == u'.') *out++ = u'0';
    for (char16_t unit : piece.units) {
        const char16_t c = Normalised(unit);
        if (c != u',') *out++ = c;
    }
    return StrToFloat0(std::u16string_view(begin, static_cast<size_t>(out - begin)));
}

// Millimetres per unit of a word piece.
double RateOf(Piece piece) {
    if (piece.units.size() > kLongestUnitSpelling) return 1.0;
    std::array<char16_t, kLongestUnitSpelling> word;
    for (size_t i = 0; i < piece.units.size(); ++i) word[i] = Normalised(piece.units[i]);
    return GetUnitRate(std::u16string_view(word.data(), piece.units.size()));
}

class LengthReader {
  public:
    double Read(std::u16string_view text) {
        if (text.empty()) return 0.0;
        Piece piece = Piece::At(text, 0);
        for (size_t i = 1; i < text.size(); ++i) {
            if (piece.Takes(Normalised(text[i]))) {
                piece.TakeNextUnit();
                continue;
            }
            // Only the very first piece that ends can make the length negative.
            const bool wasFirst = first_;
            first_ = false;
            if (wasFirst && piece.Kind() == PieceKind::Minus) {
                negative_ = true;
            } else {
                Ended(piece);
            }
            piece = Piece::At(text, i);
        }
        Last(piece);
        return negative_ ? -total_ : total_;
    }

  private:
    // A piece that the next character ended.
    void Ended(Piece piece) {
        switch (piece.Kind()) {
            case PieceKind::Number:
                cur_ = NumberOf(piece);
                break;
            case PieceKind::Minus:
                total_ += cur_, cur_ = 0;
                break;
            case PieceKind::Blank:
                whole_ = cur_, cur_ = 0;
                break;
            case PieceKind::Slash:
                num_ = cur_, cur_ = 0;
                break;
            case PieceKind::Word:
                AddUnit(piece);
                cur_ = whole_ = num_ = 0;
                break;
        }
    }

    // The piece the text ends with. A trailing blank or slash has not yet taken
    // the number before it, so ‹100 › and ‹12/› state no length and stay as
    // they are.
    void Last(Piece piece) {
        switch (piece.Kind()) {
            case PieceKind::Number:
                total_ += NumberOf(piece);
                break;
            case PieceKind::Minus:
                total_ += cur_;
                break;
            case PieceKind::Blank:
                total_ += whole_;
                break;
            case PieceKind::Slash:
                total_ += num_;
                break;
            case PieceKind::Word:
                AddUnit(piece);
                break;
        }
    }

    // The number read last, with any mixed fraction before it, in this unit.
    void AddUnit(Piece unit) {
        if (num_ > kPresent) {
            if (cur_ <= kPresent) cur_ = 1;  // a zero denominator counts as 1
            cur_ = num_ / cur_ + whole_;
        } else if (whole_ > kPresent) {
            cur_ = whole_ + cur_;
        }
        total_ = cur_ * RateOf(unit) + total_;
    }

    double cur_ = 0;    // the number read last
    double whole_ = 0;  // the whole part of a mixed fraction, taken at a blank
    double num_ = 0;    // the numerator of a fraction, taken at a slash
    double total_ = 0;  // everything evaluated so far, in millimetres
    bool negative_ = false;
    bool first_ = true;
};

}  // namespace

double GetMmValue(std::u16string_view text) {
    return LengthReader().Read(text);
}

}  // namespace engine
