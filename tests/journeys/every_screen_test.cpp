// Opens each registered scene as a veteran and as a new coach, and looks at it as a player would: every picture there,
// no text under a control or another text, nothing cut by the window's edge, no price or balance that nothing holds.
// A scene joins by being registered. In a debug build the
// testers' overlay is over every scene, and each of its pages is looked at there too.
#include "app/client.h"
#include "assets/pictures.h"
#include "config/scene_name.h"
#include "engine/widgets/camera.h"
#include "engine/widgets/drop_down.h"
#include "engine/widgets/visual.h"
#include "features/debug/debug_menu_scene.h"
#include "foundation/time_util.h"
#include "kit/kit.h"
#include "tests/support/journey/journey.h"
#include "tools/harness/game/screens.h"

namespace Orvane::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

enum class Coach { Veteran, New };

struct Screen {
    std::string scene;
    Coach coach;
};

// What a coach who has only just finished the tutorial cannot open yet, each with the reason.
const std::map<std::string_view, std::string_view> OutOfReachOfANewCoach = {
    {SceneName::SoccerGame, "a rival is met in practice, and a new coach has not practised yet"},
    {SceneName::SoccerGameConfirm, "the same"},
    {SceneName::SoccerGameResult, "the same"},
};

bool IsOutOfReachOfANewCoach(std::string_view scene) { return OutOfReachOfANewCoach.contains(scene); }

std::vector<Screen> GameScreens() {
    const Engine engine;
    App::RegisterFeatures();
    if (App::IsDebugBuild) App::RegisterDebugScenes();
    std::vector<Screen> screens;
    for (const std::string& scene : Scenes::RegisteredNames()) {
        // An overlay, not a screen: it is looked at over each of the others.
        if (scene == SceneName::DebugMenu) continue;
        screens.push_back({scene, Coach::Veteran});
        if (!IsOutOfReachOfANewCoach(scene)) screens.push_back({scene, Coach::New});
    }
    return screens;
}

GameOptions OptionsFor(Coach coach) {
    GameOptions options{.scene = "", .isDebug = App::IsDebugBuild};
    if (coach == Coach::New) {
        options.player = StartAs::Beginner;
        options.prepare = PastTheTutorial;
    }
    return options;
}

std::string NameOf(Coach coach) { return coach == Coach::Veteran ? "veteran" : "new"; }

void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.scene << " as " << NameOf(screen.coach); }

// The drop-down lists within a node that have nothing to choose from.
void FindEmptyLists(const Node& node, std::vector<std::string>& empty) {
    if (const auto* list = node.Find<DropDown>(); list && list->Options().empty()) empty.push_back(node.Path());
    for (const Node& child : node.Children()) FindEmptyLists(child, empty);
}

// Opens the overlay, looks at each of its pages, and closes it again. The pages are filled over every screen but the
// title, which shows them before the game has read its tables: there a list may have nothing to choose from.
void LookAtTheOverlay(Journey& game, const std::string& name) {
    ASSERT_TRUE(Scenes::Find<Scene::DebugMenuScene>()) << "no overlay over " << Scenes::ActiveName();
    game.Tap("@ButtonDebugMenuOpen");
    game.WaitFor("@DropdownDebugPageList");
    const std::vector<std::string> pages = Scenes::FindNode("DropdownDebugPageList")->Get<DropDown>().Options();
    EXPECT_GT(pages.size(), 1u);
    for (const std::string& page : pages) {
        SCOPED_TRACE(page);
        if (page != pages.front()) game.Pick("DropdownDebugPageList", page);
        // The screen goes on beside the panel: what slides in there is looked at once it stands.
        ComeToRest(game);
        game.Look(fmt::format("{}-debug-{}", name, page));
        EXPECT_THAT(MissingPictures(game), IsEmpty());
        EXPECT_THAT(UnintendedClashes(game), IsEmpty());
        std::vector<std::string> emptyLists;
        FindEmptyLists(*Scenes::FindNode("PanelDebugMenu")->FindChild("Page/" + page), emptyLists);
        if (Scenes::ActiveName() != SceneName::Title) EXPECT_THAT(emptyLists, IsEmpty());
    }
    game.Tap("@ButtonDebugMenuClose");
    game.WaitFor("@ButtonDebugMenuOpen");
    // The taps on the overlay reach nothing beneath it.
    game.Look(name + "-debug-closed");
    EXPECT_THAT(MissingPictures(game), IsEmpty());
}

