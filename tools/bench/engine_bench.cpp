/*
 * Times a full frame of many widgets and the layout of one message. The first benchmark also
 * checks two things that time alone would not show: texts that have not changed are not laid out
 * again, and all the widgets go out in a single batch. Its helpers build the screen and keep a
 * part of it moving.
 */
#include "engine/core/scenes.h"
#include "engine/engine.h"
#include "engine/text/text_layout.h"
#include "kit/kit.h"
#include "tools/bench/budget.h"

namespace Orvane::Bench {
namespace {

using namespace std::chrono_literals;

class Sway : public Component {
    void OnUpdate() override {
        // Odd and even frames cancel out, so the cell changes its place every frame without
        // drifting away.
        GetNode().SetAnchoredPosition(GetNode().AnchoredPosition() + Vec2(Time::Frame() % 2 ? 1.5f : -1.5f, 0));
    }
};

// Cells of four widgets, all on screen: a card that is a button, a label, an icon and a bar.
void BuildCells(Node& screen, int widgets, int moving) {
    constexpr int WidgetsPerCell = 4, Columns = 25;
    // 2,000 widgets make 500 cells in 20 rows of 25, the last one ending at 1002 by 562. With 200
    // moving, the first 50 cells sway and carry their children along.
    for (int i = 0; i < widgets / WidgetsPerCell; ++i) {
        const auto cell = kit::CardButton(screen, "Cell").Box(4 + i % Columns * 40, 4 + i / Columns * 28, 38, 26);
        kit::Label(cell, "Name", kit::Caption.Sized(9), fmt::format("部員{}", i)).Box(2, 2, 36, 12);
        kit::Icon(cell, "Icon", "star", 10, kit::Sun).Box(2, 14, 10, 10);
        kit::Pill(cell, "Bar", kit::Sky).Box(14, 16, 20, 6);
        if (i < moving / WidgetsPerCell) cell.With<Sway>();
    }
}

void FrameOf2000Widgets(benchmark::State& state) {
    Engine engine;
    BuildCells(Canvas::Create(Scenes::ActiveRoot()), 2000, 200);
    DrawList list;
    const auto frame = [&] {
        engine.Step();
        list.Begin(Letterbox({1920, 1080}).pixelScale);
        engine.Draw(list);
    };
    // The first frame lays out every text, so it runs before the count is taken and before the
    // timing starts.
    frame();
    const int64_t layouts = TextLayout::Count();
    for (auto _ : state) frame();

    SetBudget(state, 1ms);
    // Each quad has four vertices.
    state.counters["quads"] = static_cast<double>(list.Vertices().size()) / 4;
    Require(state, TextLayout::Count() == layouts, "an unchanged text was laid out again");
    Require(state, list.Batches().size() == 1, "widgets that share the atlas were not drawn in one batch");
}
BENCHMARK(FrameOf2000Widgets);

// The story's typewriter pays this for every character.
void LayOutAMessage(benchmark::State& state) {
    const Runtime runtime;
    const char* message =
        "監督、おはよう！今日は<color=#ff0000>シュート練習</color>をする？それとも、みんなで<b>作戦会議</b>かな。"
        "次の試合は強豪校が相手だから、しっかり準備しておきたいんだ。";
    // Each round builds a new layout, so parsing the tags and breaking the lines are paid in full.
    for (auto _ : state) benchmark::DoNotOptimize(TextLayout(message, {.size = 24}, {700, 120}));
}
BENCHMARK(LayOutAMessage);

}  // namespace
}  // namespace Orvane::Bench
