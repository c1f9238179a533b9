// The bond-map screen: the coach chooses a pair of members or a member's costume, looks at its map, opens squares with
// MP and plays their scenarios, and comes back from the story player to the same place on the same map. It also runs
// the map's two lesson steps.
#pragma once

#include "core/scene/scene_base.h"

namespace Orvane::WebAPI {
// Names alone are enough for the by-value parameters declared below. A source that defines or
// calls those routines needs the full request types.
struct OrvaneMapOpenCharaAPIRequest;
struct OrvaneMapOpenCostumeAPIRequest;
}  // namespace Orvane::WebAPI

namespace Orvane::View {
class PopUpWindow;
class ScreenFrame;
class TutorialCharaView;
}  // namespace Orvane::View

namespace Orvane::View::BondMap {
class OrvaneMapBaseView;
class OrvaneMapBgCharaView;
class OrvaneMapCharaListView;
class OrvaneMapCharaView;
class OrvaneMapCostumeListView;
class OrvaneMapCostumeView;
class OrvaneMapSelectedChara;
class OrvaneMapSelectedCostume;
class OrvaneMapSpriteManager;
class OrvaneMapTopView;
class UserMapPoint;
}  // namespace Orvane::View::BondMap

namespace Orvane::Scene {

// One scene state says whether the top, the pair map or the costume map is in front, and each map
// has a sub-state for its own choosing steps. The views report clicks through the public handlers,
// and the state changes themselves stay private.
class OrvaneMapScene : public Core::SceneBase {
public:
    enum OrvaneMapSceneState { OrvaneMapTop, OrvaneMapChara, OrvaneMapCostume };
    // These enums are unscoped, so their enumerators share the class's scope: a plain None in both
    // this one and the next would not compile.
    enum OrvaneMapCharaState { CharaNone, SelectChara1, SelectChara2, SelectCharaOrvaneMap };
    enum OrvaneMapCostumeState { CostumeNone, SelectChara, SelectCostume, SelectCostumeOrvaneMap };

    static constexpr int CharaId_Hiroto = 1, CostumeId_HirotoUniform = 10000;

    void Build(Node& root);

    // The two cards of the top call this handler and the next one.
    void OnClickOrvaneMapCharaButton();
    void OnClickOrvaneMapCostumeButton();
    void OnClickBackButton();
    void OnSelectChara(int charaId);
    void OnSelectCostume(int costumeId);
    // The headers' change buttons arrive here and in the next three. They go straight to the
    // sub-state to choose in again, without asking for a new scene state.
    void OnChangeCharaChara1() { ChangeOrvaneMapCharaState(SelectChara1); }
    void OnChangeCharaChara2() { ChangeOrvaneMapCharaState(SelectChara2); }
    void OnChangeCostumeChara() { ChangeOrvaneMapCostumeState(SelectChara); }
    void OnChangeCostumeCostume() { ChangeOrvaneMapCostumeState(SelectCostume); }

    void RequestCharaOpenOrvaneMapAPI(int charaId, int targetCharaId, int depthIndex, int heightIndex);
    void RequestOrvaneMapOpenCostumeAPI(int charaId, int costumeId, int depthIndex, int heightIndex);
    void PlayScenarioChara(int scenarioId);
    void PlayScenarioCostume(int scenarioId);
    void ShowNotEnoughMPPopUp();

    bool IsOrvaneMapCharaDisp() const;
    // The lesson polls this each frame, together with the selected square, before it moves on to
    // the detail panel.
    bool IsOrvaneMapCostumeDisp() const;
    OrvaneMapSceneState SceneState() const { return _currentOrvaneMapSceneState; }

private:
    Routine Start() override;
    void OnUpdate() override;
    void OnSceneEnd() override;