class EveryScreen : public testing::TestWithParam<Screen> {};

TEST_P(EveryScreen, OpensStaysAndLooksWhole) {
    constexpr int StayFrames = 3 * Time::FramesPerSecond;
    const auto& [scene, coach] = GetParam();
    Journey game(OptionsFor(coach));
    // The second time, it finds its pictures cached and whatever the first visit left behind.
    for (const char* visit : {"first", "second"}) {
        SCOPED_TRACE(visit);
        OpenScene(game, scene);
        const Ref<Node> root = Scenes::ActiveRoot();
        game.RunFrames(StayFrames);
        ComeToRest(game);
        const std::string name = fmt::format("screen-{}-{}-{}", scene, NameOf(coach), visit);
        game.Look(name);
        ASSERT_TRUE(root) << "it left for " << Scenes::ActiveName();
        EXPECT_THAT(MissingPictures(game), IsEmpty());
        EXPECT_THAT(UnintendedClashes(game), IsEmpty());
        EXPECT_FALSE(game.Shows("エラー"));
        if (App::IsDebugBuild && visit == std::string_view("second")) LookAtTheOverlay(game, name);
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryScreen, testing::ValuesIn(GameScreens()),
                         [](const auto& info) { return info.param.scene + "_" + NameOf(info.param.coach); });

// Backgrounds follow the hour of the game's clock, and the screens above are all seen at noon: each must find its
// pictures in the evening and at night too.
struct Hour {
    std::string scene;
    int hour;
};

void PrintTo(const Hour& at, std::ostream* out) { *out << at.scene << " at " << at.hour; }

std::vector<Hour> GameScreensInTheEveningAndAtNight() {
    std::vector<Hour> hours;
    for (const Screen& screen : GameScreens())
        if (screen.coach == Coach::Veteran)
            for (const int hour : {17, 21}) hours.push_back({screen.scene, hour});
    return hours;
}

class EveryScreenLate : public testing::TestWithParam<Hour> {};

TEST_P(EveryScreenLate, FindsItsPictures) {
    const auto& [scene, hour] = GetParam();
    Journey game(OptionsFor(Coach::Veteran));
    // The game starts at noon in Japan, and its clock follows the server's from the next sign-in.
    game.SetClock(Game::StartTime + (hour - 12) * 3600);
    game.RestartIn("");
    ASSERT_EQ(Halvery::TimeUtil::GetNowDateTime().Hour(), hour);
    OpenScene(game, scene);
    ComeToRest(game);
    EXPECT_THAT(MissingPictures(game), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, EveryScreenLate, testing::ValuesIn(GameScreensInTheEveningAndAtNight()),
                         [](const auto& info) { return fmt::format("{}_{}h", info.param.scene, info.param.hour); });

TEST(MissingPictures, AreThoseNeverFilledAndThoseThatFailed) {
    Journey game({.scene = ""});
    Node& canvas = Canvas::Create(Scenes::ActiveRoot());
    const auto picture = [&](const char* name) -> Ref<Image> { return kit::Picture(canvas, name).Size(64, 64); };
    picture("Forgotten");
    Core::Pictures::Into(picture("NotFound"))(nullptr);
    Core::Pictures::Clear(picture("EmptySlot"));
    Core::Pictures::ShowCharaIcon(picture("Icon"), 1);
    game.Http().AnswerNext("background_00200.bundle", 404);
    Core::Pictures::ShowBackground(picture("Place"), 200);
    ComeToRest(game);
    EXPECT_THAT(MissingPictures(game), UnorderedElementsAre(HasSubstr("Forgotten"), HasSubstr("NotFound"),
                                                            HasSubstr("Place"), HasSubstr("00200.bundle")));
}

// A screen's own parts lie over each other as they were made to: a badge on its button, a label on its panel; but a
// badge hides no number, and no line ends on a word broken off the line before, which had room for it.
TEST(Clashes, AreTextsUnderOthersWhatTheEdgeCutsNumbersThatNothingHoldsAndLoneEndsOfWords) {
    Journey game({.scene = ""});
    Node& canvas = Canvas::Create(Scenes::ActiveRoot());
    kit::Badge(kit::PrimaryButton(canvas, "Own", "決定").At(-300, 150), "Badge", "3");
    kit::Label(kit::Panel(canvas, "Panel").Box(16, 16, 240, 80), "OnPanel", kit::Body, "練習").Fill();
    kit::SecondaryButton(canvas, "Under", "戻る").At(0, 150);
    kit::PrimaryButton(canvas, "Over", "次へ").At(60, 150);
    kit::Label(canvas, "Note", kit::Body, "メモ").At(300, 150);
    kit::Label(canvas, "Overlaid", kit::Body, "ノート").At(310, 155);
    kit::Label(canvas, "Edge", kit::Body, "シナリオ").At(540, 0);
    kit::PrimaryButton(canvas, "Low", "OK").At(0, -300);
    const auto price = kit::Pill(canvas, "Price", kit::Navy).Size(120, 28).At(-300, -150);
    kit::Icon(price, "Star", "star", 20, kit::Sun).Dock(Anchor::Left, {22, 22}, {6, 0});
    kit::Label(price, "Cost", kit::Small).Fill({30, 0, 8, 0});
    // A list with nothing to choose shows nothing, but a choice that shows nothing is a price without its price.
    kit::DropDownBox(canvas, "Unfilled").Size(200, 48).At(-300, -220);
    kit::DropDownBox(canvas, "BlankChoice").Size(200, 48).At(0, -220)->AddOption(" ");
    kit::Label(canvas, "Refusal", kit::Body, "60 -> -440").At(-300, -50);
    kit::Label(canvas, "Difference", kit::Body, "-800 → 4,200").At(0, -50);
    kit::Label(canvas, "Dates", kit::Body, "12-30 Lv.1-3").At(300, -50);
    // A badge that a control lays over its own number, and one beside its words.
    const auto counted = kit::SecondaryButton(canvas, "Counted", "残り 12").At(-300, 60);
    kit::Chip(kit::FaceOf(*counted), "Up", "UP!", kit::Coral).Size(56, 24);
    kit::Badge(kit::SecondaryButton(canvas, "Marked", "お知らせ").At(0, 60), "New", "1");
    // Lines broken by a count of characters: a word's end alone on the last line, which the line before has room for;
    // the same at the box's edge; a word broken with more after it; and a writer's own line end between phrases.
    kit::Label(canvas, "Roomy", kit::Small, "定番の差し入\nれ。").Size(300, 52).At(300, 60);
    kit::Label(canvas, "Tight", kit::Small, "定番の差し入\nれ。").Size(110, 52).At(300, -110);
    kit::Label(canvas, "Going", kit::Small, "ガチャやCPの回\n復で使用する").Size(300, 52).At(300, -200);
    kit::Label(canvas, "Phrase", kit::Small, "差し入れを\nしてみましょ").Size(300, 52).At(0, -110);
    ComeToRest(game);
    EXPECT_THAT(
        game.Clashes(),
        UnorderedElementsAre(HasSubstr("Under/Face/Label \"戻る\" is covered by Launch/Canvas/Over"),
                             HasSubstr("Note \"メモ\" is covered by Launch/Canvas/Overlaid"),
                             HasSubstr("Edge \"シナリオ\" is cut by the window's edge"),
                             HasSubstr("Low is cut by the window's edge"),
                             HasSubstr("Price shows an icon beside an empty label"),
                             HasSubstr("BlankChoice shows an icon beside an empty label"),
                             HasSubstr("Refusal shows a negative result: 60 -> -440"),
                             HasSubstr("Counted/Face/Label \"残り 12\" is covered by Launch/Canvas/Counted"),
                             HasSubstr("Roomy \"定番の差し入\nれ。\" ends on a word broken off, \"入 / れ。\"")));
}

// Comes in from beyond the window's right edge to where it was placed, a few units a frame, as a manga's cuts do.
class SlidingIn : public Component {
    void OnStart() override {
        _end = GetNode().AnchoredPosition();
        GetNode().SetAnchoredPosition(_end + Vec2(240, 0));
    }
    void OnUpdate() override {
        const Vec2 at = GetNode().AnchoredPosition();
        GetNode().SetAnchoredPosition({std::max(_end.x, at.x - 10), at.y});
    }
    Vec2 _end{0};
};

// A look waits until what comes in stands still: on its way, the window's edge cuts it.
TEST(Clashes, AreLookedForOnceWhatSlidesInHasCome) {
    Journey game({.scene = ""});
    Node& canvas = Canvas::Create(Scenes::ActiveRoot());
    kit::Label(canvas, "Caption", kit::Body, "勝負は一対一").Box(820, 40, 200, 40).With<SlidingIn>();
    ComeToRest(game);
    EXPECT_THAT(game.Clashes(), IsEmpty());
}

// A turned picture covers its own turned rectangle, not the upright box around it: a word beside its corner stays
// clear, one under its middle is covered.
TEST(Clashes, OfATurnedPictureAreWhereItsTurnedRectangleLies) {
    Journey game({.scene = ""});
    Node& canvas = Canvas::Create(Scenes::ActiveRoot());
    kit::Label(canvas, "Beside", kit::Body, "横").Size(16, 16).At(-38, 38);
    kit::Label(canvas, "Under", kit::Body, "下").Size(24, 24).At(0, 0);
    kit::Box(canvas, "Turned", kit::Navy).Size(96, 40).At(0, 0).Rotated(45);
    ComeToRest(game);
    EXPECT_THAT(game.Clashes(), UnorderedElementsAre(HasSubstr("Under \"下\" is covered by Launch/Canvas/Turned")));
}

// What the driver's faults prints: what the test of every screen counts. The story menu over the club room hides the
// room with a backdrop between the bars, and its part's poster shows the leads, with no symbol.
TEST(Faults, AreNoneOnTheStoryMenuOverTheClubRoom) {
    Journey game;
    game.Tap("ストーリー");
    game.RunFrames(30);
    ComeToRest(game);
    EXPECT_THAT(Faults(game), IsEmpty());
}

// The testers' overlay shades the screen beneath its panel: there the overlay's own clashes count, and the screen's do
// not.
TEST(Faults, UnderTheOpenOverlayAreItsOwn) {
    Journey game({.isDebug = true});
    game.Tap("@ButtonDebugMenuOpen");
    game.WaitFor("@DropdownDebugPageList");
    ComeToRest(game);
    EXPECT_THAT(Faults(game), IsEmpty());
    kit::IconButton(*Scenes::FindNode("PanelDebugMenu"), "Stray", "close").Box(324, 20, 48, 48);
    ComeToRest(game);
    EXPECT_THAT(Faults(game), ElementsAre(HasSubstr("PanelDebugMenu/TextUserId \"UserId:")));
}

// A panel of a screen's own hides what it is drawn over, however large it is, a frame hides only what its rim lies
// over, and a shade leaves out only what lies beneath it.
struct Covering {
    std::string name;
    void (*build)(Node& canvas);
    std::string clash;
};

void PrintTo(const Covering& covering, std::ostream* out) { *out << covering.name; }

class ClashesOfCovering : public testing::TestWithParam<Covering> {};

TEST_P(ClashesOfCovering, AreFoundWhateverTheSizeOfWhatCovers) {
    Journey game({.scene = ""});
    GetParam().build(Canvas::Create(Scenes::ActiveRoot()));
    ComeToRest(game);
    EXPECT_THAT(game.Clashes(), ElementsAre(HasSubstr(GetParam().clash)));
}

constexpr float MostOfTheWindow = 0.83f * CanvasSize.y, AllButATopStrip = 0.88f * CanvasSize.y;

// A button over a label in the strip along the top, and a panel or a shade over all the rest.
void StripAndBelow(Node& canvas, bool isShade) {
    kit::Label(canvas, "Note", kit::Body, "今日のメモ").Box(24, 8, 240, 48);
    kit::PrimaryButton(canvas, "Button", "次へ").Box(24, 8, 160, 52);
    const auto below =
        isShade ? kit::Shade(kit::Box(canvas, "Below", kit::Night.WithAlpha(0.6f))) : kit::Panel(canvas, "Below");
    below.FillBottom(AllButATopStrip);
}

// A frame over the middle of the window, as the manga's rim is over the whole of it: its rim hides what lies beneath,
// and all within the rim stays in sight.
void Frame(Node& canvas) {
    constexpr int Tile = 30;
    const auto sprite = Sprite::Of(Texture::FromPixels(Tile, Tile, std::vector<uint8_t>(Tile * Tile * 4, 255)));
    sprite->border = Tile / 3;
    const auto frame = canvas.AddChild("Frame").Size(400, 200).With<Image>();
    frame->SetSprite(sprite);
    frame->SetHollow(true);
}

const Covering Coverings[] = {
    {"PanelOverALabel",
     [](Node& canvas) {
         kit::Label(canvas, "Name", kit::Body, "部員").At(0, -40);
         kit::Panel(canvas, "Sheet").Size(CanvasSize.x, MostOfTheWindow);
     },
     "Name \"部員\" is covered by Launch/Canvas/Sheet"},
    {"WindowHighPanelOverALabel",
     [](Node& canvas) {
         kit::Label(canvas, "Name", kit::Body, "部員").At(0, -40);
         kit::Panel(canvas, "Sheet").Fill();
     },
     "Name \"部員\" is covered by Launch/Canvas/Sheet"},
    {"ButtonOverALabelAbovePanel", [](Node& canvas) { StripAndBelow(canvas, false); },
     "Note \"今日のメモ\" is covered by Launch/Canvas/Button"},
    // Beneath the shade, the sheet over the name is left out; above it, the button over the note is not.
    {"ButtonOverALabelAboveShade",
     [](Node& canvas) {
         kit::Label(canvas, "Name", kit::Body, "部員").At(0, -40);
         kit::Panel(canvas, "Sheet").Size(400, 200);
         StripAndBelow(canvas, true);
     },
     "Note \"今日のメモ\" is covered by Launch/Canvas/Button"},
    {"CloseButtonOverALargeDialogsTitle",
     [](Node& canvas) {
         const kit::DialogParts dialog = kit::Dialog(canvas, CanvasSize, "お知らせ");
         kit::IconButton(dialog.body, "ButtonClose", "close").Dock(Anchor::Top, {48, 48});
         kit::Box(dialog.body, "Sheet", kit::Ice).FillBottom(MostOfTheWindow);
     },
     "Title \"お知らせ\" is covered by Launch/Canvas/Window/ButtonClose"},
    {"LabelUnderAFramesRim",
     [](Node& canvas) {
         kit::Label(canvas, "Name", kit::Body, "部員").Box(500, 270, 100, 40);
         kit::Label(canvas, "Note", kit::Body, "メモ").Box(306, 320, 100, 40);
         Frame(canvas);
     },
     "Note \"メモ\" is covered by Launch/Canvas/Frame"},
    {"PictureOverALabelWithinAFrame",
     [](Node& canvas) {
         kit::Label(canvas, "Name", kit::Body, "部員").Box(400, 270, 100, 40);
         kit::Label(canvas, "Line", kit::Body, "パス！").Box(560, 270, 100, 40);
         canvas.AddChild("Cut").Box(540, 250, 160, 80).With<Image>();
         Frame(canvas);
     },
     "Line \"パス！\" is covered by Launch/Canvas/Cut"},
    // A panel cut slantwise, as a manga's are: its picture's rectangle reaches the name, but the panel's shape does
    // not.
    {"PictureCutToItsPanelsShape",
     [](Node& canvas) {
         kit::Label(canvas, "Name", kit::Body, "部員").Box(600, 200, 100, 40);
         kit::Label(canvas, "Line", kit::Body, "パス！").Box(330, 330, 100, 40);
         const auto panel =
             canvas.AddChild("Panel").Box(312, 188, 400, 200).With<Stencil>(std::vector<Vec2>{{0, 0}, {1, 0}, {0, 1}});
         panel.GetNode().AddChild("Picture").Fill().With<Image>();
     },
     "Line \"パス！\" is covered by Launch/Canvas/Panel/Picture"},
};

INSTANTIATE_TEST_SUITE_P(, ClashesOfCovering, testing::ValuesIn(Coverings),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace Orvane::Testing
