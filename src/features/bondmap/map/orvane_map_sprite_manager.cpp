/*
 * Chooses the icon of a square from its kind, its effect string and whether it is opened, and
 * delivers it through a callback. ShowIcon is the way in for a square's image: it passes the work
 * to LoadIcon, which answers at once with a built-in picture or goes on to GetIconItem or
 * GetIconKeyItem, where a loader may be needed. The outline is handled apart from the icon, from
 * the kind and effect alone.
 */
#include "features/bondmap/map/orvane_map_sprite_manager.h"

#include "base/strings.h"
#include "core/objects/object_pictures.h"
#include "domain/bond_map/orvane_map.h"
#include "engine/widgets/image.h"
#include "kit/pictures/built_in.h"

namespace Orvane::View::BondMap {
namespace {

using Core::SpriteCallback;
using Category = Core::ItemAssetManager::ItemCategory;

const Graphic::Outline SkillOutline{Color::Hex(0x240202), {3, -3}};

// The load is started as a routine, so callers can't count on the callback having run when this
// returns.
void LoadSmallImage(Category category, int id, SpriteCallback callback) {
    const auto loader = Core::ItemAssetManager::CreateInstance();
    loader->StartRoutine(loader->LoadAsset(category, id, ImageSize::Format::S, std::move(callback)));
}

}  // namespace

Shared<Sprite> OrvaneMapSpriteManager::Picture(const std::string& name) {
    return kit::BuiltInSprite("Textures/UI/OrvaneMap/" + name);
}

void OrvaneMapSpriteManager::ShowIcon(Ref<Image> image, const MapSquareRecord& square, bool isUnlock) const {
    const bool hasStill = Domain::OrvaneMapUtil::HasScenarioWithCG(square.space_kind, square.space_effect);
    LoadIcon(square.space_kind, square.space_effect, isUnlock, hasStill, Core::Pictures::Into(image));
    // Doesn't wait for the icon, since the outline doesn't depend on the loaded picture.
    AddOutlineToSkill(square.space_kind, square.space_effect, *image);
}

void OrvaneMapSpriteManager::LoadIcon(OrvaneMapSpaceKind spaceKind, const std::string& spaceEffect, bool isUnlock,
                                      bool hasScenarioWithCG, SpriteCallback callback) const {
    // How the effect is read depends on the kind: a reward for Item, a number for KeyItem. The
    // other kinds pick their picture without it here; for Scenario, hasScenarioWithCG and isUnlock
    // choose among four.
    switch (spaceKind) {
        using enum OrvaneMapSpaceKind;
        case Scenario:
            if (hasScenarioWithCG) return callback(isUnlock ? GetIconScenarioUnlockCG() : GetIconScenarioCG());
            return callback(isUnlock ? GetIconScenarioUnlock() : GetIconScenario());
        case Item: return GetIconItem(Domain::RewardObject(spaceEffect), callback);
        case MaxLv: return callback(GetIconMaxLv());
        case StatusUpShoot: return callback(GetIconStatusUpShoot());
        case StatusUpDribble: return callback(GetIconStatusUpDribble());
        case StatusUpPass: return callback(GetIconStatusUpPass());
        case StatusUpDefense: return callback(GetIconStatusUpDefense());
        case Voice: return callback(GetIconVoice());
        case KeyItem: return GetIconKeyItem(ParseInt(spaceEffect), callback);
    }
}

void OrvaneMapSpriteManager::GetIconItem(const Domain::RewardObject& rewardObject, SpriteCallback callback) const {
    const int id = rewardObject.objectId;
    switch (rewardObject.objectType) {
        case ObjectType::SStar: return callback(Core::CurrencyIcon(rewardObject.objectType));
        // One picture serves for any costume, so the id isn't used here; the cases loaded below do
        // need it.
        case ObjectType::Costume: return callback(Picture("icon_costume"));
        case ObjectType::Item: return LoadSmallImage(Category::Item, id, callback);
        case ObjectType::Skill: return LoadSmallImage(Category::Skill, id, callback);
        case ObjectType::RoomItem: return LoadSmallImage(Category::RoomItem, id, callback);
        case ObjectType::RecoveryItem: return LoadSmallImage(Category::RecoveryItem, id, callback);
        // A member, MP, EMP, a key item or exchange points: the square shows its picture without an icon.
        default: return;
    }
}

void OrvaneMapSpriteManager::GetIconKeyItem(int keyItemId, SpriteCallback callback) const {
    LoadSmallImage(Category::KeyItem, keyItemId, std::move(callback));
}

void OrvaneMapSpriteManager::AddOutlineToSkill(OrvaneMapSpaceKind spaceKind, const std::string& spaceEffect,
                                               Graphic& target) {
    // The effect is parsed as a reward for Item squares alone. Passing nullopt for the rest
    // matters when an image that showed a skill is given something else, as the old outline would
    // otherwise stay.
    const bool isSkill = spaceKind == OrvaneMapSpaceKind::Item && Domain::RewardObject(spaceEffect).IsSkill();
    target.SetOutline(isSkill ? std::optional(SkillOutline) : std::nullopt);
}

}  // namespace Orvane::View::BondMap
