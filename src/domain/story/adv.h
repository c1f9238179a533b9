// The story player's arguments. To start a story: Reset, SetAdvId, SetNextSceneName, then switch to the "Adv" scene.
#pragma once

#include <string>

#include "config/scene_name.h"

namespace Orvane::Domain {

class Adv {
public:
    // The scenario to play; -1 for none.
    int AdvId() const { return _advId; }
    void SetAdvId(int advId) { _advId = advId; }
    std::string NextSceneName() const { return _nextSceneName; }
    void SetNextSceneName(std::string sceneName) { _nextSceneName = std::move(sceneName); }
    bool IsDebugPlay() const { return _isDebugPlay; }
    void SetDebugPlay(bool isDebugPlay) { _isDebugPlay = isDebugPlay; }
    bool IsFinished() const { return _isFinished; }
    void SetIsFinished(bool isFinished) { _isFinished = isFinished; }
    void FinishAdv() { _isFinished = true; }

    // Keeps the next scene.
    void Reset() {
        _advId = NullAdvId;
        _isFinished = _isDebugPlay = false;
    }

    bool IsNotRead() const { return _advId == NullAdvId; }
    bool IsReading() const { return !IsNotRead() && !_isFinished; }
    bool IsReadFinish() const { return !IsNotRead() && _isFinished; }

private:
    static constexpr int NullAdvId = -1;

    int _advId = NullAdvId;
    bool _isFinished = false, _isDebugPlay = false;
    std::string _nextSceneName = SceneName::Clubroom;
};

}  // namespace Orvane::Domain
