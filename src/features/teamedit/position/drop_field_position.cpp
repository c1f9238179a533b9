/*
 * Handles dragging a member out of a place and dropping one on it. _charaId is the member the
 * place holds, and ShowIcon can draw another without changing it, so ResetIcon brings the place's
 * own picture back. Changes to the team go through PositionEditView, which also knows the dragged
 * member.
 */
#include "features/teamedit/position/drop_field_position.h"

#include "core/audio/sounds.h"
#include "engine/widgets/image.h"
#include "features/teamedit/position/position_edit_view.h"

namespace Orvane::View::TeamEdit {

void DropFieldPosition::SetIconData(int charaId) {
    _charaId = charaId;
    ResetIcon();
}

void DropFieldPosition::ShowIcon(int charaId, bool isSeeThrough) {
    _iconImage->SetSprite(_positionEditView->GetCharaIconSprite(charaId));
    _iconImage->SetColor(isSeeThrough ? SeeThrough : Colors::White);
    _putImage->SetActive(charaId < 1);
}

bool DropFieldPosition::Takes(PointerAction action, const PointerEvent&) const {
    switch (action) {
        using enum PointerAction;
        case BeginDrag:
        case Drag:
        // An empty place starts no drag. _isDrag lets a running one end here even if _charaId has
        // become 0 in the meantime.
        case EndDrag: return _charaId >= 1 || _isDrag;
        case Drop:
        case Enter:
        case Exit: return true;
        default: return false;
    }
}

void DropFieldPosition::Handle(PointerAction action, const PointerEvent& event) {
    switch (action) {
        using enum PointerAction;
        case BeginDrag: return OnBeginDrag(event);
        case Drag: return _positionEditView->UpdateDraggingObject(event.position);
        case EndDrag: return OnEndDrag(event);
        case Drop: return OnDrop();
        case Enter: return OnPointerEnter();
        case Exit: return ResetIcon();
        default: return;
    }
}

void DropFieldPosition::OnBeginDrag(const PointerEvent& event) {
    // Set before ResetIcon, which draws the icon see-through while _isDrag is true.
    _isDrag = true;
    ResetIcon();
    _positionEditView->InitDraggingObject(_charaId, _fieldId, GetNode(), event.position);
}

void DropFieldPosition::OnEndDrag(const PointerEvent& event) {
    _isDrag = false;
    ResetIcon();
    _positionEditView->EndDraggingObject();
    // A release on a place is left to that place's OnDrop. Back on the source itself nothing
    // changes, as hovered is a place and OnDrop ignores its own drag.
    if (!event.hovered || !event.hovered->FindInParents<DropFieldPosition>())
        _positionEditView->ResetFieldChara(_fieldId);
}

// A dragged id of 0 means that nothing is dragged. Drags from the list count as well, since they
// set no place's _isDrag.
bool DropFieldPosition::IsDragFromElsewhere() const { return !_isDrag && _positionEditView->GetDraggingCharaId() != 0; }

void DropFieldPosition::OnPointerEnter() {
    if (IsDragFromElsewhere()) ShowIcon(_positionEditView->GetDraggingCharaId(), true);
}

void DropFieldPosition::OnDrop() {
    if (!IsDragFromElsewhere()) return;
    ResetIcon();
    if (_positionEditView->IsFieldMember(_positionEditView->GetDraggingCharaId())) {
        _positionEditView->OnCharaFieldChange(_charaId, _fieldId);
    } else {
        _positionEditView->OnCharaDrop(_charaId, _fieldId);
    }
    PlaySE(DefineSE::ICON_SET);
}

}  // namespace Orvane::View::TeamEdit
