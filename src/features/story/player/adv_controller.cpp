/*
 * Steps through a parsed script and decides from the shared AdvScriptState flags what runs and
 * when. A touch and the skip loop both go through ExeAdvScript to RunPage, which handles waits
 * itself and gives other commands to Execute; that changes the flags and passes most commands on
 * to the host. ScriptLoadStop marks a page as done, and whoever wants the next page waits for it.
 * parseAdvScript comes first, as it resets both position and flags.
 */
#include "features/story/player/adv_controller.h"

#include "features/story/player/adv_script_state.h"

namespace Orvane::View::Adv {
namespace {

using namespace AdvScriptState;
using enum StateFlg;

Wait WaitScriptLoadStop() {
    return Until([] { return IsStateFlg(ScriptLoadStop); });
}

// In a branch that was not chosen, everything up to EndIf is passed over. While skipping, only the
// voice commands are.
bool IsPassedOver(AdvCommand code) {
    if (IsStateFlg(SelectBranchNoMatchMode)) return code != AdvCommand::EndIf;
    return IsStateFlg(SkipMode) && (code == AdvCommand::PlayVoice || code == AdvCommand::StopVoice);
}

}  // namespace

void AdvController::parseAdvScript(std::string_view advScript) {
    _parseDataList = ParseAdvScript(advScript);
    _scriptIndex = 0;
    Init();
}

int AdvController::SelectNum() const {
    int selectNum = 0;
    for (const AdvScriptParseData& command : _parseDataList)
        if (command.scriptCode == AdvCommand::Select) selectNum = command.Int(0);
    return selectNum;
}

bool AdvController::IsAdvScriptEnd() const {
    return _scriptIndex >= _parseDataList.size() && !IsStateFlg(TextPut) && !IsStateFlg(SelectMode);
}

Routine AdvController::ExeAdvScript() {
    if (IsStateFlg(SelectMode)) co_return;
    if (IsStateFlg(TextPut)) co_return AddStateFlg(TextPutSkip);
    if (IsStateFlg(ScriptLoadStart)) {
        // ScriptSkip cuts short the waits of a page still running. The next page starts only after
        // ScriptLoadStop, since both would move the same _scriptIndex.
        AddStateFlg(ScriptSkip);
        co_await WaitScriptLoadStop();
        // In skip mode the flag stays, so that the next page does not wait either.
        if (!IsStateFlg(SkipMode)) SubStateFlg(ScriptSkip);
        // The page that was hurried may have ended in a choice, which is not this touch's to pass.
        if (IsStateFlg(SelectMode)) co_return;
    }
    AddStateFlg(ScriptLoadStart);
    co_await RunPage();
}

Routine AdvController::ExeAdvScriptSkipMode() {
    if (IsStateFlg(SelectMode)) co_return;
    AddStateFlg(SkipMode);
    while (IsStateFlg(SkipMode)) {
        // With TextPut still set, ExeAdvScript would only complete the text and never reach the
        // next page.
        SubStateFlg(TextPut);
        AddStateFlg(TextPutSkip | ScriptSkip);
        co_await WaitScriptLoadStop();
        co_await ExeAdvScript();
        co_await NextFrame();
        if (_host.EndAdvScript()) break;
    }
    SubStateFlg(TextPut | TextPutSkip | ScriptSkip);
}

Routine AdvController::RunPage() {
    SubStateFlg(ScriptLoadStop);
    bool hasText = false;
    while (_scriptIndex < _parseDataList.size() && !IsStateFlg(SelectMode)) {
        const AdvScriptParseData command = _parseDataList.at(_scriptIndex);
        const AdvCommand code = command.scriptCode;
        const bool isRun = !IsPassedOver(code);
        // The second text or choice breaks off before the index moves, so it opens the next page.
        // With AddText, Wait, AddText, the first page runs entries 0 and 1 and leaves the index at
        // 2. Texts passed over do not count.
        if (isRun && (code == AdvCommand::AddText || code == AdvCommand::Select) && std::exchange(hasText, true)) break;
        ++_scriptIndex;
        if (!isRun) continue;
        if (code == AdvCommand::Wait) {
            co_await WaitAdvScript(command.Int(0));
        } else {
            // One command's failure must not leave the page running for ever.
            Faults::Guard("a story's command", [&] { Execute(command); });
        }
    }
    AddStateFlg(ScriptLoadStop);
}

// Scripts are timed to a wait that lasts one frame more than it says.
Routine AdvController::WaitAdvScript(int frames) {
    if (frames < 1) co_return;
    // A wait of 3 counts 3, 2, 1, 0 and so lasts four frames, unless ScriptSkip ends it sooner.
    for (int left = frames; left >= 0 && !IsStateFlg(ScriptSkip); --left) co_await NextFrame();
}

void AdvController::Execute(const AdvScriptParseData& command) {
    switch (command.scriptCode) {
        case AdvCommand::If: return ExeAdvScript_If(command.Int(0));
        case AdvCommand::EndIf: return SubStateFlg(SelectBranchMatchMode | SelectBranchNoMatchMode);
        case AdvCommand::TouchInvalid:
            // The same command switches the flag on and off.
            return IsStateFlg(TouchInvalid) ? SubStateFlg(TouchInvalid) : AddStateFlg(TouchInvalid);
        case AdvCommand::Select:
            AddStateFlg(SelectMode);
            // Ends the loop in ExeAdvScriptSkipMode, so that skipping halts at the choice.
            SubStateFlg(SkipMode);
            break;
        case AdvCommand::WindowOn: SubStateFlg(WindowHide); break;
        case AdvCommand::WindowOff: AddStateFlg(WindowHide); break;
        case AdvCommand::Auto: AddStateFlg(AutoMode); break;
        case AdvCommand::AutoEnd: SubStateFlg(AutoMode | AutoNext); break;
        default: break;
    }
    _host.Perform(command);
}

// Does nothing until a choice has been taken. After choice 2, If 1 sets the no-match mode and its
// block is passed over, while If 2 lets its block run. EndIf leaves SelectBranchMode set, so later
// blocks are compared with the same choice.
void AdvController::ExeAdvScript_If(int choice) {
    if (!IsStateFlg(SelectBranchMode)) return;
    AddStateFlg(choice == _host.SelectNo() ? SelectBranchMatchMode : SelectBranchNoMatchMode);
}

}  // namespace Orvane::View::Adv
