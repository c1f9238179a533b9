// The look at a lesson's step on small screens of its own, one fault each: the guide's arrow out of the window, short
// of a control, on one that a dialog or the menu blocks, or over words, her words over a dialog's, a member she names
// hidden behind a panel, a text off its plate. It reports all that the test of every screen finds but three things,
// each let go only as far as it is no fault: what a band that goes by itself covers within its while, her arrow on a
// control beneath a note whose own close button gives it back, and her arrow carried out of the window with its control
// by the coach's own drag or wheel of the view that holds it. Then when a screen counts as at rest.
#include "tools/harness/game/lesson_sight.h"
#include "config/scene_name.h"
#include "config/tutorial_progress.h"
#include "domain/common/sources.h"
#include "engine/core/scenes.h"
#include "engine/widgets/camera.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/stage.h"
#include "engine/widgets/text.h"
#include "engine/widgets/visual.h"
#include "features/sdchara/sd_chara_view.h"
#include "kit/kit.h"
#include "master/tables/chara_tables.h"
#include "tests/support/journey/journey.h"
#include "ui/dialogs/pop_up_window.h"
#include "ui/frame/info_bands.h"
#include "ui/tutorial/tutorial_chara_view.h"

namespace Orvane::Testing {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// A guide who has had her say and points: her arrow at this place of the window, turned so.
Ref<View::TutorialCharaView> PointingGuide(Journey& game, Vec2 place, float degrees) {
    const auto guide = View::TutorialCharaView::Show("");
    guide->Disable();
    guide->SetSupportIconRotate(0, 0, degrees);
    guide->ShowSupportIcon(place.x, place.y, 0, 1, true);
    game.RunFrames(5);
    return guide;
}

// A note as the game opens one over a screen: its text, and the one button that closes it.
Ref<View::PopUpWindow> OpenNote(Journey& game, Node& canvas) {
    const auto note = View::PopUpWindow::Create(canvas);
    note->SetButtonOne(true);
    note->SetWindowText("最大CPが「26」になりました！(25→26)");
    note->SetCloseOnClickCallback({note, [note] { note->UpdatePopUp(false); }});
    note->UpdatePopUp(true);
    game.RunFrames(10);
    return note;
}

// The button that the arrow is to point at, beneath a note that covers the middle of the screen, and the guide pointing
// at it from up and to the left, its tip on the note's scrim.
Ref<Button> ButtonBeneathTheNote(Journey& game, Node& canvas) {
    const auto button = kit::PrimaryButton(canvas, "Go", "つぎへ").Size(184, 52).At(300, -200);
    game.RunFrames(2);
    return button;
}

void PointAt(Journey& game, const Button& button) {
    const auto guide = PointingGuide(game, {}, -50);
    guide->PointAtEdge(button.GetNode(), -50);
    game.RunFrames(2);
}

struct Case {
    std::string name;
    // Lays out the screen, and gives the fault that the look must report there.
    std::string (*build)(Journey& game, Node& canvas);
};

void PrintTo(const Case& each, std::ostream* out) { *out << each.name; }

const Case Cases[] = {
    {"WhatTheTestOfEveryScreenFinds",
     [](Journey& game, Node& canvas) -> std::string {
         kit::SecondaryButton(canvas, "Under", "戻る").At(-300, 150);
         kit::PrimaryButton(canvas, "Over", "次へ").At(-240, 150);
         kit::Label(canvas, "Edge", kit::Body, "シナリオ").At(540, 0);
         game.RunFrames(2);
         return "Launch/Canvas/Edge \"シナリオ\" is cut by the window's edge";
     }},
    {"ArrowOutOfTheWindow",
     [](Journey& game, Node&) -> std::string {
         // Its middle is inside, but it points right, and its tip reaches past the edge.
         PointingGuide(game, {490, 0}, 0);
         return "the guide's arrow points out of the window";
     }},
    {"ArrowShortOfItsControl",
     [](Journey& game, Node& canvas) -> std::string {
         kit::PrimaryButton(canvas, "Go", "つぎへ").Size(184, 52).At(200, 0);
         // Onto the field a little left of the button.
         PointingGuide(game, {200 - 92 - 30 - View::TutorialCharaView::ArrowReach, 0}, 0);
         return "the guide's arrow points at nothing that a tap there works";
     }},
    {"ArrowOnAControlThatADialogBlocks",
     [](Journey& game, Node& canvas) -> std::string {
         const auto button = kit::PrimaryButton(canvas, "Go", "つぎへ").Size(184, 52).At(300, -200);
         const auto dialog = kit::Dialog(canvas.AddChild("Notice"), {480, 200}, "お知らせ");
         kit::Label(dialog.content, "Text", kit::Body, "ランクが上がりました").Fill();
         game.RunFrames(2);
         const auto guide = PointingGuide(game, {}, -50);
         guide->PointAtEdge(button->GetNode(), -50);
         game.RunFrames(2);
         return "reaches Launch/Canvas/Notice/Scrim";
     }},
    {"ArrowOnNothingBehindANoteThatCloses",
     [](Journey& game, Node& canvas) -> std::string {
         // The note can be closed, but what lies beneath it at the tip is the bare field.
         OpenNote(game, canvas);
         PointingGuide(game, {330, -180}, -50);
         return "reaches Launch/Canvas/PopUp/Scrim";
     }},
    {"ArrowBehindADialogWithACloseButtonThatIsNotTheGamesNote",
     [](Journey& game, Node& canvas) -> std::string {
         const auto button = ButtonBeneathTheNote(game, canvas);
         const auto dialog = kit::Dialog(canvas.AddChild("Notice"), {600, 240});
         kit::Label(dialog.content, "Text", kit::Body, "ランクが上がりました").Fill();
         kit::SecondaryButton(dialog.buttons, "ButtonClose", "閉じる").Size(184, 52);
         PointAt(game, *button);
         return "reaches Launch/Canvas/Notice/Scrim";
     }},
    {"ArrowBehindANoteWhoseOnlyLiveButtonLeadsElsewhere",
     [](Journey& game, Node& canvas) -> std::string {
         const auto button = ButtonBeneathTheNote(game, canvas);
         const auto note = OpenNote(game, canvas);
         note->SetButtonOne(false);
         note->SetFalseButtonActive(false);
         note->SetTrueButtonText("ショップへ");
         PointAt(game, *button);
         return "reaches Launch/Canvas/PopUp/Scrim";
     }},
    {"ArrowBehindANoteWhoseCloseIsLockedBesideALiveButton",
     [](Journey& game, Node& canvas) -> std::string {
         const auto button = ButtonBeneathTheNote(game, canvas);
         const auto note = OpenNote(game, canvas);
         note->SetTrueButtonActive(true);
         note->SetCloseButtonInteractable(false);
         PointAt(game, *button);
         return "reaches Launch/Canvas/PopUp/Scrim";
     }},
    {"ArrowOverWords",
     [](Journey& game, Node& canvas) -> std::string {
         const auto button = kit::PrimaryButton(canvas, "Go", "つぎへ").Size(184, 52).At(200, -100);
         kit::Label(canvas, "Line", kit::Body, "自分のディフェンス値が30アップする").Size(420, 28).At(100, -40);
         const auto guide = PointingGuide(game, {}, -50);
         guide->PointAtEdge(button->GetNode(), -50);
         game.RunFrames(2);
         return "Launch/Canvas/Line \"自分のディフェンス値が30アップする\" is covered by the guide's arrow";
     }},
    {"HerWordsOverADialogs",
     [](Journey& game, Node& canvas) -> std::string {
         const auto dialog = kit::Dialog(canvas.AddChild("Notice"), {600, 240}, "お知らせ");
         kit::Label(dialog.content, "Text", kit::Body, "最大CPが「26」になりました！").Fill().Centered();
         kit::PrimaryButton(dialog.buttons, "ButtonClose", "閉じる").Size(184, 52);
         View::TutorialCharaView::Show("あら、監督ランクが上がったわね！");
         game.RunFrames(5);
         return "Launch/Canvas/Notice/Window/Content/Text \"最大CPが「26」になりました！\" of the dialog is under the "
                "guide's words";
     }},
    {"TextOffItsPlate",
     [](Journey& game, Node& canvas) -> std::string {
         const auto pill = kit::Pill(canvas, "TimeLimit", kit::Navy).Size(120, 32).At(0, 100);
         kit::Label(pill, "Text", kit::Small.In(kit::White), "あと10時間10分10秒").Size(220, 32);
         game.RunFrames(2);
         return "Launch/Canvas/TimeLimit/Text \"あと10時間10分10秒\" runs out of Launch/Canvas/TimeLimit";
     }},
};

class LessonRules : public testing::TestWithParam<Case> {};

// Each rule reports its fault, and what the test of every screen finds there is reported too, but for the guide's
// dimming, which her look sees through, and her arrow's box, since her arrow is looked at by its drawn shape.
TEST_P(LessonRules, ReportsItsFaultAndAllThatTheTestOfEveryScreenFinds) {
    Journey game({.scene = ""});
    Node& canvas = Canvas::Create(Scenes::ActiveRoot()).GetNode();
    const std::string fault = GetParam().build(game, canvas);
    const std::vector<std::string> found = LessonFaults(game);
    EXPECT_THAT(found, Contains(HasSubstr(fault)));
    for (const std::string& every : Faults(game))
        if (!every.ends_with("TutorialChara/TapArea") && every.find("TutorialChara/SupportIcon/") == std::string::npos)
            EXPECT_THAT(found, Contains(every));
}

INSTANTIATE_TEST_SUITE_P(, LessonRules, testing::ValuesIn(Cases), [](const auto& info) { return info.param.name; });

// Her arrow on a button, clear of every word, and her words over nothing but the field: nothing to report.
TEST(LessonSight, FindsNothingWhereTheArrowRestsOnItsButtonClearOfWords) {
    Journey game({.scene = ""});
    Node& canvas = Canvas::Create(Scenes::ActiveRoot()).GetNode();
    const auto button = kit::PrimaryButton(canvas, "Go", "つぎへ").Size(184, 52).At(200, -100);
    const auto guide = PointingGuide(game, {}, -50);
    guide->PointAtEdge(button->GetNode(), -50);
    game.RunFrames(2);
    EXPECT_THAT(LessonFaults(game), IsEmpty());
}

// A note that opened over the control she points at, as the new rank's does, with the button of its own that closes
// it: the coach closes it and the control is there under her arrow. A dialog of the same shape that is not the game's
// note, and the note with its close hidden or locked, are reported (LessonRules above); whether the close keeps its
// word is for LessonLooks to see (below).
TEST(LessonSight, LeavesTheArrowOnAControlBehindANoteThatItsOwnButtonCloses) {
    Journey game({.scene = ""});
    Node& canvas = Canvas::Create(Scenes::ActiveRoot()).GetNode();
    const auto button = ButtonBeneathTheNote(game, canvas);
    OpenNote(game, canvas);
    PointAt(game, *button);
    std::vector<NoteOverTheArrow> notes;
    EXPECT_THAT(LessonFaults(game, nullptr, &notes), IsEmpty());
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].control.Get(), &button->GetNode());
    EXPECT_EQ(notes[0].close->Path(), "Launch/Canvas/PopUp/Window/Buttons/ButtonClose");
}

