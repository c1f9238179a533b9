/*
 * Compiles a story line by line. CompileScreenplay skips blank lines and comments and hands the
 * rest to Reader, which tells narration, speech and directions apart by their form. A direction's
 * first word picks a method from Directions, which takes its remaining words from _args and calls
 * the Director. The Director tracks the stage across lines and collects the output. An error
 * thrown anywhere on this path ends the compilation and leaves with the file and line number.
 */
#include "content/screenplay/screenplay.h"

#include "base/errors.h"
#include "base/strings.h"
#include "content/builder/sources.h"
#include "content/screenplay/director.h"
#include "content/screenplay/typesetting.h"
#include "content/screenplay/vocabulary.h"

namespace Orvane::Content {
namespace {

using namespace View::Adv;
using enum AdvCommand;
using Member = Company::Member;

constexpr int EntranceFrames = 8, MoveFrames = 10, FadeFrames = 12;
constexpr int UsualFontSize = 26, ShoutFontSize = 30, WhisperFontSize = 22;
constexpr float WhisperAlpha = 0.7f;
constexpr Color CoachColor = Color::Hex(0x16294d);
const std::string Coach = "監督", Narrator = ">", OtherName = "as=";

// The words of one line, taken from the left.
class Arguments {
public:
    explicit Arguments(std::string_view line) {
        for (std::string& word : SplitWords(line)) _words.push_back(std::move(word));
    }

    bool IsEmpty() const { return _words.empty(); }
    std::string Word() {
        if (IsEmpty()) Throw("a word is missing");
        std::string word = std::move(_words.front());
        _words.pop_front();
        return word;
    }
    // Removes the next word only if it matches. Word() is called for that removal, and its result
    // merely keeps the condition true.
    bool Take(std::string_view word) { return !IsEmpty() && _words.front() == word && !Word().empty(); }
    // The preset applies only when no word is left; otherwise the next word must be the number. To
    // give the second of two optional numbers, a line must therefore give the first as well.
    int Int(int preset) { return IsEmpty() ? preset : ParseInt(Word()); }
    float Float(float preset) { return IsEmpty() ? preset : ParseFloat(Word()); }

private:
    std::deque<std::string> _words;
};

// How a line is said: the words between the speaker's name and the colon.
struct Delivery {
    std::string name;
    WindowStyle style = WindowStyle::Speech;
    int fontSize = UsualFontSize;
    float alpha = 1;
    bool hops = false;
    // Empty means that the line says nothing about it, and the stage stays as it is.
    std::optional<int> x = {}, expression = {}, mark = {}, voice = {};

    // Each word sets its own part, and a later one overrides only what it shares with an earlier
    // one: "shout whisper" keeps the shout window but takes the size 22 and the paler text. A word
    // of no other form is taken for a face, so a misspelt one is reported as an unknown face.
    void Read(const std::string& word) {
        if (word == "shout") {
            style = WindowStyle::Shout;
            fontSize = ShoutFontSize;
        } else if (word == "whisper") {
            fontSize = WhisperFontSize;
            alpha = WhisperAlpha;
        } else if (word == "think") {
            style = WindowStyle::Thought;
        } else if (word == "hop") {
            hops = true;
        } else if (word.starts_with(OtherName)) {
            // Changes the name in the window only. Whose face, colour and voice are used was
            // settled by the name in front.
            name = word.substr(OtherName.size());
        } else if (word.starts_with('@')) {
            // Spots are listed with their "@", so the word goes in whole, unlike marks and voices.
            x = Words::Spot(word);
        } else if (word.starts_with('!')) {
            mark = Words::Mark(word.substr(1));
        } else if (word.starts_with('~')) {
            voice = Words::Voice(word.substr(1));
        } else {
            expression = Words::Expression(word);
        }
    }
};

class Reader {
public:
    // Keeps a reference, so the company must outlive the reader. The Director's stage also points
    // to its members.
    explicit Reader(const Company& company) : _company(company) {}

