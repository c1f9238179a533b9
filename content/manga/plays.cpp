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

constexpr Rgb Dusk = 0x8f86c4;
constexpr Vec2 FromRight(700, 0), FromLeft(-700, 0), FromAbove(0, 620), FromBelow(0, -620);

// A sound as it is lettered, and as it is heard.
struct Noise {
    std::string_view word;
    int soundEffect;
};

// The splash page, which shows how the play came out.
using Outcome = void (*)(Panel&);

struct Play {
    std::string_view name;
    // Who has the ball at first, and what he does with it.
    Role opener;
    const Stance& opening;
    const char* situation;
    // Our star's move, and the moment of cast/manga_lines.tsv that he shouts with it.
    const Stance& move;
    const char* shout;
    Noise moveNoise;
    std::string_view ballNoise;
    Outcome won, lost;
    const char *wonCaption, *lostCaption;
};

// Fainter copies of a player, strung out behind him.
Panel::Figure Dash(Panel& panel, Role role, Vec2 at, float scale) {
    const float back = role == Rival ? -1 : 1;
    for (const int copy : {2, 1})
        panel.Player(role, Run, at + Vec2(back * 90 * copy, 0), scale)
            .prop.Tinted(White, 0.36f / copy)
            .SlideIn({back * (260 - 90 * copy), 0}, panel.At(0), 0.6f);
    const auto runner = panel.Player(role, Run, at, scale);
    runner.prop.SlideIn({back * 260, 0}, panel.At(0), 0.5f);
    return runner;
}

Panel::Figure Enter(Panel& panel, Role role, const Stance& stance, Vec2 at, float scale) {
    const Vec2 from(role == Rival ? -240 : 240, &stance == &Dive || &stance == &Punch ? -90 : 0);
    const auto figure = panel.Player(role, stance, at, scale);
    figure.prop.SlideIn(from, panel.At(0), 0.45f, -from / 16.0f);
    if (&stance == &Slide)
        panel.Draw(Effects::Dust, at + Vec2(from.x * 1.2f, -420) * scale, 2.2f * scale).Pop(panel.At(0.2f), 0.3f);
    return figure;
}

void Turf(Panel& panel, Vec2 focus) {
    panel.Field(-10);
    panel.Focus(focus, White, 0.9f);
}

// The ball bursts into the net: theirs on the left, or ours on the right.
void Goal(Panel& panel, Role keeper) {
    const bool isOurs = keeper == Rival;
    const float side = isOurs ? -1 : 1;
    const Vec2 ball(side * 230, 60);
    panel.Wash(isOurs ? Sky : Dusk);
    panel.Tone(Palette::Navy);
    panel.Draw(Effects::Net, ball, 1.25f).Animate("scale", {{panel.At(0.25f), 1}, {panel.At(0.5f), 1.15f, "outBack"}});
    panel.Focus(ball, isOurs ? White : Ink, 0.8f);
    panel.Impact(ball, 0.3f, SE::GOALNET_SHAKE, isOurs ? Sun : Coral);
    panel.Ball(ball, 74, {-side * 700, 150}, isOurs ? Sun : Coral);
    panel.Player(keeper, Dive, {-side * 170, -130}, 0.36f).prop.SlideIn({side * 200, -40}, panel.At(0), 0.6f);
    panel.Sound("ズバァン", isOurs ? Sun : Coral, {-side * 210, 170}, 1.15f, -side * 7, 0.3f);
    if (isOurs) panel.Sound("ゴール！", Coral, {-270, -170}, 0.95f, 6, 0.8f);
}

// One player gets to the ball, while another comes too late.
void Win(Panel& panel, Role winner, const Stance& stance, Noise noise,
         std::optional<std::pair<Role, const Stance*>> loser) {
    const bool isOurs = winner != Rival;
    const float side = isOurs ? 1 : -1;
    const bool isLow = &stance == &Slide;
    Turf(panel, {-side * 180, isLow ? -90 : 60});
    if (loser) Enter(panel, loser->first, *loser->second, {-side * 270, isLow ? 120 : -130}, 0.26f);
    const auto figure = Enter(panel, winner, stance, {side * 130, isLow ? -40 : -20}, &stance == &Dive ? 0.46f : 0.4f);
    panel.Impact(figure.ball + Vec2(-side * 40, 0), 0.3f, noise.soundEffect, isOurs ? Sun : Coral);
    panel.Ball(figure.ball, 48, {-side * 300, 60});
    const Vec2 lettering = figure.ball.y > 0 ? Vec2(-side * 240, -150) : Vec2(side * (isLow ? 40 : -190), 190);
    panel.Sound(noise.word, isOurs ? Sun : Coral, lettering, 1.15f, side * 7, 0.3f);
}

