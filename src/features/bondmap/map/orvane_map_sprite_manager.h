// The pictures of the maps' squares. A scene with a map has one in its layout, and calls CreateInstance at its start.
#pragma once

#include "assets/loaders/asset_cache.h"
#include "domain/reward/reward_object.h"
#include "engine/widgets/widgets.h"
#include "foundation/singleton.h"
#include "master/tables/map_tables.h"

namespace Orvane::View::BondMap {

using Master::MapSquareRecord;
using Master::OrvaneMapSpaceKind;

class OrvaneMapSpriteManager : public Halvery::SingletonComponent<OrvaneMapSpriteManager> {
public:
    // Blanks the image, and gives it the square's icon and outline unless it has been given another meanwhile.
    void ShowIcon(Ref<Image> image, const MapSquareRecord& square, bool isUnlock) const;

    // These call back at once, after a load, or, for what has no icon, never.
    void LoadIcon(OrvaneMapSpaceKind spaceKind, const std::string& spaceEffect, bool isUnlock, bool hasScenarioWithCG,
                  Core::SpriteCallback callback) const;
    void GetIconItem(const Domain::RewardObject& rewardObject, Core::SpriteCallback callback) const;
    void GetIconKeyItem(int keyItemId, Core::SpriteCallback callback) const;
    // Anything but a skill loses its outline.
    static void AddOutlineToSkill(OrvaneMapSpaceKind spaceKind, const std::string& spaceEffect, Graphic& target);

    Shared<Sprite> GetMainNodeChara() const { return Picture("node_chara"); }
    Shared<Sprite> GetMainNodeCostume() const { return Picture("node_costume"); }
    Shared<Sprite> GetMainNodeOpen() const { return Picture("node_open"); }
    Shared<Sprite> GetIconScenario() const { return Picture("icon_scenario"); }
    Shared<Sprite> GetIconScenarioUnlock() const { return Picture("icon_scenario_unlock"); }
    Shared<Sprite> GetIconScenarioCG() const { return Picture("icon_scenario_cg"); }
    Shared<Sprite> GetIconScenarioUnlockCG() const { return Picture("icon_scenario_unlock_cg"); }
    Shared<Sprite> GetIconMaxLv() const { return Picture("icon_lvcap"); }
    Shared<Sprite> GetIconStatusUpShoot() const { return Picture("icon_shoot"); }
    Shared<Sprite> GetIconStatusUpDribble() const { return Picture("icon_dribble"); }
    Shared<Sprite> GetIconStatusUpPass() const { return Picture("icon_pass"); }
    Shared<Sprite> GetIconStatusUpDefense() const { return Picture("icon_defense"); }
    Shared<Sprite> GetIconVoice() const { return Picture("icon_voice"); }

    // Any picture of the maps' folder, for layouts.
    static Shared<Sprite> Picture(const std::string& name);
};

}  // namespace Orvane::View::BondMap
