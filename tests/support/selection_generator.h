// Test and benchmark helper: a deterministic, realistic selection file of N
// entities, as the host writes it, in CP932 or UTF-8 with its mark.
#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <string_view>

#include "platform/os.h"

namespace selection {

// Tunes one generated file. The same options always give the same bytes, since every choice comes
// from the seeded generator. A dimension counts once, although it takes three statements.
struct Options {
    int entities = 1000;  // entity statements; a polyline counts each member
    uint32_t seed = 1;
    bool utf8 = false;  // UTF-8 with its mark; otherwise the ANSI code page
    bool crlf = true;   // CR LF line ends; otherwise LF
};

// Writes the selection as UTF-16 text in pieces that each end after a line end.
class Generator {
  public:
    using Sink = std::function<void(std::u16string_view)>;

    // The generator is seeded from options.seed and nothing else, so equal options replay the same
    // sequence of draws.
    Generator(const Options& options, Sink sink)
        : options_(options), sink_(std::move(sink)), rng_(options.seed) {}

    // Writes the fixed header, then attribute lines and one entity per round until made_ reaches
    // options_.entities. A polyline is cut to the count that remains, so the total lands exactly
    // on the target. A count of zero or below gives the header alone. The size check runs only
    // between entities, which is why each piece handed to the sink ends after a line end.
    void Run() {
        Header();
        while (made_ < options_.entities) {
            Attributes();
            Entity();
            if (text_.size() >= kFlushUnits) Flush();
        }
        Flush();
    }

  private:
    // The flush threshold is 65536 UTF-16 units. A piece can pass it by the lines of one entity.
    static constexpr size_t kFlushUnits = 1 << 16;

    // The mix of entity kinds, by weight out of 100.
    enum Kind {
        kLine,
        kPolyline,
        kCircle,
        kArc,
        kText,
        kDim,
        kPoint,
        kMark,
        kSolid,
        kRound,
        kBlock
    };
    struct Weight {
        Kind kind;
        uint32_t weight;
    };
    // The weights add up to 100, so Entity's walk always finds a kind. For example, a pick of 50
    // passes line (50-36=14) and polyline (14-10=4), and 4 < 6 chooses a circle.
    static constexpr std::array<Weight, 11> kMix{{{kLine, 36},
                                                  {kPolyline, 10},
                                                  {kCircle, 6},
                                                  {kArc, 6},
                                                  {kText, 14},
                                                  {kDim, 12},
                                                  {kPoint, 3},
                                                  {kMark, 2},
                                                  {kSolid, 5},
                                                  {kRound, 4},
                                                  {kBlock, 2}}};

    // Texts with numbers and units, as drawings carry them; {} is a number.
    static constexpr std::array<std::u16string_view, 12> kTexts{
        u"{}",    u"寸法 {}mm", u"W={}",     u"高さ {}m", u"①居室 {}㎡", u"梁 H-{}×{}",
        u"{} mm", u"L={}",      u"ＣＨ＝{}", u"φ{}",      u"{}cm",       u"表示 {}"};

    // Gives a value from 0 to n-1, so n must not be zero. Chance(p) is true for p draws in 100.
    uint32_t Below(uint32_t n) { return static_cast<uint32_t>(rng_() % n); }
    bool Chance(uint32_t percent) { return Below(100) < percent; }

    void Put(std::u16string_view s) { text_ += s; }
    void EndLine() { text_ += options_.crlf ? u"\r\n" : u"\n"; }
    void Line(std::u16string_view s) {
        Put(s);
        EndLine();
    }
    void Int(long long v) {
        // 24 characters hold any long long, which has at most 19 digits and a sign. The ASCII
        // digits are widened one by one into text_.
        char buf[24];
        const auto r = std::to_chars(buf, buf + sizeof buf, v);
        text_.append(buf, r.ptr);
    }
    // Up to 15 significant digits; exponents with three digits ("e-005"), as
    // the host's runtime writes them.
    void Num(double v) {
        // std::to_chars always writes a sign and at least two digits after 'e'. The code keeps
        // everything through the sign and then pads the digits to three. For example, 3e-07
        // becomes "3e-007", while "1e+300" is left as it is.
        char buf[40];
        const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
        std::string_view s(buf, static_cast<size_t>(r.ptr - buf));
        const size_t e = s.find('e');
        if (e == std::string_view::npos) {
            text_.append(s.begin(), s.end());
            return;
        }
        text_.append(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(e) + 2);
        const std::string_view digits = s.substr(e + 2);
        text_.append(3 - std::min<size_t>(3, digits.size()), u'0');
        text_.append(digits.begin(), digits.end());
    }
    void Nums(std::initializer_list<double> values) {
        // Each value gets a leading blank. The values come from a braced list, whose elements are
        // evaluated left to right, so the random draws keep a fixed order.
        for (double v : values) {
            Put(u" ");
            Num(v);
        }
    }

