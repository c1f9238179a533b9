/*
 * Fills the panel that compares the two teams turn by turn and picks the commentator's remark.
 * TurnsOf reduces the match result to four pairings, which feed both the score blocks and the
 * choice of remark. A positive difference means the user won the turn. The remark is drawn at
 * random, by preference from turns that went the match's way, and shown with the face that belongs
 * to it.
 */
#include "features/match/result/soccer_result_comment_view.h"

#include "domain/common/sources.h"
#include "domain/match/soccer_end.h"
#include "domain/team/team_enemy.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "master/tables/match_tables.h"
#include "ui/bust_up/adv_chara_bust_up_controller.h"

namespace Orvane::View::Match {
namespace {

using Comment = Shared<const Master::MasterSoccerResultCommentRecord>;

struct Turn {
    int diff, userTotal, targetTotal;
    bool IsWon() const { return diff > 0; }
};

// The turn of status type s is at s - 1.
std::array<Turn, 4> TurnsOf(const Domain::SoccerEnd& result) {
    // Each of the user's totals meets its opposite: shoot against defense, dribble against pass,
    // and the reverse. The order must follow the status types, because GetSettingComment numbers
    // the turns from 1 as it goes.
    return {{{result.ShootDiff(), result.UserTotalShoot(), result.EnemyTotalDefense()},
             {result.DribbleDiff(), result.UserTotalDribble(), result.EnemyTotalPass()},
             {result.PassDiff(), result.UserTotalPass(), result.EnemyTotalDribble()},
             {result.DefenseDiff(), result.UserTotalDefense(), result.EnemyTotalShoot()}}};
}

// Needs exactly two turns won: differences of 5, 3, -2 and 0 qualify, as the tie is no win, but 5,
// 3, 1 and -2 do not.
bool IsTotalStatusActive(const std::array<Turn, 4>& turns) { return std::ranges::count_if(turns, &Turn::IsWon) == 2; }

Comment GetCommentRecord(int statusType, int kind) {
    const auto comments = Domain::Tables().MasterSoccerResultComment();
    return comments->Find(statusType, kind, Runtime::Random().Range(0, comments->GetRecordCounter(statusType, kind)));
}

}  // namespace

void SoccerResultCommentBlock::SetResultCommentIcon(int diff) {
    for (const auto& icon : {_userWinIconImage, _targetLoseIconImage}) icon->SetActive(diff > 0);
    for (const auto& icon : {_userLoseIconImage, _targetWinIconImage}) icon->SetActive(diff <= 0);
}

void SoccerResultCommentBlock::SetScores(int userScore, int targetScore) {
    _userScoreText->SetText(std::to_string(userScore));
    _targetScoreText->SetText(std::to_string(targetScore));
    // A score of 30 against 10 gives 0.75. At 0 against 0 the divisor is raised to 1, and the
    // slider gets 0.
    _balance->SetValue(static_cast<float>(userScore) / static_cast<float>(std::max(userScore + targetScore, 1)));
}

Routine SoccerResultCommentView::Initialize() {
    const auto result = Domain::GlobalSoccerEnd::Instance()->SoccerResultData();
    _scoreText->SetText(fmt::format("{} - {}", result->UserScore(), result->TargetScore()));
    _targetNameText->SetText(Domain::TeamEnemy(result->TargetTeamId()).TeamName());
    ShowTurns(*result);

    const Comment comment = GetSettingComment(*result);
    _fkdsText->SetText(comment->Message);
    co_await _commentAdvCharaBustUpController->EntryCharaImage(COMMENT_CHARA, 0, 0, comment->Face);
    _commentAdvCharaBustUpController->DisplayChara(COMMENT_CHARA, 0, 0, comment->Face);
}

void SoccerResultCommentView::ShowTurns(const Domain::SoccerEnd& result) {
    const auto show = [](SoccerResultCommentBlock& block, const Turn& turn) {
        block.SetResultCommentIcon(turn.diff);
        block.SetScores(turn.userTotal, turn.targetTotal);
    };
    const auto turns = TurnsOf(result);
    for (size_t i = 0; i < turns.size(); ++i) show(*_turnBlocks[i], turns[i]);
    show(*_totalCommentBlock, {result.AllDiff(), result.UserAllTotalStatus(), result.EnemyAllTotalStatus()});
    _totalCommentBlock->SetActive(IsTotalStatusActive(turns));
}

// In a lost match only the size of the gap counts: 33 is Narrow, 34 and 88 are Clear, 89 is
// Hopeless. The values 1 to 4 are lookup keys for the comment table, so their order matters.
int SoccerResultCommentView::GetKind(bool isWin, int diff) {
    enum Kind { Won = 1, Narrow, Clear, Hopeless };
    constexpr int ClearGap = 34, HopelessGap = 89;
    if (isWin) return Won;
    const int gap = std::abs(diff);
    return gap < ClearGap ? Narrow : gap < HopelessGap ? Clear : Hopeless;
}

Comment SoccerResultCommentView::GetSettingComment(const Domain::SoccerEnd& result) {
    std::vector<Comment> all, candidates;
    for (int statusType = 1; const Turn& turn : TurnsOf(result)) {
        all.push_back(GetCommentRecord(statusType++, GetKind(result.isWin(), turn.diff)));
        // In a lost match with differences of 10, -40, -5 and 0, the first turn is left out, and
        // the choice lies between one Clear and two Narrow remarks.
        if (turn.IsWon() == result.isWin()) candidates.push_back(all.back());
    }
    // When no turn went the way of the match, the remarks on all four are eligible, so the draw
    // below never meets an empty list.
    if (candidates.empty()) candidates = all;
    return candidates.at(Runtime::Random().Range(0, static_cast<int>(candidates.size())));
}

}  // namespace Orvane::View::Match
