// Generated selections: every kind is read, the entity count is exact, and the
// encodings and line ends of the same selection give the same model.
#include <gtest/gtest.h>

#include "jwwgaibu/JwwGaibu.h"
#include "model_dump.h"
#include "support/selection_generator.h"

namespace {

// Reads the generated bytes into the caller's model and checks that MojiCode matches the utf8
// option. It then clears MojiCode so that models read from UTF-8 and from other encodings dump to
// the same text.
std::string ModelOf(const selection::Options& options, TJGdata& m) {
    m.ReadTempBytes(selection::MakeSelectionFile(options));
    EXPECT_EQ(m.MojiCode, options.utf8);
    m.MojiCode = false;
    return DumpModel(m);
}

TEST(ReaderGenerated, SameSelectionInEveryEncodingGivesOneModel) {
    selection::Options options;
    options.entities = 5000;
    options.seed = 7;
    TJGdata reference;
    const std::string expected = ModelOf(options, reference);
    EXPECT_EQ(reference.EntN, 5000);
    // Every entity kind must occur at least once, so a generator that stops producing a kind fails
    // here rather than passing unnoticed.
    const int counts[] = {reference.EntLineN, reference.EntCircN, reference.EntArcN,
                          reference.EntTextN, reference.EntPntN,  reference.EntMarkN,
                          reference.EntDimN,  reference.EntBlkN,  reference.EntSld2N,
                          reference.EntSld3N, reference.EntSld4N, reference.EntSldCN,
                          reference.EntSldEN, reference.EntSldON, reference.EntSldGN};
    for (int n : counts) EXPECT_GT(n, 0);
    // The highest CrvNo over all lines must exceed 100, which shows that many curve groups were
    // numbered while reading.
    int lastCurve = 0;
    for (int i = 0; i < reference.EntLineN; ++i) {
        lastCurve = std::max(lastCurve, reference.EntLine[static_cast<size_t>(i)].CrvNo);
    }
    EXPECT_GT(lastCurve, 100);

    // Four variants cover both encodings and both line ends. Each copies the reference options, so
    // the seed and count are unchanged and only the bytes of the file differ.
    for (const bool utf8 : {false, true}) {
        for (const bool crlf : {false, true}) {
            selection::Options variant = options;
            variant.utf8 = utf8;
            variant.crlf = crlf;
            TJGdata m;
            EXPECT_EQ(ModelOf(variant, m), expected) << "utf8 " << utf8 << " crlf " << crlf;
        }
    }
}

// Repeated calls with equal options must give equal bytes, while a different seed must give
// different ones.
TEST(ReaderGenerated, GeneratorIsDeterministic) {
    selection::Options options;
    options.entities = 300;
    EXPECT_EQ(selection::MakeSelectionFile(options), selection::MakeSelectionFile(options));
    selection::Options other = options;
    other.seed = 2;
    EXPECT_NE(selection::MakeSelectionFile(options), selection::MakeSelectionFile(other));
}

}  // namespace