    // A drawing coordinate: mostly the full digits of computed geometry, now and
    // then a round number or a value so small that it prints with an exponent.
    double Coord() {
        // Out of 100 draws: 10 are whole numbers from -1000 to 999, and 2 are tiny values from
        // 1e-7 to 1e-4 (most of these print with an exponent). One is exactly 1e6. The other 87
        // are thirds of thousandths within about ±33333.33, which carry the full 15 digits.
        const uint32_t r = Below(100);
        if (r < 10) return static_cast<double>(Below(2000)) - 1000;
        if (r < 12) return (static_cast<double>(Below(1000)) + 1) * 1e-7;
        if (r < 13) return 1e6;
        return (static_cast<double>(Below(200000000)) - 100000000.0) / 3.0 / 1000.0;
    }
    // Gives 0.25 to 25 in steps of a quarter, so sizes and radii are never zero.
    double Small() { return static_cast<double>(Below(100) + 1) / 4.0; }

    void Header() {
        Line(u"file=C:\\jww\\図面 サンプル.jww");
        Line(u"hk 0");
        Line(u"hs 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1");
        Line(u"hzs 841 594");
        Line(u"hcw 2 2.5 3 3.5 4 5 6 7 8 10");
        Line(u"hch 2 2.5 3 3.5 4 5 6 7 8 10");
        Line(u"hcd 0 0 0.5 0 0 0 0 0 0 1");
        Line(u"hcc      1      2      3      4      5      6      7      8      9      6");
        Line(u"hn 0 0 841 594");
        Line(u"hrgb 0 255 65280 16711680 128 32768 8388608 8421504 12632256");
        // Writes one group line and one name line for each of the 16 layer groups, "lg0 2" through
        // "lgF 2", with the names numbered 1 to 16.
        for (int g = 0; g < 16; ++g) {
            Put(u"lg");
            Put(std::u16string(1, kHex[g]));
            Put(u" 2");
            EndLine();
            Put(u"lgn 図面");
            Int(g + 1);
            EndLine();
        }
        Line(u"lg0");
        Line(u"ly0 2");
        Line(u"lyn 通り芯");
        Line(u"cn\"$ＭＳ ゴシック");
        Line(u"hp1 0 0");
        Line(u"hp2ln 100 100");
    }

    // Attribute lines: layers change now and then, colours and types often.
    void Attributes() {
        // Each line is drawn on its own before every entity: a group 5%, a layer 8%, a colour 1 to
        // 9 20%, a type 1 to 9 6%, a width 0 to 3 4%, and "hhp1ci" 1%.
        if (Chance(5)) {
            Put(u"lg");
            Put(std::u16string(1, kHex[Below(16)]));
            EndLine();
        }
        if (Chance(8)) {
            Put(u"ly");
            Put(std::u16string(1, kHex[Below(16)]));
            EndLine();
        }
        if (Chance(20)) {
            Put(u"lc");
            Int(Below(9) + 1);
            EndLine();
        }
        if (Chance(6)) {
            Put(u"lt");
            Int(Below(9) + 1);
            EndLine();
        }
        if (Chance(4)) {
            Put(u"lw");
            Int(Below(4));
            EndLine();
        }
        if (Chance(1)) Line(u"hhp1ci");
    }

    void Coordinates() {
        // The line becomes " x1 y1 x2 y2" and counts as one entity. The dimension case relies on
        // this count when it subtracts one.
        Put(u" ");  // segment lines begin with a blank
        Num(Coord());
        Nums({Coord(), Coord(), Coord()});
        EndLine();
        ++made_;
    }

    void TextLine(std::u16string_view keyword) {
        Put(keyword);
        // After the keyword come x, y, a size and 0. In the quoted text, each "{}" of the pattern
        // becomes one number, so a pattern with two of them gets two numbers. No closing quote is
        // written.
        Nums({Coord(), Coord(), Small(), 0});
        Put(u" \"");
        const std::u16string_view pattern = kTexts[Below(kTexts.size())];
        for (char16_t c : pattern) {
            if (c == u'{') continue;
            if (c == u'}') {
                Number();
            } else {
                text_ += c;
            }
        }
        EndLine();
        ++made_;
    }
    // A number as drawings write it: whole, with decimals, or grouped.
    void Number() {
        // Takes v from 0 to 99999 and writes it whole, divided by ten (12345 becomes "1234.5"), or
        // grouped. Grouping prints 1000 + v % 1000 and skips its first digit to keep three digits,
        // so 5007 becomes "5,007".
        const uint32_t v = Below(100000);
        switch (Below(3)) {
            case 0:
                Int(v);
                break;
            case 1:
                Num(v / 10.0);
                break;
            default:  // grouped by thousands
                if (v >= 1000) {
                    Int(v / 1000);
                    Put(u",");
                    char buf[8];
                    const auto r = std::to_chars(buf, buf + sizeof buf, 1000 + v % 1000);
                    text_.append(buf + 1, r.ptr);
                } else {
                    Int(v);
                }
        }
    }

