// The lists from which the coach chooses the members of a pair map, or a member's costume. Each cell tells its bond
// with the partner already chosen and how much of their map is open. An entry of -1 is an empty cell.
#pragma once

#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane::Scene {
class OrvaneMapScene;
}

namespace Orvane::View {
class ScrollManager;
}

namespace Orvane::View::BondMap {

class OrvaneMapCharaListView;
class OrvaneMapCostumeListView;

// One reusable cell of the member list. The list attaches itself through Initialize, then
// SetCharaId is called each time the cell takes on another entry.
class OrvaneMapCharaListItemView : public ViewComponent {
public:
    void Build(Node& root);
    void Initialize(Ref<OrvaneMapCharaListView> charaList);
    void SetCharaId(int charaId, int targetCharaId);
    // Part of SetCharaId; -1 as the partner hides the bond details.
    void SetTargetCharaId(int charaId, int targetCharaId);
    void SetOrvaneMapOpenRateText(int charaId, int targetCharaId);
    void OnClickButton();
    int GetCharaId() const { return _charaId; }
    void SetInteractableCharaButton(bool isInteractable);

private:
    // Exactly one of the first two is active after SetCharaId: the filled side or the blank side.
    Ref<Node> _onObject, _offObject, _orvaneDetail;
    Ref<Button> _charaButton;
    Ref<Image> _charaImage, _charaIconImage;
    Ref<Text> _orvaneText, _charaNameText, _targetCharaNameText, _scenarioNumText;
    Ref<OrvaneMapCharaListView> _charaList;
    // Member shown now, -1 while the cell is blank.
    int _charaId = -1;
};

// The costume counterpart of the member cell; its target is the costume's own member instead of a
// partner.
class OrvaneMapCostumeListItemView : public ViewComponent {
public:
    void Build(Node& root);
    void Initialize(Ref<OrvaneMapCostumeListView> costumeListView);
    void SetCostumeId(int costume, int targetCharaId);
    void SetTargetCharaId(int costumeId, int targetCharaId);
    void SetOrvaneMapOpenRateText(int charaId, int costumeId);
    void OnClickButton();
    int CostumeId() const { return _costumeId; }

private:
    Ref<Node> _onObject, _offObject, _orvaneDetail;
    Ref<Button> _costumeButton;
    Ref<Image> _costumeImage;
    Ref<Text> _orvaneText, _costumeNameText, _targetCostumeNameText, _scenarioNumText;
    Ref<OrvaneMapCostumeListView> _costumeListView;
    int _costumeId = -1;
};

class OrvaneMapCharaListView : public ViewComponent {
public:
    // Shared by both lists. The pool of 14 makes seven lines of two, and a list that has entries
    // is padded to 2 * 3 = 6 cells.
    static constexpr int PoolSize = 14, Allowance = 2, CellsPerLine = 2, FilledLines = 3;

    void Build(Node& root);
    // Must run before SetCharas, because the first call sets up the scroll manager that SetCharas
    // fills.
    void SetOrvaneMapScene(Ref<Scene::OrvaneMapScene> scene);
    // Leaves out the partner and repeats.
    void SetCharas(const std::vector<int>& charaIds, int targetCharaId, bool scrollPosInit);
    void OnSelectChara(int charaId);

    // For the lesson's cells.
    void SetInteractableCharaListItem(int charaId, bool isInteractable);
    void SetInteractableCharaListItemAll(bool isInteractable);
    Ref<OrvaneMapCharaListItemView> GetCharaListItemView(int charaId) const;

private:
    Ref<ScrollManager> _contentScrollManager;
    Ref<Scene::OrvaneMapScene> _orvaneMapScene;
    // Partner to compare with, read by the cells as they are dressed; -1 while there is none.
    int _targetCharaId = -1;
    // Filled only when the cells are set up during the lesson.
    std::vector<Ref<OrvaneMapCharaListItemView>> _charaListItemList;
};

class OrvaneMapCostumeListView : public ViewComponent {
public:
    void Build(Node& root);
    void SetOrvaneMapScene(Ref<Scene::OrvaneMapScene> scene);
    // May be called before SetOrvaneMapScene; it then does nothing.
    void Clear();
    // Removes repeats like SetCharas, but leaves out no particular id.
    void SetCostumes(const std::vector<int>& costumeIds, int targetCharaId, bool scrollPosInit);
    void OnSelectCostume(int costumeId);
    Ref<OrvaneMapCostumeListItemView> GetCostumeListItemView(int costumeId) const;

private:
    Ref<ScrollManager> _contentScrollManager;
    Ref<Scene::OrvaneMapScene> _orvaneMapScene;
    // Member whose costumes are listed, used for the open rate of each.
    int _targetCharaId = -1;
    std::vector<Ref<OrvaneMapCostumeListItemView>> _costumeListItemList;
};

}  // namespace Orvane::View::BondMap
