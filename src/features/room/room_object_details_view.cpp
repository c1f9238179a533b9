#include "features/room/room_object_details_view.h"

#include "assets/bundles/asset_bundle_manager.h"
#include "domain/common/sources.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "master/tables/item_tables.h"
#include "master/tables/master_tables.h"

namespace Orvane::View::Room {
namespace {

// Above this, an item's type id is the id of the still that it shows.
constexpr int LastPlainTypeId = 999999;

void Show(Node& node, bool isShown) {
    if (node.IsActiveSelf() != isShown) node.SetActive(isShown);
}

}  // namespace

void RoomObjectDetailsView::Display(const RoomItemData& data, Ref<Component> belong) {
    _belong = std::move(belong);
    const auto record = Domain::Tables().MasterRoomItem()->TryFind(data.itemId);
    _itemNameText->SetText(data.itemName);
    _itemDescriptionText->SetText(data.description);
    _itemNumText->SetText(fmt::format("{}個", data.itemNum));
    _itemUseNumText->SetText(fmt::format("{}個", data.itemUseNum));
    _itemHaveNumText->SetText(fmt::format("{}個", data.itemHaveNum));
    const int cgId = record ? record->RoomItemTypeId : 0;
    if (cgId > LastPlainTypeId) {
        if (cgId != _displayCgId) {
            // Until this item's own picture is there, the button stays hidden: it would open the last one.
            _displayCgId = cgId;
            Show(_cgDisplayButton->GetNode(), false);
            _belong->StartRoutine(LoadCgAssetAsync(
                cgId, {this, [this, cgId](Shared<Sprite> sprite) { OnCgLoaded(cgId, std::move(sprite)); }}));
        } else if (_cgImage->GetSprite()) {
            Show(_cgDisplayButton->GetNode(), true);
        }
    } else {
        Show(_cgDisplayButton->GetNode(), false);
    }
    Show(GetNode(), true);
}

void RoomObjectDetailsView::OnCgLoaded(int id, Shared<Sprite> sprite) {
    // A picture that comes after another item was tapped is not this panel's any more.
    if (id != _displayCgId) return;
    _cgImage->SetSprite(std::move(sprite));
    Show(_cgDisplayButton->GetNode(), true);
}

void RoomObjectDetailsView::Hide() {
    Show(GetNode(), false);
    Show(_cgDisplayButton->GetNode(), false);
}

void RoomObjectDetailsView::OnButtonCgDisplay() { _cgImage->GetNode().SetActive(true); }
bool RoomObjectDetailsView::IsCgButtonShown() const { return _cgDisplayButton->GetNode().IsActiveSelf(); }

void RoomObjectDetailsView::DisplayCg() { Show(*_cgGroupObj, true); }
void RoomObjectDetailsView::HideCg() { Show(*_cgGroupObj, false); }

Routine RoomObjectDetailsView::LoadCgAssetAsync(int id, Callback<Shared<Sprite>> callback) {
    // Eight digits: member, month, number and variant, two each.
    const std::string name =
        fmt::format("cg_{:02}_{:02}_{:02}_{:02}", id / 1000000, id / 10000 % 100, id / 100 % 100, id % 100);
    co_await AssetBundles::CgAssetBundleManager->LoadWithRetry<Sprite>(name + ".bundle", name + ".png",
                                                                       std::move(callback));
}

}  // namespace Orvane::View::Room
