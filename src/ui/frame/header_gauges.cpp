/*
 * Fills the CP and SStar readouts of the header, handles their plus buttons and sizes the count
 * badges. UserCPView reads the store at its start and then about once a second, whereas
 * UserSStarView changes its figure when it is told to refresh. RefreshHeaderGauges tells both, and
 * a finished CP recovery updates both as well. Each plus button is locked if the tutorial is still
 * running when its data arrives.
 */
#include "ui/frame/header_gauges.h"

#include "core/audio/sounds.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/global_data.h"
#include "domain/user/account.h"
#include "domain/user/user.h"
#include "engine/widgets/text.h"
#include "ui/dialogs/cp_recovery_popup_window_view.h"
#include "util/string_utility.h"

namespace Orvane::View {
namespace {

using Domain::GlobalData;

// A screen can be there before start-up has made the store.
bool IsSignedIn() { return GlobalData::Instance() && GlobalData::Instance()->User(); }

// The button is taken by value so that the routine holds its own reference while it waits. The
// progress is tested once, and nothing here unlocks the button afterwards.
Routine LockDuringTutorial(Ref<Button> button) {
    co_await Until([] { return GlobalData::Instance() && GlobalData::Instance()->UserTutorial(); });
    if (GlobalData::Instance()->UserTutorial()->Progress() != TutorialProgress::End) button->SetInteractable(false);
}

}  // namespace

void UserCPView::OnStart() {
    StartRoutine(LockDuringTutorial(_cpRecoveryButton));
    UpdateOneSecond();
}

void UserCPView::OnUpdate() {
    // Counts frames, not time, so a tick takes longer than a second when frames are slow. At 60
    // frames per second, 59 calls return early and the 60th updates.
    if (++_framesSinceTick < Time::FramesPerSecond) return;
    _framesSinceTick = 0;
    UpdateOneSecond();
}

// Texts and gauges ignore a value that they already show, so nothing is remembered here.
void UserCPView::UpdateOneSecond() {
    if (!IsSignedIn()) {
        UpdateUserCPText(0, 0);
        UpdateUserCPRecoveryText(0);
        return;
    }
    const auto user = GlobalData::Instance()->User();
    UpdateUserCPText(user->GetCP(), user->MaxCP());
    UpdateUserCPRecoveryText(user->GetOneCPRecoveryRemainingSecond());
    _cpRecoveryBalloon->SetActive(CPRecoveryPopupWindowView::IsFreeRecoveryAvailable());
}

void UserCPView::UpdateUserCPText(int cp, int maxCP) {
    // Zero of zero stands for no user yet and shows nothing, while an empty gauge with a maximum
    // of 50 shows "0/50".
    const bool isUnknown = cp == 0 && maxCP == 0;
    _cpText->SetText(isUnknown ? "" : fmt::format("{}/{}", cp, maxCP));
    // The lower bound of 1 avoids dividing by zero when the maximum is unknown.
    _cpBar->SetValue(static_cast<float>(cp) / static_cast<float>(std::max(maxCP, 1)));
}

void UserCPView::UpdateUserCPRecoveryText(int64_t remainingSecond) {
    // 125 seconds give "02:05". Minutes do not turn into hours: 3725 seconds give "62:05".
    _cpRecoveryRemainText->SetText(
        remainingSecond <= 0 ? "" : fmt::format("{:02}:{:02}", remainingSecond / 60, remainingSecond % 60));
}

void UserCPView::OnClickButtonCPRecovery() {
    PlaySE(DefineSE::CONFIRM);
    // A pop-up that was set earlier with its own parent is kept; otherwise one without a parent is
    // made at the first press.
    if (!_cpRecoveryPopupWindowView) SetCPRecoveryPopUpWindowView(nullptr);
    _cpRecoveryPopupWindowView->Show(false);
}

void UserCPView::SetCPRecoveryPopUpWindowView(Ref<Node> parent) {
    _cpRecoveryPopupWindowView = MakeShared<CPRecoveryPopupWindowView>(*this);
    _cpRecoveryPopupWindowView->SetCallbackUserRecoveryCpAPI({this, &UserCPView::CallbackUserRecoveryCpAPI});
    _cpRecoveryPopupWindowView->SetParent(std::move(parent));
}

void UserCPView::CallbackUserRecoveryCpAPI() {
    UpdateOneSecond();
    // That gauge does not poll, so without this call it would go on showing the old balance.
    if (auto* sstar = Scenes::Find<UserSStarView>()) sstar->Refresh();
}

bool UserCPView::IsOpenPopUp() const { return _cpRecoveryPopupWindowView && _cpRecoveryPopupWindowView->IsOpenPopUp(); }

void UserSStarView::OnStart() { StartRoutine(LockDuringTutorial(_sstarBuyButton)); }

void UserSStarView::Refresh() {
    if (IsSignedIn()) UpdateUserSStarText(GlobalData::Instance()->SStar()->GetBalance());
}

void UserSStarView::UpdateUserSStarText(int sstar) {
    _sstarText->SetText(Halvery::StringUtility::getValueCommaStr(sstar));
}

void UserSStarView::OnClickButtonSStarBuy() {
    PlaySE(DefineSE::CONFIRM);
    if (Scenes::ActiveName() != SceneName::Shop) Core::OrvaneSceneManager::Instance()->LoadScene(SceneName::Shop);
}

void RefreshHeaderGauges() {
    if (auto* cp = Scenes::Find<UserCPView>()) cp->Refresh();
    if (auto* sstar = Scenes::Find<UserSStarView>()) sstar->Refresh();
}

void IconBadgeView::SetText(std::string text) {
    constexpr float Padding = 12;
    _numText->SetText(std::move(text));
    Node& dot = _numText->GetNode();
    // The width never falls below the height, so a short text keeps the dot round. With a height
    // of 24, a text 8 wide gives 24 and one 30 wide gives 42.
    dot.SetSize({std::max(dot.Size().y, _numText->PreferredWidth() + Padding), dot.Size().y});
}

void IconBadgeView::Show(std::string text) {
    // The emptiness test must come before the text is moved away in the next line.
    SetActive(!text.empty());
    SetText(std::move(text));
}

}  // namespace Orvane::View
