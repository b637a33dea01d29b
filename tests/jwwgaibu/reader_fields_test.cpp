// Splitting a selection line into fields: separators, the quote and the equals
// sign, control characters and the 400-field limit.
#include "reader_fields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "myfunc/MyFunc.h"
#include "support/u8.h"

namespace {

std::vector<std::u16string> Fields(const TJwwFields& f) {
    std::vector<std::u16string> out;
    for (int k = 0; k < f.Count(); ++k) out.emplace_back(f[k]);
    return out;
}

// The fields of a line split as UTF-16; an ASCII line is split as bytes too,
// as the reader splits most lines, and must give the same fields: both with
// room to read past the line, where lines of blanks and plain fields take the
// word-at-a-time way (the room then holds stops and separators that must not
// count), and without.
std::vector<std::u16string> SplitToVector(std::u16string line) {
    const std::u16string original = line;
    TJwwFields wide;
    wide.Split(line);
    const std::vector<std::u16string> fields = Fields(wide);
    if (std::all_of(original.begin(), original.end(), [](char16_t c) { return c < 0x80; })) {
        for (size_t room : {size_t{0}, size_t{8}}) {
            std::string bytes(original.begin(), original.end());
            bytes += std::string(room, room == 0 ? ' ' : '"');
            bytes.replace(bytes.size() - room / 2, room / 2, std::string(room / 2, ' '));
            TJwwFields narrow;
            narrow.Split(std::span<char>(bytes.data(), original.size()), room);
            EXPECT_TRUE(narrow.Narrow());
            EXPECT_EQ(narrow.Blank(), wide.Blank()) << "[" << U8(original) << "]";
            if (Fields(narrow) != fields) {
                ADD_FAILURE() << "split as bytes with room " << room << ": [" << U8(original)
                              << "] gave " << Fields(narrow).size() << " fields";
                continue;
            }
            for (int k = 0; k < narrow.Count(); ++k) {
                EXPECT_EQ(std::u16string(narrow.Bytes(k).begin(), narrow.Bytes(k).end()),
                          fields[static_cast<size_t>(k)]);
            }
        }
    }
    return fields;
}

std::string Show(const std::vector<std::u16string>& fields) {
    std::string s;
    for (const auto& f : fields) {
        s += '[';
        s += U8(f);
        s += ']';
    }
    return s;
}

TEST(ReaderFields, Table) {
    const struct {
        std::u16string line;
        std::vector<std::u16string> fields;
    } cases[] = {
        {u"", {u""}},
        {u"   \t ", {u""}},
        {u"ci 1 2 3", {u"ci", u"1", u"2", u"3"}},
        // A separator after the last value opens an empty field that counts.
        {u"ci 1 2 3 ", {u"ci", u"1", u"2", u"3", u""}},
        {u"  0\t0   100  0", {u"0", u"0", u"100", u"0"}},
        {u"hcc      6      6", {u"hcc", u"6", u"6"}},
        // The first quote is dropped and ends splitting; later quotes stay.
        {u"ch 1 2 3 4 \"a  b \"c\" ", {u"ch", u"1", u"2", u"3", u"4", u"a  b \"c\" "}},
        {u"ch 1 2 3 4 a b", {u"ch", u"1", u"2", u"3", u"4", u"a", u"b"}},
        {u"ch 1 2 3 4 \"", {u"ch", u"1", u"2", u"3", u"4", u""}},
        // The quote inside a keyword keeps the rest in field 0.
        {u"cn\"$ＭＳ ゴシック", {u"cn$ＭＳ ゴシック"}},
        // The equals sign stays and ends splitting too.
        {u"file=C:\\a b\\c d.jww", {u"file=C:\\a b\\c d.jww"}},
        {u"x y=1 2 \"3", {u"x", u"y=1 2 \"3"}},
        // Control characters are dropped, a tab after the quote included.
        {u"c\x01i 1\x1F 2", {u"ci", u"1", u"2"}},
        {u"ch 0 0 1 0 \"a\tb\x7F", {u"ch", u"0", u"0", u"1", u"0", u"ab\x7F"}},
        {std::u16string(u"a\0b c", 5), {u"ab", u"c"}},
        // Full-width blanks belong to the field.
        {u"lgn 平面\u3000図", {u"lgn", u"平面\u3000図"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SplitToVector(c.line), c.fields)
            << "line [" << U8(c.line) << "] gave " << Show(SplitToVector(c.line));
    }
}

// Long runs of plain characters are scanned several at a time; whatever the
// position of the character that ends a run, it is seen and acted on.
TEST(ReaderFields, EveryStopIsSeenWhereverItFalls) {
    const struct {
        char16_t stop;
        std::vector<std::u16string> fields;  // "#" stands for the leading run
    } cases[] = {
        {u' ', {u"#", u"yz", u"1"}}, {u'\t', {u"#", u"yz", u"1"}}, {u'"', {u"#yz 1 \"2"}},
        {u'=', {u"#=yz 1 \"2"}},     {u'\x01', {u"#yz", u"1"}},    {u'\x1F', {u"#yz", u"1"}},
    };
    for (const auto& c : cases) {
        for (size_t lead = 0; lead <= 9; ++lead) {
            const std::u16string run(lead, u'x');
            std::u16string line = run + c.stop + u"yz 1";
            if (c.stop == u'"' || c.stop == u'=') line += u" \"2";
            std::vector<std::u16string> expected;
            for (const auto& field : c.fields) {
                const std::u16string f = field[0] == u'#' ? run + field.substr(1) : field;
                if (!f.empty()) expected.push_back(f);  // leading separators are skipped
            }
            EXPECT_EQ(SplitToVector(line), expected) << "line [" << U8(line) << "]";
        }
    }
}

// Byte lines are split 64 bytes at a time: fields and runs of blanks that
// cross that boundary, or end on it, stay whole.
TEST(ReaderFields, FieldsAcrossBlocksOfSixtyFourBytes) {
    for (size_t first = 55; first <= 72; ++first) {
        for (size_t blanks = 1; blanks <= 3; ++blanks) {
            const std::u16string a(first, u'7'), b(first % 9 + 1, u'8');
            const std::u16string line = a + std::u16string(blanks, u' ') + b + u" 9";
            EXPECT_EQ(SplitToVector(line), (std::vector<std::u16string>{a, b, u"9"}))
                << first << " then " << blanks << " blanks";
            EXPECT_EQ(SplitToVector(u" " + a + std::u16string(blanks, u' ')),
                      (std::vector<std::u16string>{a, u""}))
                << first << " then " << blanks << " blanks";
        }
    }
}

TEST(ReaderFields, BlankLinesAreRecognised) {
    for (std::u16string line : {u"", u" ", u"\t\t", u"\x01\x02"}) {
        EXPECT_EQ(SplitToVector(line), std::vector<std::u16string>{u""}) << U8(line);
        TJwwFields f;
        f.Split(line);
        EXPECT_TRUE(f.Blank()) << U8(line);
    }
    std::u16string quoted = u"\"";
    TJwwFields f;
    f.Split(quoted);
    EXPECT_TRUE(f.Blank());  // a lone quote leaves nothing either
    std::u16string word = u"bz";
    f.Split(word);
    EXPECT_FALSE(f.Blank());
}

TEST(ReaderFields, AtMostFourHundredFieldsAndTheRestIsIgnored) {
    std::u16string line = u"hrgb";
    for (int k = 1; k < 1000; ++k) {
        line += u' ';
        line += static_cast<char16_t>(u'0' + k % 10);
    }
    std::string bytes(line.begin(), line.end());
    std::string roomy = bytes + std::string(8, ' ');
    TJwwFields f;
    f.Split(line);
    TJwwFields narrow;
    narrow.Split(std::span<char>(bytes));
    TJwwFields wordwise;  // the line spans many blocks of 64 bytes
    wordwise.Split(std::span<char>(roomy.data(), bytes.size()), 8);
    for (const TJwwFields* fields : {&f, &narrow, &wordwise}) {
        EXPECT_EQ(fields->Count(), TJwwFields::kMaxFields);
        EXPECT_EQ((*fields)[0], u"hrgb");
        EXPECT_EQ((*fields)[399], u"9");
        EXPECT_EQ((*fields)[400], u"");  // out of range reads as empty
        EXPECT_EQ((*fields)[-1], u"");
    }
    EXPECT_EQ(narrow.Bytes(399), "9");
    EXPECT_EQ(narrow.Bytes(400), "");
}

TEST(ReaderFields, WordwiseSplitReadsNoMoreThanItsAllowanceSays) {
    // Lines of every length across a block of 64 bytes, each at the start of
    // a heap block of exactly the line and words::kFieldSplitReadNeeds bytes
    // (AddressSanitizer reports a load past it), with stops after the line
    // that must not count: split as the byte-wise splitter splits them.
    for (size_t length = 1; length <= 130; ++length) {
        std::string line;
        for (size_t k = 0; k < length; ++k)
            line += k % 5 == 4 ? ' ' : static_cast<char>('a' + k % 26);
        std::string copy = line;
        TJwwFields bytewise;
        bytewise.Split(std::span<char>(copy));
        const size_t size = length + words::kFieldSplitReadNeeds;
        const auto block = std::make_unique<char[]>(size);
        std::memset(block.get(), '=', size);
        std::memcpy(block.get(), line.data(), length);
        TJwwFields wordwise;
        wordwise.Split(std::span<char>(block.get(), length), words::kFieldSplitReadNeeds);
        ASSERT_EQ(wordwise.Count(), bytewise.Count()) << length;
        for (int k = 0; k < bytewise.Count(); ++k)
            EXPECT_EQ(wordwise.Bytes(k), bytewise.Bytes(k)) << length << ", field " << k;
    }
}

// Numbers of a line of bytes are read a word at a time only when the bytes
// after the line may be read; with or without that room, and with digits
// there that must not be taken for part of the last number, Real gives what
// StrToFloat0 gives.
TEST(ReaderFields, RealReadsFieldsOfByteLinesLikeStrToFloat0) {
    const std::string text = "ci -28668.5226666667 1.91e-005 12 .5 -0 1.2.3 7";
    for (size_t room : {size_t{0}, size_t{8}, size_t{32}}) {
        std::string buffer = text + std::string(room, '9');
        TJwwFields f;
        f.Split(std::span<char>(buffer.data(), text.size()), room);
        ASSERT_EQ(f.Count(), 8);
        for (int k = 0; k < f.Count(); ++k) {
            const std::string_view field = f.Bytes(k);
            EXPECT_EQ(f.Real(k), StrToFloat0(field)) << "room " << room << ", field " << field;
        }
        EXPECT_EQ(f.Real(1), -28668.5226666667);
        EXPECT_EQ(f.Real(7), 7.0);
        EXPECT_EQ(f.Real(8), 0.0);  // out of range
    }
}

// On a line that is not ASCII, numbers that are ASCII are read a word at a
// time from a copy; a field with any other character (a full-width digit, or
// a character whose low byte is a digit) must still read as StrToFloat0 reads
// it, as must a field too long for the word-wise reader.
TEST(ReaderFields, RealReadsFieldsOfUtf16LinesLikeStrToFloat0) {
    std::u16string line =
        u"ch -28668.5226666667 1.91e-005 12 \u0130\u0131 \uFF11\uFF12 -0.500 "
        u"12345678901234567 1234567890.1234567 +.25 1.2.3 寸法";
    TJwwFields f;
    f.Split(line);
    ASSERT_EQ(f.Count(), 12);
    for (int k = 0; k < f.Count(); ++k) {
        const std::u16string field(f[k]);
        EXPECT_EQ(f.Real(k), StrToFloat0(field)) << "field " << k;
    }
    EXPECT_EQ(f.Real(1), -28668.5226666667);
    EXPECT_EQ(f.Real(4), 0.0);  // U+0130 and U+0131 are no digits 0 and 1
    EXPECT_EQ(f.Real(8), 1234567890.1234567);
    EXPECT_EQ(f.Real(9), 0.25);
}

}  // namespace
