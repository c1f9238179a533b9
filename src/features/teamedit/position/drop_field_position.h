// One of a team's fourteen places while positions are edited: a source of drags and a target of drops.
#pragma once

#include "engine/widgets/pointer.h"
#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane::View::TeamEdit {

class PositionEditView;

class DropFieldPosition : public ViewComponent, public PointerHandler {
public:
    // Makes the component too.
    static Built<DropFieldPosition> Create(Node& parent, std::string name, int fieldId, Ref<PositionEditView> view);

    // 0 shows the place as empty.
    void SetIconData(int charaId);

    bool Takes(PointerAction action, const PointerEvent& event) const override;
    void Handle(PointerAction action, const PointerEvent& event) override;

private:
    void OnBeginDrag(const PointerEvent& event);
    void OnEndDrag(const PointerEvent& event);
    void OnPointerEnter();
    void OnDrop();
    bool IsDragFromElsewhere() const;
    void ShowIcon(int charaId, bool isSeeThrough);
    void ResetIcon() { ShowIcon(_charaId, _isDrag); }

    Ref<PositionEditView> _positionEditView;
    Ref<Image> _iconImage;
    Ref<Node> _putImage;
    int _fieldId = 0, _charaId = 0;
    // This place is the source of the drag.
    bool _isDrag = false;
};

}  // namespace Orvane::View::TeamEdit
