// One line of text that the player types. A tap gives it the keyboard; Enter, Escape or a tap elsewhere takes it away.
#pragma once

#include "engine/widgets/button.h"
#include "platform/window/window_events.h"

namespace Orvane {

class Text;

class InputField : public Control {
public:
    enum class Content { Any, Password, Digits };
    using Keystroke = std::variant<Platform::TextEvent, Platform::CompositionEvent, Platform::KeyEvent>;

    struct Parts {
        // Its parent clips it. The field sets its width, and slides it to keep the caret in view.
        Ref<Text> text;
        Ref<Text> placeholder;
        // Children of the text. The underline marks what the input method has not confirmed yet; the selection, if
        // given, covers the selected characters.
        Ref<Node> caret, underline, selection;
    };

    // The field that has the keyboard, or null.
    static InputField* Focused();

    void SetParts(Parts parts);
    std::string GetText() const;
    // Tells the listeners of a change, as typing does. Limit and content restrict only what is typed.
    void SetText(std::string_view text);
    void SetPlaceholder(std::string text);
    // 0 means none.
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit) { _characterLimit = limit; }
    void SetContent(Content content);

    Event<const std::string&>& OnValueChanged() { return _onValueChanged; }
    // When the player has finished, whether or not the text changed.
    Event<const std::string&>& OnEndEdit() { return _onEndEdit; }
    Event<bool>& OnFocusChanged() { return _onFocusChanged; }

    bool IsFocused() const { return Focused() == this; }
    void Focus();
    // For the window and the driver; takes effect in the next step.
    void Receive(Keystroke keystroke) { _keystrokes.push_back(std::move(keystroke)); }
    // In screen units, for the input method's list of candidates.
    Rect CaretOnScreen() const;

    void Handle(PointerAction action, const PointerEvent& event) override;

private:
    void OnUpdate() override;
    void OnDisable() override;

    void Apply(const Platform::TextEvent& event);
    void Apply(const Platform::CompositionEvent& event);
    void Apply(const Platform::KeyEvent& event);
    void Replace(size_t begin, size_t end, std::u32string_view with);
    // Typing, a paste or a deletion replaces what is selected; Ctrl+A selects all.
    bool HasSelection() const { return _anchor != _caret; }
    size_t SelectionBegin() const { return std::min(_anchor, _caret); }
    size_t SelectionEnd() const { return std::max(_anchor, _caret); }
    void MoveCaret(size_t to) { _anchor = _caret = to; }
    void EndEdit();
    void DropFocus();
    void Show();

    Parts _parts;
    std::u32string _text, _composition;
    // The selection runs from the anchor to the caret; where they meet, nothing is selected.
    size_t _caret = 0, _anchor = 0, _compositionCaret = 0;
    int _characterLimit = 0;
    Content _content = Content::Any;
    std::deque<Keystroke> _keystrokes;
    int64_t _blinkStart = 0;
    Event<const std::string&> _onValueChanged, _onEndEdit;
    Event<bool> _onFocusChanged;
};

}  // namespace Orvane
