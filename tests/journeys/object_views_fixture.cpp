/*
 * Keeps the client's stores in step with an account changed on the local server, and reads or
 * pictures what a view then shows.
 */
#include "tests/journeys/object_views_fixture.h"

#include "domain/chara/chara.h"
#include "domain/chara/costume.h"
#include "domain/chara/skill.h"
#include "domain/event/master_event.h"

namespace Orvane::Testing {

using Domain::Store;

void ObjectViewsTest::Change(const std::function<void(Server::Context&)>& change) {
    // This copy has to be taken before the change runs: the differences merged below come from
    // comparing it with the account afterwards.
    const Server::Account before = game.Account();
    game.LocalServer().Game().RunAs(game.UserId(), change);
    const Server::Changes changes(before, game.Account());
    Store().CostumeList()->UpdateCostumes(changes.costumes);
    Store().SkillList()->UpdateSkills(changes.skills);
    Store().CharaList()->UpdateCharas(changes.charas);
}

int ObjectViewsTest::SetSpecials(std::vector<WebAPI::MasterSkillSpecialResponse> skills,
                                 std::vector<WebAPI::MasterCostumeSpecialResponse> costumes) {
    // An event of this type must be in the store, as the result is used at once. Its id replaces
    // any that the caller put in the rows.
    const int eventId = Store().MasterEventList()->GetEventByEventType(Domain::EventType::EventMap)->EventId();
    for (auto& special : skills) special.eventId = eventId;
    for (auto& special : costumes) special.eventId = eventId;
    Store().UpdateMasterSkillSpecialList(skills);
    Store().UpdateMasterCostumeSpecialList(costumes);
    return eventId;
}

std::vector<std::string> ObjectViewsTest::TextsOf(Node& root) {
    std::vector<std::string> texts;
    root.Visit([&](Node& node) {
        // An active node under an inactive parent is left out as well.
        const Text* text = node.Find<Text>();
        if (text && node.IsActiveInHierarchy() && !text->Style().icon && !text->GetText().empty())
            texts.push_back(text->PlainText());
    });
    return texts;
}

void ObjectViewsTest::Look(const std::string& name) {
    // The full count runs before each picture, however early the loading ends.
    constexpr int LoadingFrames = 240;
    game.RunFrames(LoadingFrames);
    game.Look(name);
}

}  // namespace Orvane::Testing
