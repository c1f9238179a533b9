// Hears the offer wall's events while the shop opens it, and takes the shop's wait overlay away when there is nothing
// to show or the player has closed the wall. It is kept by the wrapper after the shop has gone, and then does nothing.
#pragma once

#include "core/advertise/advertise.h"

namespace Orvane::Scene {
class ShopScene;
}

namespace Orvane::Domain {

class ShopOfferWallDelegate : public AdvertiseOfferWall::AdvertiseOfferWallSceneDelegate {
public:
    void Init(Ref<Scene::ShopScene> scene) { _shopScene = std::move(scene); }

    void HandlePlacementRequestSuccess(Platform::OfferPlacement& placement) override;
    void HandlePlacementRequestFailure(Platform::OfferPlacement& placement, const std::string& error) override;
    void HandlePlacementContentReady(Platform::OfferPlacement& placement) override;
    void HandlePlacementContentDismiss(Platform::OfferPlacement& placement) override;

private:
    Ref<Scene::ShopScene> _shopScene;
};

}  // namespace Orvane::Domain
