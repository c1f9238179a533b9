// Pages, waits, branches and skipping, with a host that only takes notes.
#include "features/story/player/adv_controller.h"
#include "features/story/player/adv_script_state.h"
#include "tools/harness/player/player.h"

namespace Orvane::View::Adv {
namespace {

using namespace AdvScriptState;
using enum StateFlg;

// Writes one mark for each command it is given, so that a test can read what ran, and in which
// order, from a single string. Texts add their own words; commands without a mark here pass
// unnoticed.
class NotingHost : public Component, public AdvScriptHost {
public:
    void Perform(const AdvScriptParseData& command) override {
        if (command.scriptCode == AdvCommand::AddText) notes += command.Text(2);
        if (command.scriptCode == AdvCommand::Select) notes += "?";
        if (command.scriptCode == AdvCommand::PlaySE) notes += "s";
        if (command.scriptCode == AdvCommand::PlayVoice) notes += "v";
    }
    int SelectNo() const override { return choice; }
    // This finds the controller because the fixture adds both components to the same node.
    bool EndAdvScript() override { return GetNode().Get<AdvController>().IsAdvScriptEnd(); }

    std::string notes;
    int choice = -1;
};

class AdvInterpreter : public testing::Test {
protected:
    // A capital letter stands for a text that says it.
    void Play(std::initializer_list<std::string> lines) {
        // "A" becomes "1 -1,,A,4,0,26,1", and a line that starts otherwise goes in as it stands.
        // The touch at the end runs the first page, so the notes are already filled when Play
        // returns.
        std::string script;
        for (const std::string& line : lines)
            script += (std::isupper(line[0]) ? "1 -1,," + line + ",4,0,26,1" : line) + "\n";
        controller.parseAdvScript(script);
        Touch();
    }
    void Touch() { host.StartRoutine(controller.ExeAdvScript()); }
    // The answer and the change from SelectMode to SelectBranchMode must be in place before the
    // touch that carries the script past the choice.
    void Choose(int choice) {
        host.choice = choice;
        SubStateFlg(SelectMode);
        AddStateFlg(SelectBranchMode);
        Touch();
    }

    // The sandbox has to be declared first, since the other two live on its screen, and the host
    // before the controller that is given it.
    Testing::Sandbox sandbox;
    NotingHost& host = sandbox.Screen().Add<NotingHost>();
    AdvController& controller = sandbox.Screen().Add<AdvController>(host);
};

TEST_F(AdvInterpreter, APageRunsUpToTheNextTextAndAWaitLastsOneFrameMore) {
    Play({"2 0", "23 1", "A", "2 30", "23 1", "B"});
    // The sound behind "2 30" is still missing after 30 frames and comes with the 31st.
    sandbox.RunFrames(30);
    EXPECT_EQ(host.notes, "sA");
    sandbox.RunFrames(1);
    EXPECT_EQ(host.notes, "sAs");
    sandbox.RunFrames(100);
    EXPECT_FALSE(controller.IsAdvScriptEnd());
    Touch();
    EXPECT_EQ(host.notes, "sAsB");
    EXPECT_TRUE(controller.IsAdvScriptEnd());
}

TEST_F(AdvInterpreter, ATouchCompletesTheTextOrElseHurriesThePage) {
    Play({"A", "2 300", "23 1", "B", "2 300", "23 1"});
    // This host does not type, so the test sets the flag for a text still being typed. The touch
    // then asks for the whole text and leaves the wait of 300 frames running.
    AddStateFlg(TextPut);
    Touch();
    sandbox.RunFrames(3);
    EXPECT_TRUE(IsStateFlg(TextPutSkip));
    EXPECT_EQ(host.notes, "A");

    // With no text being typed, the touch cuts the wait short and goes on to B. The second wait is
    // not hurried, so its sound stays out.
    SubStateFlg(TextPut);
    Touch();
    sandbox.RunFrames(10);
    EXPECT_EQ(host.notes, "AsB");
}

TEST_F(AdvInterpreter, OnlyTheChosenBranchRunsAndAnIfBeforeAnyChoiceAlwaysDoes) {
    Play({"31 3", "A", "32", "30 2,x,y", "23 1", "31 1", "B", "31 2", "C", "32", "31 2", "D", "32", "E"});
    Touch();
    Touch();
    EXPECT_EQ(host.notes, "A?");
    EXPECT_EQ(controller.SelectNum(), 2);
    // Choice 2 plays the sound and skips from "31 1" to the next "32", which takes the inner "31
    // 2" and C with it. D runs from its own block, and E needs a further touch because a text
    // starts a new page.
    Choose(2);
    EXPECT_EQ(host.notes, "A?sD");
    Touch();
    EXPECT_EQ(host.notes, "A?sDE");
}

TEST_F(AdvInterpreter, NeitherAnEarlyTouchNorTheEndOfTheScriptPassesAChoice) {
    Play({"2 300", "30 1,x", "A", "30 1,x"});
    Touch();
    sandbox.RunFrames(5);
    EXPECT_EQ(host.notes, "?");
    Choose(1);
    Touch();
    EXPECT_EQ(host.notes, "?A?");
    // The last command has run, but its choice is still open, so the script has not ended.
    EXPECT_FALSE(controller.IsAdvScriptEnd());
}

TEST_F(AdvInterpreter, SkipTurnsAPageAFrameWithoutVoicesUntilAChoice) {
    Play({"A", "21 1", "B", "2 300", "21 1", "23 1", "C", "30 1,x", "D", "21 1"});
    host.StartRoutine(controller.ExeAdvScriptSkipMode());
    // Play has already run A with its voice. Skipping then passes B's wait and drops its voice
    // within the same frame, but keeps the sound.
    EXPECT_EQ(host.notes, "AvBs");
    sandbox.RunFrames(10);
    EXPECT_EQ(host.notes, "AvBsC?");
    EXPECT_FALSE(IsStateFlg(SkipMode) || IsStateFlg(ScriptSkip) || IsStateFlg(TextPutSkip));
    // The choice has ended skipping, so D's voice is heard again.
    Choose(1);
    EXPECT_EQ(host.notes, "AvBsC?Dv");
}

}  // namespace
}  // namespace Orvane::View::Adv
