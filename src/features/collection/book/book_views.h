// The collection book's views: the grid of every object released to the book, its member filter, and the detail.
#pragma once

#include "config/object_type.h"
#include "domain/reward/reward_object.h"
#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"
#include "ui/lists/chara_filter_list.h"
#include "ui/lists/object_detail_view.h"
#include "ui/lists/object_list_view.h"
#include "ui/objects/chara_filter_view.h"

namespace Orvane::View::Book {

class BookDetailView;
class BookListView;

// One entry of the member filter: all members (-1), the general room items (0) or a member; also the filter button.
using BookCharaFilterView = CharaFilterView;

class BookCharaFilterListView : public CharaFilterList {
public:
    void Build(Node& root);

private:
    void AddCharaId(ObjectType objectType, int charaId);
    void ListMembers(const ObjectListView& parent) override;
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

class BookListView : public ObjectListView {
public:
    void Build(Node& root);
    void Initialize(ObjectType category, Ref<BookDetailView> detailView);
    void SetCategory(ObjectType category) override;
    void SetCountTexts(Ref<Text> now, Ref<Text> max) {
        _nowNumText = std::move(now);
        _maxNumText = std::move(max);
    }
    std::pair<int, int> Counts() const { return {_nowNum, _maxNum}; }

private:
    bool HasFilter(ObjectType category) const override;

    Ref<Text> _nowNumText, _maxNumText;
    int _nowNum = 0, _maxNum = 0;
};

class BookDetailView : public ObjectDetailView {
public:
    void Build(Node& root);
    void Initialize() { SetActive(false); }
    void Open(ObjectType objectType, int objectId);
};

}  // namespace Orvane::View::Book
