// The practice's panels on their own, fed with members and replies that a practice would rarely bring.
#include "base/strings.h"
#include "domain/chara/chara.h"
#include "domain/chara/costume.h"
#include "domain/chara/skill.h"
#include "domain/common/sources.h"
#include "domain/event/event_special.h"
#include "domain/event/master_event.h"
#include "domain/practice/practice_execute.h"
#include "domain/user/user.h"
#include "engine/widgets/text.h"
#include "features/practice/results/practice_status_costume_view.h"
#include "features/practice/results/practice_status_user_controller.h"
#include "features/practice/run/practice_encount_popup_view.h"
#include "features/practice/run/practice_special_controllers.h"
#include "kit/kit.h"
#include "master/tables/practice_tables.h"
#include "tests/support/journey/journey.h"

namespace Orvane::Testing {
namespace {

using namespace View::Practice;
using Domain::Store;

class PracticePanels : public testing::Test {
protected:
    PracticePanels() : screen(Canvas::Create(Scenes::ActiveRoot())) { kit::Wallpaper(*screen); }

    // The first name is looked for anywhere beneath the view, the others beneath it.
    static std::string TextOf(const Component& view, std::string_view path) {
        const auto names = Split(path, '/');
        Node* node = view.GetNode().FindDescendant(names.front());
        for (size_t i = 1; node && i < names.size(); ++i) node = node->FindChild(names[i]);
        if (!node) Throw("no node {}", path);
        return node->Get<Text>().GetText();
    }

