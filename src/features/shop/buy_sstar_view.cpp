/*
 * Fills the page where packs are bought: a tab for each catalogue tab that has an offered product,
 * and a cell for each offered product of the chosen tab. Initialize makes the tabs and settles the
 * choice, but the cells wait for Show, which reads _selectShopTabId, so the choice must be stored
 * before it runs. A tab press goes through ShopTabButton to ChangeTab and on to Show. The cells
 * and the offer wall button hand their work to the ShopScene kept here.
 */
#include "features/shop/buy_sstar_view.h"

#include "config/define_audio.h"
#include "config/scene_name.h"
#include "core/audio/sounds.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/global_data.h"
#include "domain/shop/shop.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "features/shop/product_cell_view.h"
#include "features/shop/shop_scene.h"
#include "ui/frame/footer_info_bar.h"

namespace Orvane::View::Shop {
namespace {

using Domain::GlobalData;

constexpr const char* FooterText = "Sスターを購入できます。おまけのSスターは無償扱いとなります。";

}  // namespace

void ShopTabButton::Initialize(Ref<BuySStarView> view, const Domain::ShopTab& tab) {
    _buySStarView = std::move(view);
    _shopTabId = tab.ShopTabId();
    SetLabel(tab.TabName());
    SetButtonAction({this, &ShopTabButton::OnClick});
}

void ShopTabButton::SetButtonEnable(bool enable) { GetButton().SetInteractable(enable); }

void ShopTabButton::OnClick() {
    PlaySE(DefineSE::CONFIRM);
    _buySStarView->ChangeTab(_shopTabId);
}

// Leaves the list without cells: the caller must call Show afterwards to fill it for the tab
// chosen here.
void BuySStarView::Initialize(Ref<Scene::ShopScene> scene, int shopTabId, Ref<FooterInfoBar> footer) {
    _shopScene = std::move(scene);
    _footerInfoBar = std::move(footer);
    CreateTab(shopTabId);
    _footerInfoBar->Initialize(Scenes::ActiveName());
    _footerInfoBar->SetInfoText(FooterText);
    // The two templates stay hidden and are only copied, which is why each copy has to be switched
    // on.
    _productCellObject->SetActive(false);
    _shopTabButtonTemplate->SetActive(false);
    _offerWallButton->SetActive(GlobalData::Instance()->IsDisplayOfferWall());
}

// Throws the old buttons away and makes new ones in the order of the sorted list. That order
// matters, since the first button is the fallback choice.
void BuySStarView::CreateTab(int shopTabId) {
    for (const auto& button : _shopTabButtons)
        if (button) Destroy(button->GetNode());
    _shopTabButtons.clear();
    for (const auto& tab : GlobalData::Instance()->ShopTabList()->GetSortedShopTabList()) CreateTabOne(*tab);
    InitSelectShopTab(shopTabId);
}

void BuySStarView::CreateTabOne(const Domain::ShopTab& tab) {
    const auto products = GlobalData::Instance()->ProductList();
    // A tab may hold products of which none is offered now, so both cases are tested; either one
    // leaves the tab out.
    if (products->CountByShopTabId(tab.ShopTabId()) == 0 || products->GetOfferedProducts(tab.ShopTabId()).empty())
        return;
    Node& clone = Clone(*_shopTabButtonTemplate, *_shopTabGroup);
    clone.SetName(fmt::format("Tab{}", tab.ShopTabId()));
    clone.SetActive(true);
    const Ref<ShopTabButton> button = clone.Find<ShopTabButton>();
    button->Initialize(this, tab);
    _shopTabButtons.push_back(button);
}

// With tabs 2, 5 and 7, asking for 5 selects 5, while the default id or an unknown 9 selects 2,
// the first. With no tabs the stored choice stays as it was.
void BuySStarView::InitSelectShopTab(int shopTabId) {
    if (_shopTabButtons.empty()) return;
    Ref<ShopTabButton> selected = _shopTabButtons.front();
    if (shopTabId != Domain::ShopTab::ShopTabId_Default)
        for (const auto& button : _shopTabButtons)
            if (button->ShopTabId() == shopTabId) selected = button;
    // Switching everything off first leaves exactly one tab lit.
    for (const auto& button : _shopTabButtons) button->SetOff();
    selected->SetOn();
    // The id is taken from the button and not from the argument, which may have matched no tab.
    _selectShopTabId = selected->ShopTabId();
}

void BuySStarView::ChangeTab(int shopTabId) {
    // Stored before Show, which picks its products by this field.
    _selectShopTabId = shopTabId;
    for (const auto& button : _shopTabButtons) button->ShopTabId() == shopTabId ? button->SetOn() : button->SetOff();
    Show(false);
}

void BuySStarView::Show(bool isCreateTabAfter) {
    for (const auto& cell : _productCellViews)
        if (cell) Destroy(cell->GetNode());
    _productCellViews.clear();
    for (const auto& product : GlobalData::Instance()->ProductList()->GetOfferedProducts(_selectShopTabId))
        CreateProductCell(product->ProductId());
    // The tab may have sold out: the tabs are made again without it, once.
    if (_productCellViews.empty() && !isCreateTabAfter) {
        // The default id selects the first remaining tab. The second pass comes with true, so it
        // cannot come back here: if it finds nothing either, it goes on to the note that nothing
        // is for sale.
        CreateTab(Domain::ShopTab::ShopTabId_Default);
        Show(true);
        return;
    }
    _emptyObject->SetActive(_productCellViews.empty());
    UpdatePurchaseLimitText();
}

void BuySStarView::CreateProductCell(const std::string& productId) {
    Node& clone = Clone(*_productCellObject, *_contentObject);
    clone.SetName(productId);
    clone.SetActive(true);
    const Ref<ProductCellView> cell = clone.Find<ProductCellView>();
    cell->ApplyProductId(_shopScene, productId);
    _productCellViews.push_back(cell);
}

// The cell joins the same list as the packs, so that Show destroys it with them and the calls over
// all cells reach it too.
void BuySStarView::CreateOfferWallCell() {
    Node& clone = Clone(*_productCellObject, *_contentObject);
    clone.SetActive(true);
    const Ref<ProductCellView> cell = clone.Find<ProductCellView>();
    cell->ApplyOfferWall(_shopScene);
    _productCellViews.push_back(cell);
}

void BuySStarView::UpdatePurchaseLimitText() {
    // Hidden first, so an account without a limit leaves at the next test with no box on the page.
    _purchaseLimitBGImage->SetActive(false);
    const int remaining = GlobalData::Instance()->PurchaseLimit()->GetRemainingPrice();
    if (remaining == Domain::PurchaseLimit::RemainingPriceInfinite) return;
    _purchaseLimitBGImage->SetActive(true);
    _purchaseLimitText->SetText(fmt::format("今月の残りご利用金額{0}円", remaining));
}

// Keeps the cells and renews only their buttons and the limit. A pack that is no longer offered
// leaves the list at the next Show.
void BuySStarView::RefreshView() {
    for (const auto& cell : _productCellViews) cell->RefreshView();
    UpdatePurchaseLimitText();
}

void BuySStarView::SetAllBuyButtonInteractable(bool interactable) {
    for (const auto& cell : _productCellViews) cell->SetBuyButtonInteractable(interactable);
}

void BuySStarView::OnClickBackButton() {
    PlaySE(DefineSE::CANCEL);
    Core::OrvaneSceneManager::Instance()->LoadScene(SceneName::Clubroom);
}

void BuySStarView::OnClickOfferWallButton() { _shopScene->OpenOfferWall(); }

void BuySStarView::OnClickMenuButton() {
    PlaySE(DefineSE::CONFIRM);
    _shopScene->ChangeShopState(Scene::ShopScene::ShopState::ShopTop);
}

}  // namespace Orvane::View::Shop
