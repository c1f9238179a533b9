// The offers of the selected tab, in a grid that scrolls sideways and keeps each tab's place.
#pragma once

#include <map>

#include "ui/widgets/switch_buttons.h"

namespace Orvane::Domain {
class MasterExchange;
}

namespace Orvane::View {
class CommonObjectView;
class ScrollManager;
}  // namespace Orvane::View

namespace Orvane::View::Exchange {

class ExchangeItemDetailView;

// Carries the id of the tab it stands for, which is 0 until Initialize sets it.
class ExchangeTabButton : public SwitchButton {
public:
    void Initialize(int exchangeTabId, const std::string& tabName);
    int ExchangeTabId() const { return _exchangeTabId; }

private:
    int _exchangeTabId = 0;
};

// One cell of the grid. Initialize ties it to the detail view when the pool sets the cell up, and
// SetObject runs again whenever the cell takes on another offer.
class ExchangeItemView : public ViewComponent {
public:
    static constexpr Vec2 CellSize{312, 114};

    void Build(Node& root);
    void Initialize(Ref<ExchangeItemDetailView> detailView);
    void SetObject(const Shared<Domain::MasterExchange>& masterExchange);
    void UpdateImage(Shared<Sprite> sprite);
    void UpdateBackImage(Shared<Sprite> sprite);
    // The list compares this with the offer for which a sprite was requested, so a picture that
    // comes late for a reused cell is dropped.
    const Shared<Domain::MasterExchange>& Offer() const { return _masterExchange; }

private:
    void OnClick();

    Ref<ExchangeItemDetailView> _exchangeItemDetailView;
    Ref<Button> _button;
    Ref<CommonObjectView> _commonObjectView;
    Ref<Text> _itemNameText, _exchangeEndTimeText, _exchangePointText, _exchangeNumText, _resetTimeText;
    Ref<Node> _exchangePointShortageText;
    // Null until the first SetObject; a click does nothing while it is.
    Shared<Domain::MasterExchange> _masterExchange;
};

// Initialize has to come before the other calls, since it sets up the grid that SetExchangeTab
// empties and fills.
class ExchangeItemListView : public ViewComponent {
public:
    void Build(Node& root);
    void Initialize(const std::vector<int>& exchangeTabIdList, Ref<ExchangeItemDetailView> detailView);
    void CreateExchangeTabList(int tabId);
    // Fetches the offers of a tab again; the grid shows them after the next SetExchangeTab.
    void RecreateExchangeTabList(int tabId) { CreateExchangeTabList(tabId); }
    void SetExchangeTab(int exchangeTabId);
    // Appends to the end of the grid, so the index should be the grid's object count before the
    // call, as SetExchangeTab passes it.
    void AddObject(int index, const Shared<Domain::MasterExchange>& masterExchange);

    ScrollManager& Grid() const { return *_scrollManager; }
    int SelectExchangeTabId() const { return _selectExchangeTabId; }

private:
    void FillCell(ExchangeItemView& cell, const Shared<Domain::MasterExchange>& offer);

    Ref<ScrollManager> _scrollManager;
    Ref<Node> _noneObject;
    Ref<Text> _noneObjectText;
    Ref<ExchangeItemDetailView> _detailView;
    // Stays -1 until a tab is selected, and so also when Initialize gets no tabs.
    int _selectExchangeTabId = -1;
    // The offers by tab id. SetExchangeTab reads them from here without asking the global data
    // again, so they are as old as the last CreateExchangeTabList.
    std::map<int, std::vector<Shared<Domain::MasterExchange>>> _exchangeTabList;
    // The scroll rate by tab id, written when SetExchangeTab leaves a tab.
    std::map<int, float> _scrollPosition;
    std::map<int, Shared<Domain::MasterExchange>> _objectIndex;
};

}  // namespace Orvane::View::Exchange
