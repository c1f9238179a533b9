/*
 * Edits one line of text from queued keystrokes and taps. Receive only queues; OnUpdate applies
 * the keystrokes in order, checks whether the edit ends, and lets Show bring the parts up to date.
 * Edits go through Replace, which keeps the caret within the text and tells the listeners. The
 * unconfirmed composition stays apart from the text and is merged only for display, until a text
 * event or the end of the edit settles it.
 */
#include "engine/widgets/input_field.h"

#include "base/strings.h"
#include "engine/runtime/runtime.h"
#include "engine/text/text_layout.h"
#include "engine/widgets/camera.h"
#include "engine/widgets/text.h"

namespace Orvane {
namespace {

constexpr float StrokeWidth = 2;
// The caret is shown for this many frames, then hidden for as many.
constexpr int BlinkFrames = 16;
// Also for a field without a limit, which a paste could otherwise make too long to lay out in a frame.
constexpr size_t MaxLength = 1000;

// One slot shared by all fields, so that at most one has the keyboard.
struct KeyboardFocus {
    Ref<InputField> field;
};

// The character as the field takes it, if it does.
std::optional<char32_t> Accept(char32_t character, InputField::Content content) {
    // Refusing control characters also drops the line breaks of a paste, which keeps the text to
    // one line.
    if (content != InputField::Content::Digits) {
        return character < U' ' || character == U'\x7f' ? std::nullopt : std::optional(character);
    }
    // An input method that was left on types full-width digits.
    if (character >= U'０' && character <= U'９') character -= U'０' - U'0';
    return character >= U'0' && character <= U'9' ? std::optional(character) : std::nullopt;
}

// Places the node by its pivot, so the rectangle must be in the parent's local units.
void Cover(Node& node, const Rect& rect) {
    node.SetSize(rect.Size());
    node.SetLocalPosition({rect.At(node.Pivot()), 0});
}

}  // namespace

InputField* InputField::Focused() { return Runtime::State<KeyboardFocus>().field.Get(); }

void InputField::SetParts(Parts parts) {
    _parts = std::move(parts);
    // With rich text off, typed tags stay plain characters, and caret indices match what is laid
    // out.
    TextStyle style = _parts.text->Style();
    style.wrap = style.richText = false;
    style.minSize = 0;
    _parts.text->SetStyle(style);
    Place(_parts.text->GetNode()).FillLeft(0).Pivot(Anchor::Left);
    Show();
}

std::string InputField::GetText() const { return Utf8::Encode(_text); }

void InputField::SetText(std::string_view text) {
    // Setting the same text again tells nobody and leaves the caret where it is.
    if (text != GetText()) Replace(0, _text.size(), Utf8::Decode(text));
}

void InputField::SetPlaceholder(std::string text) { _parts.placeholder->SetText(std::move(text)); }

void InputField::SetContent(Content content) {
    _content = content;
    Show();
}

void InputField::Focus() {
    if (IsFocused() || !IsActiveAndEnabled()) return;
    // The other field ends its edit while it still holds the slot, so its listeners hear of that
    // before this field's do.
    if (InputField* other = Focused()) other->EndEdit();
    Runtime::State<KeyboardFocus>().field = this;
    MoveCaret(_text.size());
    _blinkStart = Time::Frame();
    _onFocusChanged(true);
}

Rect InputField::CaretOnScreen() const { return LocalToScreen(*_parts.caret).Bounds(_parts.caret->LocalRect()); }

void InputField::Handle(PointerAction action, const PointerEvent& event) {
    Control::Handle(action, event);
    // A tap during composition is ignored: the shown text then holds characters that _text lacks,
    // so the index would not fit.
    if (action != PointerAction::Click || !IsInteractable() || !_composition.empty()) return;
    const Node& shown = _parts.text->GetNode();
    const size_t tapped = _parts.text->Laid().CaretAt(ScreenToLocal(shown, event.position), shown.LocalRect());
    Focus();
    // Focus puts the caret at the end, so the tapped place is set after it. Focus also runs
    // listeners, which may shorten the text; hence the bound.
    MoveCaret(std::min(tapped, _text.size()));
    _blinkStart = Time::Frame();
}

void InputField::OnUpdate() {
    while (!_keystrokes.empty()) {
        // Taken out of the queue before it is applied, because Enter and Escape clear the queue
        // through DropFocus. Keystrokes that were queued behind them are dropped.
        const Keystroke keystroke = std::move(_keystrokes.front());
        _keystrokes.pop_front();
        _blinkStart = Time::Frame();
        std::visit([this](const auto& event) { Apply(event); }, keystroke);
    }
    if (IsFocused() && (!IsInteractable() || (Input::WentDown() && !IsPressed()))) EndEdit();
    Show();
}

void InputField::OnDisable() {
    Control::OnDisable();
    // Unlike EndEdit, this discards the composition and does not raise the end of the edit.
    if (IsFocused()) DropFocus();
}

void InputField::Apply(const Platform::TextEvent& event) {
    const size_t limit = _characterLimit > 0 ? _characterLimit : MaxLength;
    // Selected characters make room for the new ones: with a limit of 5, all five used and two
    // selected, two more fit. Refused characters do not count.
    const size_t kept = _text.size() - (SelectionEnd() - SelectionBegin());
    std::u32string typed;
    for (const char32_t character : Utf8::Decode(event.text)) {
        if (kept + typed.size() >= limit) break;
        if (const auto accepted = Accept(character, _content)) typed += *accepted;
    }
    _composition.clear();
    // Nothing the field takes leaves a selection as it was.
    if (!typed.empty()) Replace(SelectionBegin(), SelectionEnd(), typed);
}

void InputField::Apply(const Platform::CompositionEvent& event) {
    _composition = Utf8::Decode(event.text);
    // Only the lower bound is set here; Show holds the caret to the composition's length.
    _compositionCaret = std::max(event.caret, 0);
}

void InputField::Apply(const Platform::KeyEvent& event) {
    // While the input method holds text, the keys are its own.
    if (!_composition.empty()) return;
    // At either end of the text these equal the caret, so a deletion there is an empty range,
    // which Replace ignores.
    const size_t before = _caret > 0 ? _caret - 1 : 0, after = std::min(_caret + 1, _text.size());
    const bool isSelected = HasSelection();
    switch (event.key) {
        using enum Platform::Key;
        case Backspace: return isSelected ? Replace(SelectionBegin(), SelectionEnd(), {}) : Replace(before, _caret, {});
        case Delete: return isSelected ? Replace(SelectionBegin(), SelectionEnd(), {}) : Replace(_caret, after, {});
        // An arrow first drops the selection at the end it points to.
        case Left: return MoveCaret(isSelected ? SelectionBegin() : before);
        case Right: return MoveCaret(isSelected ? SelectionEnd() : after);
        case Home: return MoveCaret(0);
        case End: return MoveCaret(_text.size());
        case SelectAll:
            _anchor = 0;
            _caret = _text.size();
            return;
        case Enter:
        case Escape: return EndEdit();
    }
}

void InputField::Replace(size_t begin, size_t end, std::u32string_view with) {
    if (begin == end && with.empty()) return;
    _text.replace(begin, end - begin, with);
    // Caret and display are settled before the listeners run, so they find the field in its new
    // state.
    MoveCaret(begin + with.size());
    Show();
    _onValueChanged(GetText());
}

void InputField::EndEdit() {
    // A player who taps "OK" without confirming the last word first still means that word.
    Apply(Platform::TextEvent{Utf8::Encode(_composition)});
    // The focus goes first, so listeners to the end of the edit see a field without the keyboard.
    DropFocus();
    _onEndEdit(GetText());
}

void InputField::DropFocus() {
    if (IsFocused()) Runtime::State<KeyboardFocus>().field = nullptr;
    // Drops the selection but leaves the caret in place.
    _anchor = _caret;
    _composition.clear();
    _keystrokes.clear();
    _onFocusChanged(false);
}

void InputField::Show() {
    if (!_parts.text) return;
    std::u32string shown = std::u32string(_text).insert(_caret, _composition);
    // Done after the composition is inserted, so that unconfirmed characters are masked too.
    if (_content == Content::Password) std::ranges::fill(shown, U'●');
    _parts.text->SetText(Utf8::Encode(shown));
    _parts.placeholder->SetActive(shown.empty());
    _parts.caret->SetActive(IsFocused() && (Time::Frame() - _blinkStart) / BlinkFrames % 2 == 0);
    _parts.underline->SetActive(!_composition.empty());
    const bool isSelectionShown = IsFocused() && HasSelection() && _composition.empty();
    if (_parts.selection) _parts.selection->SetActive(isSelectionShown);

    Node& line = _parts.text->GetNode();
    // Never narrower than the room, and with space for a caret behind the last character.
    const float room = line.Parent()->Size().x, width = std::max(_parts.text->PreferredWidth() + StrokeWidth, room);
    line.SetSizeDelta({width, 0});
    if (!IsFocused()) return line.SetAnchoredPosition({0, 0});

    // Counts from the caret, where the composition begins in the shown text.
    const auto edge = [&](size_t index) {
        return _parts.text->Laid().Caret(static_cast<int>(_caret + index), line.LocalRect());
    };
    const Rect caret = edge(std::min(_compositionCaret, _composition.size())).Inset({0, 0, -StrokeWidth, 0});
    Cover(*_parts.caret, caret);
    Cover(*_parts.underline, {edge(0).min - Vec2(0, StrokeWidth), edge(_composition.size()).min});
    if (_parts.selection && isSelectionShown) {
        // Plain text indices fit here, for the selection is shown only without a composition.
        const auto at = [&](size_t index) {
            return _parts.text->Laid().Caret(static_cast<int>(index), line.LocalRect());
        };
        Cover(*_parts.selection, {at(SelectionBegin()).min, at(SelectionEnd()).max});
    }
    // Slides no further than the caret needs. With a room of 100, a width of 250 and a caret from
    // 180 to 182, a line at 0 moves to -82. The clamp, here from -150 to 0, leaves no gap at
    // either end.
    const float slide = std::min(std::max(line.AnchoredPosition().x, -caret.min.x), room - caret.max.x);
    line.SetAnchoredPosition({std::clamp(slide, room - width, 0.0f), 0});
}

}  // namespace Orvane
