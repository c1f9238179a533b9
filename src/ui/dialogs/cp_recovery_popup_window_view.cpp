/*
 * Runs the CP recovery as one routine that waits on dialogs and ends in a server request.
 * CPRecoveryCoroutine picks the branch from the user's current state, and a branch that the player
 * confirms goes through RecoverUnlessFull to the request. ApplyRecovery then writes the reply into
 * GlobalData, from which the next run chooses again. The two windows are made when first needed
 * and kept for later runs, and _flow holds the routine so that a new Show can replace it.
 */
#include "ui/dialogs/cp_recovery_popup_window_view.h"

#include "api/account.h"
#include "config/define.h"
#include "core/audio/sounds.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/global_data.h"
#include "domain/reward/item.h"
#include "domain/user/account.h"
#include "domain/user/user.h"
#include "engine/widgets/camera.h"
#include "foundation/time_util.h"
#include "ui/dialogs/cp_recovery_select_pop_up_view.h"

namespace Orvane::View {
namespace {

using Domain::GlobalData;

// NoItem goes out as the id when the recovery uses no item. Price serves both the texts and the
// balance check, which keeps them in agreement.
constexpr int NoItem = -1, Price = Define::SSTAR_RECOVERY_CP;
constexpr const char* FullNotice = "CPが上限に達しているため\n回復できません";

bool IsCPFull() { return GlobalData::Instance()->User()->IsCPFull(); }

std::string Shortage(bool isUseFlag) { return isUseFlag ? "CPが足りません\n" : ""; }

std::string FullRecoveryLine() {
    const auto user = GlobalData::Instance()->User();
    // A full recovery adds the maximum to what is there instead of filling up to it: 10 CP with a
    // maximum of 100 reads 10 → 110.
    return fmt::format("{} → {}\n", user->GetCP(), user->GetCP() + user->MaxCP());
}

// Free S-stars go first.
std::string SpendingLines(const Domain::SStar& sstar) {
    const auto line = [](const char* kind, int held, int spent) {
        // A kind of which nothing is spent gets no line.
        return spent > 0 ? fmt::format("\n{}Sスター：{} → <color=#FF7559FF>{}</color>", kind, held, held - spent) : "";
    };
    // With a price of 50, 30 free and 100 paid stars, the free line reads 30 → 0 and the paid one
    // 100 → 80. OfferSStars checks the balance before this is shown.
    const int free = std::min(sstar.FreeSStar(), Price);
    return line("無償", sstar.FreeSStar(), free) + line("有償", sstar.PaySStar(), Price - free);
}

void ApplyRecovery(const WebAPI::UserRecoveryCpAPIResponse& response) {
    PlaySE(DefineSE::CP_RECOVERY);
    const auto data = GlobalData::Instance();
    data->UpdateUser(*response.user);
    // The S-stars and the daily record are read from the reply only when their flag is 1. The user
    // and the items are taken over without such a test.
    if (response.updateSStar == 1) data->UpdateSStar(*response.sstar);
    data->RecoveryItemList()->UpdateItems(response.recoveryItems);
    if (response.updateRecoveryCPDaily == 1) data->UpdateRecoveryCPDaily(*response.recoveryCPDaily);
}

}  // namespace

bool CPRecoveryPopupWindowView::IsFreeRecoveryAvailable() {
    const auto last = GlobalData::Instance()->RecoveryCPDaily();
    // Without a record the free recovery is open. Otherwise it is open whenever the recorded day
    // differs from today's.
    return !last || last->daily() != Halvery::TimeUtil::GetDaily(Halvery::TimeUtil::GetNowDateTime());
}

void CPRecoveryPopupWindowView::Show(bool isUseFlag) {
    // An earlier flow is stopped first, or two routines would drive the same windows.
    _flow.Stop();
    _flow = _owner->StartRoutine(CPRecoveryCoroutine(isUseFlag));
}

bool CPRecoveryPopupWindowView::IsOpenPopUp() const {
    // Either window may not have been made yet, hence the null tests.
    return (_popUpWindow && _popUpWindow->IsShown()) ||
           (_cpRecoverySelectPopUpWindow && _cpRecoverySelectPopUpWindow->IsShown());
}

Node& CPRecoveryPopupWindowView::DialogParent() const {
    if (_parent) return *_parent;
    Node* outermostCanvas = &Scenes::ActiveRoot();
    // The climb does not stop at the first canvas, so the one nearest the root wins. With none on
    // the way, the active scene's root stays the parent.
    for (Node* node = &_owner->GetNode(); node; node = node->Parent())
        if (node->Find<Canvas>()) outermostCanvas = node;
    return *outermostCanvas;
}

Routine CPRecoveryPopupWindowView::CPRecoveryCoroutine(bool isUseFlag) {
    if (!_popUpWindow) _popUpWindow = PopUpWindow::Create(DialogParent());
    // Fullness is tested before the ways to recover, so a full gauge offers nothing to spend.
    if (IsCPFull()) {
        co_await _popUpWindow->Tell(FullNotice);
    } else if (IsFreeRecoveryAvailable()) {
        co_await OfferFreeRecovery(isUseFlag);
    } else if (GlobalData::Instance()->RecoveryItemList()->GetNumTotal() > 0) {
        co_await OfferItems(isUseFlag);
    } else {
        co_await OfferSStars(isUseFlag);
    }
}

RoutineOf<bool> CPRecoveryPopupWindowView::Offer(std::string text) {
    co_return co_await _popUpWindow->Ask(text, "回復する", "閉じる");
}

Routine CPRecoveryPopupWindowView::OfferFreeRecovery(bool isUseFlag) {
    if (!co_await Offer(Shortage(isUseFlag) + "<color=#FDE500>１日１回CP回復無料</color>\nCPを全回復しますか？"))
        co_return;
    // The second question shows the CP before and after. Only a yes to both sends the request.
    if (co_await Offer("CPを全回復します\n" + FullRecoveryLine())) co_await RecoverUnlessFull(NoItem, 0, 1);
}

Routine CPRecoveryPopupWindowView::OfferItems(bool isUseFlag) {
    if (!_cpRecoverySelectPopUpWindow) {
        _cpRecoverySelectPopUpWindow = DialogParent().Create<CPRecoverySelectPopUpView>("CPRecoverySelect");
        _cpRecoverySelectPopUpWindow->Init();
    }
    const auto selection = _cpRecoverySelectPopUpWindow;
    selection->SetItemSelect(isUseFlag);
    // Choosing a row changes the state but leaves the window open, so it is closed below. Cancel
    // closes the window itself.
    co_await Until([&] { return selection->IsStateSelected() || selection->IsCancel(); });
    if (selection->IsCancel()) co_return;
    selection->UpdatePopUp(false);
    // The list has already said that CP is short, so the S-star offer is told not to repeat it.
    if (selection->SelectedID() == CPRecoverySelectView::SStarRow) co_return co_await OfferSStars(false);

    // Reopens the same window on the count, for the id chosen in the list.
    selection->SetNumSelect();
    co_await Until([&] { return selection->IsStateNumSelected() || selection->IsCancel(); });
    if (selection->IsCancel()) co_return;
    selection->UpdatePopUp(false);
    co_await RecoverUnlessFull(selection->SelectedID(), selection->UseNum(), 0);
}

Routine CPRecoveryPopupWindowView::OfferSStars(bool isUseFlag) {
    if (!co_await Offer(fmt::format("{}Sスターを{}個消費して\nCPを全回復しますか？", Shortage(isUseFlag), Price)))
        co_return;
    const auto sstar = GlobalData::Instance()->SStar();
    // The balance is looked at after the first yes, so a player with too few stars is led to the
    // shop instead of the final question.
    if (sstar->GetBalance() < Price) co_return co_await LeadToShop();
    if (co_await Offer(
            fmt::format("Sスター{}個でCPを全回復します\n{}{}", Price, FullRecoveryLine(), SpendingLines(*sstar))))
        co_await RecoverUnlessFull(NoItem, 0, 0);
}

Routine CPRecoveryPopupWindowView::LeadToShop() {
    // In the shop itself there is nowhere to lead, so the player is just told.
    if (Scenes::ActiveName() == SceneName::Shop) {
        co_await _popUpWindow->Tell("Sスターが足りません");
    } else if (co_await _popUpWindow->Ask("Sスターが足りません\nショップへ行きますか？", "ショップへ", "閉じる")) {
        Core::OrvaneSceneManager::Instance()->LoadScene(SceneName::Shop);
    }
}

Routine CPRecoveryPopupWindowView::RecoverUnlessFull(int id, int num, int isFree) {
    co_await (IsCPFull() ? _popUpWindow->Tell(FullNotice) : RequestUserRecoveryCpAPI(id, num, isFree));
}

// An item goes out with its id and count, such as id 3 and num 2. Free and S-star recoveries both
// send NoItem and 0, and isFree alone tells them apart.
Routine CPRecoveryPopupWindowView::RequestUserRecoveryCpAPI(int id, int num, int isFree) {
    co_await WebAPI::Send<WebAPI::UserRecoveryCpAPI>({.id = id, .num = num, .isFree = isFree}, ApplyRecovery,
                                                     {_owner, _callbackUserRecoveryCpAPI});
}

}  // namespace Orvane::View
