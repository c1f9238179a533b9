/*
 * Starts the book's screen and passes later category changes on to its list.
 */
#include "features/collection/book/book_scene.h"

#include "assets/pictures.h"
#include "config/scene_arg.h"
#include "engine/widgets/image.h"
#include "features/collection/book/book_views.h"

namespace Orvane::Scene {

Routine BookScene::Start() {
    co_await Open();
    co_await Core::Pictures::ShowBackground(_bgImage, Core::BgBaseId::Classroom);
    const ObjectType category = InitialCategory(SceneArg::Book_InitCategory);
    _itemDetailView->Initialize();
    // Ends in SetCategory, so the first grid is filled before Reveal; the detail it is handed is
    // already initialized and hidden.
    _itemListView->Initialize(category, _itemDetailView);
    SetCategorySort(category, false);
    co_await Reveal();
}

void BookScene::ShowCategory(ObjectType category) { _itemListView->SetCategory(category); }

}  // namespace Orvane::Scene