// The runner is past the tackle.
void Breakthrough(Panel& panel, Role runner, Role tackler, std::string_view word) {
    const float side = runner == Rival ? 1 : -1;
    panel.Field(-10);
    panel.Speed(0, White);
    Enter(panel, tackler, Slide, {-side * 290, -70}, 0.25f);
    const auto figure = Dash(panel, runner, {side * 170, -4}, 0.39f);
    panel.Ball(figure.ball + Vec2(side * 30, 20), 42, {-side * 260, 0});
    panel.Sound(word, runner == Rival ? Coral : Sun, {-side * 230, 170}, 1.15f, side * -7, 0.3f);
    panel.PlaySe(SE::DRIBBLE, 0.2f);
}

void PassSlipsBy(Panel& panel) {
    panel.Field(-10);
    panel.Speed(8, White);
    Enter(panel, Main, Slide, {-110, -80}, 0.38f);
    panel.Ball({360, 130}, 56, {-800, -110}, Coral);
    panel.Sound("スカッ", Dusk, {-290, 170}, 1.1f, 7, 0.3f);
    panel.PlaySe(SE::SLIDING, 0.2f);
}

const Play Plays[]{
    {"Pass",
     Main,
     Run,
     "前線への道はひとつ",
     Kick,
     "pass",
     {"スパァン", SE::KICK},
     "シュルル",
     [](Panel& p) { Win(p, Sub, Run, {"ピタッ", SE::TRAP_FOOT}, {{Rival, &Slide}}); },
     [](Panel& p) { Win(p, Rival, Slide, {"ガッ！", SE::SLIDING}, {{Sub, &Run}}); },
     "ラストパスが通った！",
     "パスは読まれていた"},
    {"Shoot",
     Main,
     Run,
     "ゴール前、最後の好機",
     Kick,
     "shoot",
     {"ドゴォッ", SE::SHOOT},
     "ギュオオ",
     [](Panel& p) { Goal(p, Rival); },
     [](Panel& p) { Win(p, Rival, Dive, {"バシィッ", SE::CATCHING}, {}); },
     "晴原、決勝ゴール！",
     "ゴールは遠かった"},
    {"Dribble",
     Main,
     Run,
     "勝負は一対一",
     Run,
     "dribble",
     {"ダンッ", SE::DRIBBLE},
     "キュキュ",
     [](Panel& p) { Breakthrough(p, Main, Rival, "ビュンッ"); },
     [](Panel& p) { Win(p, Rival, Slide, {"ガッ！", SE::SLIDING}, {{Main, &Dive}}); },
     "あざやかに抜き去った！",
     "あと一歩で止められた"},
    {"Catch",
     Rival,
     Kick,
     "相手エースの一撃",
     Dive,
     "save",
     {"バッ！", SE::SD_RUN_2},
     "ギュオオ",
     [](Panel& p) { Win(p, Main, Dive, {"ガシィッ", SE::CATCHING}, {}); },
     [](Panel& p) { Goal(p, Main); },
     "ゴールを守りきった！",
     "指先は届かなかった"},
    {"Punching",
     Rival,
     Kick,
     "ゴールのすみを狙われた",
     Punch,
     "save",
     {"グワッ", SE::SD_RUN_2},
     "ギュオオ",
     [](Panel& p) { Win(p, Main, Punch, {"バキィッ", SE::PUNCHING}, {}); },
     [](Panel& p) { Goal(p, Main); },
     "こぶしで弾き返した！",
     "こぶしは空を切った"},
    {"Dribblecut",
     Rival,
     Run,
     "相手の速攻が来る",
     Slide,
     "steal",
     {"ズザァッ", SE::SLIDING},
     "キュキュ",
     [](Panel& p) { Win(p, Main, Slide, {"ガッ！", SE::TRAP_FOOT}, {{Rival, &Dive}}); },
     [](Panel& p) { Breakthrough(p, Rival, Main, "ヒラリ"); },
     "ピンチを断ち切った！",
     "タックルはかわされた"},
    {"Passcut",
     Rival,
     Kick,
     "通れば決定的なパス",
     Run,
     "steal",
     {"ダンッ", SE::SD_RUN_2},
     "シュルル",
     [](Panel& p) { Win(p, Main, Kick, {"バシィッ", SE::TRAP_FOOT}, {}); },
     PassSlipsBy,
     "パスコースを読みきった！",
     "パスは足先を抜けた"},
};

