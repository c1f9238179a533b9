/*
 * Creates the wait overlays under the root of the active scene, each with its own caption. Network
 * and offer wall overlays are independent, so whoever shows one hides that one. The data loading
 * overlay is also kept in a reference shared by the whole run, which turns away a second Show
 * until Hide clears it.
 */
#include "core/loading/wait_overlays.h"

#include "engine/core/scenes.h"
#include "engine/runtime/runtime.h"
#include "engine/widgets/image.h"

namespace Orvane::Core {
namespace {

Ref<DataLoadingViewController>& ShownDataLoading() { return Runtime::State<Ref<DataLoadingViewController>>(); }

}  // namespace

Ref<NetworkLoadingViewController> NetworkLoadingViewController::Show() {
    return Scenes::ActiveRoot().Create<NetworkLoadingViewController>("NetworkLoading", "通信中");
}

Ref<OfferWallLoadingViewController> OfferWallLoadingViewController::Show() {
    return Scenes::ActiveRoot().Create<OfferWallLoadingViewController>("OfferWallLoading", "接続中");
}

Ref<DataLoadingViewController> DataLoadingViewController::Show() {
    if (ShownDataLoading()) return nullptr;
    return ShownDataLoading() = Scenes::ActiveRoot().Create<DataLoadingViewController>("DataLoading", "読み込み中");
}

void DataLoadingViewController::SetActiveRaycastTarget(bool active) {
    if (ShownDataLoading()) ShownDataLoading()->_overlay->SetBlocksPointer(active);
}

// Not virtual: a call through WaitViewController would destroy the node without clearing the
// shared reference, so hold this overlay by its own type.
void DataLoadingViewController::Hide() {
    ShownDataLoading() = nullptr;
    WaitViewController::Hide();
}

}  // namespace Orvane::Core
