// The pages of the gachas, one shown at a time, with a tab for each that follows the page shown. A gacha whose total
// limit is used up leaves the list.
#pragma once

#include "domain/gacha/gacha.h"
#include "engine/widgets/widgets.h"
#include "ui/widgets/switch_buttons.h"

namespace Orvane::Scene {
class GachaScene;
}

namespace Orvane::View::Gacha {

class GachaListView;
class GachaView;

class GachaShortCutView : public SwitchButton {
public:
    void Build(Node& root);
    void SetGacha(Ref<GachaListView> root, int gachaId, std::string text);
    void OnClick();
    void SetButtonEnable(bool active);
    int GachaId() const { return _gahcaId; }

private:
    Ref<GachaListView> _root;
    int _gahcaId = 0;
};

class GachaListView : public ViewComponent {
public:
    void Build(Node& root, Ref<Scene::GachaScene> gachaScene);
    void Initialize(Ref<Scene::GachaScene> scene, int initGachaId);
    void OnGachaPrev();
    void OnGachaNext();
    void SetGachaScroll(int gachaId);
    void UpdateGacha(const Shared<Domain::Gacha>& gacha);
    void RemoveGacha(int index);
    void SetShortCutGachaButtonEnable(bool active);
    // The previous and next controls; the lesson holds them still.
    void SetPagingEnable(bool active);

    int NowGachaIndex() const { return _nowGachaIndex; }
    int GachaNum() const { return static_cast<int>(_gachaViewList.size()); }
    Ref<GachaView> NowGachaView() const;

private:
    void InitializeGachaList();
    int GetGachaListIndex(int gachaId) const;
    bool ChangeGacha(int changeIndex);
    void SetGachafromIndex(int gachaIndex);
    Routine SetGachaCoroutine(int gachaIndex);
    void UpdateShortCutGacha(bool update);
    // With no gacha left there is nothing to page through, only a notice and the way back.
    void ShowEmpty();

    Ref<Scene::GachaScene> _gachaScene, _scene;
    Ref<Node> _gachaContents, _gachaShortCutContents, _emptyObject;
    Ref<GachaShortCutView> _gachaShortCutViewTemplate;
    Ref<Button> _prevButton, _nextButton;
    Ref<Node> _gachaTemplate, _boxGachaTemplate;
    std::vector<Ref<GachaView>> _gachaViewList;
    std::vector<Ref<GachaShortCutView>> _gachaShortCutViewList;
    int32_t _nowGachaIndex = 0;
    bool _isCreated = false;
};

}  // namespace Orvane::View::Gacha
