/*
 * Keeps the story player's flags as bits of one integer in the runtime's state, so callers here
 * share a single set.
 */
#include "features/story/player/adv_script_state.h"

#include "engine/runtime/runtime.h"

namespace Orvane::View::Adv::AdvScriptState {
namespace {

struct Flags {
    int bits = 0;
};

int& Bits() { return Runtime::State<Flags>().bits; }

}  // namespace

void Init() { Bits() = 0; }
void AddStateFlg(StateFlg flags) { Bits() |= static_cast<int>(flags); }
void SubStateFlg(StateFlg flags) { Bits() &= ~static_cast<int>(flags); }
bool IsStateFlg(StateFlg flags) { return StateFlg{Bits() & static_cast<int>(flags)} == flags; }

SkipFlag Skip() {
    // A function is handed over instead of the flag's present value, which may change later.
    return SkipFlag([] { return IsStateFlg(StateFlg::ScriptSkip); });
}

}  // namespace Orvane::View::Adv::AdvScriptState
