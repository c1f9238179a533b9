/*
 * Asks the player to confirm a purchase and passes the result to the store's callback.
 * AskAtTheStore installs a handler that creates a new dialog for each question; Ask keeps the
 * callback, and a button or the dialog's destruction answers it. Whichever comes first takes the
 * callback out of the member, so it runs at most once.
 */
#include "ui/dialogs/store_pay_dialog.h"

#include "config/define_audio.h"
#include "core/audio/sounds.h"
#include "engine/core/scenes.h"
#include "engine/widgets/text.h"
#include "kit/kit.h"

namespace Orvane::View {

void StorePayDialog::Build(Node& root) {
    const auto dialog = kit::Dialog(root, {520, 300}, "お支払いの確認");
    _text = kit::Paragraph(dialog.content, "Text", kit::Body).Fill().Centered();
    kit::SecondaryButton(dialog.buttons, "ButtonStoreCancel", "キャンセル").Size(184, 52).OnClick({this, [this] {
                                                                                                       Answer(false);
                                                                                                   }});
    kit::PrimaryButton(dialog.buttons, "ButtonStorePay", "支払う").Size(184, 52).OnClick({this, [this] {
                                                                                              Answer(true);
                                                                                          }});
}

void StorePayDialog::Ask(const Platform::StoreProduct& product, std::function<void(bool)> answer) {
    _answer = std::move(answer);
    // The cast drops any fraction of the price, so 120.0 is shown as 120.
    _text->SetText(fmt::format("{0}円を支払って購入しますか？\n<size=16>お手元のストアでは料金はかかりません</size>",
                               static_cast<int>(product.localizedPrice)));
}

void StorePayDialog::Answer(bool isPaid) {
    PlaySE(isPaid ? DefineSE::CONFIRM : DefineSE::CANCEL);
    // The member is emptied before the call, so the destruction that follows finds nothing left to
    // answer and cannot turn a payment into a cancel.
    if (const auto answer = std::exchange(_answer, nullptr)) answer(isPaid);
    Destroy(GetNode());
}

void StorePayDialog::OnDestroy() {
    // Without this, a store whose dialog vanished unanswered would never hear back.
    if (const auto answer = std::exchange(_answer, nullptr)) answer(false);
}

void AskAtTheStore(Platform::LocalStore& store) {
    store.SetConfirmation([](const Platform::StoreProduct& product, std::function<void(bool)> answer) {
        // The active root is looked up at each question, not on installation, so the dialog lands
        // on the screen of that moment.
        Scenes::ActiveRoot().Create<StorePayDialog>("StorePay")->Ask(product, std::move(answer));
    });
}

}  // namespace Orvane::View
