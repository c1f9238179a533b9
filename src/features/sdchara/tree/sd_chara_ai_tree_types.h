// What one tick of an activity asks for, the two facings, and the others around a figure as the pairing broker sees
// them: the words that the brains of the practice ground and of the rooms share.
#pragma once

namespace Orvane::View::SdChara::Ai {

enum class UpdateResultMode { None = 0, ChangeState = 1, ReturnEnd = 2, AnimationChangeRun = 3 };

enum class SdCharaDirection { Left = 0, Right = 1 };

// The others on the same ground, as the pairing broker sees them. Called from a figure's decision tick, while the
// ground's lock is held.
class SdCharaAISituation {
public:
    virtual ~SdCharaAISituation() = default;

    // The figures that can be picked; 0 until every figure has entered.
    virtual int GetCharaNum() const = 0;
    virtual int GetRandomCharaIndex(int omitCharaId, int targetIndex) const = 0;
    virtual bool IsCharaNeard(int charaId) const = 0;
    virtual bool CallChara(int charaId, int targetIndex) = 0;
    virtual bool GoChara(int charaId, int targetIndex, bool isCallGo) = 0;
};

}  // namespace Orvane::View::SdChara::Ai
