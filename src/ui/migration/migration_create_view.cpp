/*
 * Switches one dialog between asking for a password and showing the issued code, according to the
 * migration kept in the global data. Refresh alone picks the state: Show calls it on opening, and
 * the request routine calls it again after a completed request.
 */
#include "ui/migration/migration_create_view.h"

#include "api/account.h"
#include "core/audio/sounds.h"
#include "domain/global_data.h"
#include "domain/user/account.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/text.h"
#include "foundation/time_util.h"

namespace Orvane::View {

void MigrationCreateView::Show() {
    SetActive(true);
    Refresh();
}

void MigrationCreateView::Refresh() {
    const auto migration = Domain::GlobalData::Instance()->UserMigration();
    // A stored migration whose code is not created counts the same as none.
    const bool hasCode = migration && migration->IsCodeCreated();
    _passInputArea->SetActive(!hasCode);
    _cancelButton->SetActive(!hasCode);
    _createButton->SetActive(!hasCode);
    _codeArea->SetActive(hasCode);
    _passArea->SetActive(hasCode);
    _validTimeArea->SetActive(hasCode);
    _closeButton->SetActive(hasCode);
    // Without a code the migration may be null, so nothing below may run.
    if (!hasCode) return;

    _codeText->SetText(migration->Code());
    _passText->SetText(migration->Pass());
    _validTimeText->SetText(
        Halvery::TimeUtil::ToDateTimeOffset(migration->ValidTime()).ToString("yyyy/MM/dd HH:mm:ss"));
}

void MigrationCreateView::OnClickCreateButton() {
    PlaySE(DefineSE::CONFIRM);
    // The running check keeps a second tap from sending a second request.
    if (_passInputField->GetText().empty() || _request.IsRunning()) return;
    _request = StartRoutine(RequestMigrationCreateAPI());
}

Routine MigrationCreateView::RequestMigrationCreateAPI() {
    const auto request = WebAPI::Send<WebAPI::MigrationCreateAPI>(
        {.pass = _passInputField->GetText()},
        [](const auto& reply) { Domain::GlobalData::Instance()->UpdateUserMigration(reply.migration); });
    // Refresh shows what the handler above has stored. On any other outcome this routine leaves
    // the form and the typed password as they are.
    if (co_await request.Outcome() == WebAPI::RequestState::Completed) Refresh();
}

void MigrationCreateView::OnClickCloseButton() {
    PlaySE(DefineSE::CANCEL);
    SetActive(false);
}

}  // namespace Orvane::View
