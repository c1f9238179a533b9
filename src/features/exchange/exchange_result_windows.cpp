/*
 * Fills and opens the windows that report a finished conversion or exchange. Each Show activates
 * its window, moves it in front of its siblings and writes the texts from its arguments alone;
 * nothing is requested or stored. Closing only deactivates the window, so it can be shown again.
 */
#include "features/exchange/exchange_result_windows.h"

#include "config/define_audio.h"
#include "core/audio/sounds.h"
#include "domain/reward/reward_object.h"
#include "domain/shop/exchange.h"
#include "engine/widgets/text.h"

namespace Orvane::View::Exchange {
namespace {

// A sign before a change, and nothing for none.
std::string Signed(int difference) {
    if (difference == 0) return "";
    // The sign is written by hand in both cases: 30 gives "+30" and -30 gives "-30".
    return difference > 0 ? fmt::format("+{0}", difference) : fmt::format("-{0}", -difference);
}

}  // namespace

void ExchangeAutoConvertWindow::Show(int beforeEMP, int afterEMP, int beforeExchangePoint, int afterExchangePoint) {
    SetActive(true);
    GetNode().SetAsLastSibling();
    _empText->SetText(fmt::format("{0}", afterEMP));
    // The changes are worked out from the balances. EMP from 120 to 0 and exchange points from 50
    // to 170 give "-120", "+120" and a converted amount of 120.
    _empDiffText->SetText(Signed(afterEMP - beforeEMP));
    _exchangePointText->SetText(fmt::format("{0}", afterExchangePoint));
    _exchangePointDiffText->SetText(Signed(afterExchangePoint - beforeExchangePoint));
    _convertPointText->SetText(fmt::format("{0}", afterExchangePoint - beforeExchangePoint));
}

void ExchangeAutoConvertWindow::OnClickCloseButton() {
    PlaySE(DefineSE::CANCEL);
    SetActive(false);
}

void ExchangeExecuteResultWindow::Show(const Domain::MasterExchange& masterExchange, int exchangeNum) {
    SetActive(true);
    GetNode().SetAsLastSibling();
    const std::string object = Domain::RewardObject::getObjectNameText(
        masterExchange.ObjectType(), masterExchange.ObjectId(), masterExchange.ObjectNum(), -1);
    // The count is the number of exchanges, and is left out for a single one; three add "×3" after
    // the name.
    _convertPointText->SetText(exchangeNum == 1 ? fmt::format("「{0}」を交換しました！", object)
                                                : fmt::format("「{0}」×{1}を交換しました！", object, exchangeNum));
}

void ExchangeExecuteResultWindow::Hide() { SetActive(false); }

void ExchangeExecuteResultWindow::OnClickCloseButton() {
    PlaySE(DefineSE::CANCEL);
    Hide();
}

void ExchangeManualConvertResultWindow::Show(int convertPoint) {
    SetActive(true);
    GetNode().SetAsLastSibling();
    _convertPointText->SetText(fmt::format("「{0}交換P」を獲得しました！", convertPoint));
}

void ExchangeManualConvertResultWindow::Hide() { SetActive(false); }

void ExchangeManualConvertResultWindow::OnClickCloseButton() {
    PlaySE(DefineSE::CANCEL);
    Hide();
}

}  // namespace Orvane::View::Exchange
