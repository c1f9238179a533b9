/*
 * Starts the item screen on the category passed as a scene argument and forwards later category
 * changes to the list. The object sprites are set up before the list is initialised, because the
 * list's cells request their pictures from them.
 */
#include "features/rewards/items/item_scene.h"

#include "assets/pictures.h"
#include "config/scene_arg.h"
#include "core/objects/object_sprite.h"
#include "domain/common/sources.h"
#include "domain/reward/item.h"
#include "engine/widgets/image.h"
#include "features/rewards/items/item_views.h"
#include "ui/widgets/switch_buttons.h"

namespace Orvane::Scene {

Routine ItemScene::Start() {
    co_await Open();
    co_await Core::Pictures::ShowBackground(_bgImage, Core::BgBaseId::Classroom);

    const ObjectType category = InitialCategory(SceneArg::Item_InitCategory);
    Core::ObjectSprite::CreateInstance()->Initialize(Ref<Component>(_itemListView));
    _itemListView->Initialize(category, _itemDetailView);
    _itemDetailView->Initialize(this);
    SetCategorySort(category, false);

    co_await Reveal();
}

void ItemScene::UpdateSwitches() {
    _categoryRecoveryItemButton->SetActive(!Domain::Store().RecoveryItemList()->GetItems().empty());
}

void ItemScene::ShowCategory(ObjectType category) { _itemListView->SetCategory(category); }

}  // namespace Orvane::Scene
