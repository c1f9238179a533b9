/*
 * Scrolls long lists that are drawn with a small pool of cells and checks which objects' labels
 * are visible. Fill builds the list and adds numbered objects; the update callback writes an
 * object's number into whichever cell currently shows it, so the texts reveal both position and
 * reuse.
 */
#include "ui/widgets/scroll_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kit/kit.h"
#include "tools/harness/player/player.h"

namespace Orvane::View {
namespace {

using testing::ElementsAre;

struct RecyclingList : testing::Test, Testing::Sandbox {
    void Fill(const ScrollManager::Options& options, int pool, int count) {
        const auto cell = [](Node& root) { kit::Label(root, "Label", kit::Body).Fill(); };
        list = ScrollManager::Create(Screen(), "List", options, cell).Size(300, 300);
        list->Initialize(pool, 1);
        // Must be set before the objects are added, since the cells get their text only through
        // it.
        list->SetUpdateCallback({list, [](Node& node, const ScrollItem& item) {
                                     node.FindInChildren<Text>()->SetText(std::to_string(item.As<int>()));
                                 }});
        list->StartScroll();
        for (int i = 0; i < count; ++i) list->AddObject(i, true);
        RunFrames(2);
    }

    Ref<ScrollManager> list;
};

TEST_F(RecyclingList, DraggingShowsTheRightRowsFromAPoolThatNeverGrows) {
    Fill({.cellSize = {300, 92}}, 5, 1000);
    EXPECT_THAT(Texts(), ElementsAre("0", "1", "2"));
    list->ScrollRectObject().SetInertia(false);
    // Rows lie 100 apart, 92 for the cell and 8 for the gap. Four drags of 250 move 1000, which
    // puts row 10 at the top; inertia would carry the list further.
    for (int i = 0; i < 4; ++i) Drag({0, -125}, {0, 125});
    RunFrames(2);
    EXPECT_THAT(Texts(), ElementsAre("10", "11", "12"));
    Wheel(5);
    RunFrames(2);
    EXPECT_THAT(Texts(), ElementsAre("6", "7", "8", "9"));
    EXPECT_EQ(list->GetNode().ChildCount(), 5 + 1);
}

TEST_F(RecyclingList, AGridJumpsToItsEndAndShrinksFromThere) {
    Fill({.cellSize = {92, 142}, .padding = {0, 10}, .maxRows = 3}, 12, 31);
    // Three objects share a row, so 31 need 11 rows. Each takes 142 + 8, and the padding adds 10
    // at either end.
    EXPECT_EQ(list->GetLength(), 20 + 11 * 150);
    list->SetScrollPosFromObject(30);
    RunFrames(2);
    EXPECT_EQ(list->GetScrollRate(), 1);
    EXPECT_THAT(Texts(), ElementsAre("27", "28", "29", "30"));

    // Removes by object, not by index, and an unknown object changes nothing. The 30 left fill 10
    // rows, so the length drops from 1670 to 1520 and the list has to come back by 150. That
    // brings the row of 24 to 26 into view.
    list->RemoveObject(28);
    list->RemoveObject(12345);
    list->CallUpdateCallbackAll();
    RunFrames(30);
    EXPECT_THAT(Texts(), ElementsAre("24", "25", "26", "27", "29", "30"));
    list->ClearObject();
    EXPECT_THAT(Texts(), ElementsAre());
}

TEST_F(RecyclingList, AHorizontalListJumpsToAnIndex) {
    Fill({.cellSize = {92, 100}, .direction = ScrollManager::Direction::Horizontal}, 5, 50);
    // Columns are 92 + 8 wide, so index 20 starts at 2000 and three columns fit into 300.
    list->SetScrollPosFromIndex(20);
    RunFrames(2);
    EXPECT_THAT(Texts(), ElementsAre("20", "21", "22"));
}

TEST_F(RecyclingList, FillingACellAFrameFillsTheFirstAtOnceAndHearsOfEachFrameItHolds) {
    Fill({.cellSize = {300, 92}}, 4, 3);
    std::vector<int> filled;
    int held = 0;
    list->SetUpdateCallback({list, [&](Node&, const ScrollItem& item) { filled.push_back(item.As<int>()); }});
    // The first cell is filled inside StartRoutine. Four pooled cells therefore have three frames
    // between them, and the callback runs once for each.
    const RoutineHandle fill = list->StartRoutine(list->CallUpdateCallbackAllCoroutine({list, [&] { ++held; }}));
    EXPECT_THAT(filled, ElementsAre(0));
    RunFrames(1);
    EXPECT_THAT(filled, ElementsAre(0, 1));
    // The fourth pooled cell has no object, but its frame is the pool's all the same.
    RunFrames(2);
    EXPECT_THAT(filled, ElementsAre(0, 1, 2));
    EXPECT_EQ(held, 3);
    EXPECT_FALSE(fill.IsRunning());
}

}  // namespace
}  // namespace Orvane::View
