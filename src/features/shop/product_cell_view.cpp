/*
 * Fills one cell of the pack list, either with a product or with the way to the offer wall, and
 * keeps its buy button up to date. The stored id tells the two uses apart: the offer wall's id is
 * no product, so it must never be looked up in the product list. For a product, the button passes
 * two tests, the spending limit and then the login bonus block, and the second can only take away
 * what the first has shown.
 */
#include "features/shop/product_cell_view.h"

#include "assets/pictures.h"
#include "config/define_audio.h"
#include "core/audio/sounds.h"
#include "domain/global_data.h"
#include "domain/shop/shop.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "features/shop/shop_scene.h"
#include "kit/kit.h"
#include "kit/pictures/built_in.h"

namespace Orvane::View::Shop {
namespace {

using Domain::GlobalData;

constexpr const char* FreePackPicture = "Textures/UI/Shop/ui_shop_blister_pack_free";

// The rich text's amounts stand out in this yellow.
std::string DetailLine(const Domain::Product& product) {
    // With 100 paid and 20 free the line reads (有償100個+無償20個); with no free ones it closes after
    // the first part, as (有償100個).
    std::string line = fmt::format("(有償<color=#FDE500>{0}</color>個", product.SStar());
    if (product.FreeSStar() < 1) return line + ")";
    return line + fmt::format("+無償<color=#FDE500>{0}</color>個)", product.FreeSStar());
}

}  // namespace

// The id must name a product of the list. The window that shows a pack in full calls this as well
// and then hides the button that UpdateBuyButton may have shown.
void ProductCellView::ApplyProductId(Ref<Scene::ShopScene> scene, const std::string& productId) {
    _shopScene = std::move(scene);
    _productId = productId;
    const auto product = GlobalData::Instance()->ProductList()->GetProduct(productId);
    _nameText->SetText(product->Name());
    _priceText->SetText(fmt::format("{0}円", product->Price()));
    _sstarText->SetText(fmt::format("{0}個", product->SStar() + product->FreeSStar()));
    _freeSStarGroup->SetActive(true);
    _sstarDetailText->SetText(DetailLine(*product));
    _priceImage->SetActive(true);
    // Only a limit of one or more is a limit.
    _RibbonImage->SetActive(product->LimitCount() >= 1);
    // Set even without a limit, when it would read 0回限定！, because the hidden ribbon holds it.
    _ribbonText->SetText(fmt::format("{0}回限定！", product->LimitCount()));
    ShowPicture(_sstarImage, product->SStarImagePath(), _defaultSStarSprite);
    ShowPicture(_blisterImage, product->BlisterImagePath(), _defaultBlisterSprite);
    UpdateBuyButton();
}

void ProductCellView::ShowPicture(Ref<Image> image, const std::string& name, const Shared<Sprite>& fallback) {
    if (name.empty()) {
        Core::Pictures::Into(image)(fallback);
    } else {
        Core::Pictures::ShowBanner(image, name);
    }
}

// The login bonus test must come last: run earlier, its hiding of the button would be undone by
// the affordable case.
void ProductCellView::UpdateBuyButton() {
    const auto product = GlobalData::Instance()->ProductList()->GetProduct(_productId);
    const bool isAffordable = GlobalData::Instance()->PurchaseLimit()->CanSpend(product->Price());
    SetBuyButtonActive(isAffordable);
    if (isAffordable) _buyButton->OnClick().Set({this, &ProductCellView::OnClickButton});
    SetLoginBonusProductButton(product->LoginBonusId());
}

// Clears the notice first, so an id below 1 is also the way to remove it and touch nothing else.
// With a real bonus id and a block text, the text takes the button's place; an empty text leaves
// the button as it was.
void ProductCellView::SetLoginBonusProductButton(int loginBonusId) {
    _nextTimeObject->SetActive(false);
    if (loginBonusId < 1) return;
    const std::string block = GlobalData::Instance()->ProductList()->GetProduct(_productId)->GetPurchaseBlockText();
    if (block.empty()) return;
    SetBuyButtonActive(false);
    _nextTimeObject->SetActive(true);
    _nextTimeText->SetText(block);
}

void ProductCellView::SetBuyButtonActive(bool active) { _buyButton->SetActive(active); }

void ProductCellView::SetBuyButtonInteractable(bool interactable) { _buyButton->SetInteractable(interactable); }

// Reads the button's own switch, so a hidden parent does not change the answer.
bool ProductCellView::IsBuyButtonShown() const { return _buyButton->GetNode().IsActiveSelf(); }

void ProductCellView::RefreshView() {
    // The offer wall's cell has no price or limit to test again.
    if (_productId != OfferWallProductId) UpdateBuyButton();
}

void ProductCellView::OnClickButton() {
    PlaySE(DefineSE::CONFIRM);
    if (_productId == OfferWallProductId) return _shopScene->OpenOfferWall();
    _shopScene->OnClickBuyButton(_productId);
}

// Turns a cell made for a pack into the offer wall's: the price, ribbon and detail line are
// hidden, and the button is bound here because UpdateBuyButton, which does it for packs, needs a
// product.
void ProductCellView::ApplyOfferWall(Ref<Scene::ShopScene> scene) {
    _shopScene = std::move(scene);
    _productId = OfferWallProductId;
    _nameText->SetText("Sスター");
    _priceText->SetText("");
    // The style is copied, changed in three values and set back, so the rest of the look is kept.
    // The smaller size and closer lines make room for two lines.
    TextStyle style = _sstarText->Style();
    style.size = 20;
    style.wrap = false;
    style.lineSpacing = 0.8f;
    _sstarText->SetStyle(style);
    _sstarText->SetText("広告を見て\nSスターをゲット!");
    _sstarText->GetNode().SetAnchoredPosition({0, _sstarText->GetNode().AnchoredPosition().y});
    _sstarText->GetNode().SetRotation(6);
    _freeSStarGroup->SetActive(false);
    _priceImage->SetActive(false);
    _RibbonImage->SetActive(false);
    kit::LabelOf(*_buyButton).SetText("広告を見る");
    _buyButton->OnClick().Set({this, &ProductCellView::OnClickButton});
    Core::Pictures::Into(_blisterImage)(kit::BuiltInSprite(FreePackPicture));
}

}  // namespace Orvane::View::Shop
