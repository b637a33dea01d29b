// GetMmValue and ReadWholeLength: the length a drawing text states, read piece
// by piece into millimetres, and whether the text is that length and nothing else.
//
// The text is cut into pieces: a number piece is a run of digits, "." and group
// commas; a word piece runs over everything else up to the next digit, ".",
// ",", blank or "-". A word after a number is its unit (an unknown word counts
// as millimetres), a blank keeps the number before it as the whole part of a
// mixed fraction, a slash keeps it as a numerator, a "-" between numbers adds
// them up. Results that look odd (‹2×3› is 5, ‹1e3› is 4, ‹5 m› is 5,
// ‹100 200› is 200) are what GetMmValue has always read; the conversion takes
// only a text that ReadWholeLength finds wholly a length, so they convert no
// more.
#include <array>
#include <string>

#include "engine/ValueEngine.h"
#include "myfunc/MyFunc.h"
#include "unit_table.h"

namespace engine {
namespace {

// Full-width digits, signs and separators and the typewriter quotes, read as
// what they stand for: the host writes ‹１，８２０› for 1820. The full-width
// plus and the minus sign U+2212 are left alone, so they count as words.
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
    {u'，', u','},            // the full-width comma groups digits too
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

// A number piece read: its number, and whether it is well formed.
struct Number {
    double value;
    bool wellFormed;
};

// The number of a number piece: commas dropped, "0" put before a leading ".",
// read by StrToFloat0 (0 for a malformed number such as ‹1.2.3›). Short
// pieces are normalised on the stack; only a very long one goes to the heap.
// Well formed: at most one point, and group commas only before it, after one
// to three digits and then every three digits (‹1,820›, ‹１，８２０›, not
// ‹1,82› or ‹1,5m›).
Number NumberOf(Piece piece) {
    std::array<char16_t, 64> small;
    std::u16string large;
    char16_t* out = small.data();
    if (piece.units.size() + 1 > small.size()) {
        large.resize(piece.units.size() + 1);
        out = large.data();
    }
    const char16_t* begin = out;
    if (piece.First() == u'.') *out++ = u'0';
    bool wellFormed = true;
    bool point = false;
    bool grouped = false;
    int group = 0;  // digits since the start, or since the last comma
    for (char16_t unit : piece.units) {
        const char16_t c = Normalised(unit);
        if (c == u',') {
            wellFormed &= !point && group >= 1 && group <= 3 && (!grouped || group == 3);
            grouped = true;
            group = 0;
            continue;
        }
        if (c == u'.') {
            wellFormed &= !point && (!grouped || group == 3);
            point = true;
        }
        group += !point;
        *out++ = c;
    }
    wellFormed &= point || !grouped || group == 3;
    return {StrToFloat0(std::u16string_view(begin, static_cast<size_t>(out - begin))), wellFormed};
}

// The unit a word piece names, or nullptr.
const UnitRate* UnitOf(Piece piece) {
    if (piece.units.size() > kLongestUnitSpelling) return nullptr;
    std::array<char16_t, kLongestUnitSpelling> word;
    for (size_t i = 0; i < piece.units.size(); ++i) word[i] = Normalised(piece.units[i]);
    return FindUnit(std::u16string_view(word.data(), piece.units.size()));
}

// Where the pieces so far leave a text on its way to being wholly a length;
// each piece moves it on or out (Misfit). See ReadWholeLength.
enum class Shape : unsigned char {
    Start,        // nothing yet
    Sign,         // the leading "-"
    Number,       // a number, which a unit, a fraction or the end may follow
    Slash,        // a number and "/"
    Denominator,  // a fraction, which only a unit may follow
    WholeBlank,   // a number and a blank: a mixed fraction must follow
    Numerator,    // a number, a blank and a number: "/" must follow
    Unit,         // a measure, ended by a unit other than the foot
    Foot,         // a measure, ended by the foot
    Between,      // a blank between measures, or "-" after a foot
    Misfit,       // not a length
};

// Reads a text piece by piece. The value follows GetMmValue's rules; the
// shape, beside it, whether the text is wholly a length. With kWholeOnly the
// walk stops at the first piece that does not fit, whose value no caller
// wants.
template <bool kWholeOnly>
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
                shape_ = Shape::Sign;
            } else {
                Ended(piece);
            }
            if (kWholeOnly && shape_ == Shape::Misfit) return 0.0;
            piece = Piece::At(text, i);
        }
        Last(piece);
        return negative_ ? -total_ : total_;
    }

    // After Read: whether the text was wholly a length.
    bool Whole() const {
        return shape_ == Shape::Unit || shape_ == Shape::Foot ||
               (shape_ == Shape::Number && !measured_);
    }

  private:
    // A piece that the next character ended.
    void Ended(Piece piece) {
        switch (piece.Kind()) {
            case PieceKind::Number: {
                const Number n = NumberOf(piece);
                cur_ = n.value;
                NumberShape(n.wellFormed);
                break;
            }
            case PieceKind::Minus:
                total_ += cur_, cur_ = 0;
                shape_ = shape_ == Shape::Foot ? Shape::Between : Shape::Misfit;
                break;
            case PieceKind::Blank:
                whole_ = cur_, cur_ = 0;
                BlankShape();
                break;
            case PieceKind::Slash:
                num_ = cur_, cur_ = 0;
                SlashShape();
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
            case PieceKind::Number: {
                const Number n = NumberOf(piece);
                total_ += n.value;
                NumberShape(n.wellFormed);
                break;
            }
            case PieceKind::Minus:
                total_ += cur_;
                shape_ = Shape::Misfit;
                break;
            case PieceKind::Blank:
                total_ += whole_;
                shape_ = Shape::Misfit;
                break;
            case PieceKind::Slash:
                total_ += num_;
                shape_ = Shape::Misfit;
                break;
            case PieceKind::Word:
                AddUnit(piece);
                break;
        }
    }

    // The number read last, with any mixed fraction before it, in this unit.
    void AddUnit(Piece word) {
        if (num_ > kPresent) {
            if (cur_ <= kPresent) cur_ = 1;  // a zero denominator counts as 1
            cur_ = num_ / cur_ + whole_;
        } else if (whole_ > kPresent) {
            cur_ = whole_ + cur_;
        }
        const UnitRate* unit = UnitOf(word);
        total_ = cur_ * (unit != nullptr ? unit->millimetres : 1.0) + total_;
        const bool measure =
            unit != nullptr && (shape_ == Shape::Number || shape_ == Shape::Denominator);
        shape_ = !measure ? Shape::Misfit : unit->foot ? Shape::Foot : Shape::Unit;
        measured_ = true;
    }

    void NumberShape(bool wellFormed) {
        switch (shape_) {
            case Shape::Start:
            case Shape::Sign:
            case Shape::Unit:
            case Shape::Foot:
            case Shape::Between:
                shape_ = Shape::Number;
                break;
            case Shape::Slash:
                shape_ = Shape::Denominator;
                break;
            case Shape::WholeBlank:
                shape_ = Shape::Numerator;
                break;
            default:
                shape_ = Shape::Misfit;
                break;
        }
        if (!wellFormed) shape_ = Shape::Misfit;
    }

    void BlankShape() {
        if (shape_ == Shape::Number) {
            shape_ = Shape::WholeBlank;
        } else if (shape_ == Shape::Unit || shape_ == Shape::Foot) {
            shape_ = Shape::Between;
        } else {
            shape_ = Shape::Misfit;
        }
    }

    void SlashShape() {
        shape_ =
            shape_ == Shape::Number || shape_ == Shape::Numerator ? Shape::Slash : Shape::Misfit;
    }

    double cur_ = 0;    // the number read last
    double whole_ = 0;  // the whole part of a mixed fraction, taken at a blank
    double num_ = 0;    // the numerator of a fraction, taken at a slash
    double total_ = 0;  // everything evaluated so far, in millimetres
    bool negative_ = false;
    bool first_ = true;
    Shape shape_ = Shape::Start;
    bool measured_ = false;  // a unit was read: the text is no single number
};

}  // namespace

double GetMmValue(std::u16string_view text) {
    return LengthReader<false>().Read(text);
}

std::optional<double> ReadWholeLength(std::u16string_view text) {
    LengthReader<true> reader;
    const double mm = reader.Read(text);
    if (!reader.Whole()) return std::nullopt;
    return mm;
}

}  // namespace engine
