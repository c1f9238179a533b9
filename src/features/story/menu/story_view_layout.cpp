/*
 * Builds the menu's nodes once and leaves them empty of story data. The top level and the three
 * list levels lie side by side under the root, and the animator shows one of them at a time.
 * BuildAnimator ties the switches that StoryView flips to those levels. The rows, titles and
 * buttons are kept in members for the code that fills them later.
 */
#include "engine/animation/animator.h"
#include "features/story/menu/story_dialogs.h"
#include "features/story/menu/story_frame.h"
#include "features/story/menu/story_select_view.h"
#include "features/story/menu/story_view.h"
#include "ui/frame/banner_actions.h"
#include "ui/frame/info_bands.h"

namespace Orvane::View::Clubroom {
namespace {

using Kind = StorySelectView::Kind;

// The rows are created up front in these numbers, and this code adds none later, so a longer story
// needs larger numbers here.
constexpr int PartRows = 4, ChapterRows = 12, EpisodeRows = 12;
constexpr float Margin = 24, HeadHeight = 72;
constexpr float ColumnLeft = 720, ColumnWidth = 288;
// Keeps the levels and the backdrop clear of the header and the footer.
constexpr Insets BetweenBars{0, kit::HeaderHeight, 0, kit::FooterHeight};

// What AddLevel hands back, so that each builder can add its list and keep the title or the button
// it needs.
struct Level {
    Node& root;
    Built<Button> returnButton;
    Built<Text> title;
};

// Makes the frame that the three list levels share. A level starts hidden and is switched on by
// its clip; the opacity group is there for the clip's fade. The return button gets no action here,
// since each level returns to a different place.
Level AddLevel(Node& parent, std::string name, std::string title) {
    Node& level = kit::Group(parent, std::move(name)).Fill(BetweenBars).With<OpacityGroup>().Hidden();
    const auto back =
        kit::ToneButton(level, "ButtonReturn", "戻る", kit::Tone::Paper, "arrow_back").Box(Margin, 12, 120, 48);
    kit::Box(level, "Tick", kit::Sun, 3).Box(168, 20, 6, 32);
    return {level, back,
            kit::Label(level, "Heading", kit::Heading.In(kit::White), std::move(title)).Box(186, 16, 800, 40)};
}

std::vector<Ref<StorySelectView>> AddRows(ScrollView& list, Kind kind, int count) {
    std::vector<Ref<StorySelectView>> rows;
    for (int number = 1; number <= count; ++number)
        rows.push_back(list.Content().Create<StorySelectView>(fmt::format("Row{}", number), kind));
    return rows;
}

// Posters side by side. A few stand in the middle, and more scroll.
Built<ScrollView> AddShelf(Node& level) {
    const auto shelf = kit::ScrollList(level, "List", Horizontal, Margin).Fill({Margin, HeadHeight + 4, Margin, 8});
    // Anchored to the middle over the full height with its pivot in the centre, so that a short
    // row grows evenly to both sides.
    Place(shelf->Content()).Stretch({{0.5f, 0}, {0.5f, 1}}).Pivot(Anchor::Center);
    return shelf;
}

// Shows that level alone, sliding in from the right.
AnimationClip Showing(const std::string& shown) {
    constexpr float Time = 0.2f;
    AnimationClip clip(Time);
    // Every clip sets all four levels, so none stays visible whichever state came before. The
    // names must match those given to the nodes, or the clip finds nothing to switch.
    for (const char* level : {"TopLevel", "PartLevel", "ChapterLevel", "EpisodeLevel"})
        clip.Animate(level, Keyed::Active, {{0, level == shown}});
    clip.Animate("Backdrop", Keyed::Active, {{0, shown != "TopLevel"}});
    // A list level moves from 48 to 0 and fades in within 0.2 seconds; the top level appears at
    // once.
    if (shown != "TopLevel")
        clip.Animate(shown, Keyed::X, {{0, 48}, {Time, 0, Ease::Out}})
            .Animate(shown, Keyed::Alpha, {{0, 0}, {Time, 1}});
    return clip;
}

}  // namespace

// Later nodes lie over earlier ones, so the backdrop comes before the list levels, and the band
// and the dialogs come last. The animator is built after the levels that its clips name.
void StoryView::Build(Node& root) {
    Place(root).Fill();
    BuildTopLevel(root);

    // One backdrop serves all the list levels, so it stays still while they change.
    const auto backdrop = kit::Shade(kit::Box(root, "Backdrop", kit::Navy)).Fill(BetweenBars).Hidden();
    _backdrop = kit::Backdrop(backdrop, "Place");
    kit::Box(backdrop, "Shade", {.fill = {kit::Navy.WithAlpha(0.9f), kit::Night.WithAlpha(0.72f)}}).Fill();
    BuildPartLevel(root);
    BuildChapterLevel(root);
    BuildEpisodeLevel(root);
    BuildAnimator(root);

    _bandInfoBar = root.Create<BandInfoBar>("StoryBand");
    _chapterKeyPopUpWindow = root.Create<ChapterKeyPopUpWindowView>("ChapterKeyPopUp").Hidden();
    _scenarioSkipPopUpWindow = root.Create<ScenarioSkipPopUpWindowView>("ScenarioSkipPopUp").Hidden();
}

void StoryView::BuildTopLevel(Node& root) {
    const auto level = kit::Group(root, "TopLevel");
    const auto button = kit::ToneButton(level, "ButtonMainStory", "", kit::Tone::Sun)
                            .Box(ColumnLeft, 68, ColumnWidth, 96)
                            .OnClick({this, &StoryView::OnButtonMainStory});
    kit::Icon(kit::FaceOf(*button), "Book", "menu_book", 64, kit::White).Dock(Anchor::Left, {64, 64}, {20, 0});
    Text& label = kit::LabelOf(*button);
    label.SetText("ストーリー");
    label.SetFontSize(kit::Title.size);
    // Starts at 88 to clear the icon, which ends at 20 + 64 = 84.
    Place(label.GetNode()).Fill({88, 0, 12, 0});

    // The bar lies in the margin beside the column.
    _bannerList = kit::ScrollList(level, "Banners").Box(ColumnLeft, 180, ColumnWidth + 12, 232);
}

// Numbers the button by the children already in the list, so the first is Banner1. The height
// follows the width in the banner's own proportions: a picture twice as wide as high would become
// 288 by 144. The image given back is the button's own, which is where the picture is loaded
// later.
Ref<Image> StoryView::CreateBannerButton(Callback<> action) {
    Node& list = _bannerList->Content();
    const auto button = BannerButton(list, fmt::format("Banner{}", list.ChildCount() + 1))
                            .Size(ColumnWidth, ColumnWidth * BannerSize.y / BannerSize.x)
                            .OnClick(std::move(action));
    return button.GetNode().Get<Image>();
}

void StoryView::BuildPartLevel(Node& root) {
    const Level level = AddLevel(root, "PartLevel", "メインストーリー");
    level.returnButton.OnClick({this, &StoryView::OnButtonReturnMain});
    _parts.scroll = AddShelf(level.root);
    _parts.rows = AddRows(*_parts.scroll, Kind::Part, PartRows);
}

void StoryView::BuildChapterLevel(Node& root) {
    const Level level = AddLevel(root, "ChapterLevel", "");
    level.returnButton.OnClick({this, &StoryView::OnButtonReturnPart});
    // The heading is empty until a part is chosen, and then carries that part's title.
    _partTitle = level.title;
    _chapters.scroll = AddShelf(level.root);
    _chapters.rows = AddRows(*_chapters.scroll, Kind::Chapter, ChapterRows);
}

void StoryView::BuildEpisodeLevel(Node& root) {
    constexpr float CoverWidth = 328;
    const Level level = AddLevel(root, "EpisodeLevel", "エピソードを選んでください");
    // Kept without an action, because the level is reached from a chapter or from a banner; each
    // way in sets where the button leads.
    _episodeReturnButton = level.returnButton;

    const auto cover =
        StoryFrame::AddTo(level.root.AddChild("Cover").FillLeft(CoverWidth, {Margin, HeadHeight + 4, 0, 20}));
    _coverScenery = cover.scenery;
    _coverSymbol = cover.AddMember("Symbol", 312);
    // The two titles share one plate, one for each kind of story. The event's starts lower, at 36
    // instead of 8, to leave room for the line above it.
    _chapterTitle = kit::Label(cover.plate, "ChapterTitle", kit::Heading).Fill({16, 8}).Centered();
    _eventTitle = kit::Label(cover.plate, "EventTitle", kit::Heading).Fill({16, 36, 16, 8}).Centered();
    // A child of the event's title, so it is shown and hidden together with it.
    kit::Label(_eventTitle->GetNode(), "Kind", kit::Strong.Sized(18).In(kit::Pink), "イベントストーリー")
        .FillTop(28, {0, -26})
        .Centered();

    // Starts at 2 * 24 + 328 = 376: the margin, the cover and another margin.
    _episodes.scroll = kit::ScrollList(level.root, "List").Fill({2 * Margin + CoverWidth, HeadHeight + 4, 12, 20});
    _episodes.rows = AddRows(*_episodes.scroll, Kind::Episode, EpisodeRows);
}

void StoryView::BuildAnimator(Node& root) {
    _animator = root.Add<Animator>();
    _animator->AddState("Top", Showing("TopLevel"));
    // Adds a state with both ways through one switch: true leads down from the level above, false
    // leads back. Deeper levels keep the upper switches true, so at an episode of the main story
    // UP03, UP01 and UP02 are all true, and a return clears just the last.
    const auto addLevel = [&](const char* state, const char* node, const char* above, const char* levelSwitch) {
        _animator->AddState(state, Showing(node))
            .AddTransition({.from = above, .to = state, .whenTrue = levelSwitch})
            .AddTransition({.from = state, .to = above, .whenFalse = levelSwitch});
    };
    addLevel("Part", "PartLevel", "Top", TopToPart);
    addLevel("Chapter", "ChapterLevel", "Part", PartToChapter);
    addLevel("Episode", "EpisodeLevel", "Chapter", ChapterToEpisode);
    // Shows the same node as the state before, but hangs under the top level, so that returning
    // from an event's episodes skips the parts and chapters.
    addLevel("EventEpisode", "EpisodeLevel", "Top", TopToEventEpisode);
}

}  // namespace Orvane::View::Clubroom
