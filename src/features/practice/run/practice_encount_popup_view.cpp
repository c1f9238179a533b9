/*
 * Shows the rival's rank and name and gives the three buttons their callbacks for this one offer.
 * Display fills and opens the window; a press plays a sound, runs the callback and closes it
 * through Hide, which also drops the handlers.
 */
#include "features/practice/run/practice_encount_popup_view.h"

#include "domain/common/sources.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "foundation/audio/audio_manager.h"
#include "master/tables/practice_tables.h"

namespace Orvane::View::Practice {
namespace {

constexpr int ConfirmSe = 1, CancelSe = 2;

}  // namespace

void PracticeEncountPopupView::Display(int encounterEnemyId, Callback<> decisionCallback, Callback<> cancelCallback,
                                       Callback<> deleteCallback, bool isEncountMax, bool isTutorial) {
    _encounterEnemyId = encounterEnemyId;
    // An unknown opponent gives null, which also counts as no event, so the window keeps its
    // default colour.
    const auto team = Domain::Tables().MasterSoccerGameEnemyTeam()->TryFind(encounterEnemyId);
    _enemyRankText->SetText(team ? std::to_string(team->EncounterRank) : "");
    _enemyNameText->SetText(team ? team->EnemyTeamName : "？？？？");
    const bool isEvent = team && team->ConditionEventId >= 1;
    _windowTopImage->SetColor(isEvent ? _windowTopEventClor : _windowTopDefaultClor);
    _eventGroupObj->SetActive(isEvent);
    _stockMaxAlertTextObj->SetActive(isEncountMax);

    Bind(_decisionButton, ConfirmSe, std::move(decisionCallback));
    _cancelButton->SetInteractable(!isTutorial);
    _deleteButton->SetInteractable(!isTutorial);
    if (!isTutorial) {
        Bind(_cancelButton, CancelSe, std::move(cancelCallback));
        Bind(_deleteButton, CancelSe, std::move(deleteCallback));
    }
    SetActive(true);
}

// Old handlers are cleared first, so a second Display without Hide does not make one press run two
// callbacks. Hide comes after the callback, so a callback that calls Display on this same view
// would see it closed again at once.
void PracticeEncountPopupView::Bind(Ref<Button> button, int se, Callback<> callback) {
    button->OnClick().Clear();
    button->OnClick().Add({this, [this, se, callback] {
                               Halvery::AudioManager::Instance()->PlaySE(se);
                               callback();
                               Hide();
                           }});
}

void PracticeEncountPopupView::Hide() {
    for (const auto& button : {_decisionButton, _cancelButton, _deleteButton}) button->OnClick().Clear();
    SetActive(false);
}

}  // namespace Orvane::View::Practice