// The open menu lays its backdrop over the screen, and its own buttons close it or lead on: her arrow on a control of
// the screen beneath it, seen through its margin, points at what the coach cannot press.
TEST(LessonSight, ReportsTheArrowOnAControlBeneathTheOpenMenu) {
    Journey game;
    Node& canvas = Canvas::Create(Scenes::ActiveRoot(), "Beneath", kit::Order::Frame - 1).GetNode();
    kit::PrimaryButton(canvas, "Go", "つぎへ").Size(184, 52).At(-420, 0);
    game.Tap("@ButtonMenu");
    game.WaitUntil("the menu", [] {
        const Node* menu = Scenes::FindNode("MenuPanel");
        return menu && menu->IsActiveInHierarchy();
    });
    ComeToRest(game);
    // Into the margin beside the menu's sheet, where its backdrop alone lies over the button.
    PointingGuide(game, {-500, 60}, -90);
    EXPECT_THAT(LessonFaults(game), Contains(HasSubstr("MenuPanel/Scrim")));
}

// A clash beneath her dimming, which the test of every screen does not look under, is still found.
TEST(LessonSight, LooksBeneathTheGuidesDimming) {
    Journey game({.scene = ""});
    Node& canvas = Canvas::Create(Scenes::ActiveRoot()).GetNode();
    kit::SecondaryButton(canvas, "Under", "戻る").At(-300, 150);
    kit::PrimaryButton(canvas, "Over", "次へ").At(-240, 150);
    View::TutorialCharaView::Show("ここからは練習よ！");
    game.RunFrames(5);
    EXPECT_THAT(Faults(game), Not(Contains(HasSubstr("\"戻る\" is covered by Launch/Canvas/Over"))));
    EXPECT_THAT(LessonFaults(game), Contains(HasSubstr("\"戻る\" is covered by Launch/Canvas/Over")));
}

