/*
 * Turns the lesson state of the practice scene into one finger action per call, so a caller steps
 * through a lesson by calling again until the state moves on. A call that returns true has run at
 * least one frame, even if its button could not be pressed yet; one that returns false has run
 * none, and the caller must advance time itself.
 */
#include "tools/harness/game/ground_touches.h"

#include "domain/common/sources.h"
#include "engine/core/scenes.h"
#include "engine/widgets/input.h"
#include "features/practice/practice_scene.h"
#include "master/tables/chara_tables.h"

namespace Orvane::Testing {
namespace {

using State = Scene::PracticeScene::State;

constexpr int FirstMember = 1, SecondMember = 4;

// Needs the practice scene to be present: the lookup is dereferenced unchecked.
View::SdChara::SdCharaController& Figures() { return *Scenes::Find<Scene::PracticeScene>()->SdController(); }

const View::SdChara::SdCharaView& FigureOf(int charaId) {
    return *Figures().GetCharaView(Figures().GetCharaIndex(charaId));
}

// An unready button costs one frame, so repeated calls still let the game progress towards
// enabling it.
void TapWhenPressable(Player& game, const std::string& button) {
    if (!game.CanPress(button)) return game.RunFrames(1);
    game.Tap(button);
    game.RunFrames(6);
}

}  // namespace

void CarryOnto(Player& game, const std::string& itemName, int charaId) {
    const Vec2 from = game.WaitFor(itemName);
    Input::Press(from);
    game.RunFrames(20);
    // Measured after the hold, so any shift of the figure or camera during those 20 frames is
    // included; it is not measured again during the carry.
    const Vec2 to = Camera::Main().WorldToScreen(Vec2(FigureOf(charaId).GetNode().WorldPosition()));
    for (int frame = 1; frame <= 10; ++frame) {
        // Ten equal steps: from x 100 to x 300, frame 3 is at 160 and frame 10 exactly at the
        // target.
        Input::Move(from + (to - from) * (static_cast<float>(frame) / 10));
        game.RunFrames(1);
    }
    game.RunFrames(3);
    Input::Release(to);
    game.RunFrames(2);
}

void CarryIntoArea(Player& game, int charaId, Vec2 place) {
    const auto& view = FigureOf(charaId);
    // Both ends are computed before the drag begins, from where the figure and camera are then.
    game.Drag(HeadOf(view), HoldAbove(view, place), 12);
    game.RunFrames(30);
}

bool DoesWhatTheLessonWaitsFor(Player& game, const std::string& itemName) {
    const auto* scene = Scenes::Find<Scene::PracticeScene>();
    // False here means only that the ground is not ready, whatever the lesson's state.
    if (!scene || !scene->IsLoadEndAllSdTexture()) return false;
    switch (scene->TutorialState()) {
        case State::LittlePresentButton: TapWhenPressable(game, "差し入れ"); return true;
        case State::LittlePresentChara:
        case State::LittlePresentChara2: CarryOnto(game, itemName, FirstMember); return true;
        case State::LittlePresentCharaList: TapWhenPressable(game, "二人に渡す"); return true;
        case State::LittlePresentTwoPersonChara:
            TapWhenPressable(game, Domain::Tables().MasterChara()->Find(SecondMember)->Name);
            return true;
        case State::LittlePresentEnd:
            // The lesson gives the least count alone: one raised is lowered again first.
            if (game.CanPress("渡す")) {
                TapWhenPressable(game, "渡す");
            } else if (const auto minus = game.Locate("@ButtonValueDown");
                       minus && std::ranges::count(game.Buttons(), std::string("@ButtonValueDown")) > 0) {
                // One tap per call: the next call tries the giving button again before lowering
                // further.
                game.Tap({minus->x, minus->y});
                game.RunFrames(6);
            } else {
                game.RunFrames(1);
            }
            return true;
        case State::OneInGroundArea: CarryIntoArea(game, FirstMember, AreaPlaces[0]); return true;
        case State::TwoInGroundArea: CarryIntoArea(game, SecondMember, AreaPlaces[1]); return true;
        case State::PracticeStartWait: TapWhenPressable(game, "@ButtonPractice"); return true;
        case State::PracticeSelectShootWait: TapWhenPressable(game, "@Kind1"); return true;
        case State::PracticeSelectDefenseWait: TapWhenPressable(game, "@Kind4"); return true;
        default: return false;
    }
}

}  // namespace Orvane::Testing
