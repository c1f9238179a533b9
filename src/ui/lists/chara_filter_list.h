// The member filter of the item screen and the collection book: a dialog that lists, for each category that can be
// filtered, "all" and the members whose objects the screen holds. Each category keeps its place in the dialog. A screen
// gives the members; the list it serves hears of the one picked.
#pragma once

#include <map>

#include "config/object_type.h"
#include "foundation/view_component.h"

namespace Orvane::View {

class CharaFilterView;
class ObjectListView;
class ScrollManager;

class CharaFilterList : public ViewComponent {
public:
    // Lists the members of `parent`'s categories; it ends closed.
    void Initialize(Ref<ObjectListView> parent);
    void Open(ObjectType type);
    void Close() { SetActive(false); }
    void OnClickButtonClose();
    // Fills a view with one member of the filter.
    void UpdateCharaFilter(ObjectType objectType, int charaId, CharaFilterView& view, bool loadStart);
    const std::vector<int>& CharaList(ObjectType type) const { return _charaList.at(type); }
    // How many entries a category's filter has, "all" included; 0 for a category without one.
    int GetFilterNum(ObjectType objectType) const;

protected:
    void BuildDialog(Node& root, bool isFullName);
    virtual void ListMembers(const ObjectListView& parent) = 0;

    Ref<ScrollManager> _scrollManager;
    ObjectType _type = ObjectType::None;
    std::map<ObjectType, std::vector<int>> _charaList;
    std::map<ObjectType, float> _scrollPosition;

private:
    void Pick(ObjectType objectType, int charaId);

    Ref<ObjectListView> _parent;
};

}  // namespace Orvane::View
