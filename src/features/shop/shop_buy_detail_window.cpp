/*
 * Shows one pack in full and starts its purchase. Show does all the filling and can be called
 * again for another pack, since it first removes the extras of the last one; Initialize must come
 * before it, as the pack's cell needs the scene. The confirm button locks itself and runs the
 * scene's purchase routine with the shown id, and the next Show unlocks it.
 */
#include "features/shop/shop_buy_detail_window.h"

#include "assets/pictures.h"
#include "base/strings.h"
#include "config/define_audio.h"
#include "config/preference_key.h"
#include "core/audio/sounds.h"
#include "domain/global_data.h"
#include "domain/reward/reward_object.h"
#include "domain/shop/shop.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "features/shop/product_cell_view.h"
#include "features/shop/shop_scene.h"
#include "foundation/preference_store.h"
#include "ui/dialogs/pop_up_window.h"

namespace Orvane::View::Shop {

void ShopBuyDetailOmakeCell::Initialize(std::string text) { _text->SetText(std::move(text)); }

void ShopBuyDetailWindow::Initialize(Ref<Scene::ShopScene> scene) {
    _shopScene = std::move(scene);
    GetNode().SetActive(false);
    // Only a template: Show copies it once for each extra.
    _omakeCell->SetActive(false);
}

void ShopBuyDetailWindow::Show(const std::string& productId) {
    for (const auto& cell : _shopBuyDetailOmakeCells)
        if (cell) Destroy(cell->GetNode());
    _shopBuyDetailOmakeCells.clear();
    GetNode().SetActive(true);
    _productId = productId;

    const auto product = Domain::GlobalData::Instance()->ProductList()->GetProduct(productId);
    _windowTitleText->SetText(product->Name());
    _productCellView->ApplyProductId(_shopScene, productId);
    // This window has its own purchase button, so the cell's is hidden, and the 0 in the next call
    // removes the login bonus notice. Both must follow ApplyProductId, which may show either.
    _productCellView->SetBuyButtonActive(false);
    _productCellView->SetLoginBonusProductButton(0);

    _detailImageObject->SetActive(!product->DetailImagePath().empty());
    if (!product->DetailImagePath().empty())
        Core::Pictures::ShowBanner(_detailImage, product->DetailImagePath(), {.nativeSize = true});
    _detailGroup->SetActive(!product->DetailText().empty());
    // The text carries its line breaks as a backslash and an n, two characters, which become one
    // real break here.
    _detailText->SetText(ReplaceAll(product->DetailText(), "\\n", "\n"));

    _sstarSumText->SetText(fmt::format("{0}個", product->SStar() + product->FreeSStar()));
    _sstarPayText->SetText(fmt::format("{0}個", product->SStar()));
    _sstarFreeText->SetText(fmt::format("{0}個", product->FreeSStar()));
    _sstarPriceText->SetText(fmt::format("{0}円", product->Price()));

    const auto extras = Domain::RewardObject::CreateFromRewardString(product->Omake());
    // The heading sits in the same parent, so a pack without extras shows neither.
    _cellParent->SetActive(!extras.empty());
    for (const Domain::RewardObject& extra : extras) {
        Node& clone = Clone(*_omakeCell, *_cellParent);
        clone.SetActive(true);
        const Ref<ShopBuyDetailOmakeCell> cell = clone.Find<ShopBuyDetailOmakeCell>();
        cell->Initialize(
            Domain::RewardObject::getObjectNameText(extra.objectType, extra.objectId, extra.objectNum, -1));
        _shopBuyDetailOmakeCells.push_back(cell);
    }
    // Undoes the lock that the last purchase from this window may have left.
    SetBuyButtonInteractable(true);
}

void ShopBuyDetailWindow::Hide() { GetNode().SetActive(false); }

bool ShopBuyDetailWindow::IsShown() const { return GetNode().IsActiveSelf(); }

void ShopBuyDetailWindow::SetBuyButtonInteractable(bool interactable) { _buyButton->SetInteractable(interactable); }

// The purchase belongs to this window: closing it before the server has answered the check ends the purchase there.
void ShopBuyDetailWindow::OnClickButtonTrue() {
    PlaySE(DefineSE::CONFIRM);
    // Locked before the routine starts, so a second press cannot start a second purchase.
    SetBuyButtonInteractable(false);
    // 0 when no age has been registered on this device.
    const int ageType = PreferenceStore::GetInt(PreferenceKey::AgeType, 0);
    StartRoutine(_shopScene->BuyProductCoroutine(_productId, ageType));
}

void ShopBuyDetailWindow::OnClickButtonFalse() {
    PlaySE(DefineSE::CANCEL);
    Hide();
}

// Made at the first call and kept. It is placed beside this window and not inside it, so hiding
// the window does not hide the pop-up; a window without a parent has to hold it itself.
Ref<PopUpWindow> ShopBuyDetailWindow::PopUpWindow() {
    if (!_popUpWindow) {
        Node& parent = GetNode().Parent() ? *GetNode().Parent() : GetNode();
        _popUpWindow = View::PopUpWindow::Create(parent);
    }
    return _popUpWindow;
}

}  // namespace Orvane::View::Shop