// A band that goes by itself lies over a line while it counts down its while: the test of every screen finds the cover,
// the lesson's look lets it pass, every frame of its while. One held past its while, opened again in every frame, is
// reported once its while is over, and so is what the band that introduces a member covers, which stays until it is
// tapped.
TEST(LessonSight, LetsABandThatGoesByItselfPassWithinItsWhileButNotOneHeldOrOneThatWaitsForATap) {
    Journey game({.scene = ""});
    Node& canvas = Canvas::Create(Scenes::ActiveRoot()).GetNode();
    kit::Label(canvas, "Line", kit::Body, "監督ランクが上がりました").Size(420, 28).At(0, 0);
    const auto band = canvas.Create<View::BandInfoBar>("Band");
    band->SetInfoText("ふたりのオルヴァネが10深まりました");
    PassingBands bands;
    std::vector<int> letGo, reported;
    game.EachFrame(&bands, [&] {
        bands();
        const std::string underTheBand = "\"監督ランクが上がりました\" is covered by Launch/Canvas/Band/";
        if (!band->IsShowBand() || !std::ranges::any_of(Faults(game), [&](const std::string& fault) {
                return fault.find(underTheBand) != std::string::npos;
            }))
            return;
        const bool isLetGo = std::ranges::none_of(LessonFaults(game, &bands), [&](const std::string& fault) {
            return fault.find(underTheBand) != std::string::npos;
        });
        (isLetGo ? letGo : reported).push_back(static_cast<int>(letGo.size() + reported.size()));
    });
    band->ShowBandInfoBar();
    game.WaitUntil("the band to go", [&] { return !band->IsShowBand(); });
    EXPECT_THAT(letGo, Not(IsEmpty()));
    EXPECT_THAT(reported, IsEmpty()) << "reported after " << letGo.size() << " frames let go";

    // Opened again in every frame, it never goes: what it covers is let go for its while, and reported from then on.
    letGo.clear();
    game.EachFrame(&letGo, [&] { band->ShowBandInfoBar(); });
    game.RunFrames(2 * View::BandInfoBar::AnimationCountMax);
    ASSERT_THAT(letGo, Not(IsEmpty()));
    ASSERT_THAT(reported, Not(IsEmpty()));
    EXPECT_LT(letGo.back(), reported.front());
    EXPECT_GE(reported.front(), View::BandInfoBar::AnimationCountMax);
    game.EachFrame(&letGo, {});
    game.WaitUntil("the band to go", [&] { return !band->IsShowBand(); });

    const auto joinBand = canvas.Create<View::BandMemberJoinInfoBar>("JoinBand");
    joinBand->ShowBandInfoBar();
    game.RunFrames(60);
    game.EachFrame(&bands, {});
    ASSERT_TRUE(joinBand->IsShowBand());
    EXPECT_THAT(LessonFaults(game, &bands),
                Contains(HasSubstr("\"監督ランクが上がりました\" is covered by Launch/Canvas/JoinBand/")));
}

