/*
 * Placement events decide when the shop's overlay comes down: a failed request, a request without
 * content or a dismissal hides it, and ready content hides it if ShowContents returns false.
 */
#include "features/shop/shop_offer_wall_delegate.h"

#include "features/shop/shop_scene.h"

namespace Orvane::Domain {

void ShopOfferWallDelegate::HandlePlacementRequestSuccess(Platform::OfferPlacement& placement) {
    if (_shopScene && !placement.IsContentAvailable()) _shopScene->HideOfferWallLoading();
}

void ShopOfferWallDelegate::HandlePlacementRequestFailure(Platform::OfferPlacement&, const std::string&) {
    if (_shopScene) _shopScene->HideOfferWallLoading();
}

void ShopOfferWallDelegate::HandlePlacementContentReady(Platform::OfferPlacement&) {
    // The scene is tested first, so ShowContents is not even called once the shop has gone.
    if (_shopScene && !AdvertiseOfferWall::GetInstance()->ShowContents()) _shopScene->HideOfferWallLoading();
}

void ShopOfferWallDelegate::HandlePlacementContentDismiss(Platform::OfferPlacement&) {
    if (_shopScene) _shopScene->HideOfferWallLoading();
}

}  // namespace Orvane::Domain
