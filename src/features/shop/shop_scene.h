// The S-star shop: the age question of a first visit, the packs tab by tab with what may still be spent this month, the
// purchase window, the offer wall, the legal pages, and CP recovery for S-stars. The purchase manager does the buying.
#pragma once

#include "core/scene/scene_base.h"
#include "platform/store/store_service.h"

namespace Orvane::Core {
class OfferWallLoadingViewController;
}

namespace Orvane::View {
class PopUpWindow;
class ScreenFrame;
class WebView;
namespace Shop {
class BuySStarView;
class RegisterBirthdayView;
class ShopBuyDetailWindow;
class ShopTopView;
}  // namespace Shop
}  // namespace Orvane::View

namespace Orvane::Scene {

class ShopScene : public Core::SceneBase {
public:
    enum class ShopState { ShopTop = 1, RegisterBirthday, BuySStar, RecoveryCP, UpdateDisplay };

    void Build(Node& root);

    void ChangeShopState(ShopState state);
    void OnClickBuyButton(const std::string& productId);
    Routine BuyProductCoroutine(std::string productId, int ageType);
    void BuyProdudctCallback();
    void SetAllBuyButtonInteractable(bool interactable);
    void ShowOfferWallLoading();
    void HideOfferWallLoading();
    void OpenOfferWall();
    void OnClickLawButton(const std::string& url);
    void OnClickButtonBack();
    // After CP or S-stars have changed.
    void RefreshHeaders();

    Ref<View::Shop::BuySStarView> BuySStar() const { return _buySStarView; }
    Ref<View::Shop::ShopBuyDetailWindow> BuyDetailWindow() const { return _shopBuyDetailWindow; }

private:
    Routine Start() override;
    Routine LoadAsset();
    Routine RequestUserRecoveryCpAPI();
    void CallbackProcessFailed(const Platform::StoreProduct& product, Platform::PurchaseFailureReason reason);
    // What the CP dialog would say before it lets the player spend S-stars on CP, if anything.
    Routine RecoveryCP();

    Ref<Image> _bgImage;
    Ref<View::ScreenFrame> _frame;
    Ref<View::Shop::ShopTopView> _shopTopView;
    Ref<View::Shop::RegisterBirthdayView> _registerBirthdayView;
    Ref<View::Shop::BuySStarView> _buySStarView;
    Ref<View::PopUpWindow> _popUpWindow;
    Ref<Node> _parentObject;
    Ref<View::Shop::ShopBuyDetailWindow> _shopBuyDetailWindow;
    Ref<View::WebView> _webView;
    Ref<Core::OfferWallLoadingViewController> _offerWallLoadingViewController;
    RoutineHandle _recovery;
};

}  // namespace Orvane::Scene
