#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <set>

#include "base/strings.h"
#include "engine/animation/animator.h"
#include "engine/core/scenes.h"
#include "engine/graphics/atlas.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/renderer.h"
#include "engine/text/text_layout.h"
#include "engine/widgets/stage.h"
#include "kit/kit.h"
#include "tools/harness/gallery/gallery.h"
#include "tools/harness/player/player.h"

namespace Orvane::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Widgets : testing::Test, Sandbox {
    void TearDown() override { EXPECT_TRUE(Faults::Logged().empty()); }

    Callback<> Noting(std::string entry) {
        return {Owner::None(), [this, entry] { trace.push_back(entry); }};
    }
    void Listen(Node& node, PointerAction action, std::string entry) {
        node.Add<PointerEvents>().On(action, {node, Noting(std::move(entry))});
    }
    void OpenGallery() {
        Scenes::Load(GallerySceneName, BuildGallery, SceneMode::Single);
        RunFrames(2);
    }

    std::vector<std::string> trace;
};

TEST_F(Widgets, ATapWithinOneFrameClicksAndAReleaseElsewhereDoesNot) {
    kit::PrimaryButton(Screen(), "Button", "OK").OnClick(Noting("click"));
    Input::Press({0, 0});
    Input::Release({0, 0});
    RunFrames(2);
    Drag({0, 0}, {300, 0});
    EXPECT_THAT(trace, ElementsAre("click"));
}

TEST_F(Widgets, AnUninteractableButtonSwallowsTapsAndADisabledOnePassesThemOn) {
    const auto inner = kit::PrimaryButton(kit::CardButton(Screen(), "Outer").OnClick(Noting("outer")), "Inner", "OK");
    inner.OnClick(Noting("inner"))->SetInteractable(false);
    Tap({0, 0});
    EXPECT_THAT(trace, IsEmpty());
    inner->SetEnabled(false);
    Tap({0, 0});
    EXPECT_THAT(trace, ElementsAre("outer"));
}

TEST_F(Widgets, NothingIsHitOutsideItsClipOrBeneathADialog) {
    kit::PrimaryButton(Screen().AddChild("Window").Size(100, 100).With<Clip>(), "Button", "OK")
        .OnClick(Noting("click"));
    Tap({70, 0});
    Tap({40, 0});
    EXPECT_THAT(trace, ElementsAre("click"));

    Node& dialog = kit::Group(Screen(), "Dialog");
    kit::Dialog(dialog, {20, 20});
    dialog.SetSiblingIndex(0);
    Tap({40, 0});
    EXPECT_THAT(trace, ElementsAre("click"));
    EXPECT_FALSE(CanTap("OK"));
}

TEST_F(Widgets, ADropComesBeforeTheEndOfItsDrag) {
    Node& source = kit::Card(Screen(), "Source").Size(80, 80).At(-200, 0);
    Node& slot = kit::Card(Screen(), "Slot").Size(80, 80).At(200, 0);
    Listen(source, PointerAction::BeginDrag, "begin");
    Listen(source, PointerAction::Click, "click");
    Listen(source, PointerAction::EndDrag, "end");
    Listen(slot, PointerAction::Enter, "enter");
    Listen(slot, PointerAction::Drop, "drop");
    Listen(slot, PointerAction::Exit, "exit");
    Drag(source, slot);
    EXPECT_THAT(trace, ElementsAre("begin", "enter", "drop", "end", "exit"));
}

TEST_F(Widgets, DraggingAListScrollsItWithoutPressingItsButtonsAndItSettlesAtItsEnd) {
    const auto list = kit::ScrollList(Screen(), "List", Vertical, 0).Size(200, 200);
    for (int i = 0; i < 5; ++i) kit::CardButton(list->Content(), "Row").Size(0, 100).OnClick(Noting("click"));
    RunFrames(2);
    EXPECT_EQ(list->NormalizedPosition().y, 1);
    Drag({0, -80}, {0, 280});
    RunFrames(60);
    EXPECT_THAT(trace, IsEmpty());
    EXPECT_NEAR(list->Content().AnchoredPosition().y, 300, 0.01f);
    Wheel(100);
    EXPECT_NEAR(list->Content().AnchoredPosition().y, 0, 0.01f);
}

