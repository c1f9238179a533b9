/*
 * Tests how cue sheets are downloaded, registered, freed and played, using real managers with a
 * local server and a temporary folder. The fixture installs its services and writes the tables
 * before it creates the managers. Network, workers and engine then advance together, one frame per
 * Step. The tests judge the outcome by the paths that the server was asked for, the number of
 * loaded sheets, and the cues reported to the listener.
 */
#include "core/audio/audio_asset_manager.h"

#include "base/files.h"
#include "core/audio/audio_component.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "foundation/files/local_file_manager.h"
#include "foundation/net/asset_manager.h"
#include "master/master_data_manager.h"
#include "platform/storage/folders.h"
#include "platform/storage/preferences.h"
#include "tests/support/loopback/loopback_server.h"
#include "tests/support/tones/tones.h"
#include "tools/harness/lockstep/lockstep_http.h"
#include "tools/harness/lockstep/lockstep_workers.h"
#include "tools/harness/player/player.h"

namespace Orvane::Core {
namespace {

using enum AudioTypeEnum;
using testing::ElementsAre;
using testing::IsEmpty;

struct Requester : Component {};

struct PlayedCues : Halvery::CueListener {
    void OnCuePlayed(AudioTypeEnum type, int index) override {
        names.push_back(fmt::format("{} {}", Halvery::NameOf(type), index));
    }
    std::vector<std::string> names;
};

class CueLoading : public testing::Test, public Testing::Player {
protected:
    CueLoading() {
        // The folders are installed first, since _downloads is read from this service a few lines
        // below. Everything the test writes then lies in the temporary folder.
        Runtime::Install<Platform::Folders>(
            std::make_shared<Platform::Folders>(Platform::Folders::Under(_folder.Path())));
        Runtime::State<Platform::Preferences>();
        Runtime::Install<Platform::HttpClient>(_http);
        Runtime::Install<Platform::WorkerScheduler>(_workers);
        Runtime::Install<Halvery::CueListener>(_played);
        _downloads = Runtime::Service<Platform::Folders>().data / "LocalData/Download/";

        // The columns are cue number, sheet and hash. Both tunes share one sheet, and effects 1
        // and 3 share "x", so that tests can tell fetches by sheet from fetches by number.
        WriteTable("bgm", "1\tmusic\tv1\n2\tmusic\tv1\n");
        WriteTable("se", "1\tx\tv1\n2\ty\tv1\n3\tx\tv1\n");
        WriteTable("voice", "3020000\t03_ClubRoom\tv1\n");
        WriteFile(_downloads + "audio/orvane_audio.acf", AudioSettings().ToText());
        Serve("bgm/music", {"BGM_1", "BGM_2"}, true);
        Serve("se/x", {"SE_1", "SE_3"}, false);
        Serve("se/y", {"SE_2"}, false);
        Serve("voice/03_ClubRoom", {"VOICE_3020000"}, true);

        Halvery::LocalFileManager::CreateInstance();
        Master::MasterDataManager::CreateInstance();
        Halvery::AssetManager::CreateInstance()->Startup(_server.Url(), "0", "LocalData/Download/");
        _loader = AudioAssetManager::CreateInstance();
        _loader->CreateAudioManager(_downloads);
        _audio = Halvery::AudioManager::Instance();
    }

    Engine& GetEngine() override { return _sandbox.GetEngine(); }
    // One frame of the test. Each part moves exactly once, so the frame counts in the tests below
    // are repeatable.
    void Step() override {
        _http->Step();
        _workers->Step();
        GetEngine().Step();
    }

    // Replaces the whole table. The header line is added here, so callers pass only data rows.
    void WriteTable(const std::string& category, const std::string& rows) {
        WriteFile(_downloads + "master/m_cuedata_" + category + ".tsv", "header\n" + rows);
    }
    void Serve(const std::string& sheet, const std::vector<std::string>& cues, bool streamed) {
        const auto files = Testing::ToneSheet(cues, streamed);
        _server.Serve("audio/" + sheet + ".acb", {files.sheet});
        if (streamed) _server.Serve("audio/" + sheet + ".awb", {files.streamBank});
    }
    // Runs a load on _requester and steps frames until its handle turns false at the end of the
    // routine. It needs a living requester.
    void Finish(Routine routine) {
        const RoutineHandle handle = _requester->StartRoutine(std::move(routine));
        WaitUntil("the load", [&] { return !handle; });
    }
    std::vector<std::string> Fetched() const {
        std::vector<std::string> paths;
        // Cuts off the query, so paths compare equal whatever parameters were sent. Without a
        // question mark, find returns npos and substr keeps the whole URL.
        for (const auto& request : _server.Requests()) paths.push_back(request.url.substr(0, request.url.find('?')));
        return paths;
    }

