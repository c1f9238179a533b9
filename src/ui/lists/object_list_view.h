// The list of the item screen and of the collection book: a grid of objects for each category, a member filter for
// the categories that have one, whose choice and scrolled place each category keeps, and the grid's entries in order.
// Each screen says what it lists in a category, which categories it filters and how it heads the members' objects.
#pragma once

#include <map>
#include <vector>

#include "domain/reward/reward_object.h"
#include "ui/lists/object_grid.h"
#include "ui/widgets/scroll_manager.h"

namespace Orvane::View {

class CharaFilterList;
class CharaFilterView;

class ObjectListView : public ViewComponent {
public:
    // Lines of cells that a category fills with fillers, and lines of cells in the pool.
    static constexpr int FilledLines = 7, PoolLines = 11;

    // The layout puts them beside the grid.
    void SetFilterViews(Ref<CharaFilterView> button, Ref<CharaFilterList> list) {
        _itemCharaFilter = std::move(button);
        _itemCharaFilterListView = std::move(list);
    }
    virtual void SetCategory(ObjectType category) = 0;
    void SetFilter(ObjectType objectType, int filter);
    void OnClickCharaFilter();

    ObjectType SelectCategory() const { return _selectCategory; }
    int Filter(ObjectType category) const { return _selectFilter.at(category); }
    const std::vector<int>& CategoryList(ObjectType category) const { return _categoryList.at(category); }
    // The grid's entries in order: ids, negative for a member's heading and 0 for a filler.
    std::vector<int> Entries() const;
    ScrollManager& Grid() const { return *_scrollManager; }

protected:
    // Fills `root` with the grid of `cell`s and its well, with `noneIcon` over the well's text.
    void BuildGrid(Node& root, Template cell, std::string noneIcon);
    // Fits the grid's lines to the view and starts it; each cell is given `detail`, and shows its entry.
    template <class Cell, class Detail>
    void StartGrid(Ref<Detail> detail) {
        const int perLine = ObjectGrid::FitRows(*_scrollManager, GetNode().Size().y);
        _scrollManager->Initialize(perLine * PoolLines, AllowanceLines,
                                   {this, [detail](Node& cell) { cell.Get<Cell>().Initialize(detail); }});
        _scrollManager->SetUpdateCallback<Cell, Domain::RewardObject>(
            {this,
             [](Cell& cell, const Domain::RewardObject& entry) { cell.SetObject(entry.objectType, entry.objectId); }});
        _scrollManager->StartScroll();
    }
    // The filter button and the filter's dialog, once the categories are listed.
    void StartFilter();
    // Keeps the place of the category shown and empties the grid for `category`; shows its filter button if it has
    // one. Whether it has.
    bool ClearGrid(ObjectType category);
    void AddObject(ObjectType objectType, int objectId);
    // Fills up the lines that a category fills, goes back to the category's place, and shows the well if `ids` is
    // empty.
    void EndGrid(ObjectType category, const std::vector<int>& ids);
    virtual bool HasFilter(ObjectType category) const = 0;

    Ref<ScrollManager> _scrollManager;
    Ref<Node> _noneObject;
    Ref<Text> _noneObjectText;
    Ref<CharaFilterView> _itemCharaFilter;
    Ref<CharaFilterList> _itemCharaFilterListView;
    ObjectType _selectCategory = ObjectType::None;
    std::map<ObjectType, int> _selectFilter;
    std::map<ObjectType, std::vector<int>> _categoryList;
    std::map<ObjectType, float> _scrollPosition;
    std::map<int, Domain::RewardObject> _objectIndex;

private:
    static constexpr int AllowanceLines = 2;
};

}  // namespace Orvane::View
