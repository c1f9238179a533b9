// The manga player with the packed manga, on a screen that has nothing else.
#include "config/define_audio.h"
#include "domain/common/sources.h"
#include "domain/story/story_user.h"
#include "domain/team/team.h"
#include "engine/core/scenes.h"
#include "engine/graphics/atlas.h"
#include "engine/graphics/canvas_space.h"
#include "engine/graphics/draw_list.h"
#include "engine/widgets/camera.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "features/manga/manga_playback.h"
#include "features/manga/soccer_scene.h"
#include "features/manga/soccer_waza_scene.h"
#include "master/tables/match_tables.h"
#include "master/tables/skill_tables.h"
#include "tests/support/journey/journey.h"

namespace Orvane::Testing {
namespace {

using namespace View::Manga;
using Choice = WebAPI::SoccerMangaResponse;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::StartsWith;

// Takes the response by value, so what a test has set, such as mangaType or wazaId, is kept while
// the fixed fields are filled in. Only the rival has affiliation 2.
Choice Cast(Choice choice, int main, int sub, int rival) {
    choice.kind = choice.groundType = choice.placeType = 1;
    choice.charaDataList = {{.affiliation = 1, .relation = 1, .charaId = main},
                            {.affiliation = 1, .relation = 2, .charaId = sub},
                            {.affiliation = 2, .relation = 4, .charaId = rival}};
    return choice;
}

// A test goes through BeginLoad and Start, then waits on events, and calls Close before it loads
// another manga. Start may be repeated on one loaded playback, as the technique test does.
class Theatre : public Journey {
public:
    Theatre() : Journey({.scene = ""}) {}

    void BeginLoad(const Choice& choice, bool isTeamCheck = false) {
        _manga = MakeShared<SoccerManga>(choice, isTeamCheck);
        playback = Scenes::ActiveRoot().Create<MangaPlayback>("Playback");
        playback->BeginLoad();
        playback->StartRoutine(playback->Load(_manga));
    }
    void Start() {
        // WaitForEvent looks through the whole list, so an "end" left from an earlier showing
        // would satisfy the next wait at once.
        events.clear();
        Complete(playback->Cover(Camera::Main()));
        Complete(playback->ShowBehindCover(Camera::Main()));
        Complete(playback->Uncover());
        playback->Start(Note("end"), Note("waza"), Note("waza end"));
    }
    void WaitForEvent(const std::string& event) {
        WaitUntil(event, [&] { return std::ranges::count(events, event) > 0; });
    }
    // Comic() inspects whichever SoccerScene Find returns, so the scene of one row has to be gone
    // before the next row is loaded.
    void Close() {
        Scenes::Unload(_manga->MangaSceneName());
        Destroy(playback->GetNode());
        RunFrames(1);
    }
    Node& Comic() { return Scenes::Find<SoccerScene>()->GetNode().FindInChildren<SoccerMangaInfo>()->GetNode(); }
    // An image without a sprite gives "", which lets a test detect an unfilled picture by looking
    // for that one value.
    std::vector<std::string> Pictures() {
        std::vector<std::string> names;
        for (const auto& image : Comic().FindAllInChildren<Image>())
            names.push_back(image->GetSprite() ? image->GetSprite()->name : "");
        return names;
    }

    Ref<MangaPlayback> playback;
    std::vector<std::string> events;

private:
    // The callback holds a bare pointer to this Theatre and has no owner, so the Theatre must
    // outlive whatever may still call it.
    Callback<> Note(std::string event) {
        return {Owner::None(), [this, event] { events.push_back(event); }};
    }

