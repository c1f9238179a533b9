// The figures of the touch games on a field of their own, with the real pictures and contacts.
#include "engine/core/built.h"
#include "engine/core/scenes.h"
#include "features/minigame/chara_score_view.h"
#include "features/minigame/games/chara_status_views.h"
#include "features/minigame/games/pass/pass_figures.h"
#include "features/minigame/games/soccer_game_rules.h"
#include "kit/kit.h"
#include "tests/support/journey/journey.h"

namespace Orvane::Testing {
namespace {

using namespace testing;
using namespace View::SoccerGame;

// Stands in for the pass game: it holds play once the pass is decided, as the game does.
class PassReferee : public Component, public PassGameField {
public:
    // The figures are given this field in Initialize and ask it whether play is held. A test can
    // therefore freeze them by setting isHeld itself, without any pass being decided.
    bool IsEndGame() const override { return isHeld; }
    // Holding play as soon as a result is logged is what lets a test demand exactly one result: a
    // later contact of the same ball finds the game already ended.
    void ClearGame(int charaId) override {
        log.push_back(fmt::format("clear {}", charaId));
        isHeld = true;
    }
    void FailedGame() override {
        log.push_back("fail");
        isHeld = true;
    }
    void StartCutInWaza() override { log.push_back("cut-in"); }
    std::weak_ptr<const void> Life() const override { return Component::Life(); }

    bool isHeld = false;
    std::vector<std::string> log;
};

class PassFigures : public Test {
protected:
    PassFigures() {
        kit::Box(*field, "Grass", kit::Grass).Fill();
        referee = field->Add<PassReferee>();
        // The start position matters to the tests: they give (0, -200) as the origin of their
        // flicks, and Reset must bring the ball back to it.
        ball = field->Create<PassIconBallView>("Ball").At(0, -200);
        // The referee is added before this line because the ball needs a field to report to from
        // the start.
        ball->Initialize(*referee);
    }

    Ref<PassIconTargetView> Receiver(int charaId, Vec3 at) {
        const Ref<PassIconTargetView> receiver = field->Create<PassIconTargetView>(fmt::format("Receiver{}", charaId));
        receiver->Initialize(*referee, charaId, at, 80);
        return receiver;
    }

    Ref<PassIconEnemyView> Defender(int charaId, Vec3 at, int passStatus) {
        const Ref<PassIconEnemyView> defender = field->Create<PassIconEnemyView>(fmt::format("Defender{}", charaId));
        defender->Initialize(*referee, charaId, at, passStatus);
        return defender;
    }

    // Gives a vector of length 30 in the direction of the target, whatever the distance. The two
    // points must differ, since a zero vector has no direction to normalize.
    static Vec3 Toward(Vec3 from, Vec3 to) { return glm::normalize(to - from) * 30.0f; }
    static Vec3 At(const Component& figure) { return figure.GetNode().LocalPosition(); }

