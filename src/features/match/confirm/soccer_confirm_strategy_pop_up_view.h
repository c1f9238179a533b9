// The choice of one of the four strategies, just before a match.
#pragma once

#include "ui/dialogs/pop_up_window.h"
#include "ui/match/strategy_texts.h"

namespace Orvane::View {

class SoccerConfirmStrategyPopUpView : public PopUpWindow {
public:
    // What Strategy gives besides 1 to 4.
    static constexpr int Undecided = -1, Cancelled = 0;
    // It gets the error code.
    using DelegateShowErrorWindow = Callback<int>;

    void Build(Node& root);
    void SetShowErrorWindow(DelegateShowErrorWindow handler) { _showErrorWindow = std::move(handler); }
    // Prepares the texts; a later change of the coach's points is not shown.
    void Init();
    // In the tutorial it cannot be cancelled.
    void Open(bool isTutorial);
    void OnButtonClick(int strategy);
    int Strategy() const { return _strategy; }
    void SetEnableStrategy(bool strategyA, bool strategyB, bool strategyC, bool strategyD);

private:
    struct Choice {
        Ref<Button> button;
        Ref<Text> nameText, paramText;
        StrategyTexts texts;
    };

    void BuildChoice(Node& row, int strategy);
    bool CheckNullError(const Shared<Domain::Strategy>& strategy) const;
    // False, once the code has been reported, when the step throws.
    bool Attempt(int errorCode, const std::function<void()>& step) const;

    std::array<Choice, 4> _choices;
    int _strategy = Undecided;
    DelegateShowErrorWindow _showErrorWindow;
};

}  // namespace Orvane::View
