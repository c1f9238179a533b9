/*
 * Keeps the ground's figures and answers what a brain asks about the others: whom it may pick,
 * whether someone is close, whether a call or a visit is accepted. An accepted request is written
 * to both figures in one step. Apart from -1 for nobody, an index has to be in the list, since
 * Figure throws otherwise.
 */
#include "features/sdchara/sd_chara_ai_situation_manager.h"

namespace Orvane::View::SdChara {

SdCharaFigure& SdCharaAISituationManager::AddFigure() {
    // The index is worked out before the list grows, so the first figure gets 0. The list holds
    // pointers, so references to figures stay valid as it grows.
    return *_figures.emplace_back(std::make_unique<SdCharaFigure>(*this, FigureNum()));
}

int SdCharaAISituationManager::GetCharaNum() const { return _isEntryEnd ? FigureNum() : 0; }

// A pick of oneself tries the next figure instead.
int SdCharaAISituationManager::GetRandomCharaIndex(int omitCharaId, int targetIndex) const {
    if (targetIndex == -1 || !_isEntryEnd || FigureNum() == 0) return -1;
    if (Figure(targetIndex).CharaId() != omitCharaId) return targetIndex;
    // The step wraps round: with three figures, a pick of oneself at index 2 becomes 0. A figure
    // alone comes back to himself and gets -1.
    const int next = (targetIndex + 1) % FigureNum();
    return Figure(next).CharaId() == omitCharaId ? -1 : next;
}

bool SdCharaAISituationManager::IsCharaActive(int index) const { return !Figure(index).isHidden; }

bool SdCharaAISituationManager::IsCharaFreeState(int index) const {
    const SdCharaFigure& figure = Figure(index);
    return figure.IsFreeState() && !figure.isInGroundArea && !figure.IsApproachTarget();
}

int SdCharaAISituationManager::GetCharaIndex(int charaId) const {
    for (int index = 0; index < FigureNum(); ++index)
        if (Figure(index).CharaId() == charaId) return index;
    return -1;
}

bool SdCharaAISituationManager::IsCharaNeard(int charaId) const {
    constexpr float Near = 40;
    const int own = GetCharaIndex(charaId);
    if (own == -1 || !Figure(own).HasAi()) return false;
    const Vec2 pos = Figure(own).Ai()->StatusPos();
    for (int index = 0; index < FigureNum(); ++index) {
        const SdCharaFigure& other = Figure(index);
        if (index == own || other.CharaId() <= 0 || !other.HasAi() || other.IsPickupState()) continue;
        // Depth is left out, and the limit itself is not near: a gap of 24 by 32 is exactly 40 and
        // does not count.
        if (glm::distance(pos, Vec2(other.Ai()->StatusPos())) < Near) return true;
    }
    return false;
}

bool SdCharaAISituationManager::CallChara(int charaId, int targetIndex) {
    // Every test comes before CalledToChara, so a refused call leaves both figures as they were.
    if (targetIndex == -1 || !IsCharaActive(targetIndex) || !IsCharaFreeState(targetIndex)) return false;
    const int own = GetCharaIndex(charaId);
    if (own == -1 || own == targetIndex) return false;
    CalledToChara(own, targetIndex);
    return true;
}

// A called figure goes to its caller whatever the caller is doing.
bool SdCharaAISituationManager::GoChara(int charaId, int targetIndex, bool isCallGo) {
    if (targetIndex == -1) return false;
    if (!isCallGo && (!IsCharaActive(targetIndex) || !IsCharaFreeState(targetIndex))) return false;
    const int own = GetCharaIndex(charaId);
    if (own == -1 || own == targetIndex) return false;
    GoToChara(own, targetIndex);
    return true;
}

void SdCharaAISituationManager::CalledToChara(int callCharaIndex, int targetCharaIndex) {
    Figure(callCharaIndex).CallToChara(targetCharaIndex);
    Figure(targetCharaIndex).CalledToChara(callCharaIndex);
}

void SdCharaAISituationManager::GoToChara(int goCharaIndex, int targetCharaIndex) {
    Figure(goCharaIndex).GoToChara(targetCharaIndex);
    Figure(targetCharaIndex).CameToChara(goCharaIndex);
}

}  // namespace Orvane::View::SdChara
