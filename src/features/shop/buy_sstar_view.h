// The list of packs: a tab per catalogue tab that still has something to sell, the packs of the chosen one, and what
// a minor may still spend this month.
#pragma once

#include "ui/widgets/switch_buttons.h"

namespace Orvane::Domain {
// Declares the pack list page and its tab button. The page copies two templates, one for tabs and
// one for cells, and keeps the copies in two lists that it empties before filling them again.
// Build must have set the node references before Initialize, and Initialize must run before Show,
// since it stores the scene that the cells are given.
class ShopTab;
}
namespace Orvane::Scene {
class ShopScene;
}

namespace Orvane::View {
class FooterInfoBar;
}

namespace Orvane::View::Shop {

class BuySStarView;
class ProductCellView;

class ShopTabButton : public SwitchButton {
public:
    void Initialize(Ref<BuySStarView> view, const Domain::ShopTab& tab);
    int ShopTabId() const { return _shopTabId; }
    void SetButtonEnable(bool enable);

private:
    void OnClick();

    Ref<BuySStarView> _buySStarView;
    int _shopTabId = 0;
};

class BuySStarView : public ViewComponent {
public:
    void Build(Node& root);
    void Initialize(Ref<Scene::ShopScene> scene, int shopTabId, Ref<FooterInfoBar> footer);
    void ChangeTab(int shopTabId);
    // Callers pass false; true marks the second pass, made after the tabs were built again, and
    // stops a third.
    void Show(bool isCreateTabAfter);
    void CreateProductCell(const std::string& productId);
    void CreateOfferWallCell();
    void UpdatePurchaseLimitText();
    void RefreshView();
    void SetAllBuyButtonInteractable(bool interactable);
    void OnClickBackButton();
    void OnClickOfferWallButton();
    // To the shop's start page.
    void OnClickMenuButton();

    int SelectShopTabId() const { return _selectShopTabId; }
    const std::vector<Ref<ShopTabButton>>& TabButtons() const { return _shopTabButtons; }
    const std::vector<Ref<ProductCellView>>& ProductCells() const { return _productCellViews; }

private:
    void CreateTab(int shopTabId);
    void CreateTabOne(const Domain::ShopTab& tab);
    void InitSelectShopTab(int shopTabId);

    Ref<Node> _contentObject, _productCellObject;
    Ref<Node> _purchaseLimitBGImage;
    Ref<Text> _purchaseLimitText;
    Ref<FooterInfoBar> _footerInfoBar;
    Ref<Node> _shopTabGroup, _shopTabButtonTemplate;
    Ref<Node> _emptyObject;
    Ref<Button> _offerWallButton;
    Ref<Scene::ShopScene> _shopScene;
    std::vector<Ref<ProductCellView>> _productCellViews;
    // In the sorted order of the catalogue; the first is chosen when no other fits.
    std::vector<Ref<ShopTabButton>> _shopTabButtons;
    // Holds until Initialize finds a tab to select, and is kept if there is none.
    int _selectShopTabId = 1;
};

}  // namespace Orvane::View::Shop
