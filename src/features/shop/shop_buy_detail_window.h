// The purchase window: one pack in full, with its extras, and the button that starts the purchase.
#pragma once

#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane::Scene {
// Declares the purchase window and the small cell for one of its extras. Initialize stores the
// scene and hides the window, Show fills and opens it, and the two button handlers either start
// the purchase or close the window.
class ShopScene;
}

namespace Orvane::View {
class PopUpWindow;
}

namespace Orvane::View::Shop {

class ProductCellView;

class ShopBuyDetailOmakeCell : public ViewComponent {
public:
    void Build(Node& root);
    void Initialize(std::string text);

private:
    Ref<Text> _text;
};

class ShopBuyDetailWindow : public ViewComponent {
public:
    void Build(Node& root);
    void Initialize(Ref<Scene::ShopScene> scene);
    void Show(const std::string& productId);
    void Hide();
    bool IsShown() const;
    void SetBuyButtonInteractable(bool interactable);
    void OnClickButtonTrue();
    void OnClickButtonFalse();
    Ref<PopUpWindow> PopUpWindow();

private:
    Ref<Text> _windowTitleText;
    Ref<ProductCellView> _productCellView;
    Ref<Node> _detailGroup;
    Ref<Text> _detailText;
    Ref<Text> _sstarSumText, _sstarPayText, _sstarFreeText, _sstarPriceText;
    Ref<Node> _detailImageObject;
    Ref<Image> _detailImage;
    Ref<Node> _cellParent, _omakeCell;
    Ref<Button> _buyButton;
    Ref<Node> _msgGroupLayout;
    Ref<Scene::ShopScene> _shopScene;
    std::string _productId;
    // The copies made by the last Show; the template they come from is not among them.
    std::vector<Ref<ShopBuyDetailOmakeCell>> _shopBuyDetailOmakeCells;
    // Written with View:: because the method PopUpWindow hides the type's name inside this class.
    Ref<View::PopUpWindow> _popUpWindow;
};

}  // namespace Orvane::View::Shop
