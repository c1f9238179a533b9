/*
 * Checks that a frame of a scrolling list does not grow much dearer with the number of rows. A
 * list of 100 rows and one of 10,000 are each built in an engine of their own and scrolled to
 * their end by the same distance a frame. Their times are held against each other, not against a
 * fixed limit, so the machine's speed matters little.
 */
#include <ctime>

#include "engine/core/scenes.h"
#include "engine/engine.h"
#include "kit/kit.h"
#include "tools/bench/budget.h"
#include "ui/widgets/scroll_manager.h"

namespace Orvane::Bench {
namespace {

using View::ScrollManager;

constexpr int ShortRows = 100, LongRows = 10'000, Pool = 9, FramesPerSweep = 240;
constexpr float RowPitch = 80;

void BuildRow(Node& root) {
    kit::MakeCard(root);
    kit::Label(root, "Name", kit::Heading).Box(16, 8, 320, 56);
    kit::ToneButton(root, "Button", "詳細", kit::Tone::Sky).Dock(Anchor::Right, {104, 48}, {16, 0});
}

// The processor time of a frame that scrolls a third of a row. The sweeps end at the last row, where any search from
// the first would be longest.
double MillisecondsPerFrame(int rows, int sweeps) {
    Engine engine;
    const Ref<ScrollManager> list =
        ScrollManager::Create(Canvas::Create(Scenes::ActiveRoot()), "List", {.cellSize = {560, RowPitch - 8}}, BuildRow)
            .Size(576, 480);
    list->Initialize(Pool, 1);
    list->SetUpdateCallback({list, [](Node& cell, const View::ScrollItem& item) {
                                 // Five digits keep the texts of both lists equally long, 部員00007
                                 // like 部員09999.
                                 cell.FindChild("Name")->Get<Text>().SetText(fmt::format("部員{:05}", item.As<int>()));
                             }});
    for (int row = 0; row < rows; ++row) list->AddObject(row, true);
    list->StartScroll();

    DrawList drawn;
    // Position 1 is the end of the list, so a third of a row becomes a share of the length that
    // can be scrolled. A sweep starts 239 such steps, about 80 rows, before the end, which the
    // short list must have room for.
    const float step = RowPitch / 3 / (list->GetLength() - list->ScrollSize());
    const auto sweep = [&] {
        for (int framesLeft = FramesPerSweep - 1; framesLeft >= 0; --framesLeft) {
            list->SetScrollPos(1 - step * static_cast<float>(framesLeft));
            engine.Step();
            drawn.Begin(1);
            engine.Draw(drawn);
        }
    };
    // Left untimed, so that what only the first frames cost stays out of the figure.
    sweep();
    const std::clock_t start = std::clock();
    for (int i = 0; i < sweeps; ++i) sweep();
    return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / (sweeps * FramesPerSweep);
}

void FrameOfALongList(benchmark::State& state) {
    constexpr int Sweeps = 20;
    double shortList = 0, longList = 0;
    for (auto _ : state) {
        shortList = MillisecondsPerFrame(ShortRows, Sweeps);
        longList = MillisecondsPerFrame(LongRows, Sweeps);
    }
    state.counters["ms_100_rows"] = shortList;
    state.counters["ms_10000_rows"] = longList;
    Require(state, longList <= 2 * shortList, "a frame of 10,000 rows cost more than twice one of 100");
}
BENCHMARK(FrameOfALongList)->Iterations(1);

}  // namespace
}  // namespace Orvane::Bench
