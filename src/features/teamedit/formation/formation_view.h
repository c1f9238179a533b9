// A formation as a card with its diagram and bonuses, and the pop-up that compares two of them for one team.
#pragma once

#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane::Domain {
class Formation;
class Team;
}  // namespace Orvane::Domain

namespace Orvane::View::TeamEdit {

class TacticsBoard;

class FormationView : public ViewComponent {
public:
    enum class Kind {
        // Each 312 wide, and as high as it is made. The second can be tapped as a whole.
        Current,
        Card,
        // These two have a team's totals and a button.
        CurrentPane,
        ContrastPane,
    };
    static constexpr float CardWidth = 312;

    void Build(Node& root, Kind kind);
    // A pane needs its team first.
    void SetTeam(const Domain::Team& team);
    void Initialize(int formationId);
    // Replaces what a tap does.
    void SetButtonAddListener(Callback<> action, int sound);
    void SetButtonActive(bool isActive);

private:
    void BuildRates(Node& root);
    void BuildTotals(Node& root, bool isCurrent);
    void SetTotalStatusText(Shared<Domain::Formation> formation);
    void SetStatusText(const Domain::Formation& formation);
    static void SetRateText(Text& text, int rate);

    Ref<Text> _nameText, _descriptionText, _allStatusText;
    Ref<Button> _myButton;
    Ref<TacticsBoard> _board;
    // Shoot, dribble, pass, defense.
    std::array<Ref<Text>, 4> _rateTexts, _statusTexts;
    Shared<Domain::Team> _nowTeam;
};

class FormationDetailPopUpView : public ViewComponent {
public:
    void Build(Node& root);
    // Hides it at once.
    void Initialize();
    // The first pane's button sounds like a cancel, the second's like a confirmation.
    void SetNowFormation(const Domain::Team& team, int formationId, Callback<> action);
    void SetContrastFormation(const Domain::Team& team, int formationId, Callback<> action);
    // Opens or closes it, over five frames.
    void UpdatePopUp(bool isActive);

private:
    static constexpr int OpenStep = 5;

    Routine UpdateCoroutinePopUp(int targetStep);
    void UpdateLocalScale();

    Ref<OpacityGroup> _windowAreaRect;
    Ref<FormationView> _formationView, _contrastFormationView;
    RoutineHandle _animation;
    int _step = 0;
};

}  // namespace Orvane::View::TeamEdit
