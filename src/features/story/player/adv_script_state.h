// The flags through which the interpreter, the scene and its views tell each other what is going on.
#pragma once

#include "ui/bust_up/skip_flag.h"

namespace Orvane::View::Adv {

enum class StateFlg {
    // The rest of the page runs without waiting.
    ScriptSkip = 1,
    // A text is being typed; the rest of it is wanted at once.
    TextPut = 2,
    TextPutSkip = 4,
    // A page has been started in this scene; the current one has stopped.
    ScriptLoadStart = 32,
    ScriptLoadStop = 64,
    // A choice waits; one has been taken in this scene.
    SelectMode = 128,
    SelectBranchMode = 256,
    // Within an If block that is for the choice taken, or for another.
    SelectBranchMatchMode = 512,
    SelectBranchNoMatchMode = 1024,
    WindowHide = 2048,
    AutoMode = 4096,
    // Auto mode asks for the next page.
    AutoNext = 8192,
    TouchInvalid = 16384,
    SkipMode = 32768,
};

constexpr StateFlg operator|(StateFlg a, StateFlg b) { return StateFlg{static_cast<int>(a) | static_cast<int>(b)}; }

namespace AdvScriptState {

void Init();
void AddStateFlg(StateFlg flags);
void SubStateFlg(StateFlg flags);
// Whether all of them are set.
bool IsStateFlg(StateFlg flags);
// ScriptSkip, for the views that wait.
SkipFlag Skip();

}  // namespace AdvScriptState
}  // namespace Orvane::View::Adv
