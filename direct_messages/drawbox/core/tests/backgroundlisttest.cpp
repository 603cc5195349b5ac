// The rolling background's editing rules and its registry values.

#include "direct_messages/drawbox/core/backgroundlist.h"

#include "direct_messages/toolbase/core/directtool.h"

#include "common/testsupport/qtprinters.h"

#include <gtest/gtest.h>

namespace directmessages::drawbox {
namespace {

namespace reg = lumiscroll::registry;

// Each item's text is its original index, so the expectations show which items moved or went.
QStringList numbered(int count)
{
    QStringList items;
    for (int i = 0; i < count; ++i)
        items.append(QString::number(i));
    return items;
}

TEST(BackgroundListTest, testTheTenDefaultsCountUpAndWrap)
{
    const QStringList defaults = defaultBackgroundItems();
    ASSERT_EQ(defaults.size(), 10);
    EXPECT_EQ(defaults.first(), QStringLiteral("012345678"));
    EXPECT_EQ(defaults[3], QStringLiteral("345678901"));
    EXPECT_EQ(defaults.last(), QStringLiteral("901234567"));
}

TEST(BackgroundListTest, testAddGoesBeforeTheSelectionOrAtTheEndAndStopsAtEleven)
{
    // Nine items leave room for exactly two: the first add has no selection and appends, the
    // second goes in at index 2 and fills the list.
    BackgroundList list(numbered(9));
    list.add(QStringLiteral("end"));
    EXPECT_EQ(list.items().last(), QStringLiteral("end"));
    list.select(2);
    list.add(QStringLiteral("mid"));
    EXPECT_EQ(list.items().size(), 11);
    EXPECT_EQ(list.items()[2], QStringLiteral("mid"));
    EXPECT_EQ(list.items()[3], QStringLiteral("2"));
    EXPECT_FALSE(list.addEnabled());
    // A refused add leaves the items alone and keeps removal enabled.
    list.add(QStringLiteral("twelfth"));
    EXPECT_EQ(list.items().size(), 11);
    EXPECT_TRUE(list.removeEnabled());
}

TEST(BackgroundListTest, testRemoveKeepsOneItemAndDoesNothingWithoutASelection)
{
    BackgroundList list(numbered(3));
    // Nothing is selected yet, so this call returns before changing anything.
    list.remove();
    EXPECT_EQ(list.items().size(), 3);

    list.select(1);
    list.remove();
    EXPECT_EQ(list.items(), (QStringList{QStringLiteral("0"), QStringLiteral("2")}));
    EXPECT_EQ(list.selected(), 0);
    EXPECT_TRUE(list.removeEnabled());
    // No new selection is needed: the previous removal moved it to index 0, so "0" goes and "2" is
    // left.
    list.remove();
    EXPECT_EQ(list.items(), QStringList{QStringLiteral("2")});
    EXPECT_FALSE(list.removeEnabled());
    // The last item is still selected, but the call refuses to delete it and leaves adding
    // enabled.
    list.remove();
    EXPECT_EQ(list.items().size(), 1);
    EXPECT_TRUE(list.addEnabled());
}

TEST(BackgroundListTest, testModifyReplacesOnlyASelectedItem)
{
    BackgroundList list(numbered(2));
    list.modify(QStringLiteral("x"));
    EXPECT_EQ(list.items(), numbered(2));
    list.select(1);
    list.modify(QStringLiteral("x"));
    EXPECT_EQ(list.items(), (QStringList{QStringLiteral("0"), QStringLiteral("x")}));
    // An index outside the two items clears the earlier selection of 1 instead of keeping it.
    list.select(5);
    EXPECT_FALSE(list.selected().has_value());
}

TEST(BackgroundListTest, testAShorterListEndsTheStoredOneBehindItsLastItem)
{
    const QString key = toolSettingsKey(QStringLiteral("BackgroundTest"));
    // The key is deleted first so that values left by an interrupted run cannot spoil the check
    // for an empty list; the status is ignored because the key may not exist.
    const reg::Key root = reg::Store::standard().rootKey(reg::Root::CurrentUser);
    (void)root.deleteSubkey(key);
    EXPECT_TRUE(readBackgroundItems(key).isEmpty());
    ASSERT_TRUE(writeBackgroundItems(key, numbered(11)));
    EXPECT_EQ(readBackgroundItems(key), numbered(11));
    // Going from 11 items to 4 leaves BackGndItem5 to BackGndItem10 in the key. The read returns
    // four items only because BackGndItem4 was deleted, so this fails if the write stops making
    // that gap.
    ASSERT_TRUE(writeBackgroundItems(key, numbered(4)));
    EXPECT_EQ(readBackgroundItems(key), numbered(4));
    (void)root.deleteSubkey(key);
}

} // namespace
} // namespace directmessages::drawbox
