// The exchange: event points (EMP) turned into exchange points, and exchange points spent on offers, tab by tab. The
// server may already have turned an ended event's points into exchange points; the screen then says so.
#pragma once

#include "core/scene/scene_base.h"

namespace Orvane::Domain {
// Declarations are enough here, as these types are only held or passed through Ref and Shared.
// Code that uses their members includes their own headers.
class MasterExchange;
}

namespace Orvane::View {
class EventMapPointView;
class ExchangePointView;
class ScreenFrame;
class SwitchButton;
namespace Exchange {
class ExchangeAutoConvertWindow;
class ExchangeExecuteResultWindow;
class ExchangeItemDetailView;
class ExchangeItemListView;
class ExchangeManualConvertResultWindow;
class ExchangeManualConvertWindow;
class ExchangeTabButton;
}  // namespace Exchange
}  // namespace Orvane::View

namespace Orvane::Scene {

// Owns the flow of the screen, while the views and windows it refers to do the displaying. Build
// has to run before Start, which uses the references that Build sets.
class ExchangeScene : public Core::SceneBase {
public:
    void Build(Node& root);
    void OnSceneEnd() override;

    void OnClickBackButton();
    void OnClickManualConvertButton();
    void CreateTab();
    void CreateTabOne(int exchangeTabId);
    // Pass false for updateList to mark the tab and change the footer without touching the list.
    void SetCategorySort(int exchangeTabId, bool updateList);
    void SetFooterText(std::string text);

    Routine RequestExchangeLoadAPI();
    // Started by the manual window with an event and an amount that are both non-zero. Hides that
    // window once the reply is stored.
    Routine RequestExchangeConvertAPI(int eventId, int convertEMP);
    // exchangeNum counts how often the offer is taken, not how many objects it holds.
    Routine RequestExchangeExecuteAPI(Shared<Domain::MasterExchange> masterExchange, int exchangeNum);

    int SelectExchangeTabId() const { return _selectExchangeTabId; }
    Ref<View::Exchange::ExchangeItemListView> ItemListView() const { return _itemListView; }

private:
    Routine Start() override;
    void UpdatePointLabels();

    Ref<Image> _bgImage;
    Ref<View::ScreenFrame> _frame;
    Ref<View::Exchange::ExchangeItemListView> _itemListView;
    Ref<View::Exchange::ExchangeItemDetailView> _exchangeItemDetailView;
    Ref<View::Exchange::ExchangeAutoConvertWindow> _exchangeAutoConvertWindow;
    Ref<View::Exchange::ExchangeManualConvertWindow> _exchangeManualConvertWindow;
    Ref<View::Exchange::ExchangeManualConvertResultWindow> _exchangeManualConvertResultWindow;
    Ref<View::Exchange::ExchangeExecuteResultWindow> _exchangeExecuteResultWindow;
    Ref<View::EventMapPointView> _eventMapPointView;
    Ref<View::ExchangePointView> _exchangePointView;
    // The row that holds the tabs, and the hidden button they are cloned from.
    Ref<Node> _tabGroup, _exchangeTabButtonTemplate;
    Ref<Button> _manualConvertButton;
    // In the order of the tab ids that the offer list yields.
    std::vector<Ref<View::Exchange::ExchangeTabButton>> _exchangeTabButtons;
    // Stays 0 until a first tab is chosen; a conversion uses it to restore the list.
    int _selectExchangeTabId = 0;
};

}  // namespace Orvane::Scene