// On the practice ground, a member whom her words name, with a card laid over him.
TEST(LessonSight, ReportsAMemberSheNamesHiddenBehindAPanel) {
    Journey game;
    game.Goto(SceneName::Practice);
    ComeToRest(game);
    const auto* figure = Scenes::FindNode([](Node& node) {
        const auto* member = node.Find<View::SdChara::SdCharaView>();
        return member && node.IsActiveInHierarchy() && member->CharaId() != 0;
    });
    ASSERT_TRUE(figure);
    const std::string name =
        Domain::Tables().MasterChara()->Find(figure->Get<View::SdChara::SdCharaView>().CharaId())->Name;
    std::optional<Rect> drawn;
    for (const StagedGraphic& item : Stage::Collect())
        if (item.graphic->GetNode().IsWithin(*figure) && !item.VisibleBounds().IsEmpty())
            drawn = drawn ? drawn->Union(item.VisibleBounds()) : item.VisibleBounds();
    ASSERT_TRUE(drawn);
    Node& over = Canvas::Create(Scenes::ActiveRoot(), "Over", kit::Order::Dialog).GetNode();
    kit::Panel(over, "Card").Size(drawn->Width() + 80, drawn->Height() + 80).At(drawn->Center().x, drawn->Center().y);
    View::TutorialCharaView::Show(name + "に渡してね。");
    game.RunFrames(5);
    EXPECT_THAT(LessonFaults(game), Contains(HasSubstr(name + ", whom the words name, is hidden behind")));
}

