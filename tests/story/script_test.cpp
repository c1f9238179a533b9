// The formats of a scenario: script, manifest and the typing of texts.
#include "features/story/script/adv_manifest.h"
#include "features/story/script/adv_script.h"
#include "features/story/script/typewriter.h"

namespace Orvane::View::Adv {
namespace {

using testing::ElementsAre;
using Command = AdvScriptParseData;
using enum AdvCommand;

TEST(AdvScript, ReadsParametersByTheirCommandsTypes) {
    // Spare spaces, a carriage return, empty lines, words after the parameters and surplus
    // parameters are all passed over. AddText may end after its seventh parameter or carry three
    // more numbers.
    EXPECT_THAT(ParseAdvScript("  2   30 ignored\r\n\n \n29 \n33 1,4.5,extra\n30 2,はい,いいえ\n"
                               "1 3,,やあ,1,0,28,1\n1 3,れん,やあ,1,0,28,1,0.25,0.5,1\r\n"),
                ElementsAre(Command{Wait, {30}}, Command{HideCG, {}}, Command{Jump, {1, 4.5f}},
                            Command{Select, {2, "はい", "いいえ"}}, Command{AddText, {3, "", "やあ", 1, 0, 28, 1.0f}},
                            Command{AddText, {3, "れん", "やあ", 1, 0, 28, 1.0f, 0.25f, 0.5f, 1.0f}}));
}

TEST(AdvScript, SkipsAMalformedLineAndKeepsTheRest) {
    // The line stands between two good ones, which must both survive it. A space ends the
    // parameters, so "a b" cuts the text's line short. One of the three extra numbers is not
    // enough, and a choice needs 1 to 3 options, no fewer than its count says.
    for (const std::string line : {"0", "42", "x 1", "2", "2 soon", "2 1.5", "33 1", "1 3,れん,a b,1,0,28,1",
                                   "1 3,れん,やあ,1,0,28,1,0.5", "30", "30 0", "30 3,a,b", "30 4,a,b,c,d"})
        EXPECT_THAT(ParseAdvScript("40\n" + line + "\n41"), ElementsAre(Command{Sepia, {}}, Command{SepiaEnd, {}}))
            << line;
}

TEST(AdvScript, ATextWithTheUsersNameGetsItsTagsInCapitals) {
    // The first <b> stays as it is, while the colour tag and both closing tags are raised. Without
    // $NAME$, as in the next check, nothing changes.
    EXPECT_EQ(ReplaceTextTag("<b><color=red>$NAME$</Color></b>くん$NAME$", "たろう"),
              "<b><COLOR=red>たろう</COLOR></B>くんたろう");
    EXPECT_EQ(ReplaceTextTag("<color=red>赤</color>", "たろう"), "<color=red>赤</color>");
}

TEST(AdvManifest, NamesEachThingOnceAndLeavesOutWhatCouldNeverArrive) {
    using Entry = AdvManifestEntry;
    using enum Entry::Kind;
    // The repeated bg is dropped, and so are an unknown kind, a chara without a name, a face
    // without a number and a voice that is not a number. A character and its face share a bundle
    // but are two entries, and cue 7 is kept once as a voice and once as bgm.
    EXPECT_THAT(ParseAdvManifest("bg  00012\r\nbg 00012\nmovie 1\nchara\nface 00001/01_01\nvoice x\n\n"
                                 "chara 00001/01_01\nface 00001/01_01,003\ncg 01_02_03_04\nvoice 7\nbgm 7"),
                ElementsAre(Entry{Bg, "background_00012.bundle", "background_00012.png", "bg_00012"},
                            Entry{Chara, "chara/00001/01_01.bundle", "base.png", "00001/01_01_base"},
                            Entry{Chara, "chara/00001/01_01.bundle", "face_003.png", "00001/01_01_face_003"},
                            Entry{Cg, "cg_01_02_03_04.bundle", "cg_01_02_03_04.png", "cg_01_02_03_04"},
                            Entry{.kind = Voice, .cue = 7}, Entry{.kind = Bgm, .cue = 7}));
}

// Collects what is shown after each unit, so the last step is the finished text. An empty result
// has no back(), so callers that use it must pass a text with something to type.
std::vector<std::string> StepsOf(std::string text) {
    std::vector<std::string> steps;
    for (Typewriter typewriter(std::move(text)); !typewriter.IsDone();) {
        typewriter.TypeUnit();
        steps.push_back(typewriter.Shown());
    }
    return steps;
}

TEST(Typewriter, KeepsTagsWholeAndClosed) {
    // Tags still open are closed in capitals, which tells these closers from the text's own in
    // lower case. The real </color> comes in the same step as the character behind it.
    EXPECT_THAT(StepsOf("<color=#f00>赤</color>い"),
                ElementsAre("<color=#f00></COLOR>", "<color=#f00>赤</COLOR>", "<color=#f00>赤</color>い"));
    EXPECT_THAT(StepsOf("<b><I>強く</I></b>"),
                ElementsAre("<b><I>強</B></I>", "<b><I>強く</B></I>", "<b><I>強く</I></b>"));
    // "<3>" is no tag and is typed character by character, and a tag that never ends is still
    // shown in full at last.
    EXPECT_THAT(StepsOf("<3>"), ElementsAre("<", "<3", "<3>"));
    EXPECT_EQ(StepsOf("<size=2").back(), "<size=2");
}

TEST(Typewriter, BreaksALineAfter27UnitsCountedFromTheLastBreak) {
    // The two letters before the break do not count: the new break comes after 27 a's, not after
    // 25.
    const std::string line(27, 'a');
    EXPECT_EQ(StepsOf("bb\n" + line + "ccc").back(), "bb\n" + line + "\nccc");
}

}  // namespace
}  // namespace Orvane::View::Adv
