// From a story's source to its script, and the scripts that the sample content packs.
#include "content/screenplay/screenplay.h"

#include "content/builder/tree.h"
#include "content/screenplay/typesetting.h"
#include "features/story/script/adv_script.h"

namespace Orvane::Content {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Costume 401 comes out as 4,1 in the script and as 04_01 in the manifest, and the face height 125
// ends each face command, the lines with code 7.
const Company Cast{.members = {{"ひろと", {.id = 1, .faceHeight = 125, .costumes = {0, 401}, .hasVoice = true}}},
                   .stills = {{"goal", 1040100}}};

TEST(Screenplay, PutsATextBeforeWhatGoesWithItAndListsWhatThatNeeds) {
    const Scenario scenario =
        CompileScreenplay("a.txt", "wear school\nひろと @left happy ~cheer: やあ\n> 風。\n still goal", Cast);
    // Each text's line comes first in its group, although the source names the pose before the
    // words and the still after them.
    EXPECT_EQ(scenario.script,
              "1 1,ひろと,やあ,1,0,26,1,1.00,1.00,1.00\n4 1,4,1,-220,-12,2,8\n7 1,4,1,12,0,125\n21 1200100\n"
              "1 -1,,風。,4,0,26,1,0.09,0.16,0.30\n7 1,4,1,10,0,125\n39 1,4,1,11,110\n27 1,4,1,0\n");
    // Face 12 of the script is listed as 012. Face 014 stands in no script line, yet it must be
    // listed too.
    EXPECT_EQ(scenario.manifest,
              "chara 00001/04_01\nface 00001/04_01,012\nvoice 1200100\nface 00001/04_01,010\nface 00001/04_01,011\n"
              "face 00001/04_01,014\ncg 01_04_01_00\n");
    EXPECT_THAT(scenario.stills, testing::ElementsAre(1040100));
}

TEST(Screenplay, NamesTheLineThatIsWrong) {
    const std::pair<std::string, const char*> cases[]{
        {"dance", "no direction"},
        {"だれか: やあ", "nobody"},
        {"ひろと happy: やあ", "not on stage"},
        {"ひろと @left hapy: やあ", "happy"},
        {"wait 1 2", "too many"},
        {"> a, b", "full-width"},
        {"> " + std::string(27, 'a'), "longer than a line"},
        {"> a|b|c|d", "more than 3 lines"},
        {"if 1", "no choice"},
    };
    // Each line is compiled as the third, after a note and an empty line, so a.txt:3: shows that
    // both are counted. For "hapy" the message must offer the nearest word, "happy".
    for (const auto& [line, complaint] : cases) {
        EXPECT_THAT([&] { CompileScreenplay("a.txt", "# note\n\n" + line + "\n> end", Cast); },
                    ThrowsMessage<SourceError>(testing::AllOf(HasSubstr("a.txt:3:"), HasSubstr(complaint))));
    }
    // The complaint names the `end` on the fourth line, not the `put` inside the branch before it.
    EXPECT_THAT([] { CompileScreenplay("a.txt", "choice a\nif 1\nput ひろと @left\nend", Cast); },
                ThrowsMessage<SourceError>(HasSubstr("a.txt:4:")));
}

TEST(Screenplay, BreaksLinesBetweenSentencesBeforePhrases) {
    // The sentences have 11 and 23 characters, too many together for a line of 26. More phrases of
    // the second would fit on the first line, but the break goes to the end of the sentence. The
    // doubled backslash means that the result holds a backslash and an n, not a real line break.
    EXPECT_EQ(Typeset("今日はいい天気ですね。ところで、明日の試合の相手はどこでしたっけ！？", 26),
              "今日はいい天気ですね。\\nところで、明日の試合の相手はどこでしたっけ！？");
}

TEST(SampleStories, UseEveryCommandBetweenThem) {
    // The name "any" is never opened: the path is built only to get the folder that holds the
    // script bundles.
    const auto folder =
        (std::filesystem::path(ORVANE_CONTENT_DIR) / BundlePath(Category::Adv, "adv-script/any")).parent_path();
    std::set<View::Adv::AdvCommand> used;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        const std::string script = Bundle::FromFile(file.path()).Read(file.path().stem().string() + ".txt");
        const auto commands = View::Adv::ParseAdvScript(script);
        // The parser drops malformed lines, so fewer commands than line breaks reveals one. This
        // needs scripts without empty lines whose last line ends in a break.
        EXPECT_EQ(std::ssize(commands), std::ranges::count(script, '\n')) << file.path() << " has a malformed line";
        for (const auto& command : commands) used.insert(command.scriptCode);
    }
    EXPECT_EQ(std::ssize(used), View::Adv::AdvCommandCount);
}

}  // namespace
}  // namespace Orvane::Content
