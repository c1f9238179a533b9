// What a gacha holds: the slots of a box with what is left of each, or the detail page of any other gacha; and the
// choices of a select gacha, of which a tap draws one.
#pragma once

#include "domain/gacha/gacha.h"
#include "domain/reward/reward_object.h"
#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane::View {
class ObjectDetail;
class ScrollManager;
class WebView;
}  // namespace Orvane::View
namespace Orvane::Scene {
class GachaScene;
}

namespace Orvane::View::Gacha {

class GachaContentListView;

// One slot of a box.
class GachaContentView : public ViewComponent {
public:
    static constexpr Vec2 CellSize{452, 136};

    void Build(Node& root);
    void Initialize(Ref<GachaContentListView> root) { _root = std::move(root); }
    void UpdateData(const WebAPI::MasterBoxGachaContentResponse& slot);
    void UpdateNum(int num);
    Routine LoadAsset();

private:
    void OnIconLoaded(Shared<Sprite> sprite);

    Ref<Image> _textLineImage, _iconBackImage, _iconImage;
    Ref<Text> _nameText, _numText, _descriptionText;
    Ref<Node> _costumeParam;
    std::array<Ref<Text>, 4> _paramTexts;
    std::array<Ref<Image>, 4> _paramImages;
    Ref<Node> _noneObj;
    Ref<GachaContentListView> _root;
    std::optional<Domain::RewardObject> _rewardObject;
    int32_t _max_num = 0, _now_num = 0;
    bool _reLoadAssetBundleObject = true, _reLoadAssetBundleObjectBack = true;
};

class GachaContentListView : public ViewComponent {
public:
    void Build(Node& root);
    void Initialize(Ref<Scene::GachaScene> scene, Shared<Domain::Gacha> gacha);
    void InitializeGachaContentList(Shared<Domain::Gacha> gacha);

    const Shared<Sprite>& BgSprite() const { return _bgSprite; }
    const Shared<Sprite>& BgSpriteCostume() const { return _bgSpriteCostume; }
    const Shared<Sprite>& WindowSprite() const { return _windowSprite; }
    const Shared<Sprite>& WindowSpriteCostume() const { return _windowSpriteCostume; }

private:
    void FillCell(GachaContentView& cell, const int& contentIndex);

    Ref<ScrollManager> _contentsScrollManager;
    Shared<Domain::Gacha> _gacha;
    std::map<int, WebAPI::MasterBoxGachaContentResponse> _contentsDicitonay;
    bool _isSpriteLoad = false;
    Shared<Sprite> _bgSprite, _bgSpriteCostume, _windowSprite, _windowSpriteCostume;
};

class GachaContentsView : public ViewComponent {
public:
    void Build(Node& root);
    void Initialize(Ref<Scene::GachaScene> root);
    void ShowGachaContents(int gachaId);
    void OnClickCloseButton();

private:
    Ref<Text> _gachaNameText, _gachaValueText;
    Ref<Node> _boxGachaContentsObject, _rateGachaContentsObject;
    Ref<GachaContentListView> _gachaContentListView;
    Ref<Scene::GachaScene> _scene;
    Ref<WebView> _webView;
};

class GachaSelectListView : public ViewComponent {
public:
    void Build(Node& root);
    void Initialize(Ref<Scene::GachaScene> scene);
    // A choice confirmed at the paid-only price is drawn at that price.
    void SetGachaData(int gachaId, bool isPayDaily);
    void OnClickObject(int contentIndex);
    void OnClickReturn();

private:
    // By the choice's place in the gacha's list.
    void FillCell(ObjectDetail& cell, const int& position);

    Ref<ScrollManager> _contentsScrollManager;
    Ref<Scene::GachaScene> _scene;
    Shared<Domain::Gacha> _gacha;
    bool _isPayDaily = false;
};

}  // namespace Orvane::View::Gacha