TEST_F(Widgets, ASliderReportsAChangeMadeFromItsOwnListener) {
    const Ref<Slider> slider = kit::SliderBar(Screen(), "Slider");
    slider->SetRange(0, 10);
    slider->SetWholeNumbers(true);
    slider->OnValueChanged().Add({slider, [&](float value) {
                                      trace.push_back(fmt::format("{}", value));
                                      if (value > 6) slider->SetValue(6);
                                  }});
    Tap({139, 0});
    EXPECT_THAT(trace, ElementsAre("10", "6"));
    EXPECT_EQ(slider->Value(), 6);
}

TEST_F(Widgets, ADropDownOpensOverItsClipAndReportsEveryPick) {
    // Low in a small clipped window, so that its list can only be seen outside the clip, and opens upwards.
    const auto window = kit::Card(Screen(), "Window").Size(360, 60).At(0, -240).With<Clip>();
    const Ref<DropDown> dropDown = kit::DropDownBox(window, "Choice");
    dropDown->OnValueChanged().Add({dropDown, [&](int value) { trace.push_back(fmt::format("{}", value)); }});
    dropDown->AddOptions({"一", "<b>二</b>", "三", "四", "五", "六", "七", "八"});
    RunFrames(2);
    EXPECT_EQ(dropDown->CaptionText(), "一");

    Pick("Choice", "二");
    EXPECT_EQ(dropDown->Value(), 1);
    EXPECT_EQ(dropDown->CaptionText(), "<b>二</b>");
    EXPECT_FALSE(dropDown->IsExpanded());
    // The shown option again, then one that only the wheel brings into view.
    Pick("Choice", "二");
    Pick("Choice", "八");
    EXPECT_THAT(trace, ElementsAre("1", "1", "7"));
    EXPECT_GT(dropDown->GetParts().panel->WorldBounds().min.y, dropDown->GetNode().WorldBounds().max.y);

    // A tap beside the open list closes it and picks nothing.
    Tap("@Choice");
    EXPECT_TRUE(dropDown->IsExpanded());
    Tap({400, 250});
    EXPECT_FALSE(dropDown->IsExpanded());
    EXPECT_EQ(trace.size(), 3u);

    // A change by code is told only when it changes; clearing leaves an empty caption, refilling shows the first.
    dropDown->SetValue(7);
    dropDown->SetValue(3);
    dropDown->ClearOptions();
    EXPECT_EQ(dropDown->CaptionText(), "");
    dropDown->AddOption("十");
    RunFrames(2);
    EXPECT_THAT(trace, ElementsAre("1", "1", "7", "3"));
    EXPECT_EQ(dropDown->CaptionText(), "十");
    EXPECT_FALSE(CanTap("八"));
}

// The testers' pages fill their lists an option at a time over every screen, so an option must not build the whole
// list again.
TEST_F(Widgets, ADropDownFilledOptionByOptionKeepsTheRowsItHasAndPicksEachOne) {
    const Ref<DropDown> dropDown = kit::DropDownBox(Screen(), "Choice");
    dropDown->OnValueChanged().Add({dropDown, [&](int value) { trace.push_back(fmt::format("{}", value)); }});
    for (const char* option : {"一", "二", "三"}) dropDown->AddOption(option);
    Node& content = dropDown->GetParts().view->Content();
    std::vector<Node*> rows;
    for (Node& row : content.Children()) rows.push_back(&row);
    dropDown->AddOption("四");
    RunFrames(2);
    ASSERT_EQ(content.ChildCount(), 4);
    for (int index = 0; index < 3; ++index) EXPECT_EQ(&content.Child(index), rows[index]) << index;
    Pick("Choice", "四");
    Pick("Choice", "一");
    EXPECT_THAT(trace, ElementsAre("3", "0"));
}

TEST_F(Widgets, SpritesAndCanvasesSortByOrderThenDepthAndCamerasShowTheirOwnLayers) {
    const auto sprite = [](std::string name, int order, float z) -> Node& {
        const auto image = Scenes::ActiveRoot().AddChild(std::move(name)).Size(1, 1).With<Image>();
        image->SetSortingOrder(order);
        image.GetNode().SetLocalPosition({0, 0, z});
        return image;
    };
    kit::Card(Canvas::CreateOverlay(Scenes::PersistentRoot(), "Overlay", -50), "overlay").Size(9, 9).At(400, 0);
    sprite("near", 0, -1);
    sprite("top", 1, 5);
    sprite("unseen", 0, 0).SetLayer(3);
    sprite("far", 0, 1);
    kit::Card(Screen(), "widget");
    Camera::Main().SetMask(1);
    for (const StagedGraphic& item : Stage::Collect()) trace.push_back(item.graphic->GetNode().Name());
    EXPECT_THAT(trace, ElementsAre("far", "widget", "near", "top", "overlay"));

    Camera::Main().GetNode().SetLocalPosition({2, 0, 0});
    Camera::Main().SetSize(2.5f);
    EXPECT_EQ(Stage::HitTest({-4 * UnitsPerWorldUnit + 50, 0})->Name(), "top");
    EXPECT_EQ(Stage::HitTest({400, 0})->Name(), "overlay");
}

