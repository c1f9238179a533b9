// Pickers of what members say. Each filters its lines once, by the clock and the user's state of that moment, and then
// draws as often as asked. With no line to say, a draw gives the empty text.
#pragma once

#include "master/tables/voice_tables.h"

namespace Orvane::Domain {

class ClubroomChara {
public:
    // `mainCharaId` is 0 for the club-room member itself. For its partner it is that member, whose outfit series the
    // partner's lines follow. Throws when the one who sets the outfit is not owned.
    ClubroomChara(int charaId, int mainCharaId);

    int CharaId() const { return _charaId; }
    int MainCharaId() const { return _mainCharaId; }
    // The line drawn last, which is also its voice's cue number; 0 before the first.
    int NowSerifId() const { return _nowSerifId; }
    std::string GetRandomSerif();

private:
    int OutfitId() const;

    int _charaId, _mainCharaId;
    int _nowSerifId = 0;
    Master::RecordList<Master::MasterClubroomCharaSerifRecord> _masterClubroomCharaSerifRecords;
};

class RoomChara {
public:
    explicit RoomChara(int charaId) { UpdateCharaId(charaId); }

    int CharaId() const { return _charaId; }
    int SubCharaId() const { return _subCharaId; }
    void UpdateCharaId(int charaId);
    void UpdateSubCharaId(int subCharaId);
    // Only those two members have lines.
    std::string GetRandomSerif(int charaId) const;

private:
    int _charaId = 0, _subCharaId = 0;
    Master::RecordList<Master::MasterRoomCharaSerifRecord> _charaSerifRecords, _subCharaSerifRecords;
};

}  // namespace Orvane::Domain
