// The detail that the item screen and the collection book open over their lists: one of the panels of an item, a
// costume and a skill, the object it shows, and that object's picture, which is dropped if the detail has been opened
// on another by the time it comes. Each screen fills the panel and gives the buttons.
#pragma once

#include "config/object_type.h"
#include "foundation/view_component.h"
#include "ui/lists/detail_panel.h"

namespace Orvane::View {

class ObjectDetailView : public ViewComponent {
public:
    void Close() { SetActive(false); }
    void OnClickButtonClose();
    ObjectType ShownType() const { return _objectType; }
    int ShownId() const { return _objectId; }

protected:
    // Asks for the picture of the object shown, on its panel, and brings the detail up in front.
    void ShowPicture();

    DetailPanels _panels;
    ObjectType _objectType = ObjectType::None;
    int _objectId = -1;
};

}  // namespace Orvane::View
