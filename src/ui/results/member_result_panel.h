// What a match result screen's member panel is made of: a row for each member with his costume's gauge and bond, the
// leader's mark, the bond step of those who played, the special moves' notices, the rewards' dialog, the bond-map
// squares that opened, and the end and practice buttons, which wait until every row has finished. A screen derives its
// own panel from it and decides who shows in the bond step and which dialogs follow the end button.
#pragma once

#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane::Domain {
class ResultCharacter;
}

namespace Orvane::WebAPI {
struct OrvaneMapCharaResponse;
struct OrvaneMapCostumeResponse;
}  // namespace Orvane::WebAPI

namespace Orvane::View {

class BandInfoBar;
class CostumeWazaUseLvPopUpControl;
class OrvaneMapAutoOpenPopUpWindow;
class ResultGetObjectPopUpWindowView;
class SoccerResultCharacter;

namespace Practice {
class PracticeStatusOrvaneResultView;
}

class MemberResultPanel : public ViewComponent {
public:
    // Ends when its pictures and the special moves' data are there.
    Routine IsCharacterReady();
    // One frame of the gauges, once the bond step is over. When every row has finished, the special moves' notices
    // follow one another and the buttons take taps.
    void UpdateResultCharacterDisplay();

protected:
    // The rows' grid with the leader's mark and the two buttons under "Panel", which comes and goes; then the bond
    // step, the band, the notices and the rewards' dialog over it. Gives "Panel". The bond step sparkles if asked to.
    Built<Node> BuildCore(Node& root, Callback<> onEnd, Callback<> onPractice, bool isSparkling);

    // The bond step hidden, the practice button shown only where offered, neither button taking taps yet.
    void InitializeButtons(bool isPracticeOffered);
    // The notices of the special moves that these members' costumes have opened.
    void EntryTechniques(const std::vector<int>& charaIds);
    void AddRow(const Domain::ResultCharacter& member, bool isLeader);
    // A filler player's icon.
    void AddMob(int charaId);
    // Those whose bond the bond step shows, and by how much the band says it deepened.
    void SetOrvaneResult(std::vector<int> charaIds, int addCharaOrvane);
    const std::vector<int>& MangaCharaIdList() const { return _mangaCharaIdList; }
    // Only when the match has opened squares.
    void CreateOpenedSquares();
    bool HasOpenedSquares() const { return static_cast<bool>(_orvaneMapAutoOpenPopUpWindow); }
    // The opened squares' dialog with its rows; `onJump` runs before a square's button leaves for its map. Not shown
    // yet.
    OrvaneMapAutoOpenPopUpWindow& FillOpenedSquares(const std::vector<WebAPI::OrvaneMapCharaResponse>& charas,
                                                    const std::vector<WebAPI::OrvaneMapCostumeResponse>& costumes,
                                                    Callback<> onJump, Callback<> onClose);
    // Before a jump to a bond map: the story menu has nothing new to point at.
    static void DropStoryNotices();

    // The bond of those who played, and the band when it is shown, until the player goes on.
    Routine ShowOrvaneResult(bool isBandShown);
    void HideOrvaneResult();
    // From now on the rows count up.
    void LetRowsCount() { _isCharaResultStart = true; }

    Ref<ResultGetObjectPopUpWindowView> _resultGetPopUpView;
    Ref<OrvaneMapAutoOpenPopUpWindow> _orvaneMapAutoOpenPopUpWindow;

private:
    void BuildOrvaneResult(Node& root, bool isSparkling);
    void SetButtonsInteractable(bool isInteractable);

    Ref<Node> _resultTeam, _leaderIcon, _panelOrvaneResult;
    Ref<Button> _practiceButton, _soccerEndButton;
    Ref<BandInfoBar> _bandInfobar;
    Ref<Practice::PracticeStatusOrvaneResultView> _practicesStatusOrvaneResultView;
    Ref<CostumeWazaUseLvPopUpControl> _costumeWazaLvUpController;

    std::vector<Ref<SoccerResultCharacter>> _resultCharacters;
    std::vector<RoutineHandle> _iconLoads;
    std::vector<int> _mangaCharaIdList;
    bool _isOrvaneResultEnd = false, _isCharaResultStart = false, _isCharaLvUpEnd = false;
};

}  // namespace Orvane::View