TEST_F(Widgets, AWidgetTakesThePointerThroughTheSpritesInFrontOfItButNotThroughAGap) {
    const auto sprite = Scenes::ActiveRoot().AddChild("Sprite").Size(4, 4).With<Image>();
    sprite.GetNode().SetLocalPosition({0, 0, -5});
    kit::Card(Screen(), "Button").Size(100, 100);
    kit::Card(Screen(), "Passing").Size(60, 60).At(300, 0).PassThrough();
    EXPECT_EQ(Stage::HitTest({0, 0})->Name(), "Sprite");
    EXPECT_TRUE(Stage::IsWidgetAt({0, 0}));
    EXPECT_FALSE(Stage::IsWidgetAt({90, 0}));
    EXPECT_FALSE(Stage::IsWidgetAt({300, 0}));
}

TEST_F(Widgets, NestedLayoutsFitTheirTextsWithinOneFrame) {
    const auto list = kit::ScrollList(Screen(), "List", Vertical, 10).Size(112, 50);
    const Ref<Text> text = kit::Paragraph(list->Content(), "Text", kit::Body, "あいうえおかきくけこさし");
    Node& after = kit::Card(list->Content(), "After").Size(0, 30);
    kit::Card(list->Content(), "Hidden").Size(0, 30).Hidden();
    RunFrames(1);
    EXPECT_EQ(text->Laid().LineCount(), 3);
    EXPECT_EQ(list->Content().Size().y, text->GetNode().Size().y + 10 + 30);
    EXPECT_EQ(after.AnchoredPosition().y, -(text->GetNode().Size().y + 10 + 15));
}

TEST_F(Widgets, TheGalleryIsCleanAndLaysNoTextOutTwice) {
    OpenGallery();
    EXPECT_THAT(Blemishes(), IsEmpty());
    if (const char* folder = std::getenv("ORVANE_SHOTS")) Screenshot(std::filesystem::path(folder) / "gallery.png");

    const auto draw = [&] {
        DrawList list;
        list.Begin();
        GetEngine().Draw(list);
    };
    draw();
    const int64_t laidOut = TextLayout::Count();
    Wheel(-2, "部員 1");
    draw();
    EXPECT_EQ(TextLayout::Count(), laidOut);
}

TEST_F(Widgets, AShrinkingTextIsDrawnFromItsLargerGlyphsUntilItHoldsStill) {
    Node& text = kit::Label(Screen(), "Text", kit::Body, "キックオフ").Size(300, 40).GetNode();
    // How many pixels of its glyphs' masks fall on a pixel of the picture.
    const auto drawn = [&](float scale) {
        text.SetLocalScale(scale);
        DrawList list;
        list.Begin();
        GetEngine().Draw(list);
        float most = 0;
        for (const DrawList::Batch& batch : list.Batches()) {
            const auto vertices = list.Vertices().subspan(batch.firstVertex, batch.vertexCount);
            for (size_t quad = 0; batch.texture && quad + 3 < vertices.size(); quad += 4) {
                const float masked = std::abs(vertices[quad + 2].uv.x - vertices[quad].uv.x) * batch.texture->Size().x;
                const float shown = std::abs(vertices[quad + 2].position.x - vertices[quad].position.x);
                if (masked > 4 && shown > 0) most = std::max(most, masked / shown);
            }
        }
        return most;
    };
    EXPECT_NEAR(drawn(2), 1, 0.05);
    EXPECT_NEAR(drawn(1.41f), 1.41, 0.05);
    EXPECT_NEAR(drawn(1), 2, 0.05);
    EXPECT_NEAR(drawn(1), 1, 0.05) << "built anew at its own size once it holds still";
    EXPECT_NEAR(drawn(0.7f), 1.41, 0.05);
    EXPECT_NEAR(drawn(1.41f), 1, 0.05) << "a growing text is never drawn from smaller glyphs";

    // In steps smaller than those between the sizes that meshes are built for, each a few frames apart.
    EXPECT_NEAR(drawn(2), 1, 0.05);
    for (float scale = 1.9f; scale > 1.05f; scale -= 0.1f) EXPECT_NEAR(drawn(scale), 2 / scale, 0.05) << scale;
    EXPECT_NEAR(drawn(1), 2, 0.05);
    EXPECT_NEAR(drawn(1), 1, 0.05);
}

