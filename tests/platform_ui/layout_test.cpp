// The toolkit's shared rules: docking, radio button places, keeping a window
// reachable, access keys and tab order.
#include <gtest/gtest.h>

#include "platform/ui.h"
#include "platform/ui_layout.h"
#include "support/u8.h"

namespace ui = platform::ui;

namespace {

// Layout docks controls in this order: top, then bottom, then client, which takes whatever is
// left. Undocked controls keep their own bounds. For a 475x327 form, the 41-high bar sits at
// 327−41=286, and the body gets 0,0,475,286.
TEST(Layout, DocksTopThenBottomThenClientAndKeepsTheRest) {
    ui::Form form;
    ui::Panel body(&form);
    ui::Label top1(&body, u"a");
    ui::Label top2(&body, u"b");
    ui::Label status(&body, u"", true);
    ui::Edit free(&body);
    ui::Panel bar(&form);
    ui::Button ok(&bar, u"OK");
    // Declared before the bar, the client panel still gets what the bar leaves.
    body.align = ui::Align::Client;
    bar.align = ui::Align::Bottom;
    bar.bounds.height = 41;
    top1.align = top2.align = ui::Align::Top;
    top1.bounds.height = top2.bounds.height = 16;
    status.align = ui::Align::Bottom;
    status.bounds.height = 16;
    // This control is not docked, so its bounds pass through unchanged.
    free.bounds = {64, 232, 137, 33};
    ok.bounds = {4, 4, 85, 35};

    ui::Layout(form, 475, 327);

    const struct {
        const ui::Control* control;
        ui::Bounds placed;
    } cases[] = {
        {&bar, {0, 286, 475, 41}},
        {&body, {0, 0, 475, 286}},
        // Inside a panel, docked controls keep clear of its 1-pixel edge.
        {&top1, {1, 1, 473, 16}},
        {&top2, {1, 17, 473, 16}},
        {&status, {1, 269, 473, 16}},
        {&free, {64, 232, 137, 33}},
        {&ok, {4, 4, 85, 35}},
    };
    // Inside the body, the 1-pixel edge gives docked width 475−2=473. The status label sits at
    // 286−1−16=269, and the second top label at 1+16=17.
    for (const auto& c : cases) {
        const ui::Bounds p = c.control->Placed();
        EXPECT_EQ(p, c.placed) << "got " << p.left << "," << p.top << " " << p.width << "x"
                               << p.height;
    }

    // A resize places everything again.
    ui::Layout(form, 600, 400);
    // After the resize, 400−41=359 for the bar. The body is now 359 high, so the status label
    // lands at 359−1−16=342 with width 600−2=598.
    EXPECT_EQ(bar.Placed(), (ui::Bounds{0, 359, 600, 41}));
    EXPECT_EQ(status.Placed(), (ui::Bounds{1, 342, 598, 16}));
}

// Each item is indented 8 from the group's left and is 10 narrower. In every case here, the first
// item starts 17 below the group's top and the items share one height.
TEST(RadioItemBounds, ShareTheHeightBelowTheCaption) {
    const struct {
        ui::Bounds group;
        int count;
        std::vector<int> tops;
        int height;
    } cases[] = {
        {{8, 40, 265, 81}, 3, {57, 77, 97}, 20},
        {{288, 39, 177, 82}, 2, {56, 86}, 30},
        // What does not divide evenly is split above and below.
        {{0, 0, 100, 60}, 3, {17, 30, 43}, 13},
    };
    for (const auto& c : cases) {
        for (int i = 0; i < c.count; ++i) {
            const ui::Bounds b = ui::RadioItemBounds(c.group, c.count, i, 16);
            EXPECT_EQ(b.left, c.group.left + 8);
            EXPECT_EQ(b.width, c.group.width - 10);
            EXPECT_EQ(b.top, c.tops[static_cast<size_t>(i)]) << "item " << i;
            EXPECT_EQ(b.height, c.height);
        }
    }
    // A count of zero gives an empty Bounds.
    EXPECT_EQ(ui::RadioItemBounds({0, 0, 100, 60}, 0, 0, 16), ui::Bounds{});
}

// A window is moved only along the axes where it sticks out. For example, a 483x354 window at
// 5000,700 in a 1024x768 area goes to 1024−483=541 and 768−354=414.
TEST(KeepInside, MovesOnlyAsFarAsNeeded) {
    const ui::Bounds area{0, 0, 1024, 768};
    const struct {
        ui::Bounds window, expected;
    } cases[] = {
        {{50, 50, 483, 354}, {50, 50, 483, 354}},
        {{-5000, -5000, 483, 354}, {0, 0, 483, 354}},
        {{5000, 700, 483, 354}, {541, 414, 483, 354}},
        {{600, -20, 483, 354}, {541, 0, 483, 354}},
        // Larger than the area: the top-left corner stays reachable.
        {{300, 300, 2000, 1000}, {0, 0, 2000, 1000}},
    };
    for (const auto& c : cases) EXPECT_EQ(ui::KeepInside(c.window, area), c.expected);
    // The area may start away from the origin. Here a left of −10 is pulled to the area's left
    // edge at 1024, while the top of 5, already inside, stays.
    EXPECT_EQ(ui::KeepInside({-10, 5, 100, 100}, {1024, 0, 800, 600}),
              (ui::Bounds{1024, 5, 100, 100}));
}

// Maximised or minimised, a window stores its normal place.
TEST(PlaceToStore, IsTheNormalPlaceUnlessShownNormally) {
    // The stored place is the normal one in every state. It differs from the shown bounds only
    // when the window is maximised or minimised.
    const ui::Bounds shown{-4, -4, 1032, 776}, normal{120, 80, 483, 354};
    EXPECT_EQ(ui::PlaceToStore(ui::WindowShow::Normal, normal, normal), normal);
    EXPECT_EQ(ui::PlaceToStore(ui::WindowShow::Maximised, shown, normal), normal);
    EXPECT_EQ(ui::PlaceToStore(ui::WindowShow::Minimised, {-32000, -32000, 160, 28}, normal),
              normal);
}

// Doubled ampersands are literal, so "a &&&x" skips the pair and takes X. The key comes back
// upper-cased ("&save" gives S). A trailing & or no ampersand at all gives 0.
TEST(AccessKey, IsTheCharacterAfterASingleAmpersand) {
    const struct {
        std::u16string caption;
        char16_t key;
    } cases[] = {
        {u"ＯＫ (&Y)", u'Y'},
        {u"キャンセル (&N)", u'N'},
        {u"文字データ(&M)", u'M'},
        {u"&save", u'S'},
        {u"a && b", 0},
        {u"a &&&x", u'X'},
        {u"trailing &", 0},
        {u"", 0},
        {u"変換", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ui::AccessKey(c.caption), c.key) << U8(c.caption);
}

// Panels and labels are not tab stops. The combo box inside the inner panel comes between the
// group and the check box because the walk goes depth first in creation order.
TEST(TabSequence, VisitsFocusableControlsInCreationOrderDepthFirst) {
    ui::Form form;
    ui::Panel body(&form);
    ui::Label label(&body, u"x");
    ui::RadioGroup group(&body, u"g", {u"a", u"b"});
    ui::Panel inner(&body);
    ui::ComboBox list(&inner, {u"1"});
    ui::CheckBox check(&body, u"c");
    ui::Edit edit(&body);
    ui::Panel bar(&form);
    ui::Button ok(&bar, u"OK");
    const std::vector<ui::Control*> expected{&group, &list, &check, &edit, &ok};
    EXPECT_EQ(ui::TabSequence(form), expected);
}

// The role is passed as a pointer to a Button bool member. Of the two cancel buttons, the one
// created first wins.
TEST(RoleButton, IsTheFirstButtonInTabOrderWithThatRole) {
    ui::Form form;
    ui::Panel body(&form);
    ui::Button plain(&body, u"変換");
    ui::Panel bar(&form);
    ui::Button ok(&bar, u"OK");
    ui::Button cancel(&bar, u"Cancel");
    ui::Button otherCancel(&bar, u"Close");
    EXPECT_EQ(ui::RoleButton(form, &ui::Button::isDefault), nullptr);
    ok.isDefault = true;
    cancel.isCancel = otherCancel.isCancel = true;
    EXPECT_EQ(ui::RoleButton(form, &ui::Button::isDefault), &ok);
    EXPECT_EQ(ui::RoleButton(form, &ui::Button::isCancel), &cancel);
    // The search covers only the given control's subtree, and body holds no cancel button.
    EXPECT_EQ(ui::RoleButton(body, &ui::Button::isCancel), nullptr);
}

// A radio group clamps values above its range to the last item and values below −1 to −1. A combo
// box turns anything outside −1 to count−1 into −1; for example, 3 gives radio 2 but combo −1.
TEST(ItemIndex, FollowsTheRulesOfEachKindOfList) {
    ui::Form form;
    ui::RadioGroup group(&form, u"g", {u"a", u"b", u"c"});
    ui::ComboBox list(&form, {u"a", u"b", u"c"});
    const struct {
        int given, radio, combo;
    } cases[] = {
        {0, 0, 0}, {2, 2, 2}, {-1, -1, -1}, {-2, -1, -1}, {3, 2, -1}, {1000, 2, -1},
    };
    for (const auto& c : cases) {
        group.SetItemIndex(c.given);
        list.SetItemIndex(c.given);
        EXPECT_EQ(group.ItemIndex(), c.radio) << c.given;
        EXPECT_EQ(list.ItemIndex(), c.combo) << c.given;
    }
}

}  // namespace
