// The figures of one practice ground and the broker that pairs them for a talk. It belongs to the ground's controller
// and goes with it, after the workers have stopped; figures are addressed by their index, which lasts as long as the
// ground (an emptied figure keeps its place with member id 0). Everything here runs under the ground's lock.
#pragma once

#include <memory>
#include <vector>

#include "features/sdchara/sd_chara_figure.h"

namespace Orvane::View::SdChara {

class SdCharaAISituationManager final : public Ai::SdCharaAISituation {
public:
    // A new figure at the end of the list, in the order in which figures are set up.
    SdCharaFigure& AddFigure();
    SdCharaFigure& Figure(int index) const { return *_figures.at(static_cast<size_t>(index)); }
    int FigureNum() const { return static_cast<int>(_figures.size()); }

    // Until entry has ended, no figure finds a partner.
    void EntryController() { _isEntryEnd = false; }
    void EntryEnd() { _isEntryEnd = true; }
    bool IsEntryEnd() const { return _isEntryEnd; }

    int GetCharaNum() const override;
    int GetRandomCharaIndex(int omitCharaId, int targetIndex) const override;
    bool IsCharaNeard(int charaId) const override;
    bool CallChara(int charaId, int targetIndex) override;
    bool GoChara(int charaId, int targetIndex, bool isCallGo) override;

    bool IsCharaActive(int index) const;
    bool IsCharaFreeState(int index) const;
    // The first registered figure showing that member, else -1.
    int GetCharaIndex(int charaId) const;
    void CalledToChara(int callCharaIndex, int targetCharaIndex);
    void GoToChara(int goCharaIndex, int targetCharaIndex);

private:
    std::vector<std::unique_ptr<SdCharaFigure>> _figures;
    bool _isEntryEnd = false;
};

}  // namespace Orvane::View::SdChara
