/*
 * Turns the events of a match into what the broadcast shows, plays and says. A turn goes through
 * OnTurnStart, any cut-ins, OnClash, OnTurnResult and OnTurnEnd, and the turn and scores kept on
 * the way let the last of these judge the standing. In between, OnUpdate moves the balance after
 * the two controllers' shown values. All spoken lines go through Say, which puts in the team
 * names, so Introduce has to come first.
 */
#include "features/match/show/broadcast_view.h"

#include "assets/built_in/built_in.h"
#include "core/audio/sounds.h"
#include "engine/animation/animator.h"
#include "engine/runtime/runtime.h"
#include "features/match/show/show_look.h"
#include "features/match/show/soccer_load2_param_group_controller.h"

namespace Orvane::View::Match {
namespace {

// Ways of saying one thing.
using Lines = std::array<const char*, 2>;

// Won and lost are from the user's side. In each line {0} is the user's team and {1} the
// opponent's, and a line may leave out either.
struct TurnLines {
    Lines opening, won, lost;
};
// Read by IndexOf(turn), so the rows must keep the order of AllParams. The lines are format
// strings, so a literal brace would have to be doubled.
constexpr std::array<TurnLines, AllParams.size()> Turns{{
    {{"キックオフ！ {0}、いきなりゴール前へ攻めこみます！", "試合開始！ {0}の攻撃陣、{1}の守りを破れるか！"},
     {"決まったーっ！ ゴールネットに突き刺さりました！", "ゴーール！ キーパー、一歩も動けません！"},
     {"止められたーっ！ {1}、堅い守りです！", "ああっと、キーパーの正面！ これは惜しい！"}},
    {{"{0}、ドリブルで仕掛けます！", "中盤の攻防！ 個人技か、{1}のパスワークか！"},
     {"抜いたーっ！ 一人、二人、誰も追いつけません！", "あざやかな切り返し！ 一気に駆け上がります！"},
     {"囲まれたーっ！ ボールは{1}へ！", "奪われた！ {1}、すばやくつないで逃げていきます！"}},
    {{"後半に入りました！ {0}、パスで組み立てます！", "さあ後半！ {1}の突破に、パスワークで対抗です！"},
     {"通ったーっ！ 針の穴を通すスルーパス！", "つながる、つながる！ 相手はボールにさわれません！"},
     {"読まれていた！ そのままドリブルで運ばれます！", "パスカット！ {1}のカウンターです！"}},
    {{"{1}の猛攻！ {0}、守りきれるか！", "残り時間はわずか！ {1}がゴール前に迫ります！"},
     {"止めたーっ！ 体を張ったスーパーセーブ！", "はね返した！ {0}、ゴールを割らせません！"},
     {"決められたーっ！ 強烈な一撃でした！", "ああっ、届かない！ {1}のゴールです！"}},
    {{"勝負は延長戦へ！ 最後はチームの総合力です！", "泣いても笑ってもこれが最後！ 総力戦です！"},
     {"押し切ったーっ！ 全員でつかんだ決勝点！", "最後に笑ったのは{0}！ 見事な底力です！"},
     {"力尽きたーっ！ あと一歩、届きませんでした！", "最後は{1}！ 紙一重の勝負でした！"}},
}};

// The sound is the same for both sides; only the words depend on who made the move.
struct CutInCall {
    int sound;
    Lines user, target;
};
// In the order of CutInKind.
constexpr std::array<CutInCall, 3> CutIns{{
    {DefineSE::SOCCER_STRATEGY,
     {"ここで{0}ベンチが動きました！", "監督から指示が飛ぶ！ 作戦が当たるか！"},
     {"{1}も手を打ってきました！", "おっと、{1}が作戦を変えてきた！"}},
    {DefineSE::NORMAL_CUTIN,
     {"出ました、得意のプレー！ 練習の成果です！", "うまい！ {0}、持ち味を見せます！"},
     {"{1}、巧みなプレーで応戦します！", "これはやっかいだ！ {1}の得意な形です！"}},
    {DefineSE::COSTUME_WAZA_INVOKE_CUTIN,
     {"こ、これは……！ 必殺技が出たーっ！", "来たーっ！ スタンドは総立ちです！"},
     {"なんと、{1}の必殺技だーっ！", "{1}、ここで切り札を出してきた！"}},
}};

const char* Pick(const Lines& lines) { return lines.at(Runtime::Random().Range(0, static_cast<int>(lines.size()))); }

// A finished match must not be level: with isOver and a lead of 0 this would name the opponent as
// the winner. OnTurnEnd keeps to that.
const char* Standing(bool isOver, int lead) {
    if (isOver) return lead > 0 ? "ここでホイッスル！ {0}、勝ちました！" : "ここでホイッスル。勝ったのは{1}です。";
    if (lead == 0) return "これで同点！ まったく目が離せません！";
    return lead > 0 ? "{0}がリード！ この勢いは続くのか！" : "{1}がリード。{0}、意地を見せたい！";
}

// Switching off first makes a node that is already showing start its animation again.
void Replay(Node& node) {
    node.SetActive(false);
    node.SetActive(true);
}

}  // namespace

void BroadcastView::Introduce(std::string userTeamName, std::string targetTeamName) {
    _userNameText->SetText(std::move(userTeamName));
    _targetNameText->SetText(std::move(targetTeamName));
    Say("{0}対{1}、まもなく試合開始です！", Mood::Calm);
}

// Gives the two labels every text they may get during the turns. The names are already put in, so
// this must run after Introduce. A line added to the tables is picked up here by itself.
void BroadcastView::ExpectLines() {
    std::vector<std::string_view> lines;
    for (const TurnLines& turn : Turns)
        for (const Lines* said : {&turn.opening, &turn.won, &turn.lost})
            lines.insert(lines.end(), said->begin(), said->end());
    for (const CutInCall& call : CutIns)
        for (const Lines* said : {&call.user, &call.target}) lines.insert(lines.end(), said->begin(), said->end());
    // Over and level is left out, as OnTurnEnd does not produce it.
    for (const bool isOver : {false, true})
        for (const int lead : {-1, 0, 1})
            if (!isOver || lead != 0) lines.emplace_back(Standing(isOver, lead));
    std::vector<std::string> comments, titles;
    for (const std::string_view line : lines)
        comments.push_back(fmt::format(fmt::runtime(line), _userNameText->GetText(), _targetNameText->GetText()));
    for (const ParamType turn : AllParams) titles.push_back(fmt::format("{}対決", LookOf(turn).name));
    _commentText->ExpectTexts(std::move(comments));
    _titleText->ExpectTexts(std::move(titles));
}

void BroadcastView::OnTurnStart(ParamType turn, Ref<SoccerLoad2ParamGroupController> user,
                                Ref<SoccerLoad2ParamGroupController> target) {
    _turn = turn;
    _user = std::move(user);
    _target = std::move(target);
    // This matters for the last mark, which the layout leaves hidden.
    _turnMarks.at(IndexOf(turn))->SetActive(true);
    _turnMarks.at(IndexOf(turn))->SetColor(kit::Amber);
    _titleText->SetText(fmt::format("{}対決", LookOf(turn).name));
    // Back to the middle, since OnUpdate eases from wherever the share stands and would otherwise
    // start from the last turn's end.
    _balance->SetAnchors({0, 0}, {0.5f, 1});
    _interval->SetActive(false);
    // The impact is a child of the duel, so if left on it would play again when the duel is
    // replayed, before any clash.
    _impact->SetActive(false);
    Replay(*_duel);
    PlaySE(turn == ParamType::Shoot ? DefineSE::PRACTICE_WHISTLE : DefineSE::SOCCER_SCORE_MOVE);
    Say(Pick(Turns.at(IndexOf(turn)).opening), Mood::Calm);
}

void BroadcastView::OnCutIn(CutInKind kind, bool isUser) {
    const CutInCall& call = CutIns.at(static_cast<size_t>(kind));
    PlaySE(call.sound);
    // The commentator is on the user's side: the opponent's cut-ins leave him calm.
    Say(Pick(isUser ? call.user : call.target), isUser ? Mood::Excited : Mood::Calm);
}

void BroadcastView::OnClash() { Replay(*_impact); }

void BroadcastView::OnTurnResult(bool isUserWin, int userScore, int targetScore) {
    // Kept for OnTurnEnd, which is given no scores.
    _userScore = userScore;
    _targetScore = targetScore;
    _scoreText->SetText(fmt::format("{} - {}", userScore, targetScore));
    // SideColor takes whether it is the user's side, so the winner's flag picks the winner's
    // colour.
    _turnMarks.at(IndexOf(_turn))->SetColor(SideColor(isUserWin));
    PlaySE(isUserWin ? DefineSE::SOCCER_WIN_LIGHT : DefineSE::SOCCER_LOSE_LIGHT);
    const TurnLines& lines = Turns.at(IndexOf(_turn));
    Say(Pick(isUserWin ? lines.won : lines.lost), isUserWin ? Mood::Excited : Mood::Dismayed);
}

void BroadcastView::OnTurnEnd() {
    const int lead = _userScore - _targetScore;
    // Rests on the order of ParamType. After Defense a 2 - 1 ends the match, while 1 - 1 does not
    // and the level line is said. After an earlier turn even 2 - 0 is not the end.
    const bool isOver = _turn >= ParamType::Defense && lead != 0;
    _duel->SetActive(false);
    // Takes the place of KICK OFF, and of the last score after that.
    _intervalText->SetText(_scoreText->GetText());
    Replay(*_interval);
    if (isOver) PlaySE(DefineSE::END_WHISTLE);
    Say(Standing(isOver, lead), !isOver ? Mood::Calm : lead > 0 ? Mood::Excited : Mood::Dismayed);
}

void BroadcastView::OnUpdate() {
    constexpr float Easing = 0.25f, LeastShare = 0.04f;
    // Before the first turn there are no controllers to read.
    if (!_user || !_target) return;
    const float user = _user->ShownParam(), both = user + _target->ShownParam();
    // 300 against 100 gives 0.75. 0 against 400 is held at 0.04, so neither colour quite
    // disappears, and when both are 0 the bar stays in the middle instead of dividing by zero.
    const float share = both > 0 ? std::clamp(user / both, LeastShare, 1 - LeastShare) : 0.5f;
    // Goes a quarter of the remaining way each frame: from 0.5 towards 0.75 the first step reaches
    // 0.5625. The ball hangs on this edge and moves with it.
    _balance->SetAnchors({0, 0}, {std::lerp(_balance->AnchorMax().x, share, Easing), 1});
}

void BroadcastView::Say(std::string_view line, Mood mood) {
    // In the order of Mood, whose value is the index below.
    constexpr std::array Pictures{"match/commentator", "match/commentator_excited", "match/commentator_dismayed"};
    // The line is chosen while running, so fmt::runtime is needed in place of the compile-time
    // check. Both names are always passed, and one that the line does not use is ignored.
    _commentText->SetText(fmt::format(fmt::runtime(line), _userNameText->GetText(), _targetNameText->GetText()));
    _commentatorImage->SetSprite(BuiltIn::Picture(Pictures.at(static_cast<size_t>(mood))));
    _commentaryAnimator->Play("Say");
}

}  // namespace Orvane::View::Match
