// One offer in full, with the number of times to take it, bounded by the balance and by what remains of its count.
#pragma once

#include "config/object_type.h"
#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"
#include "ui/lists/detail_panel.h"

namespace Orvane::Domain {
class MasterExchange;
}
namespace Orvane::Scene {
class ExchangeScene;
}

namespace Orvane::View {
class PopUpWindow;
}  // namespace Orvane::View

namespace Orvane::View::Exchange {

// Initialize has to come first, since the exchange button needs the scene. Open can then be called
// for one offer after another and puts the count back to 1 each time.
class ExchangeItemDetailView : public ViewComponent {
public:
    void Build(Node& root);
    void Initialize(Ref<Scene::ExchangeScene> parent);
    void Open(Shared<Domain::MasterExchange> masterExchange);
    void Hide();
    bool IsShown() const { return GetNode().IsActiveSelf(); }

    void OnClickIncrementButton();
    void OnClickDecrementButton();
    void OnValueChanged();
    void OnClickButtonClose();
    void OnClickButtonExchange();
    // Inside the class this name means the method, so the type has to be written as
    // View::PopUpWindow.
    Ref<View::PopUpWindow> PopUpWindow();

    int ExchangeNum() const { return _exchangeNum; }
    // At least 1, even when the balance does not cover one exchange.
    int ExchangeNumMax() const { return _exchangeNumMax; }

private:
    void SetItem();
    void SetCostume();
    void SetSkill();
    void UpdateImage(ObjectType objectType, Shared<Sprite> sprite);
    void UpdateExchangePointDiff();
    void SetExchangeNum(int num);

    DetailPanels _panels;
    Ref<Text> _costumeOrvaneText, _costumeOrvaneValueText;
    Ref<Text> _exchangePointText, _exchangePointDiffText, _topText;
    Ref<Button> _exchangeButton;
    Ref<Slider> _valueSlider;
    Ref<Text> _exchangeNumText, _remainExchangeNumText, _resetTimeText;
    Ref<Node> _exchangeConditionObject;
    Ref<Text> _exchangeConditionText;
    // The type and id of the offer on show, against which a sprite that arrives late is checked.
    // Both are -1 until the first Open.
    ObjectType _objectType = ObjectType{-1};
    int _objectId = -1;
    Ref<Scene::ExchangeScene> _exchangeScene;
    // Null until the first Open, which has to come before the count and exchange handlers.
    Shared<Domain::MasterExchange> _masterExchange;
    // Open sets these anew for its offer, and the plus and minus buttons keep the count between
    // the other two.
    int _exchangeNum = 1, _exchangeNumMin = 1, _exchangeNumMax = 1;
    Ref<View::PopUpWindow> _popUpWindow;
};

}  // namespace Orvane::View::Exchange
