// The member filter of the item screen and the collection book: a dialog that lists, for each category that can be
// filtered, "all" and the members whose objects the screen holds. Each category keeps its place in the dialog. A screen
// gives the members and hears of the one picked.
#pragma once

#include <map>

#include "config/object_type.h"
#include "foundation/view_component.h"

namespace Orvane::View {

class CharaFilterView;
class ScrollManager;

class CharaFilterList : public ViewComponent {
public:
    void Open(ObjectType type);
    void Close() { SetActive(false); }
    void OnClickButtonClose();
    // Fills a view with one member of the filter.
    void UpdateCharaFilter(ObjectType objectType, int charaId, CharaFilterView& view, bool loadStart);
    const std::vector<int>& CharaList(ObjectType type) const { return _charaList.at(type); }

protected:
    void BuildDialog(Node& root, bool isFullName);
    // Once the members are listed; it ends closed.
    void StartList();
    virtual void Pick(ObjectType objectType, int charaId) = 0;

    Ref<ScrollManager> _scrollManager;
    ObjectType _type = ObjectType::None;
    std::map<ObjectType, std::vector<int>> _charaList;
    std::map<ObjectType, float> _scrollPosition;
};

}  // namespace Orvane::View
