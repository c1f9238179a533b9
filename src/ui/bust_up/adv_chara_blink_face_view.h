// Makes a bust-up blink, by showing closing eyes in place of its face every few seconds.
#pragma once

#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane::View::Adv {

class AdvCharaBlinkFaceView : public ViewComponent {
public:
    static constexpr int BLINK_CHANGE_WAIT = 4, BLINK_WAIT = 13;

    // `face` is the picture that it stands in for.
    void Build(Node& root, Ref<Image> face);

    // The eyes stay open for about `interval` frames at a time.
    void ScriptBlink(Shared<Sprite> closed, Shared<Sprite> halfClosed, int interval, Vec2 facePos);
    void CancelBlink();

private:
    Routine Blink(Shared<Sprite> closed, Shared<Sprite> halfClosed, int interval);
    void ShowOverlay(bool isShown);

    Ref<Image> _overlay, _face;
    RoutineHandle _blink;
};

}  // namespace Orvane::View::Adv
