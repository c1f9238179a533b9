// Runs a story's script a page at a time. A page is one text or choice with the commands that follow it, up to the next
// text or choice; the first page also has those before it.
#pragma once

#include "engine/core/component.h"
#include "features/story/script/adv_script.h"

namespace Orvane::View::Adv {

// Whoever shows the story: a component on the interpreter's own node.
class AdvScriptHost {
public:
    // Gets every command but Wait, If, EndIf and TouchInvalid, after the flags that it changes have been changed.
    virtual void Perform(const AdvScriptParseData& command) = 0;
    // The choice taken last, from 1.
    virtual int SelectNo() const = 0;
    // Ends the story if the script is over, and says whether it has ended.
    virtual bool EndAdvScript() = 0;

protected:
    ~AdvScriptHost() = default;
};

class AdvController : public Component {
public:
    explicit AdvController(AdvScriptHost& host) : _host(host) {}

    // Also clears every flag of AdvScriptState.
    void parseAdvScript(std::string_view advScript);
    // How many choices the script's last Select has; 0 without one.
    int SelectNum() const;
    // Nothing is left to run, type or choose.
    bool IsAdvScriptEnd() const;

    // What a touch does: it completes the text, or else hurries the current page to its end and runs the next.
    Routine ExeAdvScript();
    // A page a frame, until a choice, the end, or SkipMode being cleared.
    Routine ExeAdvScriptSkipMode();
    // Runs a command without parameters at once, whatever the page is doing.
    void ForceExeAdvScript(AdvCommand command) { Execute({command, {}}); }

private:
    Routine RunPage();
    Routine WaitAdvScript(int frames);
    void Execute(const AdvScriptParseData& command);
    void ExeAdvScript_If(int choice);

    AdvScriptHost& _host;
    std::vector<AdvScriptParseData> _parseDataList;
    size_t _scriptIndex = 0;
};

}  // namespace Orvane::View::Adv
