#include "engine/text/line_breaks.h"

#include <linebreak.h>

#include <algorithm>
#include <string>

namespace Orvane {
namespace {

enum class Script { Kanji, Katakana, Hiragana, Alphanumeric, Other };

Script ScriptOf(char32_t c) {
    if ((c >= U'\u3041' && c <= U'\u309F')) return Script::Hiragana;
    if ((c >= U'\u30A1' && c <= U'\u30FA') || c == U'\u30FC' || (c >= U'\u31F0' && c <= U'\u31FF') ||
        (c >= U'\uFF66' && c <= U'\uFF9F'))
        return Script::Katakana;
    if ((c >= U'\u4E00' && c <= U'\u9FFF') || (c >= U'\u3400' && c <= U'\u4DBF') || c == U'々' || c == U'〆' ||
        (c >= U'\uF900' && c <= U'\uFAFF') || (c >= U'\U00020000' && c <= U'\U0003134F'))
        return Script::Kanji;
    if ((c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') ||
        (c >= U'０' && c <= U'９') || (c >= U'Ａ' && c <= U'Ｚ') || (c >= U'ａ' && c <= U'ｚ'))
        return Script::Alphanumeric;
    return Script::Other;
}

// Japanese writes no spaces, so a word is found by its scripts: a run of kanji, katakana and letters or digits
// ("練習試合", "シナリオ", "Sスター", "3人"), with the kana that follow it ("CPの", "選んで"). A run of kana alone is
// one word too, so that only what the character rules allow breaks it.
bool HoldTogether(char32_t before, char32_t after) {
    const Script left = ScriptOf(before), right = ScriptOf(after);
    if (left == Script::Other || right == Script::Other) return false;
    return right == Script::Hiragana || left != Script::Hiragana;
}

}  // namespace

std::vector<LineBreak> FindLineBreaks(std::u32string_view text) {
    // libunibreak follows the loose rules, under which these may start a line.
    constexpr std::u32string_view NonStarters = U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶー～";
    // libunibreak takes U+FFFF for the end of the text, and aborts when it comes early. Its neighbour U+FFFE is
    // another noncharacter, of the same line breaking class.
    std::u32string checked(text);
    std::ranges::replace(checked, U'\uFFFF', U'\uFFFE');
    std::string classes(text.size(), LINEBREAK_NOBREAK);
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(checked.data()), checked.size(), "ja", classes.data());
    std::vector<LineBreak> breaks(text.size(), LineBreak::None);
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (classes[i] != LINEBREAK_ALLOWBREAK || NonStarters.find(text[i + 1]) != std::u32string_view::npos) continue;
        breaks[i] = HoldTogether(text[i], text[i + 1]) ? LineBreak::WithinWord : LineBreak::BetweenWords;
    }
    return breaks;
}

}  // namespace Orvane
