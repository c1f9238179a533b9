/*
 * Taps on the start page and the age page mostly become a ChangeShopState call on the shop scene.
 * The age page also writes PreferenceKey::AgeType, from the tapped choice or from the server's
 * reply, and the scene looks for that key to choose between the question and the packs when it
 * starts.
 */
#include "features/shop/shop_pages.h"

#include "api/shop.h"
#include "config/define_audio.h"
#include "config/preference_key.h"
#include "config/scene_name.h"
#include "core/audio/sounds.h"
#include "core/scene/orvane_scene_manager.h"
#include "features/shop/shop_scene.h"
#include "foundation/preference_store.h"

namespace Orvane::View::Shop {

using ShopState = Scene::ShopScene::ShopState;

void ShopTopView::OnClickBirthdayButton() {
    PlaySE(DefineSE::CONFIRM);
    _shopScene->ChangeShopState(ShopState::RegisterBirthday);
}

void ShopTopView::OnClickBuySStarButton() { _shopScene->ChangeShopState(ShopState::BuySStar); }

void ShopTopView::OnClickRecoveryCPButton() { _shopScene->ChangeShopState(ShopState::RecoveryCP); }

// Kept on the device, and saved with the next save of the preferences.
void RegisterBirthdayView::ChooseAgeType(int ageType) {
    PlaySE(DefineSE::CONFIRM);
    PreferenceStore::SetInt(PreferenceKey::AgeType, ageType);
    _shopScene->ChangeShopState(ShopState::BuySStar);
}

void RegisterBirthdayView::OnClickRegisterButton() { StartRoutine(RegisterCoroutine()); }

// The request carries no fields of its own; the age type comes back in the reply, so the page
// cannot move on before the await is over.
Routine RegisterBirthdayView::RegisterCoroutine() {
    const auto reply = co_await WebAPI::Send<WebAPI::ShopRegisterBirthdayAPI>({});
    PreferenceStore::SetInt(PreferenceKey::AgeType, reply.ageType);
    _shopScene->ChangeShopState(ShopState::BuySStar);
}

void RegisterBirthdayView::OnClickBackButton() {
    PlaySE(DefineSE::CANCEL);
    // Without a stored age type, going back leads out of the shop and not to the packs, so the
    // question cannot be skipped this way.
    if (PreferenceStore::HasKey(PreferenceKey::AgeType)) {
        _shopScene->ChangeShopState(ShopState::BuySStar);
    } else {
        Core::OrvaneSceneManager::Instance()->LoadScene(SceneName::Clubroom);
    }
}

}  // namespace Orvane::View::Shop
