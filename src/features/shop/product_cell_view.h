// One pack of the list, also shown at the top of the purchase window; or the cell that leads to the offer wall.
#pragma once

#include "engine/graphics/texture.h"
#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane::Scene {
class ShopScene;
}

namespace Orvane::View::Shop {

class ProductCellView : public ViewComponent {
public:
    // No product id equals it.
    static constexpr const char* OfferWallProductId = "#offerwall";

    void Build(Node& root);
    void ApplyProductId(Ref<Scene::ShopScene> scene, const std::string& productId);
    void ApplyOfferWall(Ref<Scene::ShopScene> scene);
    void UpdateBuyButton();
    void SetLoginBonusProductButton(int loginBonusId);
    void SetBuyButtonActive(bool active);
    void SetBuyButtonInteractable(bool interactable);
    void RefreshView();
    void OnClickButton();

    const std::string& ProductId() const { return _productId; }
    bool IsBuyButtonShown() const;

private:
    // An empty name keeps the cell's own picture.
    void ShowPicture(Ref<Image> image, const std::string& name, const Shared<Sprite>& fallback);

    Ref<Text> _nameText, _priceText, _sstarText;
    Ref<Button> _buyButton;
    Ref<Node> _RibbonImage;
    Ref<Text> _ribbonText;
    Ref<Node> _freeSStarGroup;
    Ref<Text> _sstarDetailText;
    Ref<Node> _priceImage;
    Ref<Image> _sstarImage;
    Ref<Node> _nextTimeObject;
    Ref<Text> _nextTimeText;
    Ref<Scene::ShopScene> _shopScene;
    std::string _productId;
    Ref<Image> _blisterImage;
    Shared<Sprite> _defaultBlisterSprite, _defaultSStarSprite;
};

}  // namespace Orvane::View::Shop