    void ReadLine(const std::string& line) {
        // Comes before the search for a colon, so a narration may contain one. Speech is split at
        // its first colon, and any later ones belong to the text.
        if (line.starts_with(Narrator)) return Narrate("", Trim(line.substr(Narrator.size())));
        if (const size_t colon = line.find(':'); colon != line.npos)
            return Speak(Arguments(line.substr(0, colon)), Trim(line.substr(colon + 1)));

        _args = Arguments(line);
        const std::string word = _args.Word();
        if (!Directions.contains(word)) Throw("\"{}\" is no direction, and the line has no colon", word);
        (this->*Directions.at(word))();
        // Each direction takes just the words it understands, so whatever remains is a mistake and
        // not silently dropped.
        if (!_args.IsEmpty()) Throw("\"{}\" is one word too many", _args.Word());
    }

    Scenario Finish() { return _director.Finish(); }

private:
    static const std::map<std::string, void (Reader::*)()> Directions;

    const Member& MemberNamed(const std::string& name) const {
        if (!_company.members.contains(name)) Throw("there is nobody called \"{}\"", name);
        return _company.members.at(name);
    }
    const Member& Who() { return MemberNamed(_args.Word()); }

    // Beginning the page frees the places of those who were leaving. The name is checked here and
    // the text in Typeset, since a blank or comma in either would be read as the start of another
    // parameter. The hop flag becomes an int so that it is written as 0 or 1 and not as a word.
    void AddTextOf(int charaId, const Delivery& how, std::string_view text, Color color) {
        RequireScriptSafe(how.name);
        _director.BeginPage();
        _director.Emit(AddText, charaId, how.name, Typeset(std::string(text), how.fontSize),
                       static_cast<int>(how.style), int{how.hops}, how.fontSize, how.alpha,
                       fmt::format("{:.2f},{:.2f},{:.2f}", color.r, color.g, color.b));
    }

    void Narrate(const std::string& name, std::string_view text) {
        AddTextOf(-1, {.name = name, .style = WindowStyle::Narration}, text, CoachColor);
        // With no speaker, the last one shuts his mouth and the marks of his text stop.
        _director.GiveWord(nullptr);
        _director.UpdateFaces();
    }

    // The text comes first, since it is what begins a page.
    void Speak(Arguments words, std::string_view text) {
        Delivery how{.name = words.Word()};
        // The coach is shown as a narrator with a name. With any further word before the colon, he
        // is looked up among the members like anybody else.
        if (how.name == Coach && words.IsEmpty()) return Narrate(Coach, text);
        const Member& member = MemberNamed(how.name);
        while (!words.IsEmpty()) how.Read(words.Word());

        AddTextOf(member.id, how, text, member.nameColor);
        // The order matters from here on. Put comes first because an expression needs somebody on
        // stage, GiveWord comes before UpdateFaces because it decides whose mouth is open, and the
        // mark follows GiveWord, which clears marks.
        if (how.x) _director.Put(member, *how.x, EntranceFrames);
        if (how.expression) _director.SetExpression(member, *how.expression);
        // A thought, or a text that opens with four ellipses, leaves the mouth shut. A voice given
        // on the line is still played.
        const bool isSilent = how.style == WindowStyle::Thought || text.starts_with("…………");
        _director.GiveWord(isSilent ? nullptr : &member);
        _director.UpdateFaces();
        if (how.mark) _director.MarkLine(member, *how.mark);
        if (how.voice) _director.PlayVoice(member, *how.voice);
    }

    // Members.

