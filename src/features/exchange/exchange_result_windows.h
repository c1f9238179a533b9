// The small windows that tell what a conversion or an exchange has brought.
#pragma once

#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane::Domain {
class MasterExchange;
}

namespace Orvane::View::Exchange {

// The server's conversion of an ended event's points, found at loading.
class ExchangeAutoConvertWindow : public ViewComponent {
public:
    void Build(Node& root);
    void Show(int beforeEMP, int afterEMP, int beforeExchangePoint, int afterExchangePoint);
    void OnClickCloseButton();

private:
    Ref<Text> _empText, _empDiffText, _exchangePointText, _exchangePointDiffText, _convertPointText;
};

class ExchangeExecuteResultWindow : public ViewComponent {
public:
    void Build(Node& root);
    void Show(const Domain::MasterExchange& masterExchange, int exchangeNum);
    void Hide();
    void OnClickCloseButton();

private:
    Ref<Text> _convertPointText;
};

class ExchangeManualConvertResultWindow : public ViewComponent {
public:
    void Build(Node& root);
    void Show(int convertPoint);
    void Hide();
    void OnClickCloseButton();

private:
    Ref<Text> _convertPointText;
};

}  // namespace Orvane::View::Exchange
