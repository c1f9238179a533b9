/*
 * Keeps a running eye on the client while a test plays it, and gets the player past what stands
 * before the club room. Step advances the game by a frame and then runs the checks that EachFrame
 * has registered, so a check sees the state the frame ended in. Faults logged along the way are
 * left to the destructor, which fails the test at its end.
 */
#include "tests/support/journey/journey.h"

#include "config/scene_name.h"
#include "engine/core/scenes.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/stage.h"
#include "server/shared/challenges.h"
#include "tools/harness/game/screens.h"

namespace Orvane::Testing {

Journey::~Journey() { EXPECT_THAT(LoggedFaults(), testing::IsEmpty()); }

void Journey::EachFrame(const void* owner, std::function<void()> check) {
    std::erase_if(_eachFrame, [&](const auto& each) { return each.first == owner; });
    if (check) _eachFrame.emplace_back(owner, std::move(check));
}

void Journey::Step() {
    Game::Step();
    for (size_t i = 0; i < _eachFrame.size(); ++i) _eachFrame[i].second();
}

void Journey::Look(const std::string& name) {
    LetThePicturesCome(*this);
    EXPECT_THAT(Blemishes(), testing::IsEmpty()) << name;
    if (const char* folder = std::getenv("ORVANE_SHOTS")) Screenshot(std::filesystem::path(folder) / (name + ".png"));
}

// Goes by the order of Collect: a graphic counts as a cover only if it overlaps a part of the node
// listed before it, so what comes earlier is taken to lie behind.
std::vector<std::string> DrawnOver(const Node& node) {
    std::vector<std::string> covers;
    std::vector<Rect> seen;
    for (const StagedGraphic& item : Stage::Collect()) {
        const Node& owner = item.graphic->GetNode();
        const Rect bounds = item.VisibleBounds();
        const bool drawsNothing = dynamic_cast<const HitArea*>(item.graphic) != nullptr;
        // A hit area, empty bounds or an alpha of zero, its own times the inherited one, can hide
        // nothing.
        if (drawsNothing || bounds.IsEmpty() || item.graphic->Alpha() * item.inherited.tint.a <= 0) continue;
        if (owner.IsWithin(node)) {
            seen.push_back(bounds);
            continue;
        }
        if (std::ranges::any_of(seen, [&](const Rect& part) { return !part.Intersection(bounds).IsEmpty(); }))
            covers.push_back(owner.Path());
    }
    return covers;
}

void PastTheTutorial(Server::Context& context) {
    context.account.tutorialProgress = TutorialProgress::End;
    context.account.loginBonusNextTime = Server::NextDayChange(context.now);
}

std::vector<std::string> TakeLoginBonuses(Game& game) {
    constexpr int BetweenTaps = 20;
    std::vector<std::string> titles;
    game.WaitUntil("the end of the switch", Game::IsUncovered);
    while (Scenes::ActiveName() == SceneName::LoginBonus) {
        for (const std::string& text : game.Texts())
            if (text.ends_with("日目！")) titles.push_back(text);
        game.Tap("@ButtonNext");
        // Gives the tap time to act before the scene and its texts are looked at again.
        game.RunFrames(BetweenTaps);
    }
    game.WaitForScreen(SceneName::Clubroom);
    return titles;
}

}  // namespace Orvane::Testing