    void Wear() {
        // The costume comes first, then those who wear it; without names it is for everybody.
        const int costume = Words::Costume(_args.Word());
        if (_args.IsEmpty()) _director.Wear(nullptr, costume);
        while (!_args.IsEmpty()) _director.Wear(&Who(), costume);
    }
    void Put() {
        const Member& member = Who();
        // Asked before Put changes the answer: a move takes 10 frames, an entrance 8.
        _director.Put(member, Words::Spot(_args.Word()), _director.IsOnStage(member) ? MoveFrames : EntranceFrames);
        if (!_args.IsEmpty()) _director.SetExpression(member, Words::Expression(_args.Word()));
        _director.UpdateFaces();
    }
    void Exit() {
        if (_args.Take("all")) return _director.ExitAll(EntranceFrames);
        // The loop runs at least once, so a line without a name throws.
        do _director.Exit(Who(), EntranceFrames);
        while (!_args.IsEmpty());
    }
    void Dash() {
        constexpr int Speed = 12, Frames = 14;
        constexpr float Acceleration = 1.2f;
        const Member& member = Who();
        const int direction = _args.Take("left") ? -1 : 1;
        // Right is the preset, but the word may be written out, and must then be taken or it would
        // count as one too many.
        if (direction > 0) _args.Take("right");
        _director.EmitOn(member, MoveCharaSpeed, direction * Speed, 0, Acceleration, 1, Frames);
        // Fades him out over the same 14 frames as the run. It comes second, because the run needs
        // him on stage.
        _director.Exit(member, Frames);
    }
    void Face() {
        const Member& member = Who();
        _director.SetExpression(member, Words::Expression(_args.Word()));
        _director.UpdateFaces();
    }
    void Near() { _director.SetNear(Who(), true); }
    void Far() { _director.SetNear(Who(), false); }
    void Leap() {
        const int id = Who().id;
        // This command carries the id without a costume, so it does not go through EmitOn.
        _director.Emit(Jump, id, _args.Float(10));
    }
    // Unlike the mark of a spoken line, this one is not noted in the stage, so the next text does
    // not stop it and "off" has to.
    void Mark() {
        const Member& member = Who();
        const int mark = Words::Mark(_args.Word());
        if (_args.Take("off")) return _director.EmitOn(member, StopEmotion, mark);
        _director.EmitOn(member, PlayEmotion, 0, 0, mark, _args.Int(0));
    }
    void Shake() {
        const Member& member = Who();
        if (_args.Take("off")) return _director.EmitOn(member, ShakeEndChara, _args.Int(0));
        // Read into a variable first, because C++ does not fix the order in which a call's
        // arguments are evaluated. Written inside the call, the two numbers could swap.
        const float power = _args.Float(4);
        _director.EmitOn(member, ShakeChara, power, 0, _args.Int(15));
    }

    // The whole picture.

    void Background() {
        const int place = Words::Place(_args.Word());
        // Place 3 with light 2 gives background 302, which the manifest lists as "bg 00302".
        // Without a light the last two digits are 0.
        const int number = place * 100 + (_args.IsEmpty() ? 0 : Words::Light(_args.Word()));
        _director.Need(fmt::format("bg {:05}", number));
        _director.Emit(DisplayBg, number);
    }
    // Covers the picture with black and waits until that is complete, so that nobody sees the
    // stage being cleared and the background changed. The exits take 0 frames, which leaves all
    // places free for entrances right after. Background reads the place and light from the same
    // line.
    void Scene() {
        _director.Emit(FadeInScreen, 0, 0, 0, 1, FadeFrames);
        _director.Emit(AdvCommand::Wait, FadeFrames);
        _director.ExitAll(0);
        _director.Emit(HideCG);
        Background();
        _director.Emit(FadeOutScreen, FadeFrames);
    }
    void Quake() {
        if (_args.Take("off")) return _director.Emit(ShakeEndScreen, _args.Int(0));
        ShakeTarget target = ShakeTarget::Both;
        if (_args.Take("bg")) target = ShakeTarget::Background;
        if (_args.Take("window")) target = ShakeTarget::Window;
        // The vertical power is three quarters of this: "quake 8" shakes by 8 and 6 for 15 frames.
        const float power = _args.Float(5);
        _director.Emit(ShakeScreen, power, power * 0.75f, static_cast<int>(target), _args.Int(15));
    }
    void Particles() {
        const int effect = Words::Effect(_args.Word());
        if (_args.Take("off")) return _director.Emit(EffectEnd, effect);
        // The spot gives only the horizontal position; without one the effect is at 0, the centre.
        _director.Emit(Effect, effect, _args.IsEmpty() ? 0 : Words::Spot(_args.Word()), 0);
    }
    void Fade() {
        if (_args.Take("off")) return _director.Emit(FadeOutScreen, _args.Int(FadeFrames));
        const int level = Vocabulary("colour", "black white")(_args.Word());
        // The frames are read before the opacity, although the command has them last: "fade black
        // 20 0.5" takes 20 frames to reach half.
        const int frames = _args.Int(FadeFrames);
        _director.Emit(FadeInScreen, level, level, level, _args.Float(1), frames);
    }
    void Flash() { _director.Emit(FlashScreen, 1, 1, 1, 1, _args.Int(2)); }
    void Still() {
        if (_args.Take("off")) return _director.Emit(HideCG);
        // The words are the company's own stills, so the error for an unknown one lists those that
        // exist.
        _director.ShowStill(Vocabulary("still", _company.stills)(_args.Word()));
    }
    void Tint() {
        // Each missing colour repeats the one before: "tint 0.8" gives 0.8 three times, and "tint
        // 0.8 0.6" gives 0.8, 0.6, 0.6.
        const float red = _args.Float(0.5f), green = _args.Float(red);
        _director.Emit(SetColorCG, red, green, _args.Float(green));
    }