// The situation, the rival's challenge and our star's answer.
void SetUpPage(ComicBook& book, const Play& play) {
    book.TurnPage(0);
    Panel scene = book.AddPanel({{60, 272}, {496, 272}, {496, -272}, {-40, -272}}, FromRight, 0);
    const float side = play.opener == Rival ? -1 : 1;
    const bool isKick = &play.opening == &Kick;
    scene.Field(-20);
    scene.Speed(0, White, 0.7f);
    const auto opener =
        Enter(scene, play.opener, play.opening, {isKick ? -10 : 24 + side * 20, -24}, isKick ? 0.28f : 0.33f);
    scene.Ball(opener.ball, 32, {side * 240, 0});
    scene.Sound(isKick ? "ドッ！" : "ダダッ", White, {isKick ? 140 : side * 130 + 30, isKick ? 110 : 130}, 0.55f, -10,
                0.35f);
    scene.Caption(play.situation, {60, 232});
    scene.PlaySe(isKick ? SE::KICK : SE::DRIBBLE, 0.2f);

    Panel rival = book.AddPanel({{-496, 272}, {46, 272}, {0, 22}, {-496, -14}}, FromLeft, 1.1f);
    rival.Wash(Coral);
    rival.Tone(0x8a2030);
    rival.Player(Rival, Glare, {-130, 0}, 0.7f).prop.SlideIn({-60, 0}, rival.At(0), 0.6f, {10, 0});
    rival.Say(Rival, play.opener == Rival ? "attack" : "defend", {120, 8});
    rival.PlaySe(SE::MOB_CUTIN);

    Panel star = book.AddPanel({{-496, -28}, {-3, 8}, {-54, -272}, {-496, -272}}, FromLeft, 2.2f);
    star.Wash(Sky);
    star.Focus({90, 10}, White);
    star.Player(Main, Shout, {85, -14}, 0.6f).prop.SlideIn({60, 0}, star.At(0), 0.6f, {-8, 0});
    star.Say(Main, "ready", {-140, 0});
    star.PlaySe(SE::NORMAL_CUTIN);
}

// The move, the ball and a team-mate's call.
void MovePage(ComicBook& book, const Play& play, float start) {
    book.TurnPage(start);
    Panel move = book.AddPanel({{-170, 272}, {496, 272}, {496, -272}, {-60, -272}}, FromAbove, start + 0.15f);
    const bool isWide = &play.move == &Dive || &play.move == &Slide, hasBall = play.opener == Main;
    move.Wash(0xffb040);
    move.Tone(Coral);
    move.Focus({-20, 20}, Ink, 0.85f);
    const auto star = Enter(move, Main, play.move, isWide ? Vec2(30, -80) : Vec2(&play.move == &Kick ? 50 : 20, -30),
                            isWide ? 0.36f : 0.38f);
    if (hasBall) {
        move.Impact(star.ball, 0.35f, play.moveNoise.soundEffect, White);
        move.Ball(star.ball, 42);
    } else {
        move.PlaySe(play.moveNoise.soundEffect, 0.3f);
    }
    const bool isKick = &play.move == &Kick;
    move.Sound(play.moveNoise.word, Coral,
               isKick   ? Vec2(-90, -170)
               : isWide ? Vec2(-130, 190)
                        : Vec2(150, -110),
               0.85f, 9, 0.35f);
    move.Say(Main, play.shout,
             isKick                           ? Vec2(-150, 140)
             : isWide && &play.move == &Slide ? Vec2(-40, 60)
                                              : Vec2(220, 135));

    Panel ball = book.AddPanel({{-496, 272}, {-184, 272}, {-136, 34}, {-496, 4}}, FromLeft, start + 1.3f);
    const float side = hasBall ? 1 : -1;
    ball.Wash(Palette::Navy);
    ball.Speed(side * 10, White);
    ball.Ball({side * -60 - 14, -16}, 66, {side * 420, 74}, hasBall ? Sun : Coral);
    ball.Sound(play.ballNoise, White, {-10, 84}, 0.62f, side * 10, 0.2f);
    ball.PlaySe(SE::SD_RUN);

    Panel mate = book.AddPanel({{-496, -10}, {-133, 20}, {-74, -272}, {-496, -272}}, FromBelow, start + 1.9f);
    mate.Wash(Palette::Grass);
    mate.Tone(0x14683c);
    mate.Player(Sub, Shout, {78, -24}, 0.52f);
    mate.Say(Sub, "call", {-116, 0});
}

