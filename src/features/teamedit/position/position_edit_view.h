// The mode in which members are dragged into a team's fourteen places, from the list of all members or from another
// place. Only a confirmation hands the result to the screen.
#pragma once

#include <map>

#include "api/records/shared.h"
#include "features/teamedit/team_edit_scene.h"

namespace Orvane::View::TeamEdit {

class CharaStatusView;
class DropFieldPosition;
class TacticsBoard;

enum class PositionEditSortType { Name, Shoot, Defense, Dribble, Pass };

// What an icon is tinted with while it is dragged, or only previewed.
inline constexpr Color SeeThrough{0.6f, 0.6f, 0.6f, 0.6f};

class PositionEditView : public ViewComponent {
public:
    // The field id of a drag that comes from the list.
    static constexpr int NoField = 0;

    void Build(Node& root, Ref<Scene::TeamEditScene> scene);
    void Initialize(const Domain::Team& team, Ref<PopUpWindow> popup, Ref<CharaDetailPopUpView> charaDetail);

    void OnDecide();
    void OnSortConditions();
    void OnSortOrder();
    void OnBack() { _teamEditScene->TransitionPrevEditType(); }

    // For the places and the list's entries. Touches are in screen units.
    void InitDraggingObject(int charaId, int fieldId, const Node& source, Vec2 touch);
    void UpdateDraggingObject(Vec2 touch);
    void EndDraggingObject();
    // 0 while nothing is dragged.
    int GetDraggingCharaId() const { return _draggingId; }
    Shared<Sprite> GetCharaIconSprite(int charaId) const;
    bool IsFieldMember(int charaId) const;
    // The dragged member lands on this place: he comes from another, or from the list.
    void OnCharaFieldChange(int fieldCharaId, int fieldId);
    void OnCharaDrop(int fieldCharaId, int fieldId);
    // Empties the place, but only in a team that has no empty one.
    void ResetFieldChara(int fieldId);

private:
    void BuildBoard(Node& root);
    void BuildList(Node& root);
    void BuildDraggingObject(Node& root);

    Routine WaitInitialize();
    Routine LoadCharaAsset();
    void InitializeCharaList();
    void InitializePopUp();
    void SortCharaView();
    // Puts the member on the place, and shows the team as it then is.
    void CallDroppedProcess(int charaId, int fieldId);
    void ShowPlaces();
    void NextState();

    Ref<Scene::TeamEditScene> _teamEditScene;
    Ref<PopUpWindow> _popUpWindow;
    Ref<CharaDetailPopUpView> _popUpCharaDetail;
    Ref<TacticsBoard> _board;
    // The slots, then the bench.
    std::vector<Ref<DropFieldPosition>> _dropFieldArray;
    Ref<ScrollView> _charaList;
    std::vector<Ref<CharaStatusView>> _charaViews;
    Ref<Text> _sortTypeText, _sortOrderText;
    Ref<Node> _draggingObject, _draggingArrowRect;
    Ref<Image> _draggingIconImage;

    WebAPI::TeamResponse _localTeam;
    PositionEditSortType _sortType = PositionEditSortType::Name;
    // True for descending.
    bool _sortOrder = false;
    std::map<int, Shared<Sprite>> _charaSpriteDictionary;
    bool _isCharaAssetLoaded = false;
    int _draggingId = 0, _draggingFieldId = NoField;
};

}  // namespace Orvane::View::TeamEdit
