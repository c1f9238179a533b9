// The two simple pages of the shop: the start page, which leads to the others, and the age question that comes before
// the first purchase. The age stays on this device.
#pragma once

#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane::Scene {
class ShopScene;
}

namespace Orvane::View::Shop {

class ShopTopView : public ViewComponent {
public:
    void Build(Node& root);
    void Initialize(Ref<Scene::ShopScene> scene) { _shopScene = std::move(scene); }

    void OnClickBirthdayButton();
    void OnClickBuySStarButton();
    void OnClickRecoveryCPButton();

private:
    Ref<Scene::ShopScene> _shopScene;
};

class RegisterBirthdayView : public ViewComponent {
public:
    void Build(Node& root);
    void Initialize(Ref<Scene::ShopScene> scene) { _shopScene = std::move(scene); }

    void OnClickAgeType1Button() { ChooseAgeType(1); }
    void OnClickAgeType2Button() { ChooseAgeType(2); }
    void OnClickAgeType3Button() { ChooseAgeType(3); }
    void OnClickRegisterButton();
    void OnClickBackButton();

private:
    void ChooseAgeType(int ageType);
    Routine RegisterCoroutine();

    Ref<Scene::ShopScene> _shopScene;
};

}  // namespace Orvane::View::Shop