// A list that fills the window's height, a button at its top, and the guide's arrow kept at the button's place every
// frame, as a step keeps it at the control it waits for: what the coach, or the screen, then does with the list.
struct Carrying {
    std::string name;
    void (*act)(Journey& game, ScrollView& list, bool& isFollowed);
    // Whether the look at the lesson still reports the arrow out of the window.
    bool isReported;
};

void PrintTo(const Carrying& each, std::ostream* out) { *out << each.name; }

constexpr float ListHeight = CanvasSize.y;

const Carrying Carryings[] = {
    // His drag takes the button, and the arrow with it, past the window's top.
    {"CarriedOutByTheCoachsDrag", [](Journey& game, ScrollView&, bool&) { game.Drag({0, -100}, {0, 100}); }, false},
    // Just far enough for the back of the arrow to leave the window.
    {"CarriedToTheEdgeByTheCoachsDrag", [](Journey& game, ScrollView&, bool&) { game.Drag({0, -100}, {0, 30}); },
     false},
    {"CarriedOutByTheCoachsWheel", [](Journey& game, ScrollView&, bool&) { game.Wheel(-3, {0, -100}); }, false},
    // He drags, and the arrow leaves its button for a place out of the window.
    {"OutOfTheWindowOnItsOwn",
     [](Journey& game, ScrollView&, bool& isFollowed) {
         game.Drag({0, -100}, {0, -80});
         isFollowed = false;
     },
     true},
    // He only taps the list; the screen itself scrolls its button out of the window.
    {"CarriedOutByTheScreen",
     [](Journey& game, ScrollView& list, bool&) {
         game.Tap(Target(0, -100));
         list.Content().SetLocalPosition(list.Content().LocalPosition() + Vec3(0, 200, 0));
     },
     true},
    // He drags a little on the screen beside the list; the screen itself scrolls the button out.
    {"CarriedOutByTheScreenAfterAnUnrelatedDrag",
     [](Journey& game, ScrollView& list, bool&) {
         game.Drag({400, -100}, {400, -90});
         list.Content().SetLocalPosition(list.Content().LocalPosition() + Vec3(0, 200, 0));
     },
     true},
    // He drags the list a little, the arrow still in the window, and lets go; later the screen moves it on, out.
    {"MovedOnByTheScreenAfterTheCoachLetGo",
     [](Journey& game, ScrollView& list, bool&) {
         game.Drag({0, -100}, {0, -80});
         game.RunFrames(5);
         list.Content().SetLocalPosition(list.Content().LocalPosition() + Vec3(0, 200, 0));
     },
     true},
};

class LessonLooksAtACarriedArrow : public testing::TestWithParam<Carrying> {};

