// A member's icon that opens the member's details when it is held.
#pragma once

#include "engine/widgets/pointer.h"
#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane::View {

class CharaDetailPopUpView;

class CharaDetailLongPress : public ViewComponent, public PointerHandler {
public:
    // An icon of 72 by 72 that may be given any size. To use one of your own, add this component to a node that can be
    // hit and call SetIcon.
    void Build(Node& root);
    void SetIcon(Ref<Image> icon) { _iconImage = std::move(icon); }
    // For a loader to fill.
    Ref<Image> Icon() const { return _iconImage; }

    // Mobs and empty places do not react.
    void Initialize(int charaId);
    void SetPopUp(Ref<CharaDetailPopUpView> popUp);
    void SetImageSprite(Shared<Sprite> image);
    void SetImageNull();
    void SetIconLocalPosition(Vec3 position);

    void OnPointerDown();
    void OnPointerUp() { _press.Stop(); }
    bool Takes(PointerAction action, const PointerEvent& event) const override;
    void Handle(PointerAction action, const PointerEvent& event) override;

private:
    Routine CountPress();
    void Close();
    void GoToSkills();

    Ref<Image> _iconImage;
    Ref<CharaDetailPopUpView> _popUp;
    RoutineHandle _press;
    int _charaId = 0;
};

}  // namespace Orvane::View
