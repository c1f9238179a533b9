/*
 * Pins how tagged text is parsed, broken into lines, measured and drawn. Tests on the Layout
 * fixture hold a runtime and mostly lay text out at the default size of 20 in a box 100 units
 * wide, so five full-width characters fill a line. Where the drawn position matters, the fixture
 * renders the text and searches the picture for its ink.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/graphics/renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"

namespace Orvane {
namespace {

using testing::ElementsAre;
constexpr Color Red{1, 0, 0, 1};

TEST(RichText, ClosersMayCrossAndDifferInCase) {
    // A closer ends the open tag of its own kind, whatever was opened in between, so </B> leaves
    // size and color standing.
    const RichText rich = RichText::Parse("<b><color=\"RED\">赤<size=30>大</B>細</COLOR>黒</SIZE>普");
    EXPECT_EQ(rich.characters, U"赤大細黒普");
    std::vector<RichText::Format> formats;
    for (const auto& span : rich.spans) formats.push_back(span.format);
    const std::vector<RichText::Format> expected{{.bold = true, .color = Red},
                                                 {.bold = true, .size = 30, .color = Red},
                                                 {.size = 30, .color = Red},
                                                 {.size = 30},
                                                 {}};
    EXPECT_EQ(formats, expected);
    // Tags of one kind nest: closing blue brings red back.
    EXPECT_EQ(RichText::Parse("<color=red><color=blue>青</color>赤").spans.back().format.color, Red);
}

TEST(RichText, WhatIsNoTagStaysText) {
    // Unknown tags, a lone < and a tag without its > are kept. Known tags vanish, even when they
    // close nothing or hold an unreadable value such as big.
    EXPECT_EQ(StripTags("1<2 <u>と<<b>強</b>> <size=3"), "1<2 <u>と<強> <size=3");
    EXPECT_EQ(StripTags("<color=#ff0000></COLOR></i><size=big>字</size>"), "字");
}

TEST(RichText, ReadsColors) {
    for (const char* red : {"red", "#f00", "#F00F", "#ff0000", "#FF0000ff"}) EXPECT_EQ(TryParseColor(red), Red) << red;
    EXPECT_EQ(TryParseColor("#ff000000"), Red.WithAlpha(0));
    for (const char* bad : {"", "#", "#ff000", "#gg0000", "reddish"}) EXPECT_FALSE(TryParseColor(bad)) << bad;
}

class Layout : public testing::Test {
protected:
    static std::vector<std::string> Lines(const TextLayout& layout) {
        std::vector<std::string> lines;
        for (int line = 0; line < layout.LineCount(); ++line) lines.push_back(layout.LineText(line));
        return lines;
    }

    // Where on the canvas a text leaves ink.
    static Rect Ink(std::string_view text, const TextStyle& style, const Rect& box, int pixelScale = 1) {
        const Bitmap picture = TakeScreenshot(1024 * pixelScale, 576 * pixelScale, [&](DrawList& list) {
            Mesh mesh;
            mesh.Clear();
            // Black beneath the text keeps whatever else is drawn there out of the brightness test
            // below.
            mesh.AddRoundedRect(box, 4, Colors::Black);
            TextLayout(text, style, box.Size()).AppendTo(mesh, box);
            list.Add(mesh);
            EXPECT_EQ(list.Batches().size(), 1u);
        });
        const Letterbox view(Vec2(picture.width, picture.height));
        // Searches 20 units beyond the box too, so that ink spilling out of it is counted.
        const Rect area = view.ToPixels(box.Inset(-20));
        // Starts inside out, so that the first union yields just that pixel; without ink it is
        // returned as it is.
        Rect ink{Vec2(1e6f), Vec2(-1e6f)};
        for (int y = area.min.y; y < area.max.y; ++y) {
            for (int x = area.min.x; x < area.max.x; ++x) {
                // Pixel rows run down while the canvas runs up, so a pixel's lower left corner is
                // (x, y + 1). Only red is read: a text or outline color without it would go
                // unseen.
                if (picture.At(x, y)[0] > 64) ink = ink.Union({view.ToCanvas({x, y + 1}), view.ToCanvas({x + 1, y})});
            }
        }
        return ink;
    }

    Runtime _runtime;
    const Rect _box = Rect::Around({0, 0}, {100, 100});
};

TEST_F(Layout, BreaksLinesByJapaneseRules) {
    // Some characters may not start a line (。, ャ, ー) and 「 may not end one, so a line can stop
    // before it is full: お moves down with its 。. A row of ！ offers no such place and is cut at
    // the width.
    const std::pair<const char*, std::vector<std::string>> cases[]{
        {"あいうえおか", {"あいうえお", "か"}},     {"あいうえお。", {"あいうえ", "お。"}},
        {"あいうえ「お」", {"あいうえ", "「お」"}}, {"あいうえキャー", {"あいうえ", "キャー"}},
        {"あ\r\n\nい", {"あ", "", "い"}},           {"soccer training", {"soccer", "training"}},
        {"！！！！！！", {"！！！！！", "！"}},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(Lines(TextLayout(text, {}, {100, 500})), lines);
    EXPECT_EQ(TextLayout("あいうえおか", {.wrap = false}, {100, 500}).LineCount(), 1);
    EXPECT_EQ(TextLayout("あい", {}, {0, 0}).LineCount(), 2);
}

// Japanese has no spaces: a line ends between words where it can, and inside one only when a word is longer than it.
TEST_F(Layout, KeepsWordsWholeWhereALineCan) {
    // The last word is 180 wide and has to be split. Since ー may not start a line, ケ goes down
    // with it and four characters stay.
    const std::pair<const char*, std::vector<std::string>> cases[]{
        {"すぐにCPの回復", {"すぐに", "CPの回復"}},
        {"新しいシナリオ", {"新しい", "シナリオ"}},
        {"今日の練習試合", {"今日の", "練習試合"}},
        {"コミュニケーション", {"コミュニ", "ケーション"}},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(Lines(TextLayout(text, {}, {100, 500})), lines) << text;
}

TEST_F(Layout, ShrinksRatherThanBreakAWordThatWouldFit) {
    const TextStyle style{.minSize = 13};
    // Four characters fit 70 units at size 17, being 68 wide. Nine would take 117 even at the
    // minimum of 13, so the size stays at 20 and the word is broken.
    const TextLayout shrunk("シナリオ", style, {70, 60}), tooLong("コミュニケーション", style, {70, 200});
    EXPECT_THAT(Lines(shrunk), ElementsAre("シナリオ"));
    EXPECT_FLOAT_EQ(shrunk.FontSize(), 17);
    EXPECT_FLOAT_EQ(tooLong.FontSize(), 20);
    EXPECT_GT(tooLong.LineCount(), 1);
}

// The line breaker takes U+FFFF for the end of its text, and used to abort on one that came early.
TEST_F(Layout, BreaksLinesAroundTheLastNoncharacter) {
    // The lone \xBF is not valid UTF-8 and reads as U+FFFD; the three bytes after it are U+FFFF.
    EXPECT_THAT(Lines(TextLayout("\xBF\xEF\xBF\xBF", {}, {100, 500})), ElementsAre("\uFFFD\uFFFF"));
    EXPECT_THAT(Lines(TextLayout("あいうえお\uFFFFか", {}, {100, 500})), ElementsAre("あいうえお", "\uFFFFか"));
}

TEST_F(Layout, MeasuresWithTagsOnAndOff) {
    EXPECT_FLOAT_EQ(TextLayout("あ<size=40>い</size>", {}).Size().x, 60);
    EXPECT_FLOAT_EQ(TextLayout("あ<size=40>い</size>", {}).Size().y, 48);
    // The first line counts 24, the second adds an advance of 29 doubled by the spacing.
    EXPECT_FLOAT_EQ(TextLayout("あ\nい", {.lineSpacing = 2}).Size().y, 24 + 58);
    EXPECT_THAT(Lines(TextLayout("<b>あ</b>", {.richText = false})), ElementsAre("<b>あ</b>"));
}

TEST_F(Layout, ShrinksOnlyAsFarAsNeededAndAllowed) {
    const TextStyle style{.wrap = false, .minSize = 12};
    // Five characters fit 80 units at size 16, but 50 units only at 10. That is below the minimum,
    // so the second text stays at 12, 60 wide, and overflows.
    const TextLayout fitted("あいうえお", style, {80, 30}), tooLong("あいうえお", style, {50, 30});
    EXPECT_FLOAT_EQ(fitted.FontSize(), 16);
    EXPECT_FALSE(fitted.Overflows());
    EXPECT_FLOAT_EQ(tooLong.FontSize(), 12);
    EXPECT_TRUE(tooLong.Overflows());
}

TEST_F(Layout, VerticalTextRunsDownFromTheRightInVerticalForms) {
    const TextStyle style{.alignX = TextAlign::End, .vertical = true};
    const TextLayout layout("あいうえおか", style, _box.Size());
    EXPECT_THAT(Lines(layout), ElementsAre("あいうえお", "か"));
    EXPECT_LT(layout.Caret(1, _box).min.y, layout.Caret(0, _box).min.y);
    EXPECT_LT(layout.Caret(5, _box).min.x, layout.Caret(0, _box).min.x);

    // Strokes that lie flat in horizontal text must stand upright here. The first column is 24
    // wide and its first cell 20 high, starting from the corner (50, 50), so the centre is (50 -
    // 12, 50 - 10).
    for (const char* stroke : {"ー", "…", "―"}) {
        const Rect ink = Ink(stroke, style, _box);
        EXPECT_GT(ink.Height(), ink.Width() * 3) << stroke;
        EXPECT_LT(glm::distance(ink.Center(), Vec2(38, 40)), 2) << stroke;
    }
}

TEST_F(Layout, CentredTextsAndIconsSitInTheMiddleAtEveryResolution) {
    TextStyle style{.size = 40, .alignX = TextAlign::Center, .alignY = TextAlign::Center};
    for (const int scale : {1, 2}) EXPECT_LT(glm::length(Ink("■", style, _box, scale).Center()), 1);
    const Rect plain = Ink("■", style, _box);
    style.outlineWidth = 3;
    style.outlineColor = Red;
    EXPECT_NEAR(Ink("■", style, _box).Width(), plain.Width() + 6, 1);
    style.icon = true;
    EXPECT_LT(glm::length(Ink("circle", style, _box).Center()), 1);
}

TEST_F(Layout, FindsMissingGlyphsAndUnknownIcons) {
    EXPECT_FALSE(TextLayout("→○％【】★\n髙", {}).HasMissingGlyph());
    EXPECT_TRUE(TextLayout("あ\U0001F600", {}).HasMissingGlyph());
    // An icon's name stands for one glyph: the 5-unit box neither breaks nor shrinks it.
    for (const char* name : {"menu_book", "filter_1", "3d_rotation"}) {
        EXPECT_FALSE(TextLayout(name, {.icon = true}, {5, 5}).HasMissingGlyph()) << name;
        EXPECT_EQ(TextLayout(name, {.icon = true}, {5, 5}).Size(), Vec2(20)) << name;
    }
    EXPECT_TRUE(TextLayout("menu_bok", {.icon = true}).HasMissingGlyph());
}

TEST_F(Layout, CaretsAndPointsAgree) {
    const TextLayout layout("あa\nいう", {.alignX = TextAlign::Center}, _box.Size());
    // Five characters, the newline included, have six caret places. The offset of 2 makes the
    // point miss the caret slightly.
    for (int index = 0; index <= 5; ++index) {
        EXPECT_EQ(layout.CaretAt(layout.Caret(index, _box).Center() + Vec2(2), _box), index);
    }
    EXPECT_FLOAT_EQ(TextLayout("", {}, _box.Size()).Caret(0, _box).Height(), 24);
}

TEST_F(Layout, AMissingFontIsNamed) {
    Runtime::State<FontFiles>().bold = "/nowhere/bold.ttc";
    EXPECT_THAT(Font::OpenAll, testing::ThrowsMessage<std::exception>(testing::HasSubstr("/nowhere/bold.ttc")));
}

}  // namespace
}  // namespace Orvane