TEST_F(Widgets, APreparedTextIsFirstShownWithoutRasterisingItsGlyphs) {
    Node& word = kit::Label(Screen(), "Word", kit::Display.Sized(56), "キックオフ").Size(400, 80).Hidden().GetNode();
    Text& text = word.Get<Text>();
    text.ExpectTexts({"ハーフタイム"});
    const Atlas& atlas = Atlas::Current();
    const auto draw = [&] {
        DrawList list;
        list.Begin();
        GetEngine().Draw(list);
        return atlas.MasksMade();
    };
    Stage::Prepare(Screen());
    EXPECT_EQ(atlas.MasksMade(), 0) << "nothing is rasterised before a frame is drawn";

    const int64_t before = draw();
    Stage::Prepare(Screen());
    Stage::Prepare(word, 2);
    const int64_t prepared = atlas.MasksMade();
    EXPECT_GT(prepared, before);
    word.SetActive(true);
    word.SetLocalScale(2);
    EXPECT_EQ(draw(), prepared) << "first shown larger, as prepared";
    word.SetLocalScale(1);
    draw();
    EXPECT_EQ(draw(), prepared) << "and at rest at its own size";
    text.SetText("ハーフタイム");
    EXPECT_EQ(draw(), prepared);
    text.SetText("キックオフ！");
    EXPECT_GT(draw(), prepared);
}

// A text that pops up large and shrinks is drawn from its large mesh till it holds still; readying its glyphs for the
// size it settles at changes nothing that is drawn before, and leaves that frame nothing to make.
TEST_F(Widgets, GlyphsReadiedForASizeTakenLaterLeaveWhatIsDrawnNowAsItIs) {
    const auto play = [&](bool isReadied) {
        const auto shoot = [&](int width = 1024) {
            return TakeScreenshot(width, width * 9 / 16, [&](DrawList& list) { GetEngine().Draw(list); });
        };
        // Another resolution starts the atlas afresh, so each play makes its own glyphs.
        shoot(512);
        Node& word = kit::Label(Screen(), "Word", kit::Display.Sized(40), "どいたどいた").Size(400, 80).GetNode();
        RunFrames(1);
        word.SetLocalScale(1.9f);
        shoot();
        if (isReadied) {
            word.Get<Text>().ExpectTexts({"どいたどいた"});
            Stage::PrepareExpected(word, 1 / 1.9f);
        }
        word.SetLocalScale(1.3f);
        const std::vector<uint8_t> shrinking = shoot().rgba;
        word.SetLocalScale(1);
        shoot();
        const int64_t before = Atlas::Current().MasksMade();
        shoot();
        const int64_t settled = Atlas::Current().MasksMade() - before;
        Destroy(word);
        RunFrames(1);
        return std::pair(shrinking, settled);
    };
    const auto [plain, madeWhenSettled] = play(false);
    EXPECT_GT(madeWhenSettled, 0) << "held still, it is built anew at its own size";
    const auto [readied, madeWhenReadied] = play(true);
    EXPECT_TRUE(plain == readied) << "while it shrinks it is drawn from its large mesh";
    EXPECT_EQ(madeWhenReadied, 0);
}