    // Members are built in this order and destroyed in reverse. The folder therefore outlives the
    // objects that use its files, and the sandbox exists before _requester is added to the active
    // root.
    TemporaryFolder _folder;
    Testing::LoopbackServer _server;
    Testing::Sandbox _sandbox;
    std::shared_ptr<Testing::LockstepHttp> _http = std::make_shared<Testing::LockstepHttp>(1);
    std::shared_ptr<Testing::LockstepWorkers> _workers = std::make_shared<Testing::LockstepWorkers>();
    std::shared_ptr<PlayedCues> _played = std::make_shared<PlayedCues>();
    Ref<Requester> _requester = Scenes::ActiveRoot().AddChild("Requester").With<Requester>();
    std::string _downloads;
    Ref<AudioAssetManager> _loader;
    Shared<Halvery::AudioManager> _audio;
};

TEST_F(CueLoading, EachSheetIsFetchedOnceAndInOrder) {
    EXPECT_THAT(_loader->GetCueSheetNameListAllSE(), ElementsAre("x", "y"));
    // Number 9 has no row and is dropped. Numbers 3 and 1 both give "x", which this list repeats;
    // merging happens only when the sheets are loaded.
    EXPECT_THAT(_loader->GetCueSheetNameListSE({3, 9, 1}), ElementsAre("x", "x"));
    // The unknown name is skipped without a request, and the fetches follow the order asked for,
    // not that of the table.
    Finish(_loader->LoadSEFromSheetNames({"y", "absent", "x"}));
    Finish(_loader->LoadBGMFromIdList({2, 1}));
    Finish(_loader->LoadVOICEClubRoomChara(3));
    EXPECT_THAT(Fetched(),
                ElementsAre("/audio/se/y.acb", "/audio/se/x.acb", "/audio/bgm/music.acb", "/audio/bgm/music.awb",
                            "/audio/voice/03_ClubRoom.acb", "/audio/voice/03_ClubRoom.awb"));
    // The count is of sheets: x, y, music and 03_ClubRoom. Stream banks are not counted.
    EXPECT_EQ(_loader->GetLoadedNum(), 4);
    EXPECT_THAT(_played->names, IsEmpty());

    _loader->DestoryAudioFromType(VOICE);
    EXPECT_EQ(_loader->GetLoadedNum(), 3);
    EXPECT_FALSE(_audio->IsEntryVOICE(3020000));
    // From the files already here: a frame for the cue sheet and one for its stream bank.
    _loader->LoadNonUseComponent(VOICE, 3020000, false);
    Step();
    EXPECT_FALSE(_loader->IsLoaded());
    Step();
    EXPECT_TRUE(_loader->IsLoaded() && _audio->IsEntryVOICE(3020000) && _audio->IsEntrySE(3));
    // Still six requests: freeing a sheet unloads it but leaves its files on disk.
    EXPECT_EQ(Fetched().size(), 6);
}

TEST_F(CueLoading, OneFileIsFetchedAtATimeAndTheSheetsOfABatchOneAfterAnother) {
    // With replies held for four frames, three frames show only the first request, and four more
    // show what its reply set off.
    _http->HoldRepliesFor(4);
    // Runs the given frames, then returns the file names of all requests since the start of the
    // test, not just the new ones.
    const auto sentAfter = [&](int frames) {
        RunFrames(frames);
        std::vector<std::string> paths = Fetched();
        for (std::string& path : paths) path = path.substr(path.rfind('/') + 1);
        return paths;
    };
    _requester->StartRoutine(_loader->LoadBGM(1, false));
    // The stream bank waits for the cue sheet's reply.
    EXPECT_THAT(sentAfter(3), ElementsAre("music.acb"));
    EXPECT_THAT(sentAfter(4), ElementsAre("music.acb", "music.awb"));
    WaitUntil("the music", [&] { return _loader->IsLoaded(); });

    _requester->StartRoutine(_loader->LoadSEFromIdList({2, 1, 3}));
    // Effects 1 and 3 share a sheet, so three numbers make two downloads, and x.acb is not asked
    // for while y.acb is under way.
    EXPECT_THAT(sentAfter(3), ElementsAre("music.acb", "music.awb", "y.acb"));
    WaitUntil("the effects", [&] { return _loader->IsLoaded() && _loader->GetLoadedNum() == 3; });
    EXPECT_THAT(sentAfter(0), ElementsAre("music.acb", "music.awb", "y.acb", "x.acb"));
    EXPECT_TRUE(_audio->IsEntrySE(1) && _audio->IsEntrySE(2));
}

TEST_F(CueLoading, PlaysAfterLoadingButNeverRestartsMusic) {
    // The second round finds both sheets loaded. The effect sounds again, but the tune that is
    // already playing is left alone.
    for (int i = 0; i < 2; ++i) {
        Finish(_loader->LoadBGM(2, true));
        Finish(_loader->LoadSE(1, true));
    }
    bool hasEnded = false;
    // The member number and the text are joined into voice 3020000. The end callback is tied to
    // the requester and must not run when the load finishes, only once the voice has ended.
    Finish(_loader->LoadVOICE(3, "020000", true, {_requester, [&] { hasEnded = true; }}));
    EXPECT_THAT(_played->names, ElementsAre("BGM 2", "SE 1", "SE 1", "VOICE 3020000"));
    EXPECT_FALSE(hasEnded);
    RunFrames(31);
    EXPECT_TRUE(hasEnded);
}

TEST_F(CueLoading, OnlyAnUnknownVoiceIsNoFault) {
    // No table has number 7. The voice passes silently, while the tune and the effect log two
    // faults between them; in neither case is anything loaded.
    Finish(_loader->LoadVOICE(7, true));
    EXPECT_THAT(Faults::Logged(), IsEmpty());
    Finish(_loader->LoadBGM(7, true));
    Finish(_loader->LoadSE(7, true));
    EXPECT_EQ(Faults::Logged().size(), 2);
    EXPECT_EQ(_loader->GetLoadedNum(), 0);
}

TEST_F(CueLoading, ALoadOutlivesItsRequesterButDoesNotPlay) {
    _requester->StartRoutine(_loader->LoadBGM(1, true));
    // The requester goes before any reply can arrive. The sheet is still registered, but the play
    // request ends with the one who made it.
    Destroy(_requester->GetNode());
    WaitUntil("the sheet", [&] { return _loader->IsLoaded(); });
    EXPECT_TRUE(_audio->IsEntryBGM(1));
    EXPECT_THAT(_played->names, IsEmpty());
}

TEST_F(CueLoading, ASheetFreedWhileItDownloadsStillPlaysForItsNextRequester) {
    _loader->LoadNonUseComponent(VOICE, 3020000, false);
    // Frees the sheet while its download is under way. The next request for the same voice must
    // still end with a registered, playing cue.
    _loader->DestoryAudioFromType(VOICE);
    Finish(_loader->LoadVOICE(3020000, true));
    EXPECT_THAT(_played->names, ElementsAre("VOICE 3020000"));
}

TEST_F(CueLoading, AFailedDownloadKeepsScreensWaitingUntilItIsRetried) {
    // The next reply for x.acb is a server error, which opens a dialog. IsLoaded stays false until
    // the retry is confirmed, so waiting screens keep waiting, and the wish to play survives the
    // retry.
    _http->AnswerNext("x.acb", 500);
    _loader->LoadNonUseComponent(SE, 1, true);
    WaitForText("通信エラー");
    EXPECT_FALSE(_loader->IsLoaded());
    Tap("はい");
    WaitUntil("the sheet", [&] { return _loader->IsLoaded(); });
    EXPECT_THAT(_played->names, ElementsAre("SE 1"));
}

TEST_F(CueLoading, NewTablesAreSeenAndANewHashFetchesAgain) {
    Finish(_loader->LoadSEFromIdList({1, 2}));
    // Sheet x gets a new hash, loses effect 3 and gains 4, while y keeps v1. After the cleanup
    // below, 3 has no row any more, so only one "x" is listed.
    WriteTable("se", "1\tx\tv2\n2\ty\tv1\n4\tx\tv2\n");
    Serve("se/x", {"SE_1", "SE_4"}, false);
    Master::MasterDataManager::Instance()->Cleanup();
    EXPECT_THAT(_loader->GetCueSheetNameListSE({3, 4}), ElementsAre("x"));

    // Both managers drop their state before the audio manager is created anew; the next load then
    // has to compare hashes with the files on disk.
    _loader->ClernUp();
    Halvery::AssetManager::Instance()->Cleanup();
    _loader->CreateAudioManager(_downloads);
    Finish(_loader->LoadSEFromIdList({1, 2}));
    // Only x is fetched a second time, as the hash of y has not changed.
    EXPECT_THAT(Fetched(), ElementsAre("/audio/se/x.acb", "/audio/se/y.acb", "/audio/se/x.acb"));
    EXPECT_TRUE(_audio->IsEntrySE(4) && _audio->IsEntrySE(2));
}

TEST_F(CueLoading, AButtonSoundsOnlyForATapThatCounts) {
    const auto button = _sandbox.Screen().AddChild("Go").Size(100, 100).With<Image>().With<Button>();
    _sandbox.Screen().AddChild("Elsewhere").Size(100, 100).At(200, 0).With<Image>();
    auto& sounds = button.GetNode().Add<AudioComponent>();
    sounds.SetSE(2, true);
    sounds.SetToggleBGM(true);
    sounds.SetBGMID(1);
    sounds.SetVOICEID(3020000);

    // The drag starts on the button but ends on the other image, and the later tap meets a
    // disabled button. Neither counts, so nothing is even loaded.
    Drag({0, 0}, {200, 0});
    button->SetInteractable(false);
    Tap({0, 0});
    EXPECT_EQ(_loader->GetLoadedNum(), 0);

    button->SetInteractable(true);
    for (int i = 0; i < 2; ++i) {
        Tap({0, 0});
        WaitUntil("the sheets", [&] { return _loader->IsLoaded(); });
    }
    // Two taps give two effects but one start of the music. The voice number alone plays nothing.
    // The order is left open because tune and effect load separately.
    EXPECT_THAT(_played->names, testing::UnorderedElementsAre("BGM 1", "SE 2", "SE 2"));
}

}  // namespace
}  // namespace Orvane::Core
