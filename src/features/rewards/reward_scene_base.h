// What the present box, the challenge and the item screens share: the screen frame, and the way they open behind the
// loading overlay, with the main music.
#pragma once

#include "core/scene/scene_base.h"

namespace Orvane::View {
class ScreenFrame;
}

namespace Orvane::Scene {

class RewardSceneBase : public Core::SceneBase {
protected:
    // A Start runs from the first of these to the second.
    Routine Open();
    Routine Reveal();

    Ref<View::ScreenFrame> _frame;

private:
    bool _changesMusic = false;
};

}  // namespace Orvane::Scene
