// A screen with nothing but the whole frame, and a button for each shared view that the frame does not open. Only the
// harness registers it.
#pragma once

#include "core/scene/scene_base.h"

namespace Orvane::View {
class ScreenFrame;
}

namespace Orvane::Testing {

class FrameDemoScene : public Core::SceneBase {
public:
    static constexpr const char* Name = "FrameDemo";

    void Build(Node& root);

private:
    Routine Start() override;

    Ref<View::ScreenFrame> _frame;
};

}  // namespace Orvane::Testing
