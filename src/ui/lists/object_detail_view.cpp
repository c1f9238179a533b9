/*
 * Closes the detail and loads its picture. A subclass sets _objectType and _objectId before it
 * calls ShowPicture, which compares them again when the sprite arrives.
 */
#include "ui/lists/object_detail_view.h"

#include "core/audio/sounds.h"
#include "core/objects/object_sprite.h"
#include "ui/objects/common_object_view.h"

namespace Orvane::View {

void ObjectDetailView::OnClickButtonClose() {
    PlaySE(DefineSE::CANCEL);
    Close();
}

void ObjectDetailView::ShowPicture() {
    // Copies for the callback: the fields may change while the request is under way, and the
    // comparison needs the values it was made with.
    const ObjectType objectType = _objectType;
    const int objectId = _objectId;
    const Ref<DetailImage> detail = _panels.Image(objectType);
    // Cleared before the request, so that a sprite delivered at once is not wiped again.
    detail->UpdateImage(nullptr);
    Core::ObjectSprite::Request(objectType, objectId, ImageSize::Format::Normal,
                                {this, [this, detail, objectType, objectId](Shared<Sprite> sprite) {
                                     // The detail may show another object by the time the picture comes.
                                     if (detail && _objectType == objectType && _objectId == objectId)
                                         detail->UpdateImage(std::move(sprite));
                                 }});
    GetNode().SetAsLastSibling();
    SetActive(true);
}

}  // namespace Orvane::View
