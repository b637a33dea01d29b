// The model's block array: growing keeps every element where it is, and
// elements cut off come back at their defaults.
#include "jwwgaibu/block_array.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Item {
    int n = 7;
    std::u16string text;
};

TEST(BlockArray, GrowingMovesNothingAndCutsStartAfresh) {
    TJwwBlockArray<Item> items;
    items.resize(1000);
    items[999] = {1, u"kept"};
    const Item* before = &items[999];
    items.resize(2999);
    EXPECT_EQ(&items[999], before);  // a reference taken before growing stays valid
    EXPECT_EQ(items[999].text, u"kept");
    EXPECT_EQ(items[2998].n, 7);

    for (size_t cut : {size_t{0}, size_t{999}, size_t{1000}, size_t{1500}}) {
        items.resize(2999);
        for (size_t i = 0; i < items.size(); ++i) items[i] = {static_cast<int>(i), u"x"};
        items.resize(cut);
        items.resize(2999);
        for (size_t i = 0; i < items.size(); ++i) {
            const bool kept = i < cut;
            ASSERT_EQ(items[i].n, kept ? static_cast<int>(i) : 7) << cut << " " << i;
            ASSERT_EQ(items[i].text, kept ? u"x" : u"") << cut << " " << i;
        }
    }
    items.clear();
    EXPECT_TRUE(items.empty());
}

}  // namespace
