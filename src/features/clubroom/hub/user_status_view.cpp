/*
 * Fills the coach's status panel from the domain store and opens the dialogs that change what it
 * shows. Show sets the medal and then calls Refresh, which rewrites the other figures. Changes
 * come back through callbacks: a closed name dialog runs Refresh again, while newly allotted
 * points update the strategy part and then call whoever opened the panel.
 */
#include "features/clubroom/hub/user_status_view.h"

#include "core/audio/sounds.h"
#include "domain/common/sources.h"
#include "domain/match/strategy.h"
#include "domain/social/emblem.h"
#include "domain/user/user.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "features/clubroom/hub/user_name_change_view.h"
#include "ui/dialogs/strategy_param_pop_up_view.h"
#include "ui/emblems/emblem_view.h"
#include "ui/frame/header_gauges.h"
#include "util/string_utility.h"

namespace Orvane::View::Clubroom {

using Domain::Store;

void UserRankView::UpdateUserRankText(int userRank) { _userRankText->SetText(std::to_string(userRank)); }

void UserStatusView::Show(Callback<> updateCallback) {
    // Replaces the callback of an earlier Show, while the dialog made below is kept.
    _updateCallback = std::move(updateCallback);
    SetActive(true);
    // Must exist before the strategy button can be pressed, because OpenStrategyParamPopUpWindo
    // uses it without a check.
    if (!_strategyParamPopUpView) {
        _strategyParamPopUpView = GetNode().Create<StrategyParamPopUpView>("StrategyParamPopUp");
        _strategyParamPopUpView->Init();
        _strategyParamPopUpView->SetUpdateCallback({this, &UserStatusView::UpdateStrategyCallback});
    }
    ShowMedal();
    Refresh();
}

void UserStatusView::ShowMedal() {
    const auto chosen = Store().UserEmblem();
    const auto emblem = chosen ? Store().EmblemList()->GetEmblem(chosen->EmblemId()) : nullptr;
    // Hidden both when no emblem is chosen and when the chosen id isn't in the list.
    _emblemMedalView->SetActive(static_cast<bool>(emblem));
    if (!emblem) return;
    EmblemSpriteStorage storage;
    storage.LoadSprites();
    _emblemMedalView->SetEmblemObject(emblem->Rarity(), emblem->Name(), storage);
}

void UserStatusView::Refresh() {
    const auto user = Store().User();
    _userRankText->SetText(std::to_string(user->Rank()));
    _userIdText->SetText(std::to_string(user->ViewId()));
    _userNameText->SetText(user->Name());
    _nextUserRankExpText->SetText(user->GetNextRankExpText("次の監督ランクまで{0}", "監督ランクMAX"));
    _nextUserRankExpSlider->SetValue(user->GetRankExpRate());
    UpdateStrategy();
    RefreshHoldings();

    const auto start = Domain::TimeUtil::ToDateTimeOffset(user->CreatedAt());
    _gameStartText->SetText(fmt::format("{}年{}月{}日", start.Year(), start.Month(), start.Day()));
    // The first day counts as day 1, so a difference of 0 days shows 1 and a difference of 9 shows
    // 10.
    _gameStartDayText->SetText(fmt::format("{}日", (Domain::TimeUtil::GetNowDateTime() - start).Days() + 1));
}

void UserStatusView::RefreshHoldings() {
    using Halvery::StringUtility::getValueCommaStr;
    const auto user = Store().User();
    const auto sstar = Store().SStar();
    _cpText->SetText(fmt::format("{}/{}", user->GetCP(), user->MaxCP()));
    _mpText->SetText(getValueCommaStr(user->MP()));
    _freeSStarText->SetText(getValueCommaStr(sstar->FreeSStar()));
    _paySStarText->SetText(getValueCommaStr(sstar->PaySStar()));
    _sumSStarText->SetText(std::to_string(sstar->GetBalance()));
}

void UserStatusView::UpdateStrategy() {
    const auto strategy = Store().Strategy();
    // Same order as _strategyTexts, which is filled by index.
    const std::array allotted{strategy->StrategyShoot(), strategy->StrategyDribble(), strategy->StrategyPass(),
                              strategy->StrategyDefense()};
    for (size_t i = 0; i < allotted.size(); ++i) _strategyTexts[i]->SetText(std::to_string(allotted[i]));

    const int free = strategy->StrategyPoint();
    // Without free points the button goes, and its badge with it.
    _strategyButton->SetActive(free > 0);
    // Keeps the badge to three characters: 99 shows as it is, 100 as "99+".
    _strategyBadge->SetText(free > 99 ? "99+" : std::to_string(free));
}

// The order matters, as the first call disables the name button too. The panel must already be
// active, or EnableButtons finds nothing to disable.
void UserStatusView::SetUserNameTutorialButtonSetting() {
    EnableButtons(false);
    _changeNameButton->SetEnabled(true);
}

void UserStatusView::EnableButtons(bool isEnabled) {
    // Buttons that are hidden at the time of the call keep their state. The name dialog is a child
    // of this node, so its buttons are spared while it is closed.
    for (const auto& button : GetNode().FindAllInChildren<Button>())
        if (button->GetNode().IsActiveInHierarchy()) button->SetEnabled(isEnabled);
}

void UserStatusView::OnClickChangeNameButton() {
    PlaySE(DefineSE::CONFIRM);
    if (!_userNameChangeView) _userNameChangeView = GetNode().Create<Clubroom::UserNameChangeView>("UserNameChange");
    // Runs after a completed change; cancelling closes the dialog without it, as the figures are
    // then the same.
    _userNameChangeView->SetCloseCallback({this, &UserStatusView::Refresh});
    _userNameChangeView->Show();
}

void UserStatusView::OnClickCloseButton() {
    PlaySE(DefineSE::CANCEL);
    SetActive(false);
}

void UserStatusView::OpenStrategyParamPopUpWindo() { _strategyParamPopUpView->Open(false); }

void UserStatusView::UpdateStrategyCallback() {
    UpdateStrategy();
    _updateCallback();
}

}  // namespace Orvane::View::Clubroom
