/*
 * Drives a kit text field with taps and keystrokes and checks its text, its caret and the events
 * it raises. The fixture records value changes and ends of editing in one trace, then taps the
 * field so that it holds the keyboard before a test begins. Type goes to whichever field has the
 * keyboard, while Send hands keystrokes straight to the fixture's field. A fault logged during a
 * test fails it at the end.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/text/text_layout.h"
#include "kit/kit.h"
#include "tools/harness/player/player.h"

namespace Orvane::Testing {
namespace {

using Platform::CompositionEvent;
using Platform::Key;
using Platform::KeyEvent;
using testing::ElementsAre;

struct TextField : testing::Test, Sandbox {
    void SetUp() override {
        field->OnValueChanged().Add({field, [this](const std::string& text) { trace.push_back(text); }});
        field->OnEndEdit().Add({field, [this](const std::string& text) { trace.push_back("end " + text); }});
        Tap("名前");
    }
    void TearDown() override { EXPECT_TRUE(Faults::Logged().empty()); }

    void Send(std::initializer_list<InputField::Keystroke> keystrokes) {
        for (const auto& keystroke : keystrokes) field->Receive(keystroke);
        Step();
    }

    Ref<InputField> field = kit::TextField(Screen(), "Field", "名前");
    std::vector<std::string> trace;
};

TEST_F(TextField, EditsByCharactersWithinItsLimit) {
    field->SetCharacterLimit(3);
    Type("\bあいうえ\b");
    Send({KeyEvent{Key::Left}, Platform::TextEvent{"\n長い"}, KeyEvent{Key::Home}, KeyEvent{Key::Delete}});
    Type("\n後");
    // The first backspace finds nothing and え finds the limit of 3 reached, so neither leaves an
    // entry. After Left the caret is behind あ; the newline is dropped, 長 fills the last place, and
    // the い behind it is the old one.
    EXPECT_THAT(trace, ElementsAre("あ", "あい", "あいう", "あい", "あ長い", "長い", "end 長い"));
    EXPECT_THAT(Texts(), ElementsAre("長い"));
    // Enter has given up the keyboard, and typing with no field to take it throws.
    EXPECT_ANY_THROW(Type("字"));
}

TEST_F(TextField, SelectAllLetsOneKeystrokeReplaceOrClearTheWholeName) {
    field->SetCharacterLimit(4);
    Type("晴原監督");
    Send({KeyEvent{Key::SelectAll}});
    EXPECT_TRUE(field->GetNode().FindDescendant("Selection")->IsActiveSelf());
    Type("新");
    EXPECT_EQ(field->GetText(), "新") << "typing replaces the selection, within the limit";
    Type("米監督");
    // Were the selection lost at \x01, Backspace would take one character and leave 新米監.
    Send({KeyEvent{Key::SelectAll}, Platform::TextEvent{"\x01"}, KeyEvent{Key::Backspace}});
    EXPECT_EQ(field->GetText(), "") << "a key the field does not take keeps the selection";
    Type("abc");
    Send({KeyEvent{Key::SelectAll}, KeyEvent{Key::Delete}});
    EXPECT_EQ(field->GetText(), "");
    // An arrow drops the selection at its end; what follows edits one character again.
    Type("abc");
    // Left puts the caret at the start, giving zabc. Right puts it at the end, so Backspace takes
    // only the c.
    Send({KeyEvent{Key::SelectAll}, KeyEvent{Key::Left}, Platform::TextEvent{"z"}, KeyEvent{Key::SelectAll},
          KeyEvent{Key::Right}, KeyEvent{Key::Backspace}});
    EXPECT_EQ(field->GetText(), "zab");
    EXPECT_FALSE(field->GetNode().FindDescendant("Selection")->IsActiveSelf());
    Send({KeyEvent{Key::SelectAll}});
    Tap({0, 200});
    Tap("@Field");
    Type("d");
    EXPECT_EQ(field->GetText(), "zabd") << "the selection goes with the keyboard";
}

TEST_F(TextField, ACompositionShowsButCountsOnlyOnceConfirmedOrLeft) {
    // Enter belongs to the composition here: the trace below has no "end" for it.
    Send({CompositionEvent{"かんとく", 4}, KeyEvent{Key::Enter}});
    EXPECT_THAT(Texts(), ElementsAre("かんとく"));
    EXPECT_EQ(field->GetText(), "");
    Send({Platform::TextEvent{"監督"}, CompositionEvent{"さん", 2}});
    Tap({0, 200});
    EXPECT_THAT(trace, ElementsAre("監督", "監督さん", "end 監督さん"));
}

TEST_F(TextField, FiltersDigitsMasksPasswordsAndShowsTagsAsTyped) {
    Type("<b>");
    EXPECT_THAT(Texts(), ElementsAre("<b>"));
    field->SetText("");
    field->SetContent(InputField::Content::Digits);
    // The a is dropped and the full-width ２ is taken as 2, which leaves 12.
    Type("1a２");
    field->SetContent(InputField::Content::Password);
    EXPECT_EQ(field->GetText(), "12");
    EXPECT_THAT(Texts(), ElementsAre("●●"));
}

TEST_F(TextField, ATapPlacesTheCaretWhichStaysInView) {
    Type("あいう");
    // The text begins at -148, where the caret stands after Home below; 21 further right, the
    // nearest gap is the one behind あ.
    Tap({-148 + 21, 0});
    Type("x");
    EXPECT_EQ(field->GetText(), "あxいう");
    Type(std::string(80, 'w'));
    EXPECT_NEAR(field->CaretOnScreen().max.x, 148, 1);
    Send({KeyEvent{Key::Home}});
    EXPECT_NEAR(field->CaretOnScreen().min.x, -148, 1);
    EXPECT_THAT(Blemishes(), testing::IsEmpty());

    // A field left alone must not lay its text out again, so the count stays the same over 40
    // frames.
    const int64_t layouts = TextLayout::Count();
    RunFrames(40);
    EXPECT_EQ(TextLayout::Count(), layouts);
}

TEST_F(TextField, TheKeyboardMovesOnAndIsGivenUpWithTheField) {
    const Ref<InputField> other = kit::TextField(Screen(), "Other").At(0, 100);
    Tap("@Other");
    EXPECT_THAT(trace, ElementsAre("end "));
    // The listener turns the field off in the middle of the typing, so a is taken and b finds no
    // field.
    other->OnValueChanged().Add({other, [other] { other->SetActive(false); }});
    Type("ab");
    EXPECT_EQ(other->GetText(), "a");
    EXPECT_EQ(InputField::Focused(), nullptr);
}

}  // namespace
}  // namespace Orvane::Testing
