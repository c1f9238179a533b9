/*
 * Takes a match from the confirm screen to the end of its result by pressing named controls, and
 * waits for the scene that each stage should lead to. KickOff, SkipMatchShow and ReadMatchResult
 * each rely on the screen the one before has reached, and PlayMatch runs them in that order.
 * Dialogs that may or may not open are handled by TapPast, or by a CanTap test after a short
 * settling time.
 */
#include "tests/support/journey/matches.h"

#include "config/scene_name.h"
#include "engine/core/scenes.h"

namespace Orvane::Testing {
namespace {

// Long enough for a dialog that is due to have opened.
constexpr int SettleFrames = 15;

// Taps `target`, and before that any of `obstacles` for as long as one comes up.
void TapPast(Game& game, const Target& target, const std::vector<Target>& obstacles) {
    const auto canTap = [&](const Target& each) { return game.CanPress(each); };
    for (;;) {
        game.WaitUntil(target.label, [&] { return canTap(target) || std::ranges::any_of(obstacles, canTap); });
        game.RunFrames(SettleFrames);
        // Looked for again after the pause, as a dialog may have opened over the target meanwhile.
        // If neither can be pressed now, the loop waits anew.
        const auto obstacle = std::ranges::find_if(obstacles, canTap);
        if (obstacle != obstacles.end()) {
            game.Tap(*obstacle);
            game.RunFrames(SettleFrames);
        } else if (canTap(target)) {
            return game.Tap(target);
        }
    }
}

}  // namespace

void SetStatuses(Server::Context& context, int shoot, int dribble, int pass, int defense) {
    for (auto& [id, chara] : context.account.charas)
        std::tie(chara.shoot, chara.dribble, chara.pass, chara.defense) = std::tie(shoot, dribble, pass, defense);
}

void KickOff(Game& game) {
    game.WaitForScreen(SceneName::SoccerConfirm);
    TapPast(game, "@ButtonStart", {"@Tips/ButtonClose"});
    game.Tap("作戦A");
    game.WaitForScreen(SceneName::SoccerLoad2);
}

void SkipMatchShow(Game& game) {
    game.Tap("@ButtonManga");
    game.Tap("@ButtonExit");
    game.WaitForScreen(SceneName::SoccerResult);
}

void ReadMatchResult(Game& game) {
    game.WaitForScreen(SceneName::SoccerResult);
    TapPast(game, "@Comment/ButtonNext", {"@PracticeGuide/ButtonClose"});
    game.Tap("@User/ButtonNext");
    game.RunFrames(SettleFrames);
    // Declining the points leads back to the user panel, whose button has to be tapped a second
    // time.
    if (game.CanTap("@StrategyPoints/ButtonFalse")) {
        game.Tap("@StrategyPoints/ButtonFalse");
        game.Tap("@User/ButtonNext");
    }
    TapPast(game, "@ButtonEnd", {"@Bond/ButtonNext", "@Techniques/ButtonClose"});
    game.Tap("試合結果をおわる");
    game.RunFrames(SettleFrames);
    if (game.CanTap("@OpenedSquares/ButtonClose")) game.Tap("@OpenedSquares/ButtonClose");
    game.WaitUntil("the end of the result", [] { return Scenes::ActiveName() != SceneName::SoccerResult; });
}

void PlayMatch(Game& game) {
    KickOff(game);
    SkipMatchShow(game);
    ReadMatchResult(game);
}

}  // namespace Orvane::Testing
