// The story menu within the club room: the main story's parts, chapters and episodes, the banners with the event
// stories behind them, and the notices that a story leaves. It is a snapshot of the progress at its set-up.
//
// It fills the screen. Its top level takes only the column at x 720 to 1008, y 68 to 412 from the upper left; its lists
// cover everything between the header and the footer, so create it after what they should hide.
#pragma once

#include "engine/widgets/widgets.h"
#include "features/story/menu/story_menu_host.h"

namespace Orvane {
class Animator;
}
namespace Orvane::Master {
struct MasterKeyItemRecord;
}
namespace Orvane::Domain {
class EventStory;
class Story;
class StoryChapter;
class StoryPart;
}  // namespace Orvane::Domain
namespace Orvane::View {
class BandInfoBar;
class CPRecoveryPopupWindowView;
class MatchStarter;
}  // namespace Orvane::View

namespace Orvane::View::Clubroom {

class ChapterKeyPopUpWindowView;
class ScenarioSkipPopUpWindowView;
class StoryChapterKeyOpen;
class StoryScenario;
class StorySelectView;

class StoryView : public ViewComponent {
public:
    void Build(Node& root);
    // The menu must be active.
    void Initialize(Ref<StoryMenuHost> clubroomScene);
    // The banners' pictures.
    Routine LoadAsset();
    // From the set-up until the last notice has gone.
    bool IsBandInfoBar() const { return _isBandInfoBar; }

private:
    // The animator's switches, each of which leads one level down.
    static constexpr const char *TopToPart = "UP03", *PartToChapter = "UP01", *ChapterToEpisode = "UP02",
                                *TopToEventEpisode = "UP04";

    struct List {
        Ref<ScrollView> scroll;
        std::vector<Ref<StorySelectView>> rows;
    };

    // story_view_layout.cpp
    void BuildTopLevel(Node& root);
    void BuildPartLevel(Node& root);
    void BuildChapterLevel(Node& root);
    void BuildEpisodeLevel(Node& root);
    void BuildAnimator(Node& root);
    Ref<Image> CreateBannerButton(Callback<> action);

    // story_view.cpp: the set-up, and moving between the levels.
    void InitializeMainStory();
    void DisplayMainStoryFirst(int storyId);
    void DisplayEventStoryFirst(int storyId);
    void OnButtonMainStory();
    void OnButtonPart(int id);
    void OnButtonChapter(int id);
    void OnButtonEventStory(int eventId, int chapterId);
    void OnButtonReturnMain() { Return(TopToPart); }
    void OnButtonReturnPart() { Return(PartToChapter); }
    void OnButtonReturnChapter() { Return(ChapterToEpisode); }
    void OnButtonReturnBannerFromEpisode() { Return(TopToEventEpisode); }
    void Return(const char* levelSwitch);
    void TransferMainStoryToPart();
    void TransferPartToChapter(int id);
    void TransferChapterToEpisode(int id);
    void TransferEventStoryToEpisode(int eventId, int chapterId);
    void SetAnimatorBool(const char* name);

    // story_view_lists.cpp
    void SetPartData(StorySelectView& row, const Domain::StoryPart& part);
    void SetChapterData(StorySelectView& row, const Domain::StoryChapter& chapter);
    void FillParts();
    void FillChapters();
    void FillEpisodes();
    void FillEventEpisodes();
    void ShowCover(int bgId, int charaId, bool isEvent);

    // story_view_dialogs.cpp: starting an episode, and opening a chapter.
    void InitializeDialogs();
    void OnButtonEpisode(int id);
    void OnButtonEventEpisode(int id);
    void StartingEpisode(int storyId, int consumeCp, int scenarioId, Shared<MatchStarter> starter);
    void StartStory(int storyId);
    void OpenRecoveryWindow();
    void CallBackChapterKey(int partId, int chapterId, Ref<StorySelectView> row);
    // Shows the key in that field of the dialog, and gives whether the user holds it.
    bool IsOpenOfChapterKey(const Master::MasterKeyItemRecord& key, int fieldNumber);

    // story_view_banners.cpp: the banners and the notices.
    void InitializeBanner();
    void InitializeEventStory(int eventStoryType, int eventId);
    void StartNotices();
    Routine ShowWaiteBandInfoBar(std::vector<std::string> texts);

    Ref<StoryMenuHost> _clubroomScene;
    Ref<Animator> _animator;

    Shared<Domain::Story> _story;
    // By event; and the one whose episodes are listed.
    std::map<int, Shared<Domain::EventStory>> _eventStories;
    Shared<Domain::EventStory> _eventStory;
    // Where an open episode is new. A chapter is a part and its number there.
    std::set<int> _newPartIds;
    std::set<std::pair<int, int>> _newChapterIds;

    List _parts, _chapters, _episodes;
    Ref<Text> _partTitle, _chapterTitle, _eventTitle;
    Ref<Image> _backdrop, _coverScenery, _coverSymbol;
    Ref<Button> _episodeReturnButton;

    Shared<StoryScenario> _storyScenario;
    Shared<StoryChapterKeyOpen> _storyChapterKeyOpen;
    Shared<MatchStarter> _soccerStart, _eventSoccerStart;
    Ref<ChapterKeyPopUpWindowView> _chapterKeyPopUpWindow;
    Ref<ScenarioSkipPopUpWindowView> _scenarioSkipPopUpWindow;
    Shared<CPRecoveryPopupWindowView> _cpRecoveryPopupWindowView;

    Ref<ScrollView> _bannerList;
    // The name of each banner's picture, and where it goes.
    std::vector<std::pair<std::string, Ref<Image>>> _banners;
    Ref<BandInfoBar> _bandInfoBar;
    bool _isBandInfoBar = false;
};

}  // namespace Orvane::View::Clubroom