// How the rival, our star and his team-mate take it. The page stays, with the screen's buttons in its lower right.
void ReactionPage(ComicBook& book, const Play& play, bool isWon, float start) {
    book.TurnPage(start);
    Panel rival = book.AddPanel({{262, 272}, {496, 272}, {496, -272}, {192, -272}}, FromAbove, start + 0.15f);
    rival.Wash(isWon ? Dusk : Coral);
    if (isWon) rival.Draw(Effects::Gloom, {0, 72}).Tinted(Ink, 0.6f);
    if (!isWon) rival.Focus({20, -80}, White);
    rival.Player(Rival, isWon ? Shock : Cheer, {0, -122}, 0.42f);
    rival.Say(Rival, isWon ? "lost" : "won", {36, 146});
    rival.PlaySe(SE::END_WHISTLE);

    Panel star = book.AddPanel({{-196, 272}, {248, 272}, {178, -272}, {-266, -272}}, FromBelow, start + 0.8f);
    star.Wash(isWon ? Sun : Dusk);
    star.Tone(isWon ? Coral : Ink);
    if (isWon) star.Focus({-40, 60}, White);
    if (!isWon) star.Draw(Effects::Gloom, {0, 72}).Tinted(Ink, 0.7f);
    star.Player(Main, isWon ? Cheer : Gloom, {-50, -16}, 0.62f).prop.SlideIn({0, -50}, star.At(0), 0.7f);
    if (isWon) star.Confetti(0.2f);
    star.Say(Main, isWon ? "won" : "lost", {136, 100});
    star.Caption(isWon ? play.wonCaption : play.lostCaption, {-40, -232});
    star.PlaySe(isWon ? SE::AUDIENCE_CALL : SE::EMOTION_SORROW);

    Panel mate = book.AddPanel({{-496, 272}, {-210, 272}, {-280, -272}, {-496, -272}}, FromLeft, start + 1.9f);
    mate.Wash(Sky);
    mate.Tone(White);
    mate.Player(Sub, Smile, {-30, -140}, 0.42f);
    mate.Say(Sub, isWon ? "praise" : "console", {-14, 142});
}

const Play& PlayOf(int mangaType) {
    if (mangaType < 1 || mangaType > std::ssize(Plays)) throw std::runtime_error("there is no such manga type");
    return Plays[mangaType - 1];
}

}  // namespace

std::string_view PlayName(int mangaType) { return PlayOf(mangaType).name; }

Json DrawPlay(ComicBook& book, int mangaType, bool isWon) {
    constexpr float Technique = 3.7f, Move = 3.8f, Splash = 7, Reaction = 9, End = 11.8f;
    const Play& play = PlayOf(mangaType);
    SetUpPage(book, play);
    book.Raise(AnimationEvent(Technique, "OnStartWaza"));
    MovePage(book, play, Move);
    book.TurnPage(Splash);
    Panel splash = book.AddPanel({{-496, 272}, {496, 272}, {496, -272}, {-496, -272}}, {-1040, 0}, Splash + 0.1f);
    (isWon ? play.won : play.lost)(splash);
    ReactionPage(book, play, isWon, Reaction);
    return book.Scene(End);
}

}  // namespace Orvane::Content
