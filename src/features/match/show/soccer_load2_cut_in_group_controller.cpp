/*
 * Turns one side's strategy, skill and special-move effects into texts, colours and pictures on
 * ready-made panels, then plays those that match the turn's parameter. The strategy is filled in
 * at once, while skills and special moves load in routines that set a flag when done. Whether a
 * panel is ready, reserved or played is kept in the panel itself, so starting a group passes over
 * those that have not finished loading.
 */
#include "features/match/show/soccer_load2_cut_in_group_controller.h"

#include "config/text_replacer.h"
#include "domain/chara/chara.h"
#include "domain/chara/costume.h"
#include "domain/chara/skill.h"
#include "domain/common/sources.h"
#include "features/match/show/show_look.h"
#include "master/tables/chara_tables.h"
#include "ui/match/strategy_texts.h"

namespace Orvane::View::Match {
namespace {

using Domain::Store;
using Domain::Tables;

constexpr float PanelDelay = 0.1f;

struct PanelTexts {
    std::string name, info;
};

// What the user owns says nothing about an opponent, who goes by the tables alone.
Shared<Domain::Costume> WornCostume(bool isUser, int charaId) {
    const auto chara = isUser ? Store().CharaList()->GetChara(charaId) : nullptr;
    return chara ? chara->Costume() : nullptr;
}

std::optional<PanelTexts> DescribeSkill(bool isUser, int skillId) {
    const auto owned = isUser ? Store().SkillList()->GetSkill(skillId) : nullptr;
    // A skill that the user does not own, or an opponent's, is built from its id alone. If the id
    // comes out as 0, there is no panel.
    const Domain::Skill skill = owned ? *owned : Domain::Skill(skillId);
    if (skill.SkillId() == 0) return std::nullopt;
    return PanelTexts{skill.SkillName(), skill.SkillDescription()};
}

std::optional<PanelTexts> DescribeWaza(const Shared<Domain::Costume>& worn, int wazaId) {
    const auto waza = Tables().MasterWaza()->TryFind(wazaId);
    if (!waza) return std::nullopt;
    // The costume's own percentage counts only if it carries this very move; otherwise the table's
    // rate goes into the description.
    const int percent = worn && worn->WazaId() == wazaId ? worn->WazaPercent() : waza->Rate;
    return PanelTexts{waza->Name, TextReplacer::WazaDescriotionRemovalTag(waza->Description, percent)};
}

}  // namespace

void SoccerLoad2CutInGroupController::InitStrategy(bool isUser, const SoccerLoad2GameDataManager& gameDataManager) {
    const ParamType param = gameDataManager.GetParamType(isUser, gameDataManager.GetStrategyData(isUser).paramType);
    const Panel& panel = _strategyCutInView;
    // Total and values outside the enum have no entry in the colours below, where at() would
    // throw.
    if (!IsStatus(param)) return panel->SetupStrategy(kit::White, "", "", param);
    // An opponent has no strategy points, so its panel reads as the user's own would.
    // Points that lie in no band leave it blank; the match has been played, and has to be shown.
    StrategyTexts texts;
    Faults::Guard("a strategy's cut-in",
                  [&] { texts = DescribeStrategy(*Store().Strategy(), static_cast<int>(param)); });
    const std::array colors{_paramShootColor, _paramDribbleColor, _paramPassColor, _paramDefenseColor};
    panel->SetupStrategy(colors.at(IndexOf(param)), texts.name, texts.rate, param);
}

void SoccerLoad2CutInGroupController::InitSkill(bool isUser, const SoccerLoad2GameDataManager& gameDataManager) {
    StartRoutine(LoadSkillData(isUser, gameDataManager.GetSkillDataList(isUser)));
}

void SoccerLoad2CutInGroupController::InitWaza(bool isUser, const SoccerLoad2GameDataManager& gameDataManager) {
    StartRoutine(LoadWazaData(isUser, gameDataManager.GetWazaDataList(isUser)));
}

// Panels and effects are taken by value, because the routine goes on across picture loads after
// its caller has returned.
Routine SoccerLoad2CutInGroupController::LoadPanels(CutInKind kind, std::vector<Panel> panels, bool isUser,
                                                    Effects effects, bool Self::* isLoadEnd) {
    size_t used = 0;
    for (const auto& effect : effects) {
        for (const auto& member : effect.charaDataList) {
            const auto worn = WornCostume(isUser, member.charaId);
            const auto texts =
                kind == CutInKind::Skill ? DescribeSkill(isUser, member.skillId) : DescribeWaza(worn, member.skillId);
            // A member that is passed over uses up no panel: with two panels and three members,
            // the first of them unknown, the second and third are shown.
            if (used == panels.size() || !texts || !Tables().MasterChara()->Contains(member.charaId)) continue;

            const Panel& panel = panels.at(used++);
            // Setup has to come after the picture, as it marks the panel ready. Until then the
            // panel is neither counted nor played.
            co_await panel->LoadCharaImage({member.charaId, worn ? worn->Month() : 0, worn ? worn->No() : 0});
            panel->Setup(texts->name, texts->info, SoccerLoad2GameDataManager::GetParamType(isUser, effect.paramType));
        }
    }
    this->*isLoadEnd = true;
}

float SoccerLoad2CutInGroupController::StartCutInStrategy() {
    if (_strategyCutInView->IsSetupEnd()) StartRoutine(PlayCutInAnimationDelayCoroutine(_strategyCutInView, 0, 0, 1));
    return 0;
}

// Uses the same test as StartCutIn, so that the indexes given there run from 0 to one less than
// this number.
int SoccerLoad2CutInGroupController::PanelNum(const std::vector<Panel>& panels, ParamType paramType) {
    return static_cast<int>(std::ranges::count_if(
        panels, [&](const Panel& panel) { return panel->IsSetupEnd() && panel->GetParamType() == paramType; }));
}

float SoccerLoad2CutInGroupController::StartCutIn(const std::vector<Panel>& panels, ParamType paramType,
                                                  int skkillNum) {
    float delays = 0;
    int index = 0;
    for (const Panel& panel : panels) {
        if (!panel->IsSetupEnd() || panel->GetParamType() != paramType) continue;
        StartRoutine(PlayCutInAnimationDelayCoroutine(panel, PanelDelay * index, index, skkillNum));
        // The result is the sum of the delays, not the last one: four panels start at 0, 0.1, 0.2
        // and 0.3 seconds, and 0.6 is returned.
        delays += PanelDelay * index;
        ++index;
    }
    return delays;
}

Routine SoccerLoad2CutInGroupController::PlayCutInAnimationDelayCoroutine(Panel view, float waitSeconds, int index,
                                                                          int skkillNum) {
    // Reserved before the delay, so that a skip during it still reaches the panel;
    // PlayCutInAnimation then returns without showing it.
    view->ReserveCutInAnimation();
    if (index > 0) co_await Seconds(waitSeconds);
    view->PlayCutInAnimation(index, skkillNum);
}

void SoccerLoad2CutInGroupController::CancelCutIn(const std::vector<Panel>& panels) {
    // Panels for later turns are in the list too, but they are not yet reserved and so ignore
    // this.
    for (const Panel& panel : panels) panel->CancelCutInAnimation();
}

}  // namespace Orvane::View::Match
