// Handing a gift over: the item's picture follows the finger across the ground, the member under it is marked as the
// target, and on release the caps are checked before the count pop-up opens. After the server's answer, the gains
// rise over the member.
#pragma once

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "features/practice/little_present/practice_item_data.h"
#include "foundation/view_component.h"

namespace Orvane::Domain {
class PracticeLittlePresent;
class PracticeLittlePresent2;
}  // namespace Orvane::Domain
namespace Orvane::Scene {
class PracticeScene;
}

namespace Orvane::View::Practice::LittlePresent {

class PracticeItemNumSelectPopupController;

class PracticeSelectItemView : public ViewComponent {
public:
    void Build(Node& root, Scene::PracticeScene* scene, Ref<PracticeItemNumSelectPopupController> popup);

    void SelectItem(Ref<Image> itemImage, ItemData& itemData);
    void HandOverLittlePresent();
    // The cap check with its warnings; whether the hand-over may go on.
    bool SetSelectableNumParamStatus();
    bool IsSelecting() const { return _selectItemData != nullptr; }

private:
    Routine Drag();
    Routine SdCharaSearch();
    void OnDrag();
    void TidyUp();

    Ref<Image> _selectItemImage;
    Scene::PracticeScene* _practiceScene = nullptr;
    Ref<PracticeItemNumSelectPopupController> _itemNumSelectPopupController;
    ItemData* _selectItemData = nullptr;
    int _selectSdCharaIndex = -1, _selectSdCharaId = -1;
    bool isHandOver = false;
    Ref<Image> _baseItemImage;
    RoutineHandle _SdCharaSearchCoroutine;
};

// The gains of a gift, rising one after another over the member who received it.
class PlacticeLittlePresentResultParamView : public ViewComponent {
public:
    void Build(Node& root);

    void SetLittlePresentResult(const Domain::PracticeLittlePresent& data, const Node& targetTransform);
    void SetLittlePresent2Result(int index, const Domain::PracticeLittlePresent2& data, const Node& targetTransform);

private:
    struct Gains {
        int orvane, shoot, dribble, pass, defense;
        bool isFavorite;
        // For a shared gift: a parameter at its cap after the gift shows nothing.
        std::array<bool, 4> isShown{true, true, true, true};
    };
    void Show(const Gains& gains, const Node& targetTransform);
    Routine Rise(Ref<Text> label, std::string text, int delay);

    Ref<Text> _resultParamOrvaneText, _resultParamShootText, _resultParamDribbleText, _resultParamPassText,
        _resultParamDefenseText;
};

}  // namespace Orvane::View::Practice::LittlePresent