// A cut-in whose word pops up large and settles, rehearsed frame by frame while it is hidden, makes the glyphs of the
// sizes that it is drawn at as it plays, and none of those that the pop passes through; it then plays as it would
// have, making none.
TEST_F(Widgets, ARehearsedClipMakesWhatItsFramesDrawAndPlaysWithoutRasterising) {
    const Atlas& atlas = Atlas::Current();
    struct Play {
        int64_t rehearsed = 0, played = 0;
        std::vector<std::vector<uint8_t>> shrinkingAndSettled;
    };
    const auto play = [&](bool isRehearsed) {
        const auto shoot = [&](int width = 1024) {
            return TakeScreenshot(width, width * 9 / 16, [&](DrawList& list) { GetEngine().Draw(list); }).rgba;
        };
        // Another resolution starts the atlas afresh, so each play makes its own glyphs.
        shoot(512);
        Node& cut = Screen().AddChild("Cut").Hidden();
        kit::Label(cut, "Word", kit::Display.Sized(40), "ゼロ誤差フィード").Size(600, 80);
        cut.Add<Animator>().AddState("Pop",
                                     AnimationClip(0.6f)
                                         .Animate("Word", Keyed::Active, {{0, false}, {0.2f, true}})
                                         .Animate("Word", Keyed::Scale, {{0.2f, 2.6f}, {0.4f, 1, Ease::OutBack}}));
        shoot();
        Play result;
        const int64_t before = atlas.MasksMade();
        if (isRehearsed) cut.Get<Animator>().RehearseEveryFrame();
        result.rehearsed = atlas.MasksMade() - before;
        cut.SetActive(true);
        for (int frame = 1; frame <= 20; ++frame) {
            RunFrames(1);
            std::vector<uint8_t> shown = shoot();
            if (frame == 9 || frame == 20) result.shrinkingAndSettled.push_back(std::move(shown));
        }
        result.played = atlas.MasksMade() - before - result.rehearsed;
        Destroy(cut);
        RunFrames(1);
        return result;
    };
    const Play plain = play(false);
    EXPECT_GT(plain.played, 0);
    const Play rehearsed = play(true);
    EXPECT_EQ(rehearsed.rehearsed, plain.played) << "the first size shown and the settled one, and no size between";
    EXPECT_EQ(rehearsed.played, 0);
    EXPECT_TRUE(rehearsed.shrinkingAndSettled == plain.shrinkingAndSettled);
}

// The atlas lets go of the pages that earlier screens filled; a text that asks for those glyphs again has them
// made anew and looks as it did.
TEST_F(Widgets, AGlyphWhosePageWasLetGoIsDrawnAgainAsItWas) {
    const std::string words = "晴原高校、キックオフ！ 監督ランク 12";
    const auto shoot = [&] { return TakeScreenshot(1024, 576, [&](DrawList& list) { GetEngine().Draw(list); }).rgba; };
    const auto show = [&](const std::string& text, float size) -> Node& {
        return kit::Label(Screen(), "Words", kit::Display.Sized(size), text).Size(1000, 560).GetNode();
    };
    const Atlas& atlas = Atlas::Current();
    Node* first = &show(words, 40);
    RunFrames(1);
    const auto before = shoot();
    ASSERT_TRUE(std::ranges::any_of(before, [](uint8_t value) { return value != 0 && value != 255; }))
        << "the words are drawn";
    Destroy(*first);
    RunFrames(1);

    // Screens of large glyphs, each new, a few pages of them in all.
    constexpr int Screens = 8, GlyphsAScreen = 60;
    char32_t glyph = U'\u4e00';
    for (int screen = 0; screen < Screens; ++screen) {
        std::u32string text;
        for (int i = 0; i < GlyphsAScreen; ++i) text += glyph++;
        Node& other = show(Utf8::Encode(text), 96);
        RunFrames(1);
        shoot();
        Destroy(other);
        RunFrames(1);
    }

    show(words, 40);
    RunFrames(1);
    const int64_t made = atlas.MasksMade();
    const auto after = shoot();
    EXPECT_GT(atlas.MasksMade(), made) << "the first screen's glyphs were let go";
    EXPECT_TRUE(after == before) << "and they are drawn again as they were";
}

// A scene that replaces another has its texts drawn from glyph pages of its own, sized to them, however full the pages
// that the screens before it left, and a text that outlives the switch is drawn from them too; each looks as it did.
TEST_F(Widgets, ANewSceneDrawsItsTextsFromGlyphPagesOfItsOwn) {
    const std::string words = "晴原高校、キックオフ！ 監督ランク 12";
    const auto show = [&](const std::string& text, float size) -> Node& {
        return kit::Label(Screen(), "Words", kit::Display.Sized(size), text).Size(1000, 480).GetNode();
    };
    // A screenshot, and the pixels of the glyph pages that the frame draws from.
    const auto frame = [&] {
        DrawList list;
        list.Begin();
        GetEngine().Draw(list);
        std::set<const Texture*> pages;
        for (const DrawList::Batch& batch : list.Batches())
            if (batch.texture && batch.texture->IsCoverage()) pages.insert(&*batch.texture);
        double pixels = 0;
        for (const Texture* page : pages) pixels += page->Size().x * page->Size().y;
        return std::pair(TakeScreenshot(1024, 576, [&](DrawList& shot) { GetEngine().Draw(shot); }).rgba, pixels);
    };

    // Texts of large glyphs, each new, a few full pages of them in all, and then the words on the last.
    char32_t glyph = U'\u4e00';
    for (int text = 0; text < 8; ++text) {
        std::u32string line;
        for (int i = 0; i < 60; ++i) line += glyph++;
        Node& other = show(Utf8::Encode(line), 96);
        RunFrames(1);
        frame();
        Destroy(other);
    }
    show(words, 40);
    kit::Label(Canvas::CreateOverlay(Scenes::PersistentRoot(), "Overlay", -50), "Kept", kit::Body, "監督ランク 12")
        .Size(400, 40)
        .At(0, -250);
    RunFrames(1);
    const auto [before, fullPages] = frame();

    Scenes::Load("Next", [](Node&) {}, SceneMode::Single);
    RunFrames(1);
    show(words, 40);
    RunFrames(1);
    const auto [after, pages] = frame();
    EXPECT_LE(pages, 512 * 512) << "drawn from the first page of a fresh start, not from the " << fullPages
                                << " pixels of the full pages";
    EXPECT_TRUE(after == before) << "and as it was";
}

