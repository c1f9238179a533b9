// A room as full as a room may be, with its member walking about in it and the camera dragged about: each frame's step
// and draw list, at the 99th percentile.
#include <ctime>

#include "config/scene_name.h"
#include "engine/core/scenes.h"
#include "engine/engine.h"
#include "engine/graphics/canvas_space.h"
#include "engine/graphics/draw_list.h"
#include "engine/widgets/input.h"
#include "features/room/room_scene.h"
#include "server/shared/rooms.h"
#include "tools/bench/budget.h"
#include "tools/harness/game/game.h"

namespace Orvane::Bench {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

// The veteran's second member has the full room.
constexpr int FullRoomMember = 2;
constexpr double MostFrameMs = 1;

// Processor time of the calling thread only, so waiting and the work of other threads do not
// count.
Milliseconds ThreadTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

void FrameOfAFullRoom(benchmark::State& state) {
    Testing::Game game({.scene = SceneName::Clubroom});
    game.Goto(SceneName::Room);
    // Looks the scene up at each call, as it may not be there yet while the first wait runs.
    const auto room = [] { return Scenes::Find<Scene::RoomScene>(); };
    game.WaitUntil("the members", [&] { return room() && room()->IsReady(); });
    game.Tap(fmt::format("@Chara{}", FullRoomMember));
    // The tap only asks for the room; the frames may be timed once the view shows this member.
    game.WaitUntil("the room", [&] { return room()->GetView()->ShownCharaId() == FullRoomMember; });
    game.RunFrames(60);

    constexpr int DragFrames = 15;
    DrawList list;
    std::vector<double> frames;
    // These outlive the loop because an iteration is a single frame, and a drag runs over many of
    // them.
    int frame = 0;
    Vec2 finger(200, -100);
    for (auto _ : state) {
        // A cycle is 30 frames: the press at 0, moves from 1 to 14, the release at 15, then no
        // touch until the next press.
        const int phase = frame++ % (DragFrames + 15);
        if (phase == 0) {
            Input::Press(finger);
        } else if (phase < DragFrames) {
            finger.x -= 10;
            Input::Move(finger);
        } else if (phase == DragFrames) {
            Input::Release(finger);
            // Each drag goes 140 to the left and the next one begins where it ended: 200, 60, -80,
            // -220. The fourth ends at -360, past -300, so the finger starts again from 200.
            finger.x = finger.x < -300 ? 200 : finger.x;
        }
        // The clock starts after the input calls, so only the step and the draw list are timed.
        const Milliseconds start = ThreadTime();
        game.GetEngine().Step();
        list.Begin(Letterbox({1920, 1080}).pixelScale);
        game.GetEngine().Draw(list);
        frames.push_back((ThreadTime() - start).count());
    }
    std::ranges::sort(frames);
    // With 600 frames this is index 594, which leaves out the five slowest.
    const double p99 = frames.at(frames.size() * 99 / 100);
    state.counters["pieces"] = static_cast<double>(room()->GetView()->Manager().Entries().size());
    state.counters["p99_ms"] = p99;
    // A room with fewer pieces would be cheaper to draw and make the time below meaningless.
    Require(state, room()->GetView()->Manager().Entries().size() == Server::MaxRoomPlaces, "the room was not full");
    Require(state, p99 <= MostFrameMs,
            fmt::format("a frame of a full room takes {:.2f} ms at the 99th percentile", p99));
}
BENCHMARK(FrameOfAFullRoom)->Iterations(600);

}  // namespace
}  // namespace Orvane::Bench