// An arrow that follows its control out of the window after the coach's own drag or scroll is where its step keeps it,
// and he can bring it back: not the lesson's fault. One that leaves its control, or that the screen carries out, is.
TEST_P(LessonLooksAtACarriedArrow, ReportsItOutOfTheWindowUnlessTheCoachCarriedItThere) {
    Journey game(
        {.scene = "", .prepare = [](Server::Context& c) { c.account.tutorialProgress = TutorialProgress::OrvaneMap; }});
    Node& canvas = Canvas::Create(Scenes::ActiveRoot()).GetNode();
    const auto list = kit::ScrollArea(canvas, "List").Size(600, ListHeight);
    list->SetInertia(false);
    list->Content().SetSize({600, 3 * ListHeight});
    const auto button = kit::PrimaryButton(list->Content(), "Go", "つぎへ").Box(150, 150, 300, 52);
    const auto guide = PointingGuide(game, {}, -50);
    bool isFollowed = true;
    // From up and to the left, its tip on the button's left end, clear of its word.
    constexpr float Slant = -50;
    const Vec2 fromTheButton =
        (Vec2(-110, 0) -
         View::TutorialCharaView::ArrowReach * Vec2(std::cos(glm::radians(Slant)), std::sin(glm::radians(Slant)))) /
        UnitsPerWorldUnit;
    game.EachFrame(&isFollowed, [&] {
        if (!isFollowed) {
            guide->SetSupportIconRotate(0, 0, 0);
            return guide->ShowSupportIcon(490, 0, 0, 1, true);
        }
        const Vec2 at = Vec2(button->GetNode().WorldPosition()) + fromTheButton;
        guide->SetSupportIconRotate(0, 0, Slant);
        guide->ShowSupportIcon(at.x, at.y, 0, 1, false);
    });
    LessonLooks looks;
    game.EachFrame(&looks, [&] { looks(game); });
    ComeToRest(game);
    ASSERT_THAT(LessonFaults(game), IsEmpty());

    const Carrying& carrying = GetParam();
    carrying.act(game, *list, isFollowed);
    ComeToRest(game);
    const std::vector<std::string> found = LessonFaults(game);
    ASSERT_TRUE(std::ranges::any_of(found, IsTheArrowOutOfTheWindow)) << testing::PrintToString(found);
    std::vector<std::string> looked;
    for (const LessonLooks::Fault& fault : looks.Faults()) looked.push_back(fault.text);
    // All that the look at the screen finds but the arrow's leaving the window.
    for (const std::string& fault : found) {
        if (!IsTheArrowOutOfTheWindow(fault) || carrying.isReported)
            EXPECT_THAT(looked, Contains(fault));
        else
            EXPECT_THAT(looked, Not(Contains(fault)));
    }
    game.EachFrame(&looks, {});
    game.EachFrame(&isFollowed, {});
}

INSTANTIATE_TEST_SUITE_P(, LessonLooksAtACarriedArrow, testing::ValuesIn(Carryings),
                         [](const auto& info) { return info.param.name; });

// What a note's close button does when the coach presses it, the guide's arrow on the button beneath the note.
struct Closing {
    std::string name;
    void (*onClose)(View::PopUpWindow& note, Node& button);
    // Whether the look at the lesson reports that the note did not give way.
    bool isReported;
};

void PrintTo(const Closing& each, std::ostream* out) { *out << each.name; }

const Closing Closings[] = {
    {"ClosesItAndGivesTheControlBack", [](View::PopUpWindow& note, Node&) { note.UpdatePopUp(false); }, false},
    {"LeavesItOpen", [](View::PopUpWindow&, Node&) {}, true},
    {"ClosesItAndLeadsElsewhere",
     [](View::PopUpWindow& note, Node& button) {
         note.UpdatePopUp(false);
         button.SetActive(false);
     },
     true},
};

class LessonLooksAtANoteOverTheArrow : public testing::TestWithParam<Closing> {};