    Journey game{{.scene = ""}};
    Ref<Node> screen;
};

// A member at level 1 of his costume's special move, with less experience than a practice's gain leaves room for.
Shared<Domain::Chara> LearningMember() {
    for (const auto& chara : Store().CharaList()->GetCharas()) {
        const auto costume = chara->Costume();
        if (costume->WazaId() >= 1 && !costume->IsLvMax() && costume->Exp() < 50) return chara;
    }
    return nullptr;
}

TEST_F(PracticePanels, TheCostumeGaugeCountsUpExactlyTheGain) {
    const auto chara = LearningMember();
    ASSERT_TRUE(chara);
    const int before = chara->Costume()->Exp();
    const auto view = screen->Create<PracticeStatusCostumeView>("Costume").Size(288, 104);
    view->UpdateView(chara->CharaId(), Domain::Costume::EXP_MAX, Domain::Costume::LV_MAX);
    EXPECT_EQ(TextOf(*view, "NextValue"), std::to_string(90 - before));
    // 35 points pass in steps of three tenths; the last step takes only what is left of the gain.
    view->StartRoutine(view->StartUpdateViewExp(35, Domain::Costume::EXP_MAX, Domain::Costume::LV_MAX));
    EXPECT_EQ(TextOf(*view, "Add"), "（+35）");
    game.WaitUntil("the count", [&] { return !view->IsCounting(); });
    EXPECT_EQ(TextOf(*view, "NextValue"), std::to_string(90 - before - 35));
    EXPECT_EQ(TextOf(*view, "Lv"), "Lv.1/2");
    const Node& bar = *view->GetNode().FindDescendant("ExpGauge");
    const Node& back = *view->GetNode().FindDescendant("ExpGaugeBack");
    EXPECT_NEAR(bar.Size().x / back.Size().x, (before + 35) / 90.0f, 0.02f);

    // A gain past the level ends on the top level, however much is left.
    view->UpdateView(chara->CharaId(), Domain::Costume::EXP_MAX, Domain::Costume::LV_MAX);
    view->StartRoutine(view->StartUpdateViewExp(200, Domain::Costume::EXP_MAX, Domain::Costume::LV_MAX));
    game.WaitUntil("the count", [&] { return !view->IsCounting(); });
    EXPECT_EQ(TextOf(*view, "NextValue"), "0");
    EXPECT_EQ(TextOf(*view, "Lv"), "Lv.MAX");
    EXPECT_TRUE(view->GetNode().FindDescendant("LvUp")->IsActiveSelf());
}

// The badge that a level up pops beside the experience still needed covers neither that number nor the gain.
TEST_F(PracticePanels, TheLevelUpBadgeLeavesTheNumbersInSight) {
    const auto chara = LearningMember();
    ASSERT_TRUE(chara);
    const auto view = screen->Create<PracticeStatusCostumeView>("Costume").Size(288, 104);
    view->UpdateView(chara->CharaId(), Domain::Costume::EXP_MAX, Domain::Costume::LV_MAX);
    view->StartRoutine(view->StartUpdateViewExp(200, Domain::Costume::EXP_MAX, Domain::Costume::LV_MAX));
    game.WaitUntil("the count", [&] { return !view->IsCounting(); });
    game.RunFrames(30);
    ASSERT_TRUE(game.Shows("LEVEL UP!"));
    EXPECT_THAT(game.Clashes(), testing::IsEmpty());
    game.Look("practice-costume-level-up");
}

TEST_F(PracticePanels, TheCoachPanelShownAgainHasOneGaugeAndReadsARankBeyondTheTable) {
    const auto panel = screen->Create<PracticeStatusUserController>("Coach");
    WebAPI::PracticeExecuteResponse reply{.addExp = 20, .updateUser = Store().User()->Response()};
    reply.updateUser->exp += 20;
    const auto practice = MakeShared<Domain::PracticeExecute>(reply);
    practice->UpdateGlobal();
    panel->ShowView(practice);
    panel->ShowView(practice);
    game.RunFrames(2);
    EXPECT_EQ(panel->SliderCount(), 1);
    EXPECT_TRUE(game.Shows(fmt::format("監督ランク {}", practice->BeforeUserLv())));
    EXPECT_TRUE(game.Shows("20 Exp."));

    WebAPI::PracticeExecuteResponse beyond{.updateUser = Store().User()->Response()};
    beyond.updateUser->rank = 999;
    const auto far = MakeShared<Domain::PracticeExecute>(beyond);
    far->UpdateGlobal();
    panel->ShowView(far);
    game.RunFrames(30);
    EXPECT_EQ(panel->SliderCount(), 1);
}

TEST_F(PracticePanels, ARivalThatTheTablesDoNotKnowIsOfferedWithoutRank) {
    const auto popUp = screen->Create<PracticeEncountPopupView>("Rival");
    int answers = 0;
    const Callback<> count{Owner::None(), [&answers] { ++answers; }};
    popUp->Display(987654, count, count, count, true, false);
    game.RunFrames(10);
    EXPECT_TRUE(game.Shows("？？？？"));
    EXPECT_TRUE(game.Shows("対戦相手がいっぱいです。"));
    EXPECT_EQ(TextOf(*popUp, "Rank/Value"), "");
    game.Tap("あとで");
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(popUp->IsDisplay());

    const auto& team = *Domain::Tables().MasterSoccerGameEnemyTeam()->FindAll().front();
    popUp->Display(team.EnemyTeamId, count, count, count, false, true);
    game.RunFrames(10);
    EXPECT_TRUE(game.Shows(team.EnemyTeamName));
    EXPECT_EQ(TextOf(*popUp, "Rank/Value"), std::to_string(team.EncounterRank));
    // The lesson allows only the match.
    game.Tap("断る");
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(popUp->IsDisplay());
    game.Tap("試合する");
    EXPECT_EQ(answers, 2);
}

// The encounter bonus is told as a share of the event's rate; an event without one has none to tell.
TEST_F(PracticePanels, TheSkillBonusLineNeedsABaseToShowAShare) {
    const auto event = Store().MasterEventList()->GetEventByEventType(Domain::EventType::EventMap);
    ASSERT_TRUE(event);
    int skillId = 0;
    for (const auto& chara : Store().CharaList()->GetCharas())
        if (chara->FieldSkill_1()) skillId = chara->FieldSkill_1()->SkillId();
    ASSERT_GT(skillId, 0);
    // The sample's own specials raise the event points instead, so that only this one counts here.
    const auto sampleSpecials = Store().MasterSkillSpecialList()->GetAll();
    for (const auto& special : sampleSpecials) {
        auto other = special->Response();
        other.status = Domain::MasterSkillSpecial::STATUS_EMP;
        Store().MasterSkillSpecialList()->UpdateSkillSpecial(other);
    }
    Store().MasterSkillSpecialList()->UpdateSkillSpecial(
        {.eventId = event->EventId(),
         .skillId = skillId,
         .status = Domain::MasterSkillSpecial::EVENT_SOCCER_GAME_ENCOUNTER,
         .value = 2,
         .maxValue = 2,
         .calcType = Domain::MasterSkillSpecial::CALC_TYPE_ADD});
    const auto line = screen->Create<PracticeSkillSpecialController>("Bonus");
    auto without = event->Response();
    without.encounterRate = 0;
    Store().UpdateMasterEventList({without});
    line->Setup(false);
    EXPECT_FALSE(line->GetNode().IsActiveSelf());

    auto with = event->Response();
    with.encounterRate = 10;
    Store().UpdateMasterEventList({with});
    line->Setup(false);
    EXPECT_TRUE(line->GetNode().IsActiveSelf());
    game.RunFrames(2);
    EXPECT_TRUE(game.Shows("+20%"));
}

}  // namespace
}  // namespace Orvane::Testing
