/*
 * Prepares, shows and answers the choice of a strategy. Init wires the buttons, checks the data
 * and stores the texts; Open writes them into the cards and shows the window; OnButtonClick
 * records the answer, which the owner polls through Strategy(). The steps of Init and Open run
 * through Attempt, which turns an exception into an error code for the owner's window. The error
 * handler must therefore be set before Init.
 */
#include "features/match/confirm/soccer_confirm_strategy_pop_up_view.h"

#include "base/log.h"
#include "domain/common/sources.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "master/tables/skill_tables.h"

namespace Orvane::View {
namespace {

namespace ErrorCode {
constexpr int SetUp = 10000022, Check = 10000023, NoStrategy = 10000024, NoTable = 10000025;
// Counts up through the name and the rate of each strategy.
constexpr int FirstMissingText = 10000026;
constexpr std::array Describe{10000034, 10000037, 10000036, 10000035};
constexpr int ShowCancel = 10000038, Fill = 10000039, Open = 10000040;
}  // namespace ErrorCode

}  // namespace

void SoccerConfirmStrategyPopUpView::Init() {
    const auto setUp = [this] {
        Initialize();
        SetButtonOne(true);
        // Closing counts as an answer of its own, so whoever polls Strategy() stops waiting.
        SetCloseOnClickCallback({this, [this] { OnButtonClick(Cancelled); }});
    };
    if (!Attempt(ErrorCode::SetUp, setUp)) return;

    const auto strategy = Domain::Store().Strategy();
    bool isComplete = false;
    // Attempt only tells whether the check threw; its verdict comes back through isComplete. A
    // missing item has already been reported by then, so the window is just hidden.
    if (!Attempt(ErrorCode::Check, [&] { isComplete = CheckNullError(strategy); })) return;
    if (!isComplete) return UpdatePopUp(false);

    for (int index = 0; index < std::ssize(_choices); ++index)
        if (!Attempt(ErrorCode::Describe.at(index),
                     [&] { _choices[index].texts = DescribeStrategy(*strategy, index + 1); }))
            return;
}

bool SoccerConfirmStrategyPopUpView::CheckNullError(const Shared<Domain::Strategy>& strategy) const {
    // Reports the code of a missing item and returns false, which makes the callers stop at the
    // first one.
    const auto require = [this](const auto& thing, int errorCode) {
        if (!thing) _showErrorWindow(errorCode);
        return static_cast<bool>(thing);
    };
    if (!require(strategy, ErrorCode::NoStrategy) || !require(Domain::Tables().MasterStrategy(), ErrorCode::NoTable))
        return false;
    // The codes run on through name and rate of each choice: the rate of the third choice is the
    // sixth text and reports 10000031.
    for (int errorCode = ErrorCode::FirstMissingText; const Choice& choice : _choices)
        for (const auto& text : {choice.nameText, choice.paramText})
            if (!require(text, errorCode++)) return false;
    return true;
}

void SoccerConfirmStrategyPopUpView::Open(bool isTutorial) {
    const auto fill = [this] {
        for (const Choice& choice : _choices) {
            choice.nameText->SetText(choice.texts.name);
            choice.paramText->SetText(choice.texts.rate);
        }
        // Reset before the window is shown, so the previous answer cannot be taken for a new one.
        _strategy = Undecided;
    };
    // The steps depend on each other: the window is not shown if the close button or the texts
    // failed.
    if (Attempt(ErrorCode::ShowCancel, [&] { SetCloseButtonActive(!isTutorial); }) && Attempt(ErrorCode::Fill, fill))
        Attempt(ErrorCode::Open, [this] { UpdatePopUp(true); });
}

void SoccerConfirmStrategyPopUpView::OnButtonClick(int strategy) {
    // A second press during the closing must not replace the answer already given.
    if (IsClosing()) return;
    _strategy = strategy;
    UpdatePopUp(false);
}

void SoccerConfirmStrategyPopUpView::SetEnableStrategy(bool strategyA, bool strategyB, bool strategyC, bool strategyD) {
    for (size_t index = 0; const bool isEnabled : {strategyA, strategyB, strategyC, strategyD})
        _choices.at(index++).button->SetInteractable(isEnabled);
}

// Catches what derives from std::exception; anything else passes through to the caller.
bool SoccerConfirmStrategyPopUpView::Attempt(int errorCode, const std::function<void()>& step) const {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        Log::Warning("The strategy choice failed with {}: {}", errorCode, error.what());
        _showErrorWindow(errorCode);
        return false;
    }
}

}  // namespace Orvane::View
