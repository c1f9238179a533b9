/*
 * Draws a play as four timed pages: the set-up, the star's move, a splash with the outcome, and
 * the reactions. Plays holds a row for each manga type, and DrawPlay takes that row through the
 * page functions in order of time, with won or lost choosing the splash, the caption and the
 * moods. The splash functions share building blocks: Enter brings a figure in, and Win, on which
 * Tackle and Save rest, shows a player reaching the ball. All of them draw into the caller's
 * ComicBook.
 */
#include "content/manga/plays.h"

#include "config/define_audio.h"

namespace Orvane::Content {
namespace {

using enum Role;
using namespace Stances;
using Palette::Coral;
using Palette::Ink;
using Palette::Sky;
using Palette::Sun;
using Palette::White;
namespace SE = DefineSE;

// The colour of coming off worse: a goal against us, a missed tackle, and the beaten side's
// reaction.
constexpr Rgb Dusk = 0x8f86c4;
// Far enough to start a panel wholly outside the page, whose panels reach 496 to each side and 272
// up and down: a left edge at -40 starts at 660 when it comes from the right.
constexpr Vec2 FromRight(700, 0), FromLeft(-700, 0), FromAbove(0, 620), FromBelow(0, -620);

// A sound as it is lettered, and as it is heard.
struct Noise {
    std::string_view word;
    int soundEffect;
};

// The splash page, which shows how the play came out.
using Outcome = void (*)(Panel&);

// A stance on the big panel of the second page, with the room that it leaves for the sound and the shout.
struct Move {
    // A reference, because Enter tells stances apart by address: a copy of Dive would not count as
    // Dive.
    const Stance& stance;
    Vec2 at;
    float scale;
    Vec2 lettering, balloon;
};
const Move Kicking{Kick, {60, -30}, 0.38f, {-80, -180}, {-140, 140}};
const Move Running{Run, {0, -10}, 0.37f, {170, -80}, {220, 135}};
const Move Diving{Dive, {56, -70}, 0.35f, {-130, 200}, {220, 135}};
const Move Punching{Punch, {0, -20}, 0.38f, {170, -70}, {220, 135}};
const Move Sliding{Slide, {50, -20}, 0.36f, {-60, -205}, {-150, 135}};

// A row owns none of its texts, stances or moves, so it must be built from literals and objects
// that last as long as the program.
struct Play {
    std::string_view name;
    // Who has the ball at first, and what he does with it.
    Role opener;
    const Stance& opening;
    const char* situation;
    // Our star's move, and the moment of cast/manga_lines.tsv that he shouts with it.
    const Move& move;
    const char* shout;
    Noise moveNoise;
    std::string_view ballNoise;
    Outcome won, lost;
    const char *wonCaption, *lostCaption;
};

Rgb Accent(Role role) { return role == Rival ? Coral : Sun; }

// He rushes in from his own side.
void Enter(Panel& panel, const Figure& figure) {
    // Leaping figures also start 90 lower, so that they rise into place. The creep runs against
    // the offset and so carries the movement on: a figure from {240, -90} drifts to {-12, 4.5}
    // past its place.
    const bool isLeap = &figure.stance == &Dive || &figure.stance == &Punch;
    const Vec2 from(figure.Side() * 240, isLeap ? -90 : 0);
    if (&figure.stance == &Slide)
        panel.Draw(Effects::Dust, figure.at + Vec2(from.x * 1.3f, -400) * figure.scale, 2.4f * figure.scale)
            .Pop(panel.At(0.2f), 0.3f);
    panel.Player(figure).SlideIn(from, panel.At(0), 0.45f, -from / 20.0f);
}

// The ball bursts into the net: theirs on the left, or ours on the right.
void Goal(Panel& panel, Role keeper) {
    // The keeper given is the beaten one, so Rival means a goal for us: side is 1, ball and net
    // are at {-230, 60} and the keeper dives at {170, -110}. For our own keeper the x values
    // change sign.
    const bool isOurs = keeper == Rival;
    const float side = isOurs ? 1 : -1;
    const Rgb accent = isOurs ? Sun : Coral;
    const Vec2 ball(-side * 230, 60);
    panel.Wash(isOurs ? Sky : Dusk);
    panel.Tone(Palette::Navy);
    panel.Draw(Effects::Net, ball, 1.25f).Animate("scale", {{panel.At(0.25f), 1}, {panel.At(0.5f), 1.15f, "outBack"}});
    panel.Focus(ball, isOurs ? White : Ink, 0.8f);
    panel.Impact(ball, 0.3f, SE::GOALNET_SHAKE, accent);
    panel.Ball(ball, 74, {side * 700, 150}, accent);
    Enter(panel, {keeper, Dive, {side * 170, -110}, 0.33f});
    panel.Sound("ズバァン", accent, {side * 210, 180}, 1.15f, side * 7, 0.3f);
    if (isOurs) panel.Sound("ゴール！", Coral, {-262, -170}, 0.9f, 6, 0.8f);
}

// One player gets to the ball; another may come too late.
void Win(Panel& panel, const Figure& winner, Noise noise, Vec2 lettering, const std::optional<Figure>& loser = {}) {
    panel.Field(-10);
    panel.Focus(winner.Ball() / 2.0f, White, 0.9f);
    if (loser) Enter(panel, *loser);
    panel.Impact(winner.Ball(), 0.3f, noise.soundEffect, Accent(winner.role));
    Enter(panel, winner);
    panel.Ball(winner.Ball(), 48, {-winner.Side() * 300, 60});
    panel.Sound(noise.word, Accent(winner.role), lettering, 1.1f, winner.Side() * 7, 0.3f);
}

// A rival tackles on the left and our player on the right, with the victim opposite, farther out
// and smaller: {-150, 20} against {270, 90} for a rival.
void Tackle(Panel& panel, Role tackler, Role victim, const Stance& victimsStance) {
    const float side = tackler == Rival ? -1 : 1;
    Win(panel, {tackler, Slide, {side * 150, 20}, 0.4f}, {"ガッ！", SE::SLIDING}, {side * 20, -208},
        Figure{victim, victimsStance, {-side * 270, 90}, 0.25f});
}

void Save(Panel& panel, Role keeper, std::string_view word) {
    const float side = keeper == Rival ? -1 : 1;
    Win(panel, {keeper, Dive, {side * 110, -10}, 0.44f}, {word, SE::CATCHING}, {-side * 230, -185});
}

void PassArrives(Panel& panel) {
    Win(panel, {Sub, Run, {190, 4}, 0.37f}, {"ピタッ", SE::TRAP_FOOT}, {-210, 170},
        Figure{Rival, Slide, {-290, -80}, 0.24f});
}

void PunchClears(Panel& panel) {
    Win(panel, {Main, Punch, {130, -60}, 0.4f}, {"バキィッ", SE::PUNCHING}, {-240, -130});
}

void PassIsCut(Panel& panel) { Win(panel, {Main, Kick, {130, -20}, 0.4f}, {"バシィッ", SE::TRAP_FOOT}, {-220, 185}); }

// The runner is past the tackle, with fainter copies of him strung out behind.
void Breakthrough(Panel& panel, Role role, Role tackler, std::string_view word) {
    const float side = role == Rival ? -1 : 1;
    const Figure runner{role, Run, {-side * 170, 0}, 0.38f};
    panel.Field(-10);
    panel.Speed(0, White);
    Enter(panel, {tackler, Slide, {side * 290, -60}, 0.25f});
    // Both copies set out from the same spot, 240 to the side of the runner's place, and stop
    // short of it. Copy 2 moves 60 and ends 180 away at an opacity of 0.18; copy 1 moves 150 and
    // ends 90 away at 0.36.
    for (const int copy : {2, 1})
        panel.Player({role, Run, runner.at + Vec2(side * 90 * copy, 0), runner.scale})
            .Tinted(White, 0.36f / copy)
            .SlideIn({side * (240 - 90 * copy), 0}, panel.At(0), 0.6f);
    Enter(panel, runner);
    panel.Ball(runner.Ball() + Vec2(-side * 30, 20), 42, {side * 260, 0});
    panel.Sound(word, Accent(role), {side * 230, 170}, 1.15f, side * 7, 0.3f);
    panel.PlaySe(SE::DRIBBLE, 0.2f);
}

// Nobody reaches the ball, so this splash does without Win and its impact, and plays the sound of
// the slide itself.
void PassSlipsBy(Panel& panel) {
    panel.Field(-10);
    panel.Speed(8, White);
    panel.Ball({370, 140}, 56, {-800, -110}, Coral);
    Enter(panel, {Main, Slide, {-110, -60}, 0.38f});
    panel.Sound("スカッ", Dusk, {-300, 170}, 1.1f, 7, 0.3f);
    panel.PlaySe(SE::SLIDING, 0.2f);
}

// clang-format off
const Play Plays[]{
    {"Pass", Main, Run, "前線への道はひとつ", Kicking, "pass", {"スパァン", SE::KICK}, "シュルル",
     PassArrives, [](Panel& p) { Tackle(p, Rival, Sub, Run); },
     "ラストパスが通った！", "パスは読まれていた"},
    {"Shoot", Main, Run, "ゴール前、最後の好機", Kicking, "shoot", {"ドゴォッ", SE::SHOOT}, "ギュオオ",
     [](Panel& p) { Goal(p, Rival); }, [](Panel& p) { Save(p, Rival, "バシィッ"); },
     "晴原、決勝ゴール！", "ゴールは遠かった"},
    {"Dribble", Main, Run, "勝負は一対一", Running, "dribble", {"ダンッ", SE::DRIBBLE}, "キュキュ",
     [](Panel& p) { Breakthrough(p, Main, Rival, "ビュンッ"); }, [](Panel& p) { Tackle(p, Rival, Main, Dive); },
     "あざやかに抜き去った！", "あと一歩で止められた"},
    {"Catch", Rival, Kick, "相手エースの一撃", Diving, "save", {"バッ！", SE::SD_RUN_2}, "ギュオオ",
     [](Panel& p) { Save(p, Main, "ガシィッ"); }, [](Panel& p) { Goal(p, Main); },
     "ゴールを守りきった！", "指先は届かなかった"},
    {"Punching", Rival, Kick, "ゴールのすみを狙われた", Punching, "save", {"グワッ", SE::SD_RUN_2}, "ギュオオ",
     PunchClears, [](Panel& p) { Goal(p, Main); },
     "こぶしで弾き返した！", "こぶしは空を切った"},
    {"Dribblecut", Rival, Run, "相手の速攻が来る", Sliding, "steal", {"ズザァッ", SE::SLIDING}, "キュキュ",
     [](Panel& p) { Tackle(p, Main, Rival, Dive); }, [](Panel& p) { Breakthrough(p, Rival, Main, "ヒラリ"); },
     "ピンチを断ち切った！", "タックルはかわされた"},
    {"Passcut", Rival, Kick, "通れば決定的なパス", Running, "steal", {"ダンッ", SE::SD_RUN_2}, "シュルル",
     PassIsCut, PassSlipsBy,
     "パスコースを読みきった！", "パスは足先を抜けた"},
};
// clang-format on

// The situation, the rival's challenge and our star's answer.
void SetUpPage(ComicBook& book, const Play& play) {
    // Corners go clockwise from the top left. Panels side by side share a slanting edge with a
    // gutter of about 14: the scene's left edge runs from 60 at the top to -40 at the bottom, its
    // neighbours' from 46 to -54. Whoever moves one edge must move the other. The next pages are
    // cut the same way.
    book.TurnPage(0);
    Panel scene = book.AddPanel({{60, 272}, {496, 272}, {496, -272}, {-40, -272}}, FromRight, 0);
    // Any opening other than Kick is lettered and heard as a run with the ball.
    const bool isKick = &play.opening == &Kick;
    scene.Field(-20);
    scene.Speed(0, White, 0.7f);
    const Figure opener{play.opener, play.opening, {isKick ? -10 : 30, -24}, isKick ? 0.28f : 0.33f};
    Enter(scene, opener);
    scene.Ball(opener.Ball(), 32, {opener.Side() * 240, 0});
    const Vec2 lettering = isKick ? Vec2(140, 110) : Vec2(opener.Side() * 130 + 30, 130);
    scene.Sound(isKick ? "ドッ！" : "ダダッ", White, lettering, 0.55f, -10, 0.35f);
    scene.Caption(play.situation, {60, 232});
    scene.PlaySe(isKick ? SE::KICK : SE::DRIBBLE, 0.2f);

    Panel rival = book.AddPanel({{-496, 272}, {46, 272}, {0, 22}, {-496, -14}}, FromLeft, 1.1f);
    rival.Wash(Coral);
    rival.Tone(0x8a2030);
    rival.Player({Rival, Glare, {-130, 0}, 0.7f}).SlideIn({-60, 0}, rival.At(0), 0.6f, {10, 0});
    // The rival attacks if the play opens with him, and defends otherwise.
    rival.Say(Rival, play.opener == Rival ? "attack" : "defend", {120, 8});
    rival.PlaySe(SE::MOB_CUTIN);

    Panel star = book.AddPanel({{-496, -28}, {-3, 8}, {-54, -272}, {-496, -272}}, FromLeft, 2.2f);
    star.Wash(Sky);
    star.Focus({90, 10}, White);
    star.Player({Main, Shout, {85, -14}, 0.6f}).SlideIn({60, 0}, star.At(0), 0.6f, {-8, 0});
    star.Say(Main, "ready", {-140, 0});
    star.PlaySe(SE::NORMAL_CUTIN);
}

// The move, the ball and a team-mate's call.
void MovePage(ComicBook& book, const Play& play, float start) {
    book.TurnPage(start);
    Panel move = book.AddPanel({{-170, 272}, {496, 272}, {496, -272}, {-60, -272}}, FromAbove, start + 0.15f);
    const Figure star{Main, play.move.stance, play.move.at, play.move.scale};
    const bool hasBall = play.opener == Main;
    move.Wash(0xffb040);
    move.Tone(Coral);
    move.Focus({-20, 20}, Ink, 0.85f);
    // The move is heard once either way: with the ball its sound goes along with the impact,
    // without the ball it is played alone.
    if (hasBall) move.Impact(star.Ball(), 0.35f, play.moveNoise.soundEffect, White);
    if (!hasBall) move.PlaySe(play.moveNoise.soundEffect, 0.3f);
    Enter(move, star);
    if (hasBall) move.Ball(star.Ball(), 42);
    move.Sound(play.moveNoise.word, Coral, play.move.lettering, 0.85f, 9, 0.35f);
    move.Say(Main, play.shout, play.move.balloon);

    Panel ball = book.AddPanel({{-496, 272}, {-184, 272}, {-136, 34}, {-496, 4}}, FromLeft, start + 1.3f);
    // A rival's ball flies the other way: it is drawn at x 46 instead of -74, and in his colour.
    const float side = hasBall ? 1 : -1;
    ball.Wash(Palette::Navy);
    ball.Speed(side * 10, White);
    ball.Ball({side * -60 - 14, -16}, 66, {side * 420, 74}, hasBall ? Sun : Coral);
    ball.Sound(play.ballNoise, White, {-10, 84}, 0.62f, side * 10, 0.2f);
    ball.PlaySe(SE::SD_RUN);

    Panel mate = book.AddPanel({{-496, -10}, {-133, 20}, {-74, -272}, {-496, -272}}, FromBelow, start + 1.9f);
    mate.Wash(Palette::Grass);
    mate.Tone(0x14683c);
    mate.Player({Sub, Shout, {88, -24}, 0.52f});
    mate.Say(Sub, "call", {-102, 0});
}

// How the rival, our star and his team-mate take it. The page stays, with the screen's buttons in its lower right.
void ReactionPage(ComicBook& book, const Play& play, bool isWon, float start) {
    book.TurnPage(start);
    Panel rival = book.AddPanel({{262, 272}, {496, 272}, {496, -272}, {192, -272}}, FromAbove, start + 0.15f);
    // isWon is our star's view, so the rival's mood and words are the reverse: he says "lost" when
    // it is true.
    rival.Wash(isWon ? Dusk : Coral);
    if (isWon) rival.Draw(Effects::Gloom, {0, 72}).Tinted(Ink, 0.6f);
    if (!isWon) rival.Focus({20, -80}, White);
    rival.Player({Rival, isWon ? Shock : Cheer, {0, -122}, 0.42f});
    rival.Say(Rival, isWon ? "lost" : "won", {36, 146});
    rival.PlaySe(SE::END_WHISTLE);

    Panel star = book.AddPanel({{-196, 272}, {248, 272}, {178, -272}, {-266, -272}}, FromBelow, start + 0.8f);
    star.Wash(isWon ? Sun : Dusk);
    star.Tone(isWon ? Coral : Ink);
    if (isWon) star.Focus({-40, 60}, White);
    if (!isWon) star.Draw(Effects::Gloom, {0, 72}).Tinted(Ink, 0.7f);
    if (isWon) star.Confetti(0.2f);
    star.Player({Main, isWon ? Cheer : Gloom, {-34, -30}, 0.59f}).SlideIn({0, -50}, star.At(0), 0.7f);
    star.Say(Main, isWon ? "won" : "lost", {142, 120});
    star.Caption(isWon ? play.wonCaption : play.lostCaption, {-40, -232});
    star.PlaySe(isWon ? SE::AUDIENCE_CALL : SE::EMOTION_SORROW);

    Panel mate = book.AddPanel({{-496, 272}, {-210, 272}, {-280, -272}, {-496, -272}}, FromLeft, start + 1.9f);
    mate.Wash(Sky);
    mate.Tone(White);
    mate.Player({Sub, Smile, {-30, -140}, 0.42f});
    // These are the two moments for which MangaLines::Table adds rows that call the star by name.
    mate.Say(Sub, isWon ? "praise" : "console", {-14, 142});
}

// Manga types count from 1 in the order of the rows, so reordering Plays renumbers them: 1 is
// "Pass" and 7 is "Passcut". Numbers outside that range throw before a row is read.
const Play& PlayOf(int mangaType) {
    if (mangaType < 1 || mangaType > std::ssize(Plays)) throw std::runtime_error("there is no such manga type");
    return Plays[mangaType - 1];
}

}  // namespace

std::string_view PlayName(int mangaType) { return PlayOf(mangaType).name; }

Json DrawPlay(ComicBook& book, int mangaType, bool isWon) {
    // Start times in seconds. Each page needs room for its last panel: MovePage adds one 1.9 after
    // its start and has 3.2 until the splash, and the last reaction comes at 10.9, 0.9 before the
    // end. Technique lies just ahead of Action, so that its event comes before the page turns.
    constexpr float Technique = 3.7f, Action = 3.8f, Splash = 7, Reaction = 9, End = 11.8f;
    // Looked up first, so that an unknown type throws while the book is still untouched.
    const Play& play = PlayOf(mangaType);
    SetUpPage(book, play);
    book.Raise(AnimationEvent(Technique, "OnStartWaza"));
    MovePage(book, play, Action);
    book.TurnPage(Splash);
    // The splash is 992 wide and comes from 1040 to the left, so none of it shows at first.
    Panel splash = book.AddPanel({{-496, 272}, {496, 272}, {496, -272}, {-496, -272}}, {-1040, 0}, Splash + 0.1f);
    (isWon ? play.won : play.lost)(splash);
    ReactionPage(book, play, isWon, Reaction);
    return book.Scene(End);
}

}  // namespace Orvane::Content
