/*
 * Turns one line of text into calls on a running Game. RunCommand takes the first word, finds it
 * in the Commands table and passes the unread rest, held in a Words cursor, to that entry's
 * function. Handlers take their arguments off this shared cursor from left to right, so the order
 * of their reads is the grammar of the command. A missing argument or an unknown name leaves by
 * Throw, while results go to standard output. DescribeCommands walks the same table, so the help
 * and the accepted names stay in step.
 */
#include "tools/drive/commands.h"

#include "base/errors.h"
#include "base/strings.h"
#include "core/scene/orvane_scene_manager.h"
#include "tools/harness/game/screens.h"
#include "tools/harness/game/trips.h"

namespace Orvane::Testing {
namespace {

// The rest of a command's line.
class Words {
public:
    explicit Words(std::string_view text) : _text(Trim(text)) {}

    bool IsEmpty() const { return _text.empty(); }
    // Empties the cursor. With nothing left it gives an empty string, where Next throws.
    std::string Rest() { return std::string(std::exchange(_text, {})); }
    std::string Next() {
        if (IsEmpty()) Throw("an argument is missing");
        // Without a space, find gives npos and substr takes all that is left. From "10 20 5" this
        // takes "10" and leaves "20 5".
        const std::string_view word = _text.substr(0, _text.find(' '));
        _text = Trim(_text.substr(word.size()));
        return std::string(word);
    }
    // Two numbers are a position; anything else is one word, or with `isLast` the rest of the line.
    Target NextTarget(bool isLast) {
        // The numbers are tried on a copy, so a failed try leaves this cursor where it was. "100
        // 200 30" gives the position 100, 200 and leaves "30"; "2 players" fails at the second
        // word, and is then read again from "2" as text. A missing target throws here, even when
        // the rest of the line would do.
        Words ahead = *this;
        const auto x = TryParseFloat(ahead.Next());
        const auto y = x && !ahead.IsEmpty() ? TryParseFloat(ahead.Next()) : std::nullopt;
        if (!y) return isLast ? Rest() : Next();
        *this = ahead;
        return {*x, *y};
    }

private:
    // A view into the caller's line, which must outlive this object. It is trimmed after each word
    // taken, so it is either empty or begins with the next word.
    std::string_view _text;
};

// A line break inside an entry is printed as a backslash and an n, so that one entry stays one
// line of output.
void Print(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) fmt::print("{}\n", ReplaceAll(line, "\n", "\\n"));
}

// An alert that waits for the player ends the wait early, and is named, so that the script can answer it.
void WaitUnlessAsked(Game& game, const std::string& what, const std::function<bool()>& condition) {
    if (const auto alert = game.WaitUnlessAsked(what, condition))
        fmt::print("alert: {}\n", ReplaceAll(*alert, "\n", "\\n"));
}

void Wait(Game& game, Words& words) {
    // The declarations run from left to right, so the kind is taken before Rest empties the
    // cursor.
    const std::string kind = words.Next(), awaited = words.Rest();
    if (kind == "scene")
        return WaitUnlessAsked(game, "the screen " + awaited,
                               [&] { return Scenes::ActiveName() == awaited && Game::IsUncovered(); });
    if (kind == "text") return WaitUnlessAsked(game, "the text " + awaited, [&] { return game.Shows(awaited); });
    Throw("one waits for a scene or a text");
}

// FROM is a single word or a position, since it has to end where TO begins; only TO may be a text
// with spaces. FROM is read in a statement of its own because the arguments of a call have no
// fixed order of evaluation.
void Drag(Game& game, Words& words) {
    const Target from = words.NextTarget(false);
    game.Drag(from, words.NextTarget(true));
}

// FROM, then any number of TO FRAMES.
void DragPath(Game& game, Words& words) {
    const Target from = words.NextTarget(false);
    std::vector<Player::Leg> legs;
    // "0 0 100 0 10 100 50 5" starts at 0, 0 and gives two legs: to 100, 0 in 10 frames, then to
    // 100, 50 in 5. A point without its frames throws in Next.
    while (!words.IsEmpty()) {
        Target to = words.NextTarget(false);
        legs.push_back({std::move(to), ParseInt(words.Next())});
    }
    if (legs.empty()) Throw("a path needs a point to go to and its frames");
    game.DragAlong(from, legs);
}

void Shot(Game& game, Words& words) {
    const std::string file = words.Next();
    const int width = words.IsEmpty() ? 1024 : ParseInt(words.Next());
    if (width < 16 || width > 4096) Throw("the width must lie between 16 and 4096");
    // The height follows from the width at 16 to 9, rounded down: 1024 gives 576, and 1000 gives
    // 562.
    game.Screenshot(file, width, width * 9 / 16);
}

// What the test of every screen would count as a fault here, once the screen has come to rest; nothing when there is
// none.
void PrintFaults(Game& game, Words&) {
    ComeToRest(game);
    Print(Faults(game));
}

void PrintRequests(Game& game, Words&) {
    for (const Server::Exchange& exchange : game.LocalServer().Traffic())
        fmt::print("{} {}\n  -> {}\n", exchange.path, exchange.request.Dump(), exchange.reply.Dump());
    game.ClearRequests();
}

void InjectFault(Game& game, Words& words) {
    const std::string path = words.Next(), kind = words.Next();
    // A stall is set on the HTTP side; the other kinds are parsed into a fault that the local
    // server is given.
    if (kind == "stall") return game.Http().StallNext(path);
    game.LocalServer().Inject(Server::Fault::Parse(path, kind));
}

// Plays a listed trip on from wherever the game is, and prints what the account owns at its end.
void PlayTrip(Game& game, Words& words) {
    const Trip& trip = FindTrip(words.Rest());
    // The preparation works on a user's account, so it is left out while the user id is 0. It has
    // to run before the trip is pursued.
    if (trip.options.prepare && game.UserId() != 0)
        game.LocalServer().Game().RunAs(game.UserId(), trip.options.prepare);
    Pursue(game, trip);
    fmt::print("{}\n", Holdings(game));
}

// The nth request from now, whatever it is.
void SpoilRequest(Game& game, Words& words) {
    using Spoil = LockstepHttp::Spoil;
    static constexpr std::pair<std::string_view, Spoil> Spoils[] = {
        {"stall", Spoil::Stall}, {"http500", Spoil::Http500}, {"garbage", Spoil::Garbage}};
    const int nth = ParseInt(words.Next());
    const std::string kind = words.Next();
    const auto spoil = std::ranges::find(Spoils, kind, &std::pair<std::string_view, Spoil>::first);
    // This test guards the dereference below: for an unknown kind the iterator stands past the
    // last entry.
    if (spoil == std::end(Spoils)) Throw("a request is spoilt by stall, http500 or garbage");
    game.Http().SpoilRequest(nth, spoil->second);
}

// Reads the client's HTTP traffic, where PrintRequests reads the server's, and clears nothing, so
// a second call lists the same exchanges again.
void PrintSent(Game& game, Words&) {
    for (const auto& [request, response] : game.Http().Traffic())
        fmt::print("{} {}\n", request.url, response ? std::to_string(response->status) : "stalled");
}

void SetArgument(Game&, Words& words) {
    const std::string key = words.Next(), value = words.Rest();
    const auto scenes = Core::OrvaneSceneManager::Instance();
    // The look of the value decides its type: "3" is added as an integer, "abc" as text.
    TryParseInt(value) ? scenes->AddSceneArg(key, ParseInt(value)) : scenes->AddSceneArg(key, value);
}

void Goto(Game& game, Words& words) {
    const std::string scene = words.Rest();
    if (!Scenes::IsRegistered(scene)) Throw("there is no scene \"{}\"", scene);
    Core::OrvaneSceneManager::Instance()->LoadScene(scene, false);
    WaitUnlessAsked(game, "the switch to " + scene, Game::IsUncovered);
}

// The arguments are text for the help and check nothing. Since run is a plain function pointer, a
// lambda in the table must not capture.
struct Command {
    std::string_view name, arguments;
    void (*run)(Game&, Words&);
};

constexpr Command Commands[] = {
    {"tap", "TEXT | @NodeName | X Y", [](Game& game, Words& words) { game.Tap(words.NextTarget(true)); }},
    {"hold", "TEXT | @NodeName | X Y", [](Game& game, Words& words) { game.Hold(words.NextTarget(true)); }},
    {"drag", "FROM TO", Drag},
    {"path", "FROM TO FRAMES [TO FRAMES...]", DragPath},
    {"wheel", "N", [](Game& game, Words& words) { game.Wheel(ParseFloat(words.Rest())); }},
    {"type", "TEXT", [](Game& game, Words& words) { game.Type(words.Rest()); }},
    {"pick", "NODENAME TEXT",
     [](Game& game, Words& words) {
         // Taken before the call, for within one argument list Rest could run first and leave no
         // name.
         const std::string name = words.Next();
         game.Pick(name, words.Rest());
     }},
    {"frames", "N", [](Game& game, Words& words) { game.RunFrames(ParseInt(words.Rest())); }},
    {"wait", "scene NAME | text TEXT", Wait},
    {"arg", "KEY VALUE", SetArgument},
    {"goto", "NAME", Goto},
    {"open", "NAME", [](Game& game, Words& words) { OpenScene(game, words.Rest()); }},
    {"match", "STORY_ID", [](Game& game, Words& words) { game.StartMatch(ParseInt(words.Rest())); }},
    {"scenes", "", [](Game&, Words&) { Print(Scenes::RegisteredNames()); }},
    {"texts", "", [](Game& game, Words&) { Print(game.Texts()); }},
    {"buttons", "", [](Game& game, Words&) { Print(game.Buttons()); }},
    {"requests", "", PrintRequests},
    {"sounds", "", [](Game& game, Words&) { Print(std::exchange(game.Sounds(), {})); }},
    {"shot", "FILE.png [WIDTH]", Shot},
    {"faults", "", PrintFaults},
    {"fault", "PATH stall | http500 | garbage | code=N", InjectFault},
    {"spoil", "N stall | http500 | garbage", SpoilRequest},
    {"sent", "", PrintSent},
    {"offline", "on | off", [](Game& game, Words& words) { game.Http().SetOffline(words.Next() == "on"); }},
    {"server", "stop | start", [](Game& game, Words& words) { game.Http().SetServerStopped(words.Next() == "stop"); }},
    {"clock", "UNIXTIME", [](Game& game, Words& words) { game.SetClock(ParseLong(words.Rest())); }},
    {"restart", "", [](Game& game, Words&) { game.Restart(); }},
    {"trip", "NAME", PlayTrip},
    {"monkey", "N", [](Game& game, Words& words) { game.Monkey(ParseInt(words.Rest()), Runtime::Random().Next()); }},
};

}  // namespace

void RunCommand(Game& game, std::string_view line) {
    Words words(line);
    // The blank test comes before Next, which would throw on an empty line.
    if (words.IsEmpty() || Trim(line).starts_with('#')) return;
    const std::string name = words.Next();
    const auto command = std::ranges::find(Commands, name, &Command::name);
    // The message need not name the command, since main prints the whole line in front of it.
    if (command == std::end(Commands)) Throw("unknown command");
    command->run(game, words);
}

std::string DescribeCommands() {
    std::string text = "Commands:";
    for (const Command& command : Commands) text += fmt::format("\n  {} {}", command.name, command.arguments);
    return text;
}

}  // namespace Orvane::Testing
