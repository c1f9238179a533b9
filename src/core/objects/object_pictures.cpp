/*
 * Chooses the source of a picture by the kind of object: the asset managers for items, costumes
 * and characters, built-in sprites for skill badges and currencies. ShowReward runs LoadRewardIcon
 * for a single image, while ShowObject passes the work to the queue of ObjectSprite, which uses
 * CurrencyIcon as well.
 */
#include "core/objects/object_pictures.h"

#include "assets/loaders/game_asset_manager.h"
#include "core/objects/object_sprite.h"
#include "domain/common/sources.h"
#include "kit/pictures/built_in.h"
#include "master/tables/costume_tables.h"
#include "master/tables/skill_tables.h"

namespace Orvane::Core {
namespace {

using Domain::Tables;

void LoadCostumeIcon(int costumeId, const SpriteCallback& callback, bool checkGK) {
    // The loader knows costumes by character, month and number, so the row translates the id. The
    // id must be in the table, as the row is used unchecked.
    const auto costume = Tables().MasterCostume()->Find(costumeId);
    const auto loader = GameAssetManager::CreateInstance();
    if (checkGK) {
        loader->LoadCharaCostumeImageCheckGK(costume->charaId, costume->month, costume->no, callback);
    } else {
        loader->LoadCharaCostumeImage(costume->charaId, costume->month, costume->no, callback);
    }
}

void LoadSkillIcon(int skillId, const SpriteCallback& callback) {
    const auto skill = Tables().MasterSkill()->Find(skillId);
    // The two kinds are tested separately, and a skill that is neither gets no callback.
    if (skill->IsFieldSkill()) callback(kit::BuiltInSprite("Textures/UI/Common/ui_common_icon_fieldskill"));
    if (skill->IsBenchSkill()) callback(kit::BuiltInSprite("Textures/UI/Common/ui_common_icon_benchskill"));
}

}  // namespace

Shared<Sprite> CurrencyIcon(ObjectType type) {
    switch (type) {
        case ObjectType::SStar: return kit::BuiltInSprite("Textures/icon_sstar");
        case ObjectType::MP: return kit::BuiltInSprite("Textures/icon_mp");
        case ObjectType::ExchangePoint: return kit::BuiltInSprite("Textures/UI/Common/ui_common_point");
        default: return nullptr;
    }
}

Routine LoadRewardIcon(Domain::RewardObject reward, SpriteCallback callback, bool checkGK) {
    // ItemCategoryOf has a category for skills too, so they are kept out here; otherwise a skill
    // would get its own picture and not the badge.
    if (const auto category = ObjectSprite::ItemCategoryOf(reward.objectType); category && !reward.IsSkill()) {
        co_await ItemAssetManager::CreateInstance()->LoadAsset(*category, reward.objectId, callback);
    } else if (reward.IsSkill()) {
        LoadSkillIcon(reward.objectId, callback);
    } else if (reward.IsCostume()) {
        LoadCostumeIcon(reward.objectId, callback, checkGK);
    } else if (reward.objectType == ObjectType::Chara) {
        // Not awaited, unlike the item load above, so the routine may end before this picture
        // arrives.
        GameAssetManager::CreateInstance()->LoadCharaIconImage(reward.objectId, callback);
    } else if (const auto icon = CurrencyIcon(reward.objectType)) {
        callback(icon);
    }
    // Gives the branches that answer at once a frame before the routine ends.
    co_await NextFrame();
}

RoutineHandle Pictures::ShowReward(Ref<Image> image, const Domain::RewardObject& reward, bool checkGK) {
    // The routine runs on the asset manager, so it does not depend on the node that holds the
    // image.
    return ItemAssetManager::CreateInstance()->StartRoutine(LoadRewardIcon(reward, Into(std::move(image)), checkGK));
}

void Pictures::ShowObject(Ref<Image> image, ObjectType type, int id, ImageSize::Format format) {
    const auto sprites = ObjectSprite::CreateInstance();
    // Returns at once when the loading loop already runs, so calling it for each cell does not
    // empty the cache.
    sprites->Initialize(ItemAssetManager::CreateInstance());
    sprites->Deliver(type, id, format, Into(std::move(image)));
}

}  // namespace Orvane::Core