    // Sound and flow.

    void Music() { _director.PlayMusic(_args.Take("off") ? 0 : Words::Music(_args.Word())); }
    void Sound() {
        const int cue = Words::Sound(_args.Word());
        _director.Emit(_args.Take("off") ? StopSE : PlaySE, cue);
    }
    // One method for all settings that have a command for on and another for off; Directions fills
    // in the pair.
    template <AdvCommand On, AdvCommand Off>
    void Switch() {
        _director.Emit(Vocabulary("setting", "off on")(_args.Word()) == 1 ? On : Off);
    }
    void Pause() { _director.Emit(AdvCommand::Wait, ParseInt(_args.Word())); }
    void Hold() {
        _director.Emit(TouchInvalid);
        Pause();
        _director.Emit(TouchInvalid);
    }
    void Choice() {
        std::vector<std::string> choices;
        // Each word is one choice, and at least one is required. Blanks already separate the
        // words, so the check is there for commas, which Choose puts between them.
        do RequireScriptSafe(choices.emplace_back(_args.Word()));
        while (!_args.IsEmpty());
        _director.Choose(choices);
    }
    void Branch() { _director.BeginBranch(ParseInt(_args.Word())); }
    void End() { _director.EndBranch(); }

    const Company& _company;
    Director _director;
    Arguments _args{""};
};

// clang-format off
const std::map<std::string, void (Reader::*)()> Reader::Directions{
    {"wear", &Reader::Wear}, {"put", &Reader::Put}, {"exit", &Reader::Exit}, {"dash", &Reader::Dash},
    {"face", &Reader::Face}, {"near", &Reader::Near}, {"far", &Reader::Far}, {"jump", &Reader::Leap},
    {"mark", &Reader::Mark}, {"shake", &Reader::Shake},
    {"bg", &Reader::Background}, {"scene", &Reader::Scene}, {"quake", &Reader::Quake}, {"effect", &Reader::Particles},
    {"fade", &Reader::Fade}, {"flash", &Reader::Flash}, {"still", &Reader::Still}, {"tint", &Reader::Tint},
    {"sepia", &Reader::Switch<Sepia, SepiaEnd>}, {"window", &Reader::Switch<WindowOn, WindowOff>},
    {"auto", &Reader::Switch<Auto, AutoEnd>}, {"bgm", &Reader::Music}, {"se", &Reader::Sound},
    {"wait", &Reader::Pause}, {"hold", &Reader::Hold}, {"choice", &Reader::Choice}, {"if", &Reader::Branch},
    {"end", &Reader::End},
};
// clang-format on

}  // namespace

// Lines count from 1, and skipped ones count too, so the number matches the author's file. An
// error from Finish, such as a branch left open, carries the number of the last line.
Scenario CompileScreenplay(const std::string& file, std::string_view source, const Company& company) {
    Reader reader(company);
    int number = 0;
    try {
        for (const std::string& raw : Split(source, '\n')) {
            ++number;
            const std::string line(Trim(raw));
            if (!line.empty() && !line.starts_with('#')) reader.ReadLine(line);
        }
        return reader.Finish();
    } catch (const std::exception& error) {
        throw SourceError(file, number, error.what());
    }
}

}  // namespace Orvane::Content