    void ChangeOrvaneMapSceneState(OrvaneMapSceneState state);
    void ChangeOrvaneMapCharaState(OrvaneMapCharaState state);
    void ChangeOrvaneMapCostumeState(OrvaneMapCostumeState state);
    void EnterCharaMap();
    void EnterCostumeMap();
    void SetActiveOrvaneMapViews(bool isActive);
    void CreateCharaList(int targetCharaId, bool scrollPosInit);
    void CreateCostumeList(int targetCharaId, bool scrollPosInit);
    void SetFooterText(std::string text);
    // The request is taken by value because a coroutine keeps its parameters in its own frame. A
    // reference could dangle once the routine is suspended and the caller's temporary is gone.
    Routine OpenCharaSquare(WebAPI::OrvaneMapOpenCharaAPIRequest request);
    Routine OpenCostumeSquare(WebAPI::OrvaneMapOpenCostumeAPIRequest request);
    // The dialog after a square was opened; "はい" plays the first scenario.
    void ShowOpenedDialog(const std::vector<std::string>& scenarios, bool isCostume);
    void PlayScenario(int scenarioId, bool isCostume);

    // The lesson.
    void UpdateTutorial();
    // Runs the first messages and the guided opening, then goes straight on into TutorialRoutineB.
    // When the progress is already past the first step, UpdateTutorial starts B directly.
    Routine TutorialRoutineA();
    Routine TutorialRoutineB();
    Routine ShowMessages(int count);
    // Returns once the root's detail panel has closed and no pop-up is left on the screen.
    Routine GuidedOpening();
    Routine GuidedGlobalMenu();
    Routine GuidedGachaButton();
    Routine EndTutorial();
    void LockForTutorial();
    // The degrees turn the arrow about the z axis. With isLocalPos the position is in the arrow's
    // own coordinates, otherwise in world units.
    void PointAt(Vec3 position, float degrees, bool isLocalPos = false);
    // Each call moves the index on, so a text must be fetched just once per display.
    std::string GetNextMessage();

    Ref<View::ScreenFrame> _frame;
    Ref<Image> _bgImage;
    Ref<Node> _bgGradationCharaImage, _bgGradationCostumeImage;
    Ref<View::BondMap::OrvaneMapBgCharaView> _OrvaneMapBgCharaLeft, _OrvaneMapBgCharaRight;
    Ref<View::BondMap::OrvaneMapCharaView> _orvaneMapCharaView;
    Ref<View::BondMap::OrvaneMapCostumeView> _orvaneMapCostumeView;
    Ref<View::BondMap::UserMapPoint> _userMapPoint;
    Ref<View::BondMap::OrvaneMapCharaListView> _charaList;
    Ref<View::BondMap::OrvaneMapCostumeListView> _costumeList;
    Ref<View::BondMap::OrvaneMapSelectedChara> _orvaneMapSelectedChara;
    Ref<View::BondMap::OrvaneMapSelectedCostume> _orvaneMapSelectedCostume;
    Ref<View::BondMap::OrvaneMapTopView> _orvaneMapTopView;
    Ref<View::BondMap::OrvaneMapSpriteManager> _spriteManager;
    Ref<View::PopUpWindow> _popUpWindow;

    int _selectCharaButton = 0;
    // -1 means nothing chosen, the same value that keeps the headers' change buttons locked.
    int _selectCharaId1 = -1, _selectCharaId2 = -1, _targetCostumeId = -1, _charaId = -1, _targetCharaId = -1;
    OrvaneMapSceneState _currentOrvaneMapSceneState = OrvaneMapTop;
    OrvaneMapCharaState _currentOrvaneMapCharaState = CharaNone;
    OrvaneMapCostumeState _currentOrvaneMapCostumeState = CostumeNone;
    bool _initialized = false;

    // The first flag is set before the routine starts, so further calls of UpdateTutorial can't
    // start a second lesson. _isTouch is raised by the guide's touch callback and cleared right
    // before each wait, so an earlier tap doesn't skip a message.
    bool _tutorialInitialized = false, _isTouch = false;
    // Message numbers start at 1. The first step reads 1 and 2, then TutorialRoutineA sets this
    // back to 1 and the second step reads 1 to 5.
    int _tutorialProgressMessageIndex = 1;
    Ref<View::TutorialCharaView> _tutorialCharaView;
};

}  // namespace Orvane::Scene
