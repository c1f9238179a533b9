// What the practice screen's lists and dialogs may ask of the screen, so that they need not know the scene class:
// the ground's figures, the member change, and whether the tutorial limits the choice.
#pragma once

namespace Orvane::View::SdChara {
class SdCharaController;
}

namespace Orvane::View::Practice {

class PracticeScreen {
public:
    static constexpr int SD_MIN_DISPLAY_NUM = 1, SD_MAX_DISPLAY_NUM = 14;

    virtual ~PracticeScreen() = default;

    // Null until the figures' rig has arrived.
    virtual SdChara::SdCharaController* SdController() const = 0;
    virtual int SdMaxDisplayNum() const { return SD_MAX_DISPLAY_NUM; }
    // Adds a member to the ground (`isActive`) or takes the figure at `index` off it.
    virtual void ChangeMember(int charaId, int index, bool isActive) = 0;
    virtual bool IsTutorial() const = 0;
};

}  // namespace Orvane::View::Practice
