// What the screens that open from the menu and show no place of their own share: the screen frame, and the way they
// open behind the loading overlay, with the main music.
#pragma once

#include "core/scene/scene_base.h"

namespace Orvane::View {

class ScreenFrame;

class FramedScene : public Core::SceneBase {
protected:
    // A Start runs from the first of these to the second.
    Routine Open();
    Routine Reveal();

    Ref<ScreenFrame> _frame;

private:
    bool _changesMusic = false;
};

}  // namespace Orvane::View