    void Entity() {
        // Walks the cumulative weights of kMix. The starting kLine is only a default.
        uint32_t pick = Below(100);
        Kind kind = kLine;
        for (const Weight& w : kMix) {
            if (pick < w.weight) {
                kind = w.kind;
                break;
            }
            pick -= w.weight;
        }
        switch (kind) {
            case kLine:
                Coordinates();
                break;
            case kPolyline: {
                Line(u"pl");
                // Members are limited to the entities still owed, so a one-member polyline can end
                // the file. One time in five the "#" is left out and the group ends at the next
                // "pl".
                const uint32_t members = std::min<uint32_t>(
                    2 + Below(6), static_cast<uint32_t>(options_.entities - made_));
                for (uint32_t i = 0; i < members; ++i) Coordinates();
                if (Chance(80)) Line(u"#");  // some groups end at the next "pl"
                break;
            }
            case kCircle:
                Put(u"ci");
                Nums({Coord(), Coord(), Small()});
                EndLine();
                ++made_;
                break;
            case kArc:
                // An arc uses the circle's keyword with seven numbers in place of three.
                Put(u"ci");
                Nums({Coord(), Coord(), Small(), Small(), Small() * 3, 1, 0});
                EndLine();
                ++made_;
                break;
            case kText:
                if (Chance(20)) Line(u"z3");
                if (Chance(15)) {
                    Put(u"cn");
                    Int(Below(10) + 1);
                    EndLine();
                }
                TextLine(Chance(80) ? u"ch" : u"cs");
                break;
            case kDim:
                Line(u"msg");
                Coordinates();
                // The segment line and the "cs" text both count, so subtracting one here nets a
                // single entity. The optional "lc3" falls between the line and its figure.
                --made_;  // the three statements make one dimension
                if (Chance(10)) Line(u"lc3");
                TextLine(u"cs");
                break;
            case kPoint:
                Put(u"pn");
                Int(Below(9) + 1);
                EndLine();
                Put(u"pt");
                Nums({Coord(), Coord()});
                EndLine();
                ++made_;
                break;
            case kMark:
                Put(u"pt");
                Nums({Coord(), Coord(), Small(), 45});
                Put(u" ");
                Int(Below(11));
                EndLine();
                ++made_;
                break;
            case kSolid:
                // The colour runs from 0 to FFFFFF. The two independent chances give 4 numbers 8%
                // of the time, 6 numbers 44% and 8 numbers 48%.
                Put(u"lc10 ");
                Int(Below(16777216));
                EndLine();
                // Two, three or four corners.
                Put(u"sl");
                Nums({Coord(), Coord(), Coord(), Coord()});
                if (Chance(80)) Nums({Coord(), Coord()});
                if (Chance(60)) Nums({Coord(), Coord()});
                EndLine();
                ++made_;
                break;
            case kRound: {
                static constexpr std::array<std::u16string_view, 4> kKeys{u"sc", u"se", u"so",
                                                                          u"sg"};
                const uint32_t which = Below(4);
                Put(kKeys[which]);
                Nums({Coord(), Coord(), Small() * 4, 1, 0, 0, 360});
                Put(u" ");
                // The last value is 0 or 100 for "sc" and "se", and a Small() value for "so" and
                // "sg".
                if (which < 2) {
                    Int(which == 0 ? 0 : 100);
                } else {
                    Num(Small());
                }
                EndLine();
                ++made_;
                break;
            }
            case kBlock:
                Put(u"BL");
                Nums({Coord(), Coord()});
                Put(u" 部品");
                // The name suffix runs from 0 to 49, so blocks repeat names.
                Int(Below(50));
                EndLine();
                ++made_;
                break;
        }
    }

    void Flush() {
        // The sink sees a view of text_ that is valid only during the call, because text_ is
        // cleared right after.
        if (!text_.empty()) sink_(text_);
        text_.clear();
    }

    static constexpr std::u16string_view kHex = u"0123456789ABCDEF";

    Options options_;
    Sink sink_;
    std::mt19937 rng_;  // fully specified by the standard: the same file everywhere
    std::u16string text_;
    // Counts the entity statements written so far, with each dimension counted once.
    int made_ = 0;
};

// The whole file's bytes: the mark and UTF-8, or the ANSI code page.
inline std::string MakeSelectionFile(const Options& options) {
    // Every piece is encoded on its own. Because a piece always ends after a line end, no
    // character or surrogate pair is split between two encodings.
    std::string bytes = options.utf8 ? "\xEF\xBB\xBF" : "";
    Generator(options, [&](std::u16string_view piece) {
        bytes += options.utf8 ? platform::EncodeUtf8(piece) : platform::EncodeAnsi(piece);
    }).Run();
    return bytes;
}

}  // namespace selection
