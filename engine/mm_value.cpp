// ReadWholeLength and GetMmValue: the length a drawing text states, in
// millimetres, when the text is that length and nothing else.
//
// The text is cut into pieces: a number piece is a run of digits, "." and group
// commas; a word piece runs over everything else up to the next digit, ".",
// ",", blank or "-". One walk over the pieces both moves a shape on (where the
// text stands on its way to being wholly a length) and gathers the value; the
// first piece that does not fit ends the walk, since a text that is not wholly
// a length states none.
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "engine/ValueEngine.h"
#include "myfunc/MyFunc.h"
#include "unit_table.h"

namespace engine {
namespace {

// Full-width digits, signs and separators and the typewriter quotes, read as
// what they stand for: the host writes ‹１，８２０› for 1820, and a UTF-8
// selection may hold the minus sign U+2212. The full-width plus is left
// alone, so it counts as a word.
struct Substitution {
    char16_t from;
    char16_t to;
};
// clang-format off
constexpr Substitution kSubstitutions[] = {
    {u'－', u'-'},
    {u'ー', u'-'},            // the long vowel mark, typed for a minus
    {u'\u2212', u'-'},       // the minus sign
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

constexpr double kBeyondRange = std::numeric_limits<double>::infinity();

// A number piece read: its number, and whether the piece is a number at all.
struct Number {
    double value;
    bool wellFormed;
};

// The number of a number piece. A number has a digit, at most one point,
// and group commas only before the point, after one to three digits that do
// not begin with 0 and then every three digits (‹1,820›, ‹１，８２０›; not
// ‹.›, ‹1,82›, ‹1,5m›, ‹0,100›). A number too large for a double is
// infinite: a length that no style can write, so its text stays. Short
// pieces are normalised on the stack; only a very long one goes to the heap.
Number NumberOf(Piece piece) {
    std::array<char16_t, 64> small;
    std::u16string large;
    char16_t* out = small.data();
    if (piece.units.size() + 1 > small.size()) {
        large.resize(piece.units.size() + 1);
        out = large.data();
    }
    const char16_t* begin = out;
    const bool pointFirst = piece.First() == u'.';
    if (pointFirst) *out++ = u'0';
    bool wellFormed = true;
    bool point = false;
    bool grouped = false;
    int group = 0;  // digits since the start, or since the last comma
    for (char16_t unit : piece.units) {
        const char16_t c = Normalised(unit);
        if (c == u',') {
            // The first group may not begin with 0; the later hold three digits.
            wellFormed &= !point && group >= 1 && group <= 3 && (!grouped || group == 3) &&
                          (grouped || *begin != u'0');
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
    const std::u16string_view number(begin, static_cast<size_t>(out - begin));
    // No digit: a point alone, with the "0" put before it.
    if (pointFirst) wellFormed &= number.size() > 2;
    double value = StrToFloat0(number);
    // StrToFloat0 gives 0 beyond the double range: a number with a whole part
    // of 1 or more is then too large, not zero.
    if (value == 0 &&
        number.substr(0, number.find(u'.')).find_first_not_of(u'0') != std::u16string_view::npos)
        value = kBeyondRange;
    return {value, wellFormed};
}

// The unit a word piece names, or nullptr.
const UnitRate* UnitOf(Piece piece) {
    if (piece.units.size() > kLongestUnitSpelling) return nullptr;
    std::array<char16_t, kLongestUnitSpelling> word;
    for (size_t i = 0; i < piece.units.size(); ++i) word[i] = Normalised(piece.units[i]);
    return FindUnit(std::u16string_view(word.data(), piece.units.size()));
}

// Where the pieces so far leave a text on its way to being wholly a length.
// Each piece moves it on, or out (Misfit), which ends the walk.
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

// One read of one text: the shape and, beside it, the value of the measures.
class LengthReader {
  public:
    // A 尺貫 unit reads in the 尺 the dialog chose: the legal one or the 910 module's.
    explicit LengthReader(bool module910) : module910_(module910) {}

    // Moves the shape on by one piece, and the value with it.
    void Take(Piece piece) {
        switch (piece.Kind()) {
            case PieceKind::Number:
                TakeNumber(NumberOf(piece));
                break;
            case PieceKind::Minus:
                // A minus is the sign only as the very first piece; elsewhere
                // only the foot may take one (5′-6″).
                if (shape_ == Shape::Start) {
                    negative_ = true;
                    shape_ = Shape::Sign;
                } else {
                    shape_ = shape_ == Shape::Foot ? Shape::Between : Shape::Misfit;
                }
                break;
            case PieceKind::Blank:
                if (shape_ == Shape::Number) {
                    whole_ = number_;
                    shape_ = Shape::WholeBlank;
                } else {
                    shape_ = shape_ == Shape::Unit || shape_ == Shape::Foot ? Shape::Between
                                                                            : Shape::Misfit;
                }
                break;
            case PieceKind::Slash:
                if (shape_ == Shape::Number || shape_ == Shape::Numerator) {
                    numerator_ = number_;
                    shape_ = Shape::Slash;
                } else {
                    shape_ = Shape::Misfit;
                }
                break;
            case PieceKind::Word:
                TakeUnit(UnitOf(piece));
                break;
        }
    }

    bool Misfit() const { return shape_ == Shape::Misfit; }

    // After the last piece: the length, or nothing. A single number is
    // millimetres; after a measure, a number needs a unit of its own.
    std::optional<double> Length() const {
        double mm = total_;
        if (shape_ == Shape::Number && !measured_) {
            mm = number_;
        } else if (shape_ != Shape::Unit && shape_ != Shape::Foot) {
            return std::nullopt;
        }
        return negative_ ? -mm : mm;
    }

  private:
    void TakeNumber(Number n) {
        if (!n.wellFormed) {
            shape_ = Shape::Misfit;
            return;
        }
        number_ = n.value;
        switch (shape_) {
            case Shape::Start:
            case Shape::Sign:
            case Shape::Unit:
            case Shape::Foot:
            case Shape::Between:
                whole_ = 0;
                shape_ = Shape::Number;
                break;
            case Shape::Slash:
                // A fraction of 0, or over 0, states no length.
                shape_ = numerator_ != 0 && number_ != 0 ? Shape::Denominator : Shape::Misfit;
                break;
            case Shape::WholeBlank:
                shape_ = Shape::Numerator;
                break;
            default:
                shape_ = Shape::Misfit;
                break;
        }
    }

    // A unit after a number or a fraction ends a measure: the number, or the
    // fraction and any whole part before it, in that unit.
    void TakeUnit(const UnitRate* unit) {
        if (unit == nullptr || (shape_ != Shape::Number && shape_ != Shape::Denominator)) {
            shape_ = Shape::Misfit;
            return;
        }
        double measure = number_;
        if (shape_ == Shape::Denominator) {
            // A part beyond the double range leaves the fraction too large to
            // write, rather than a NaN of infinity over infinity.
            measure = std::isfinite(numerator_) && std::isfinite(number_)
                          ? numerator_ / number_ + whole_
                          : kBeyondRange;
        }
        total_ = measure * unit->MillimetresIn(module910_) + total_;
        shape_ = unit->foot ? Shape::Foot : Shape::Unit;
        measured_ = true;
    }

    double number_ = 0;     // the number read last
    double whole_ = 0;      // the whole part of a mixed fraction, taken at a blank
    double numerator_ = 0;  // taken at a slash
    double total_ = 0;      // the measures so far, in millimetres
    bool negative_ = false;
    bool measured_ = false;  // a unit was read: the text is no single number
    Shape shape_ = Shape::Start;
    bool module910_;
};

}  // namespace

std::optional<double> ReadWholeLength(std::u16string_view text, bool module910) {
    if (text.empty()) return std::nullopt;
    LengthReader reader(module910);
    Piece piece = Piece::At(text, 0);
    for (size_t i = 1; i < text.size(); ++i) {
        if (piece.Takes(Normalised(text[i]))) {
            piece.TakeNextUnit();
            continue;
        }
        reader.Take(piece);
        if (reader.Misfit()) return std::nullopt;
        piece = Piece::At(text, i);
    }
    reader.Take(piece);
    return reader.Length();
}

double GetMmValue(std::u16string_view text, bool module910) {
    return ReadWholeLength(text, module910).value_or(0.0);
}

}  // namespace engine
