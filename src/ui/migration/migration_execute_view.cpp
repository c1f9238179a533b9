/*
 * Redeems a code and password and replaces the account stored on the device with the one in the
 * reply. The execute button starts a routine that first turns to the purchase manager if a
 * purchase is open, then gives up if a receipt is still stored, and only then sends the request.
 * On success the view changes to its done state and the owner's callback runs. Each early exit
 * leaves the entry state in place, so the player can try again.
 */
#include "ui/migration/migration_execute_view.h"

#include "api/account.h"
#include "core/audio/sounds.h"
#include "core/boot/account_store.h"
#include "core/purchase/iap_manager.h"
#include "domain/global_data.h"
#include "engine/widgets/input_field.h"
#include "foundation/alerts/alert_view_controller.h"
#include "foundation/preference_store.h"

namespace Orvane::View {
namespace {

// Only the presence of the key counts, not the value under it.
bool HasUnsettledReceipt() { return PreferenceStore::HasKey(PreferenceKey::PURCHASE_RECEIPT); }

void ReplaceAccount(const WebAPI::MigrationExecuteAPIResponse& reply) {
    Core::StoreAccount({reply.userId, reply.viewId, reply.key, reply.iv, /*clearsPreferences=*/true});
    // Data in memory still belongs to the former account, so it is dropped once the new one is
    // stored.
    Domain::GlobalData::Instance()->Cleanup();
    Domain::GlobalData::Instance()->ClearUserMigration();
}

}  // namespace

void MigrationExecuteView::Show() {
    SetActive(true);
    // Returns to the entry state even after a finished take-over. The text in the fields is not
    // touched.
    ChangeBeforeView();
}

void MigrationExecuteView::ShowState(bool isDone) {
    _beforeArea->SetActive(!isDone);
    _cancelButton->SetActive(!isDone);
    _executeButton->SetActive(!isDone);
    _afterArea->SetActive(isDone);
    _closeButton->SetActive(isDone);
}

void MigrationExecuteView::OnClickExecuteButton() {
    PlaySE(DefineSE::CONFIRM);
    // _execution spans the purchase step as well as the request, so a second tap during either
    // starts nothing.
    if (_codeInputField->GetText().empty() || _passInputField->GetText().empty() || _execution.IsRunning()) return;
    _execution = StartRoutine(MigrationExecuteCoroutine());
}

Routine MigrationExecuteView::MigrationExecuteCoroutine() {
    // With no open purchase the store is left alone. The receipt is checked only after this wait,
    // so that the check sees the state the store has left behind.
    if (Core::IAPManager::HasOpenPurchase() && !co_await IAPCoroutine()) co_return;
    // The take-over empties the preference store, and a receipt lost there would be a purchase never credited.
    if (HasUnsettledReceipt()) {
        AlertViewController::Show(
            "データ引き継ぎ",
            "完了していない購入があるため、引き継ぎできません。\n時間をおいてもう一度お試しください。");
        co_return;
    }
    co_await RequestMigrationExecuteAPI();
}

RoutineOf<bool> MigrationExecuteView::IAPCoroutine() {
    const auto purchases = Core::IAPManager::Instance();
    // The result of TryInitialize alone decides whether the take-over goes on.
    if (HasUnsettledReceipt()) purchases->ReInitialize();
    co_return co_await purchases->TryInitialize();
}

Routine MigrationExecuteView::RequestMigrationExecuteAPI() {
    const auto request = WebAPI::Send<WebAPI::MigrationExecuteAPI>(
        {.code = _codeInputField->GetText(), .pass = _passInputField->GetText()}, ReplaceAccount);
    // Only INPUT_REFUSED gets an alert here; after other failures the routine just ends.
    if (co_await request.Outcome() != WebAPI::RequestState::Completed) {
        // A mistyped code stays in the fields, to be mended.
        if (request.GetErrorCode() == WebAPI::INPUT_REFUSED)
            AlertViewController::Show("データ引き継ぎ", request.GetErrorMessage());
        co_return;
    }
    // The state changes before the callback, so the owner finds the view already done.
    ChangeAfterView();
    _callback();
}

void MigrationExecuteView::OnClickCloseButton() {
    PlaySE(DefineSE::CANCEL);
    SetActive(false);
}

}  // namespace Orvane::View