// A fingertip needs 44 units each way; a list that clips a row does not shrink what a finger can aim at.
TEST_F(Widgets, AControlTooSmallToTouchIsABlemish) {
    const auto button = [&](const char* name, float size) -> Node& {
        return kit::IconButton(Screen(), name, "close").Size(size, size).GetNode();
    };
    button("Small", 40).SetLocalPosition({-300, 0, 0});
    button("Ample", 44).SetLocalPosition({-200, 0, 0});
    // Large enough by its size, halved by its scale.
    button("Shrunk", 64).SetLocalScale(0.5f);
    kit::IconButton(Screen(), "Disabled", "close").Size(20, 20).GetNode().SetLocalPosition({200, 0, 0});
    Scenes::FindNode("Disabled")->Get<Button>().SetInteractable(false);
    const auto list = kit::ScrollList(Screen(), "List", Vertical, 0).Size(200, 60);
    list.GetNode().SetLocalPosition({350, 0, 0});
    for (const char* name : {"Row1", "Row2"}) kit::ToneButton(list->Content(), name, name, kit::Tone::Sky).Size(0, 48);
    RunFrames(2);
    EXPECT_THAT(Blemishes(),
                testing::UnorderedElementsAre(testing::HasSubstr("Small is too small to touch: 40 by 40"),
                                              testing::HasSubstr("Shrunk is too small to touch: 32 by 32")));
}

// Asked about a node or a place, the player answers for the control that a tap on it works: its own state, and
// whether a finger reaches it, not whether some other control could be pressed.
TEST_F(Widgets, APlayerAskedAboutANodeOrAPlaceAnswersForItsControl) {
    Node& open = kit::PrimaryButton(Screen(), "Open", "OK").At(-200, 0);
    Node& shut = kit::PrimaryButton(Screen(), "Shut", "OK").At(200, 0);
    shut.Get<Button>().SetInteractable(false);
    RunFrames(2);
    EXPECT_TRUE(CanPress(Target(open)));
    EXPECT_TRUE(CanPress(Target(open.FindInChildren<Text>()->GetNode())));
    EXPECT_TRUE(CanPress(Target(-200, 0)));
    EXPECT_FALSE(CanPress(Target(shut)));
    EXPECT_FALSE(CanPress(Target(200, 0)));
    EXPECT_FALSE(CanPress(Target(0, 200)));

    // Another control over it takes the finger.
    kit::PrimaryButton(Screen(), "Cover", "OK").At(-200, 0);
    RunFrames(2);
    EXPECT_FALSE(CanPress(Target(open)));
    EXPECT_TRUE(CanPress(Target(*Scenes::FindNode("Cover"))));
}

TEST_F(Widgets, TheGalleryAnswersTapsAndSurvivesAMonkey) {
    OpenGallery();
    Tap("2年");
    EXPECT_FALSE(Scenes::FindNode("Tab1")->Get<Toggle>().IsOn());
    Tap("開く");
    EXPECT_THAT(Buttons(), ElementsAre("@ButtonFalse いいえ", "@ButtonTrue はい"));
    if (const char* folder = std::getenv("ORVANE_SHOTS"))
        Screenshot(std::filesystem::path(folder) / "dialog.png", 1920, 1080);
    Tap("@Dialog/ButtonTrue");
    EXPECT_FALSE(Shows("呼びますか"));
    Monkey(200, 1);
}

}  // namespace
}  // namespace Orvane::Testing
