// The page of one gacha: its banners, which turn by themselves, its name, up to four draw buttons with their prices,
// what the limits leave or the time until the next game day, the reset of a box, and its contents.
#pragma once

#include "domain/gacha/gacha.h"
#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane::View {
class ScrollSnapSelector;
}
namespace Orvane::Scene {
class GachaScene;
}

namespace Orvane::View::Gacha {

// A dot under the banners; the one of the banner shown is lit.
class GachaBannerShortCutView : public ViewComponent {
public:
    void Build(Node& root);
    void Initialize() {}
    void SetActive(bool active);

private:
    Ref<Node> _selectedObject, _noSelectObject;
};

class GachaView : public ViewComponent {
public:
    // The frames a banner stays before the next one, and after the player has turned them by hand.
    static constexpr int DefaultAutoScrollCountValue = 150, OnDragAutoScrollCountValue = 300;

    // `isBox` gives the page the reset button.
    void Build(Node& root, bool isBox);
    void Initialize(Ref<Scene::GachaScene> gachaScene, Shared<Domain::Gacha> gacha);
    void UpdateGacha(Shared<Domain::Gacha> gacha);
    const Shared<Domain::Gacha>& Gacha() const { return _gacha; }
    bool IsLoadedAssetBundle() const { return _isLoadedAssetBundle; }
    ScrollSnapSelector& ScrollSnap() const { return *_scrollSnap; }
    Routine LoadAsset();
    void UpdateDaily();
    void UpdateBannerShortCut(int index);
    void SetAutoScroll(int index);

private:
    void OnUpdate() override;
    void BannerAutoScroll();
    void SetExtraObject();
    void OnSnapStart(int page);
    void OnDragStart() { _bannerShortCutCountValue = OnDragAutoScrollCountValue; }
    // A page of the banner scroller, in its place; the first is the template of the others.
    Ref<Image> AddBannerPage(int index);

    Ref<Image> _bannerImageBase;
    Ref<Node> _bannerContents;
    Ref<ScrollSnapSelector> _scrollSnap;
    Ref<Node> _bannerShortCutContents;
    Ref<GachaBannerShortCutView> _bannerShortCutBase;
    Ref<Image> _bannerWaitImage;
    Ref<Text> _textGachaName;
    Ref<Text> _textGachaSingle, _textGachaSingleConsume;
    Ref<Button> _buttonGachaSingle;
    Ref<Node> _buttonGachaSingleNoneObj, _costObjectGachaSingle;
    Ref<Text> _textGachaSinglePayDaily, _textGachaSinglePayDailyConsume;
    Ref<Button> _buttonGachaSinglePayDaily;
    Ref<Node> _buttonGachaSinglePayDailyNoneObj;
    Ref<Node> _multiGachaObject;
    Ref<Text> _textGachaMulti, _textGachaMultiConsume;
    Ref<Button> _buttonGachaMulti;
    Ref<Node> _buttonGachaMultiNoneObj, _multiConfirmObj, _multiPayConfirmObj;
    Ref<Text> _textGachaMultiPayDaily, _textGachaMultiPayDailyConsume;
    Ref<Button> _buttonGachaMultiPayDaily;
    Ref<Node> _buttonGachaMultiPayDailyNoneObj;
    Ref<Button> _buttonReset, _buttonContent;
    Ref<Node> _firstSpecialGachaObj, _addGachaTextObj;
    Ref<Text> _addGachaText;
    Ref<Button> _addButton;
    Ref<Text> _addButtonText;

    Ref<Scene::GachaScene> _gachaScene;
    Shared<Domain::Gacha> _gacha;
    int _multiRollCount = -1;
    float _oneSecondCounter = 0;
    bool _isLoadedAssetBundle = false;
    std::vector<Ref<GachaBannerShortCutView>> _bannerShortCutList;
    int _bannerCount = 0;
    int _bannerShortCutIndex = -1;
    int _bannerShortCutCount = DefaultAutoScrollCountValue;
    int _bannerShortCutCountInit = DefaultAutoScrollCountValue;
    int _bannerShortCutCountValue = DefaultAutoScrollCountValue;
    bool _wasScrolling = false;
};

}  // namespace Orvane::View::Gacha
