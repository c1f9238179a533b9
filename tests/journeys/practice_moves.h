// The moves of a player on the practice ground, for the journeys that practise and those that read what the
// practice choice tells of events.
#pragma once

#include <string>
#include <vector>

#include "engine/core/scenes.h"
#include "engine/widgets/text.h"
#include "features/practice/practice_scene.h"
#include "features/sdchara/sd_chara_controller.h"
#include "features/sdchara/sd_chara_view.h"
#include "tests/support/journey/journey.h"
#include "tools/harness/game/ground_touches.h"

namespace Orvane::Testing {

// Brings that many members into the ground area, the first figures of the ground.
inline std::vector<int> BringIntoArea(Game& game, int count) {
    game.WaitForScreen("Practice");
    game.WaitUntil("the figures", [] { return Scenes::Find<Scene::PracticeScene>()->IsLoadEndAllSdTexture(); });
    game.RunFrames(60);
    std::vector<int> ids;
    for (int member = 0; member < count; ++member) {
        const auto& view = *Scenes::Find<Scene::PracticeScene>()->SdController()->GetCharaView(member);
        game.Drag(HeadOf(view), HoldAbove(view, AreaPlaces.at(member)), 12);
        game.RunFrames(40);
        ids.push_back(view.CharaId());
    }
    return ids;
}

// The notice of the costumes that an event favours, in the choice that the practice button opens; empty when none
// shows.
inline std::string CostumeNotice(Game& game) {
    game.Tap("@ButtonPractice");
    game.WaitFor("@Kind1");
    game.RunFrames(5);
    const auto notice = Scenes::ActiveRoot().FindDescendant("CostumeSpecial");
    return notice->IsActiveInHierarchy() ? notice->FindDescendant("Notice")->Get<Text>().GetText() : std::string();
}

}  // namespace Orvane::Testing
