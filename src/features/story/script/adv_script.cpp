/*
 * Parses a story's script into typed commands and fills the user's name into its texts. For each
 * line ParseAdvScript calls ParseLine, which asks TypesRead for the parameter types and converts
 * the fields one by one. The accessors of AdvScriptParseData rely on this: the order and types in
 * ParamTypes must agree with the indexes by which the commands are read. A line's errors are
 * thrown as exceptions and caught in ParseAdvScript.
 */
#include "features/story/script/adv_script.h"

#include "base/errors.h"
#include "base/log.h"
#include "base/strings.h"

namespace Orvane::View::Adv {
namespace {

using enum AdvCommand;

// A letter for each parameter: int, float or string. Commands that are not listed have none.
const std::map<AdvCommand, std::string_view> ParamTypes{
    {AddText, "issiiiffff"},
    {Wait, "i"},
    {DisplayBg, "i"},
    {DisplayChara, "iiiffii"},
    {HideChara, "iiii"},
    {ChangePriority, "ii"},
    {ChangeFace, "iiiiff"},
    {PlayEmotion, "iiiffii"},
    {StopEmotion, "iiii"},
    {MoveChara, "iiiffi"},
    {MoveCharaSpeed, "iiiffffi"},
    {ShakeChara, "iiiffi"},
    {ShakeEndChara, "iiii"},
    {ShakeScreen, "ffii"},
    {ShakeEndScreen, "i"},
    {Effect, "iff"},
    {EffectEnd, "i"},
    {FadeInScreen, "ffffi"},
    {FadeOutScreen, "i"},
    {FlashScreen, "ffffi"},
    {PlayVoice, "i"},
    {StopVoice, "i"},
    {PlaySE, "i"},
    {StopSE, "i"},
    {PlayBGM, "i"},
    {StopBGM, "i"},
    {DisplayCG, "iiii"},
    {SetColorCG, "fff"},
    {Select, "isss"},
    {If, "i"},
    {Jump, "if"},
    {Blink, "iiiii"},
};

// Two commands vary in length. AddText with exactly 7 fields leaves out the name's colour; with 8
// or 9 it still needs 10. Select takes as many messages as its count says, so "2,Yes,No" is read
// as "iss". Raising MaxChoices needs a longer type string for Select as well.
std::string_view TypesRead(AdvCommand command, const std::vector<std::string>& fields) {
    constexpr size_t WithoutNameColor = 7;
    const auto found = ParamTypes.find(command);
    const std::string_view types = found == ParamTypes.end() ? "" : found->second;
    if (command == AddText && fields.size() == WithoutNameColor) return types.substr(0, WithoutNameColor);
    if (command == Select && !fields.empty()) {
        const int count = ParseInt(fields.front());
        if (count < 1 || count > MaxChoices) Throw("{} choices cannot be shown", count);
        return types.substr(0, 1 + count);
    }
    return types;
}

AdvScriptParseData ParseLine(const std::vector<std::string>& words) {
    const int code = ParseInt(words.front());
    // Checked before the cast, so that scriptCode is one of the listed commands.
    if (code < 1 || code > AdvCommandCount) Throw("there is no command {}", code);
    AdvScriptParseData command{static_cast<AdvCommand>(code), {}};
    // Only the second word is read, so parameters must contain no blanks, not even within a text.
    const auto fields = words.size() > 1 ? Split(words[1], ',') : std::vector<std::string>();
    const std::string_view types = TypesRead(command.scriptCode, fields);
    // The loop below indexes fields without a check and depends on this one. Surplus fields are
    // ignored.
    if (fields.size() < types.size()) Throw("command {} needs {} parameters", code, types.size());
    for (size_t i = 0; i < types.size(); ++i) {
        if (types[i] == 'i') command.paramList.emplace_back(ParseInt(fields[i]));
        if (types[i] == 'f') command.paramList.emplace_back(ParseFloat(fields[i]));
        if (types[i] == 's') command.paramList.emplace_back(fields[i]);
    }
    return command;
}

}  // namespace

std::vector<std::string> SplitWords(std::string_view line) {
    auto words = Split(line, ' ');
    std::erase(words, "");
    return words;
}

std::vector<AdvScriptParseData> ParseAdvScript(std::string_view script) {
    std::vector<AdvScriptParseData> commands;
    for (int number = 0; const std::string& line : Split(script, '\n')) {
        // Blank lines count too, so the number in the log is the line's place in the script.
        ++number;
        if (Trim(line).empty()) continue;
        // Caught line by line, so that one bad command does not cost the rest of the story.
        try {
            commands.push_back(ParseLine(SplitWords(line)));
        } catch (const std::exception& error) {
            Log::Warning("line {} of the story's script is skipped: {}", number, error.what());
        }
    }
    return commands;
}

std::string ReplaceTextTag(std::string_view text, std::string_view userName) {
    if (text.find(NameTag) == std::string_view::npos) return std::string(text);
    std::string named = ReplaceAll(text, NameTag, userName);
    // Positions found in the lowered copy are used in the original. This holds because each
    // replacement is as long as what it replaces, as "<SIZE=" is for "<size=".
    const std::string lower = ToLower(named);
    for (const std::string_view tag : {"<B=", "<I=", "<SIZE=", "<COLOR=", "</B>", "</I>", "</SIZE>", "</COLOR>"}) {
        const std::string sought = ToLower(tag);
        for (size_t at = lower.find(sought); at != std::string::npos; at = lower.find(sought, at + 1))
            named.replace(at, tag.size(), tag);
    }
    return named;
}

}  // namespace Orvane::View::Adv