// The look lets the arrow on a control beneath a note go on the word of the note's close button: pressed, it must close
// the note and leave the control under the arrow.
TEST_P(LessonLooksAtANoteOverTheArrow, ReportsItWhenItsCloseButtonDoesNotGiveTheControlBack) {
    Journey game({.scene = "", .prepare = [](Server::Context& c) {
                      c.account.tutorialProgress = TutorialProgress::SoccerGameResult;
                  }});
    Node& canvas = Canvas::Create(Scenes::ActiveRoot()).GetNode();
    const auto button = ButtonBeneathTheNote(game, canvas);
    const auto note = OpenNote(game, canvas);
    const Closing& closing = GetParam();
    note->SetCloseOnClickCallback({note, [&] { closing.onClose(*note, button->GetNode()); }});
    PointAt(game, *button);
    LessonLooks looks;
    game.EachFrame(&looks, [&] { looks(game); });
    ComeToRest(game);
    ASSERT_THAT(looks.Faults(), IsEmpty());

    game.Tap(*note->GetNode().FindDescendant("ButtonClose"));
    ComeToRest(game);
    game.RunFrames(2);
    std::vector<std::string> looked;
    for (const LessonLooks::Fault& fault : looks.Faults()) looked.push_back(fault.text);
    const auto notGivingWay = HasSubstr(
        "Launch/Canvas/PopUp over the control at the guide's arrow, Launch/Canvas/Go, did not give way to it "
        "when Launch/Canvas/PopUp/Window/Buttons/ButtonClose was pressed");
    if (closing.isReported)
        EXPECT_THAT(looked, Contains(notGivingWay));
    else
        EXPECT_THAT(looked, IsEmpty());
    game.EachFrame(&looks, {});
}

INSTANTIATE_TEST_SUITE_P(, LessonLooksAtANoteOverTheArrow, testing::ValuesIn(Closings),
                         [](const auto& info) { return info.param.name; });

// A panel moved, faded or rewritten frame by frame, for `frames` frames or for good.
struct Motion {
    std::string name;
    void (*apply)(Node& panel, Text& label, int frame);
    // Else it stops after a second.
    bool isForGood;
};

void PrintTo(const Motion& each, std::ostream* out) { *out << each.name; }

const Motion Motions[] = {
    {"SlidingIn", [](Node& panel, Text&, int frame) { panel.SetAnchoredPosition({600.0f - 20 * frame, 0}); }, false},
    {"FadingIn",
     [](Node& panel, Text&, int frame) { panel.Get<OpacityGroup>().SetAlpha(static_cast<float>(frame) / 30); }, false},
    {"CountingUp", [](Node&, Text& label, int frame) { label.SetText(fmt::format("{} Exp.", frame)); }, false},
    {"SwingingByCode",
     [](Node& panel, Text&, int frame) {
         panel.SetLocalScale(1 + 0.05f * std::sin(static_cast<float>(frame) * 0.16f));
     },
     true},
};

class ScreenAtRest : public testing::TestWithParam<Motion> {};

// A slide, a fade or a count is motion until it ends; what swings to and fro for good holds the screen from rest only
// until it has turned back twice.
TEST_P(ScreenAtRest, IsNoneWhileSomethingMovesButWhatMovesForGood) {
    constexpr int Moving = 30, After = 15, Loop = 90;
    Journey game({.scene = ""});
    Node& canvas = Canvas::Create(Scenes::ActiveRoot()).GetNode();
    const auto panel = kit::Panel(canvas, "Panel").Size(300, 120);
    panel.With<OpacityGroup>();
    Text& label = *kit::Label(panel, "Gain", kit::Body, "0 Exp.").Fill();
    const Motion& motion = GetParam();
    Rest rest;
    std::vector<int> atRest;
    for (int frame = 0; frame < (motion.isForGood ? Loop : Moving + After); ++frame) {
        if (motion.isForGood || frame < Moving) motion.apply(panel->GetNode(), label, frame);
        game.Step();
        rest.Look(game);
        if (rest.IsAtRest()) atRest.push_back(frame);
    }
    if (motion.isForGood) {
        EXPECT_THAT(atRest, Not(IsEmpty()));
    } else {
        ASSERT_THAT(atRest, Not(IsEmpty()));
        EXPECT_GE(atRest.front(), Moving);
    }
}

INSTANTIATE_TEST_SUITE_P(, ScreenAtRest, testing::ValuesIn(Motions), [](const auto& info) { return info.param.name; });

// The guide's arrow sways for good by a looping animation: the screen rests once she stands still.
TEST(ARest, ComesWhileTheGuidesArrowSways) {
    Journey game({.scene = ""});
    PointingGuide(game, {0, 0}, -50);
    Rest rest;
    for (int frame = 0; frame < 15 && !rest.IsAtRest(); ++frame) {
        game.Step();
        rest.Look(game);
    }
    EXPECT_TRUE(rest.IsAtRest());
}

}  // namespace
}  // namespace Orvane::Testing
