// A signed-in veteran in a blank scene, for views that several screens share.
#pragma once

#include "core/scene/orvane_scene_manager.h"
#include "domain/common/sources.h"
#include "kit/kit.h"
#include "server/shared/changes.h"
#include "tests/support/journey/bare_scenes.h"
#include "tests/support/journey/journey.h"

namespace Orvane::Testing {

class ObjectViewsTest : public testing::Test {
protected:
    // Hiroto's kit, keeper's kit and coat. The last has a background of its own, the second no special move.
    static constexpr int Kit = 10000, KeeperKit = 10006, Coat = 11201;
    // The last member has yet to join the veteran's club.
    static constexpr int Stranger = 17;

    ObjectViewsTest() {
        UseBareScenes();
        kit::Wallpaper(*screen);
    }

    // Changes the account on the server, and merges the members, costumes and skills that differ as a reply would.
    void Change(const std::function<void(Server::Context&)>& change);
    // Gives skills and costumes these bonuses in an event that is running; gives that event.
    static int SetSpecials(std::vector<WebAPI::MasterSkillSpecialResponse> skills,
                           std::vector<WebAPI::MasterCostumeSpecialResponse> costumes = {});
    // The texts that are switched on beneath a node, also those scrolled out of sight, in the order of the tree.
    static std::vector<std::string> TextsOf(Node& root);
    static int SceneArgument(const char* key) { return Core::OrvaneSceneManager::Instance()->GetSceneArg(key, -1); }
    // Gives the pictures time to arrive first.
    void Look(const std::string& name);

    Journey game{{.scene = ""}};
    Ref<Node> screen = Canvas::Create(Scenes::ActiveRoot());
    Ref<Component> owner = screen->Get<Canvas>();
};

}  // namespace Orvane::Testing
