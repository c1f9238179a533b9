// The collection book's views: the grid of every object released to the book, its member filter, and the detail.
#pragma once

#include "config/object_type.h"
#include "domain/reward/reward_object.h"
#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"
#include "ui/lists/chara_filter_list.h"
#include "ui/lists/detail_panel.h"
#include "ui/lists/object_grid.h"
#include "ui/objects/chara_filter_view.h"

namespace Orvane::View {
class CommonObjectView;
class CostumeDetailImage;
class DetailImage;
class ItemDetailImage;
class ScrollManager;
class SkillDetailImage;
}  // namespace Orvane::View

namespace Orvane::View::Book {

class BookDetailView;
class BookListView;

// One entry of the member filter: all members (-1), the general room items (0) or a member; also the filter button.
using BookCharaFilterView = CharaFilterView;

class BookCharaFilterListView : public CharaFilterList {
public:
    void Build(Node& root);
    void Initialize(Ref<BookListView> parent);
    int GetFilterNum(ObjectType objectType) const;

private:
    void AddCharaId(ObjectType objectType, int charaId);
    void Pick(ObjectType objectType, int charaId) override;

    Ref<BookListView> _parent;
};

// A cell: an owned object, a question mark for one not owned, a member's heading (negative id) or a filler (0).
class BookView : public ObjectCell {
public:
    void Build(Node& root);
    void Initialize(Ref<BookDetailView> itemDetailView) { _itemDetailView = std::move(itemDetailView); }
    void SetObject(ObjectType objectType, int objectId);
    int ObjectId() const { return _objectId; }
    bool IsOwnedLook() const;

private:
    void OnClick();

    Ref<Node> _hatenaObject;
    Ref<BookDetailView> _itemDetailView;
};

class BookListView : public ViewComponent {
public:
    static constexpr int FilledLines = 7, PoolLines = 11;

    void Build(Node& root);
    void Initialize(ObjectType category, Ref<BookDetailView> detailView);
    void SetCategory(ObjectType category);
    void SetFilter(ObjectType objectType, int filter);
    void OnClickCharaFilter();
    void SetFilterViews(Ref<BookCharaFilterView> button, Ref<BookCharaFilterListView> list) {
        _itemCharaFilter = std::move(button);
        _itemCharaFilterListView = std::move(list);
    }
    void SetCountTexts(Ref<Text> now, Ref<Text> max) {
        _nowNumText = std::move(now);
        _maxNumText = std::move(max);
    }
    // Null for a category without one.
    const std::vector<int>* GetCategoryList(ObjectType category) const;

    ObjectType SelectCategory() const { return _selectCategory; }
    int Filter(ObjectType category) const { return _selectFilter.at(category); }
    // The grid's entries in order: ids, negative for a member's heading and 0 for a filler.
    std::vector<int> Entries() const;
    ScrollManager& Grid() const { return *_scrollManager; }
    std::pair<int, int> Counts() const { return {_nowNum, _maxNum}; }

private:
    void AddObject(ObjectType objectType, int objectId);
    bool HasFilter(ObjectType category) const;

    Ref<ScrollManager> _scrollManager;
    Ref<Node> _noneObject;
    Ref<Text> _noneObjectText, _nowNumText, _maxNumText;
    Ref<BookCharaFilterView> _itemCharaFilter;
    Ref<BookCharaFilterListView> _itemCharaFilterListView;
    ObjectType _selectCategory = ObjectType::None;
    std::map<ObjectType, int> _selectFilter;
    std::map<ObjectType, std::vector<int>> _categoryList;
    std::map<ObjectType, float> _scrollPosition;
    std::map<int, Domain::RewardObject> _objectIndex;
    int _nowNum = 0, _maxNum = 0;
};

class BookDetailView : public ViewComponent {
public:
    void Build(Node& root);
    void Initialize() { SetActive(false); }
    void Open(ObjectType objectType, int objectId);
    void Close() { SetActive(false); }
    void OnClickButtonClose();
    ObjectType ShownType() const { return _objectType; }
    int ShownId() const { return _objectId; }

private:
    using Window = DetailPanel;

    Window _itemWindow, _costumeWindow, _skillWindow;
    Ref<ItemDetailImage> _itemDetailImage;
    Ref<CostumeDetailImage> _costumeDetailImage;
    Ref<SkillDetailImage> _skillDetailImage;
    ObjectType _objectType = ObjectType::None;
    int _objectId = -1;
};

}  // namespace Orvane::View::Book
