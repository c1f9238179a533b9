// The steps of the practice and gift lessons, as the screen's buttons and touches follow them.
#pragma once

namespace Orvane::View::Practice {

enum class TutorialPracticeState {
    None = 0,
    Block = 1,
    TipsShow = 2,
    OneInGroundArea = 3,
    TwoInGroundArea = 4,
    PracticeStartWait = 5,
    PracticeSelectShootWait = 6,
    PracticeSelectDefenseWait = 7,
    PracticeResult = 8,
    PracticeTop = 9,
    LittlePresentButton = 10,
    LittlePresentChara = 11,
    LittlePresentChara2 = 12,
    LittlePresentNum = 13,
    LittlePresentCharaList = 14,
    LittlePresentTwoPersonChara = 15,
    LittlePresentEnd = 16,
};

}  // namespace Orvane::View::Practice
