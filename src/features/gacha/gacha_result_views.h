// The confirmation of a draw, the promotion of boxes that open one by one, and the list of what came out.
#pragma once

#include "domain/gacha/gacha.h"
#include "engine/widgets/widgets.h"
#include "ui/dialogs/pop_up_window.h"

namespace Orvane {
class Animator;
}
namespace Orvane::View {
class PlayAnimationSound;
class ScrollManager;
class ObjectDetail;
}  // namespace Orvane::View
namespace Orvane::Scene {
class GachaScene;
}

namespace Orvane::View::Gacha {

// While open, it watches the gacha's period, and turns into a notice when the gacha closes.
class GachaPopUpWindowView : public PopUpWindow {
public:
    void Build(Node& root);
    void Init();
    void OpenExecute(Shared<Domain::Gacha> gacha, std::string text, int rollCount, Callback<> callback);
    // The flag picks the buttons: true for a plain close, false for an added way to the shop.
    void OpenNotExecute(Shared<Domain::Gacha> gacha, std::string text, bool isCost);
    void Close();

private:
    void OnUpdate() override;
    void UpdateOneSecond();
    void SetClosed();
    void CloseAndForget();

    // Empty means that no period is being watched.
    Shared<Domain::Gacha> _gacha;
    // Seconds left until the next look at the period.
    float _oneSecondCounter = 0;
};

// Setup only swaps the two pictures; it neither shows nor hides either of them.
class GachaAnimationBoxView : public ViewComponent {
public:
    void Build(Node& root);
    void Setup(Shared<Sprite> closeSprite, Shared<Sprite> openSprite);

private:
    Ref<Image> _closeBoxImage, _openBoxImage;
};

struct BoxSprites {
    Shared<Sprite> close, open;
};

class GachaAnimationView : public ViewComponent {
public:
    // With one box, or with ten in two rows.
    void Build(Node& root, int boxes);
    void Setup(const std::vector<WebAPI::GachaContentResponse>& gachaContentResponses);
    // Both references are outputs, and their former values are replaced.
    void SetBoxSpriteCostume(int costumeId, Shared<Sprite>& closeBoxSprite, Shared<Sprite>& openBoxSprite) const;
    Ref<Animator> PromoteAnimator() const { return _animator; }
    Ref<PlayAnimationSound> Sound() const { return _sound; }

private:
    Ref<Animator> _animator;
    Ref<PlayAnimationSound> _sound;
    // Filled from the front in this order, so its length limits how many objects the promotion can
    // show.
    std::vector<Ref<GachaAnimationBoxView>> _gachaAnimationBoxViewArray;
    // Costumes use silver or gold, while everything else keeps the default pair.
    BoxSprites _defaultBoxSprite, _silverBoxSprite, _goldBoxSprite;
};

// Cells are reused while scrolling, so the data lives in this class and a cell is told only its
// position.
class GachaResultListView : public ViewComponent {
public:
    void Build(Node& root);
    void Initialize(Ref<Scene::GachaScene> root);
    void SetGachaContents(const std::vector<WebAPI::GachaContentResponse>& drawn,
                          const std::vector<WebAPI::GachaContentResponse>& bonus);
    bool IsAssetLoadedNowGachaContents() const;
    ScrollManager& ContentScrollManager() const { return *_contentScrollManager; }

private:
    // By the object's place in the list: the drawn objects first, then the bonus.
    void FillCell(ObjectDetail& cell, const int& position);

    Ref<ScrollManager> _contentScrollManager;
    // Drawn and bonus objects joined in one list. Cell positions index into it, so changing it
    // means adding the positions anew.
    std::vector<WebAPI::GachaContentResponse> _contents;
    // Cells load their pictures through this scene, so it has to be set before the first cell is
    // filled.
    Ref<Scene::GachaScene> _root;
};

class GachaResultView : public ViewComponent {
public:
    void Build(Node& root, Ref<Scene::GachaScene> scene);
    void Initialize(Ref<Scene::GachaScene> scene);
    void SetGachaContents(const std::vector<WebAPI::GachaContentResponse>& gachaContentReponses,
                          const std::vector<WebAPI::GachaContentResponse>& omakeGachaContentReponses);
    void ShowWarningCostume(const std::vector<WebAPI::GachaContentResponse>& drawn);
    // Whether the player owns the character a costume belongs to; true for objects that are not
    // costumes.
    static bool IsExistCharaFromCostume(int objectType, int objectId);
    void SetRetryObject();
    void SetEndObject();
    void SetOffObject();
    // Calls into the list view inline, so that class has to be defined above this one.
    bool IsLoadedNowGachaContents() const { return _gachaResultListView->IsAssetLoadedNowGachaContents(); }
    Ref<Node> ParticleObj();

private:
    void SetScrolling(bool isOn);

    Ref<GachaResultListView> _gachaResultListView;
    Ref<Node> _resultRetryObj, _resultEndObj, _helpGroup;
    Ref<Scene::GachaScene> _scene;
    // Filled by ParticleObj on first use.
    Ref<Node> _particleObj;
    // Lets ShowWarningCostume work; set by SetRetryObject.
    bool _isRetryGacha = false;
};

}  // namespace Orvane::View::Gacha