    Shared<SoccerManga> _manga;
};

TEST(Manga, EveryOneFillsItsPagesAndEnds) {
    Theatre game;
    int turn = 0;
    for (const auto& row : Domain::Tables().MasterMangaPerformance()->FindAll()) {
        // Turn 1 gives main 1, sub 17 and rival 10201, or 10204 for a MangaType of 2. Turn 3 takes
        // 10003 as its sub instead of 15, and at turn 6 the rival's hundreds start again at 10101.
        const int sub = ++turn == 3 ? 10003 : 18 - turn, rival = 10100 + turn % 6 * 100 + (row->MangaType == 2 ? 4 : 1);
        const std::string name = fmt::format("manga_{}_{}", row->MangaType, row->IsFailed);
        SCOPED_TRACE(name);
        game.BeginLoad(Cast({.mangaType = row->MangaType, .isFailed = row->IsFailed, .variation = row->Variation}, turn,
                            sub, rival));
        game.Start();
        EXPECT_THAT(game.Pictures(), Not(Contains("")));
        for (const auto& balloon : game.Comic().FindAllInChildren<SoccerMangaText>())
            EXPECT_NE(balloon->MyText()->GetText(), "");
        // The first entry names std::pair so that the type of the braced ones can be deduced. Each
        // count runs on from the look before it: page 2 comes 93 frames after page 1, not 93
        // frames from the start.
        for (const auto& [page, frames] : {std::pair(1, 93), {2, 93}, {3, 53}, {4, 83}}) {
            game.RunFrames(frames);
            game.Look(fmt::format("{}_page{}", name, page));
        }
        game.WaitForEvent("end");
        EXPECT_THAT(game.events, ElementsAre("end"));
        game.Close();
    }
}

TEST(Manga, StandsStillForTheTechniqueAndCanBeShownAgain) {
    Theatre game;
    game.BeginLoad(Cast({.mangaType = 2, .wazaId = 101}, 1, 2, 10104));
    for (int showing = 0; showing < 2; ++showing) {
        game.Sounds().clear();
        game.Start();
        const Animator& comic = game.Comic().Get<Animator>();
        // On the second showing this proves that the comic has been rewound.
        EXPECT_EQ(comic.NormalizedTime(), 0);
        game.WaitForEvent("waza");
        const float pausedAt = comic.NormalizedTime();
        game.RunFrames(11);
        game.Look("waza_eyes");
        game.RunFrames(29);
        game.Look("waza_move");
        EXPECT_TRUE(game.Shows(Domain::Tables().MasterWaza()->Find(101)->Name));
        // At least 11 + 29 = 40 frames have passed since pausedAt was read, yet the comic's own
        // time has not moved.
        EXPECT_EQ(comic.NormalizedTime(), pausedAt);
        game.WaitForEvent("end");
        EXPECT_THAT(game.events, ElementsAre("waza", "waza end", "end"));
        EXPECT_THAT(game.Sounds(), Contains(fmt::format("SE {}", DefineSE::GOALNET_SHAKE)).Times(1));
        EXPECT_THAT(game.Sounds(), Contains(StartsWith("VOICE 113")));
        EXPECT_THAT(game.Sounds(), Contains(StartsWith("VOICE 2110")));
    }
    game.Sounds().clear();
    // None of these may lead to a voice, whether they lack a pair of numbers, like "3" and "x-y",
    // or have one, like "99-1".
    for (const char* index : {"0-1", "99-1", "3-2", "3", "x-y", "2-1"})
        game.Comic().Get<SoccerMangaInfo>().OnPlayVoice(index);
    game.RunFrames(5);
    EXPECT_THAT(game.Sounds(), Not(Contains(StartsWith("VOICE"))));
}

// The technique's name pops in far larger than it settles: its glyphs of both sizes are made while the screen is
// covered, and the frames of the cut-in, drawn as a window draws them, make none.
TEST(Manga, TheTechniqueRasterisesNothingWhileItPlays) {
    Theatre game;
    DrawList list;
    game.EachFrame(&list, [&] {
        list.Begin(Letterbox({1920, 1080}).pixelScale);
        game.GetEngine().Draw(list);
    });
    game.BeginLoad(Cast({.mangaType = 2, .wazaId = 101}, 1, 2, 10104));
    game.Start();
    game.WaitForEvent("waza");
    // Read only once "waza" has been reported, so masks made during Start do not count, while
    // those made from here to "waza end" do.
    const int64_t before = Atlas::Current().MasksMade();
    game.WaitForEvent("waza end");
    EXPECT_EQ(Atlas::Current().MasksMade(), before);
}

TEST(Manga, ShowsTheTeamsKeeperInHisKitAndSurvivesAFailedDownload) {
    Theatre game;
    const auto team = Domain::Store().TeamList()->GetTeamByTeamId(Domain::Store().StoryUser()->SelectTeamId());
    const int keeper = *std::ranges::find_if(team->MemberCharaIdList(), [&](int id) { return team->IsGK(id); });
    game.Http().AnswerNext("effect-ball.bundle", 500, "");
    game.BeginLoad(Cast({.mangaType = 1}, 10005, keeper, 10201), true);
    game.WaitFor("リトライする");
    EXPECT_FALSE(game.playback->IsLoadEnd());
    game.Tap("リトライする");
    game.Start();
    EXPECT_THAT(game.Pictures(), Not(Contains("")));
    // The id is padded to eight digits behind a leading 1, so a keeper 12 would be
    // "chara-smile-100000012". The main character's picture below has a leading 0 before 00010005.
    EXPECT_THAT(game.Pictures(), Contains(fmt::format("chara-smile-1{:08}", keeper)));
    EXPECT_THAT(game.Pictures(), Contains("chara-kick-000010005"));
}

TEST(Manga, ATechniquePlaysAloneAtAnySpeed) {
    Theatre game;
    for (const int wazaId : {401, 502, 1301, 1601, 1702}) {
        Ref<SoccerWazaScene> scene;
        game.Complete(LoadWazaScene(wazaId, {Owner::None(), [&](SoccerWazaScene& loaded) { scene = loaded; }}));
        bool hasEnded = false;
        scene->Setup(Camera::Main(), 0);
        scene->startSoccerMangaWaza({}, {Owner::None(), [&] { hasEnded = true; }}, 3);
        game.RunFrames(13);
        game.Look(fmt::format("waza_{}", wazaId));
        // Together with the check 12 frames later this bounds the length from both sides: a
        // technique that ended too early would fail here, and one that ran on would fail there.
        EXPECT_FALSE(hasEnded);
        game.RunFrames(12);
        EXPECT_TRUE(hasEnded);
    }
    EXPECT_THAT(game.Sounds(), Not(Contains(StartsWith("VOICE"))));
}

}  // namespace
}  // namespace Orvane::Testing
