// A story's script: one command a line, as its number, a blank, and its parameters joined by commas.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/geometry.h"

namespace Orvane::View::Adv {

// "Who" is three numbers: a member, and the month and number of his costume. Times are frames.
enum class AdvCommand {
    AddText = 1,     // speaker, name, text, window style, hop, font size, alpha, [name's red, green, blue]
    Wait,            // time
    DisplayBg,       // background
    DisplayChara,    // who, x, y, priority, time
    HideChara,       // who, time
    ChangePriority,  // member, priority
    ChangeFace,      // who, face, x, y
    PlayEmotion,     // who, x, y, emotion, loops
    StopEmotion,     // who, emotion
    MoveChara,       // who, x, y, time
    MoveCharaSpeed,  // who, speed x, y, rate x, y, time
    ShakeChara,      // who, power x, y, time
    ShakeEndChara,   // who, time
    ShakeScreen,     // power x, y, target, time
    ShakeEndScreen,  // time
    Effect,          // effect, x, y
    EffectEnd,       // effect
    FadeInScreen,    // red, green, blue, alpha, time
    FadeOutScreen,   // time
    FlashScreen,     // red, green, blue, alpha, time
    PlayVoice,       // this and the next five: cue
    StopVoice,
    PlaySE,
    StopSE,
    PlayBGM,
    StopBGM,
    DisplayCG,   // member, month, number, variant
    SetColorCG,  // red, green, blue
    HideCG,
    Select,  // count, that many messages
    If,      // choice
    EndIf,
    Jump,  // member, power
    WindowOn,
    WindowOff,
    Auto,
    AutoEnd,
    TouchInvalid,
    Blink,  // who, the face with closed eyes, interval
    Sepia,
    SepiaEnd,
};
inline constexpr int AdvCommandCount = static_cast<int>(AdvCommand::SepiaEnd);

enum class WindowStyle { Speech = 1, Shout, Thought, Narration };
enum class ShakeTarget { Both, Background, Window };
inline constexpr int MaxChoices = 3, MaxCharas = 4;
// Characters of this priority stand in front, and larger.
inline constexpr int CloseUpPriority = 5;
// Stands for the user's name in texts and choices.
inline constexpr std::string_view NameTag = "$NAME$";

// One command. It has every parameter that it needs, each of the right type.
struct AdvScriptParseData {
    AdvCommand scriptCode;
    std::vector<std::variant<int, float, std::string>> paramList;

    int Int(size_t index) const { return std::get<int>(paramList.at(index)); }
    float Float(size_t index) const { return std::get<float>(paramList.at(index)); }
    const std::string& Text(size_t index) const { return std::get<std::string>(paramList.at(index)); }
    Vec2 Pair(size_t index) const { return {Float(index), Float(index + 1)}; }
    Color Rgb(size_t index, float alpha = 1) const { return {Float(index), Float(index + 1), Float(index + 2), alpha}; }

    bool operator==(const AdvScriptParseData&) const = default;
};

// A malformed line is logged and left out.
std::vector<AdvScriptParseData> ParseAdvScript(std::string_view script);

// Fills in the user's name. A text that has one also gets its tags in capitals.
std::string ReplaceTextTag(std::string_view text, std::string_view userName);

// The words of a line, whatever the number of blanks between them.
std::vector<std::string> SplitWords(std::string_view line);

}  // namespace Orvane::View::Adv