    // Declared before field, which is created under the active root and so needs a running
    // journey.
    Journey game{{.scene = ""}};
    Ref<Node> field = Canvas::Create(Scenes::ActiveRoot());
    Ref<PassReferee> referee;
    Ref<PassIconBallView> ball;
};

TEST_F(PassFigures, AFlickAtAReceiverLeavesHimStandingTillTheBallReachesHimAndTheFarOneWhereHeIs) {
    const auto near = Receiver(1, {-280, 130, 0}), far = Receiver(2, {280, 130, 0});
    game.RunFrames(3);
    const Vec3 flick = Toward(At(*ball), At(*near));
    ball->SetAddMoveVector(flick);
    near->StartMove(flick, At(*ball));
    far->StartMove(flick, At(*ball));
    EXPECT_FALSE(far->IsMove());
    game.Look("pass-figures");

    // The way is about 433 units, fewer than fifteen steps of 30, so thirty frames are only an
    // upper limit. The loop leaves as soon as the referee holds play.
    for (int frame = 0; frame < 30 && !referee->isHeld; ++frame) game.RunFrames(1);
    EXPECT_THAT(referee->log, ElementsAre("cut-in", "clear 1"));
    EXPECT_TRUE(Approximately(At(*near), {-280, 130, 0}));
    EXPECT_TRUE(Approximately(At(*far), {280, 130, 0}));
    // Catching stops the spin but keeps the angle the ball had reached. The next check on Rotation
    // proves that it did turn in flight.
    EXPECT_EQ(ball->GetNode().Get<Rigidbody2D>().AngularVelocity(), 0);
    EXPECT_NE(ball->GetNode().Rotation(), 0);

    // Reset has to undo the turn as well as the move, or the ball would start its next flick at an
    // angle.
    ball->Reset();
    EXPECT_TRUE(Approximately(At(*ball), {0, -200, 0}));
    EXPECT_EQ(ball->GetNode().Rotation(), 0);
}

TEST_F(PassFigures, AReceiverRunsOnlyForANearCrossingAndKeepsHisRunThroughAFarOrParallelFlick) {
    const auto receiver = Receiver(3, {-100, 130, 0});
    // Held from the start, so the receiver can accept or refuse a target while his position stays
    // fixed, and the choice is tested apart from the run.
    referee->isHeld = true;
    // Along his own line, no crossing at all; then one 400 units off.
    receiver->StartMove({30, 0, 0}, {0, 130, 0});
    // The flick meets his line y = 130 at x = 300, and he stands at -100. That is too far, so the
    // call leaves him without a run.
    receiver->StartMove(Toward({0, -200, 0}, {300, 130, 0}), {0, -200, 0});
    EXPECT_FALSE(receiver->IsMove());

    receiver->StartMove(Toward({0, -200, 0}, {0, 130, 0}), {0, -200, 0});
    ASSERT_TRUE(receiver->IsMove());
    const Vec3 target = receiver->TargetPosition();
    EXPECT_NEAR(target.x, 0, 1);
    // The two flicks that were refused above come again, now that he has a target. A refused flick
    // must leave a run alone, neither stopping it nor bending it to a new place.
    receiver->StartMove({30, 0, 0}, {0, 130, 0});
    receiver->StartMove(Toward({0, -200, 0}, {300, 130, 0}), {0, -200, 0});
    EXPECT_EQ(receiver->TargetPosition(), target);

    // Held, he stands; let go, he runs six a frame and stops within a step of the target.
    game.RunFrames(5);
    EXPECT_TRUE(Approximately(At(*receiver), {-100, 130, 0}));
    referee->isHeld = false;
    game.RunFrames(1);
    EXPECT_NEAR(glm::distance(At(*receiver), Vec3(-100, 130, 0)), 6, 1e-3f);
    // About 94 units are left after the first step, some sixteen steps of six, so thirty frames
    // bring him to rest.
    game.RunFrames(30);
    // He stops once the rest is shorter than a step instead of landing on the target, so the
    // distance is compared with one step and not with zero.
    EXPECT_LT(glm::distance(At(*receiver), target), 6);

    receiver->Reset();
    EXPECT_TRUE(Approximately(At(*receiver), {-100, 130, 0}));
    EXPECT_FALSE(receiver->IsMove());
}

TEST_F(PassFigures, ADefenderPatrolsBetweenHisEndsAtHisPassStatusAndStopsTheBall) {
    const auto defender = Defender(10401, {0, 0, 0}, 300);
    EXPECT_NEAR(defender->MoveSpeed(), 3.003f, 1e-3f);
    // The reach is only known to lie from 60 up to 100, so the later checks are written against
    // the value read here and not against a fixed number.
    const float reach = defender->MoveTargetRight().x;
    EXPECT_GE(reach, 60);
    EXPECT_LT(reach, 100);
    // He was placed at x = 0, so his two ends mirror each other around it.
    EXPECT_EQ(defender->MoveTargetLeft().x, -reach);

    float rightmost = 0, leftmost = 0;
    // Reaching the right end and then the left one takes three times the reach, less than 300
    // units. At about 3 units a frame, 120 frames cover some 360, so both turns are seen.
    for (int frame = 0; frame < 120; ++frame) {
        game.RunFrames(1);
        rightmost = std::max(rightmost, At(*defender).x);
        leftmost = std::min(leftmost, At(*defender).x);
    }
    // He turns within three steps of an end.
    EXPECT_GT(rightmost, reach - 9.1f);
    EXPECT_LT(rightmost, reach);
    EXPECT_LT(leftmost, -reach + 9.1f);

    // Reset puts him back in the middle and sets him off to the right again, but it keeps the ends
    // he was given: the reach is the same as before.
    defender->Reset();
    EXPECT_TRUE(Approximately(At(*defender), {0, 0, 0}));
    game.RunFrames(1);
    EXPECT_GT(At(*defender).x, 0);
    EXPECT_EQ(defender->MoveTargetRight().x, reach);

    // The aim is taken at where he is now. He moves only about 3 units a frame, so he is still in
    // the ball's way when it has come the 200 units.
    ball->SetAddMoveVector(Toward(At(*ball), At(*defender)));
    game.RunFrames(12);
    EXPECT_THAT(referee->log, ElementsAre("cut-in", "fail"));
}

TEST_F(PassFigures, ABallThatMeetsNobodyFailsOnceAsItLeavesTheField) {
    // Straight down from y = -200, away from the field where others would stand, so leaving the
    // area is the only thing that can decide the pass.
    ball->SetAddMoveVector({0, -30, 0});
    game.RunFrames(3);
    EXPECT_THAT(referee->log, ElementsAre("cut-in"));
    game.RunFrames(1);
    EXPECT_TRUE(ball->IsOutOfAreaBall());
    // The ball is still outside during these frames. The log must not gain a second "fail",
    // because play has been held since the first.
    game.RunFrames(5);
    EXPECT_THAT(referee->log, ElementsAre("cut-in", "fail"));
}

TEST_F(PassFigures, AFigureWearsItsSchoolsKitAndShowsItsBodyOnlyWithItsHead) {
    const auto member = Receiver(1, {-200, 0, 0});
    const auto rival = Defender(10401, {200, 0, 0}, 300);
    const SdCharaObjectView& figure = *member->GetNode().FindInChildren<SdCharaObjectView>();
    EXPECT_EQ(figure.BodyType(), 1);
    EXPECT_EQ(rival->GetNode().FindInChildren<SdCharaObjectView>()->BodyType(), 2);
    const Image& memberBody = figure.GetNode().FindChild("Body")->Get<Image>();
    // The head may take frames to load. Until then the body stays fully transparent, so a figure
    // without a head is not seen.
    while (!member->IsLoad()) {
        EXPECT_EQ(memberBody.GetColor().a, 0);
        game.RunFrames(1);
    }
    EXPECT_EQ(memberBody.GetColor().a, 1);
    // The last number of the sprite name is the pose. 5 is what GetImageMultipleId gives when
    // neither flag is set.
    EXPECT_EQ(memberBody.GetSprite()->name, "chara_body_00001_5");
    game.RunFrames(3);
    game.Look("pass-figures-kits");
}

TEST_F(PassFigures, TheStatusPanelsNameTheirStatusAndShowTheMembersIcon) {
    const Ref<DribbleCharaStatusView> dribble = field->Create<DribbleCharaStatusView>("Dribble").At(0, 100);
    const Ref<PassCharaStatusView> pass = field->Create<PassCharaStatusView>("Pass").At(0, 20);
    const Ref<ShootCharaStatusView> shoot = field->Create<ShootCharaStatusView>("Shoot").At(0, -60);
    const Ref<DefenseCharaStatusView> defense = field->Create<DefenseCharaStatusView>("Defense").At(0, -140);
    dribble->SetDribbleStatus(120);
    pass->SetPassStatus(80);
    shoot->SetShootStatus(1043);
    defense->SetDefenseStatus(7);
    // The panels are held as their common base, so one loop can give the name and icon to the four
    // kinds. Only the status setter differs between them.
    for (const Ref<CharaStatusPanel>& panel : {Ref<CharaStatusPanel>(dribble), Ref<CharaStatusPanel>(pass),
                                               Ref<CharaStatusPanel>(shoot), Ref<CharaStatusPanel>(defense)}) {
        panel->SetCharaName("ひろと");
        panel->LoadCharaIcon(1);
    }
    game.RunFrames(5);
    EXPECT_THAT(game.Texts(), IsSupersetOf({"ドリブル  120", "パス  80", "シュート  1043", "ディフェンス  7"}));
    game.Look("status-panels");
}

TEST_F(PassFigures, TheScorePanelShowsTheMembersFigureInThePoseAsked) {
    const Ref<CharaScoreView> panel = field->Create<CharaScoreView>("Score");
    panel->SetCharaName("ひろと");
    // The same panel is loaded twice, so the second round also shows that a new pose replaces the
    // one before. The sprite ends in 5 without flags and in 3 with both, as the rules test lists.
    for (const auto& [isAction, isGK, sprite] : std::vector<std::tuple<bool, bool, std::string>>{
             {false, false, "chara_body_00001_5"}, {true, true, "chara_body_00001_3"}}) {
        panel->LoadCharaIcon(1, isAction, isGK);
        game.WaitUntil("the figure", [&] { return panel->IsLoadChara(); });
        const auto figure = panel->GetNode().FindInChildren<SdCharaObjectView>();
        // An assertion that ends the test here, because the lines below reach through the
        // reference.
        ASSERT_TRUE(figure);
        EXPECT_EQ(figure->CharaId(), 1);
        EXPECT_EQ(figure->GetNode().FindChild("Body")->Get<Image>().GetSprite()->name, sprite);
    }
    game.RunFrames(3);
    game.Look("score-panel-figure");
}

TEST_F(PassFigures, AStatusCountsUpInMagentaATenthAFrameAndEndsOnTheValueAfter) {
    const Ref<Text> status = kit::Label(*field, "Status", kit::Heading).Size(96, 32);
    status->SetText("100");
    referee->StartRoutine(CountUpStatusText(*status, 100, 299));
    // The routine has already run up to its first wait when StartRoutine returns, so the first
    // text recorded is 119 and not 100.
    std::vector<std::string> shown{status->GetText()};
    for (int frame = 0; frame < 12; ++frame) {
        game.RunFrames(1);
        // Only changes are kept, so frames after the end, when the text stays at 299, add nothing
        // to the list.
        if (shown.back() != status->GetText()) shown.push_back(status->GetText());
    }
    // 19 a frame: ten steps reach 290, the eleventh passes the value after, which is what stays.
    EXPECT_THAT(shown, ElementsAre("119", "138", "157", "176", "195", "214", "233", "252", "271", "290", "309", "299"));
    EXPECT_EQ(status->GetColor(), Color::Hex(0xff00ff));
}

TEST(SoccerGameRules, TheBodyRuleAndTheCountUpStep) {
    // Several pairs sit on both sides of a change: 14 and 15, 17 and 18, 10013 and 10014. A rule
    // that is off by one id fails at one of them.
    for (const auto& [charaId, bodyType] : std::vector<std::pair<int, int>>{{1, 1},
                                                                            {14, 1},
                                                                            {15, 2},
                                                                            {16, 2},
                                                                            {17, 2},
                                                                            {18, 1},
                                                                            {10013, 1},
                                                                            {10014, 3},
                                                                            {10017, 3},
                                                                            {10042, 1},
                                                                            {10038, 2},
                                                                            {10001, 1},
                                                                            {10101, 3},
                                                                            {10211, 4},
                                                                            {10305, 5},
                                                                            {10401, 2},
                                                                            {10511, 6},
                                                                            {10601, 7}})
        EXPECT_EQ(SdCharaObjectView::BodyTypeOf(charaId), bodyType) << charaId;
    // One flag gives 1 or 2 and both give 3, but neither gives 5 and not 0, so the id cannot be
    // worked out by adding the flags.
    EXPECT_EQ(SdCharaObjectView::GetImageMultipleId(false, false), 5);
    EXPECT_EQ(SdCharaObjectView::GetImageMultipleId(true, false), 1);
    EXPECT_EQ(SdCharaObjectView::GetImageMultipleId(false, true), 2);
    EXPECT_EQ(SdCharaObjectView::GetImageMultipleId(true, true), 3);

    EXPECT_EQ(CountUpStep(50, 70), 2);
    // A growth of 5 would give a tenth of 0 in whole numbers. The step is raised to 1, or the
    // count would never reach its end.
    EXPECT_EQ(CountUpStep(50, 55), 1);
    EXPECT_EQ(CountUpStep(50, 50), 1);
    EXPECT_EQ(CountUpStep(100, 299), 19);
    // Turned by 0.0292 rad, not a quarter turn less a quarter turn.
    const Vec3 east = HeadingStep({0, 0, 0}, {100, 0, 0}, 30);
    EXPECT_NEAR(std::atan2(east.y, east.x), 1.6f - std::numbers::pi_v<float> / 2, 1e-4f);
}

}  // namespace
}  // namespace Orvane::Testing
