// The club's members: who they are, their status caps, the bond bonus and their profiles.
#pragma once

#include <optional>

#include "master/tables/table.h"

namespace Orvane::Master {

struct MasterCharaRecord {
    int CharaId = 0;
    std::string Name, NameRuby;
    int PositionStyleId = 0;
    int PositionId = 0;  // above 0 for playable members
    int FieldSkillId1 = 0, FieldSkillId2 = 0, BenchSkillId = 0;
    std::string PersonalColor;  // "#rrggbb"

    void Read(Row& row) {
        row.Read(CharaId, Name, NameRuby, PositionStyleId, PositionId, FieldSkillId1, FieldSkillId2, BenchSkillId);
        row.ReadOptional(PersonalColor);
    }
    TableKey Key() const { return CharaId; }
};

class MasterChara : public Table<MasterCharaRecord, RowRule::SkipBlankRows> {
public:
    using Table::Table;
    // The fillers that take empty team slots.
    RecordList<MasterCharaRecord> GetMobCharacterIdList() const;
    RecordList<MasterCharaRecord> FindPlayableCharaList() const;
};

struct MasterCharaParameterRecord {
    int CharaId = 0;
    int Shoot = 0, Dribble = 0, Pass = 0, Defense = 0;
    // Caps of the member's own statuses, before costume and bond bonuses.
    int ShootMax = 0, DribbleMax = 0, PassMax = 0, DefenseMax = 0;

    void Read(Row& row) { row.Read(CharaId, Shoot, Dribble, Pass, Defense, ShootMax, DribbleMax, PassMax, DefenseMax); }
    TableKey Key() const { return CharaId; }
};

class MasterCharaParameter : public Table<MasterCharaParameterRecord, RowRule::SkipBlankRows> {
public:
    using Table::Table;
};

// One step of the bonus that the sum of a member's pair bonds adds to each status.
struct MasterCharaOrvaneParameterRecord {
    int TotalOrvanePoint = 0, AppendParameter = 0;

    void Read(Row& row) { row.Read(TotalOrvanePoint, AppendParameter); }
};

class MasterCharaOrvaneParameter : public ListTable<MasterCharaOrvaneParameterRecord> {
public:
    explicit MasterCharaOrvaneParameter(std::string_view text) : ListTable(text, RowRule::SkipBlankRows) {}
    Shared<const MasterCharaOrvaneParameterRecord> Find(int step) const { return _records.at(step); }
};

struct MasterCharaProfileRecord {
    int CharaId = 0, ProfileId = 0;
    std::string Content;
    int UnlockConditionStory = 0, UnlockConditionScenario = 0;
    std::string OpenDate;

    void Read(Row& row) {
        row.Read(CharaId, ProfileId, Lines{Content}, UnlockConditionStory, UnlockConditionScenario, OpenDate);
    }
    TableKey Key() const { return PairKey(CharaId, ProfileId); }
};

// How far a user has come, which decides the profile entries they may read.
struct UserProgress {
    std::function<bool(int storyId)> isClearStory;
    std::function<bool(int scenarioId)> isUnlockScenario;
    int64_t now = 0;
};

// The getters throw when the member has no row of their kind.
class MasterCharaProfile : public Table<MasterCharaProfileRecord, RowRule::SkipBlankRows> {
public:
    enum KindNumber {
        Name = 1,
        NameKana,
        VoiceActorName,
        Description,
        School,
        Year,
        Height,
        Birthday,
        Contellation,
        BloodType,
        Hand,
        Foot,
        Family,
        Hobby,
        FavoriteFood,
        UnfavoriteFood,
        FavoriteSubject,
        UnfavoriteSubject,
        Committee,
        PocketMoneyUse,
        FavoriteBook,
        FavoriteMovie,
        FavoriteMusic,
        FavoriteColor,
        FavoriteSpot,
    };
    // No text while the entry is locked.
    using Entry = std::optional<std::string>;

    using Table::Table;
    Shared<const MasterCharaProfileRecord> Find(int charaId, int profileId) const {
        return TryFind(PairKey(charaId, profileId));
    }
    static bool CheckEnableProfile(const MasterCharaProfileRecord& record, const UserProgress& user);

    std::string GetCharaName(int id) const { return Text(id, Name); }
    std::string GetCharaNameKana(int id) const { return Text(id, NameKana); }
    std::string GetVoiceActorName(int id) const { return Text(id, VoiceActorName); }
    std::string GetDescription(int id) const { return Text(id, Description); }
    int GetCharaSchool(int id) const { return Number(id, School); }
    int GetCharaYear(int id) const { return Number(id, Year); }
    int GetCharaHeight(int id) const { return Number(id, Height); }
    std::string GetCharaBirthday(int id) const { return Text(id, Birthday); }
    int GetCharaContellation(int id) const { return Number(id, Contellation); }
    int GetCharaBloodType(int id) const { return Number(id, BloodType); }
    int GetCharaHand(int id) const { return Number(id, Hand); }
    int GetCharaFoot(int id) const { return Number(id, Foot); }

    Entry GetEntry(int id, KindNumber kind, const UserProgress& user) const;
    Entry GetCharaFamily(int id, const UserProgress& user) const { return GetEntry(id, Family, user); }
    Entry GetCharaHobby(int id, const UserProgress& user) const { return GetEntry(id, Hobby, user); }
    Entry GetCharaFavoriteFood(int id, const UserProgress& user) const { return GetEntry(id, FavoriteFood, user); }
    Entry GetCharaUnFavoriteFood(int id, const UserProgress& user) const { return GetEntry(id, UnfavoriteFood, user); }
    Entry GetCharaFavoriteSubject(int id, const UserProgress& user) const {
        return GetEntry(id, FavoriteSubject, user);
    }
    Entry GetCharaUnFavoriteSubject(int id, const UserProgress& user) const {
        return GetEntry(id, UnfavoriteSubject, user);
    }
    Entry GetCharaCommittee(int id, const UserProgress& user) const { return GetEntry(id, Committee, user); }
    Entry GetCharaPocketMoneyUse(int id, const UserProgress& user) const { return GetEntry(id, PocketMoneyUse, user); }
    Entry GetCharaFavoriteBook(int id, const UserProgress& user) const { return GetEntry(id, FavoriteBook, user); }
    Entry GetCharaFavoriteMovie(int id, const UserProgress& user) const { return GetEntry(id, FavoriteMovie, user); }
    Entry GetCharaFavoriteMusic(int id, const UserProgress& user) const { return GetEntry(id, FavoriteMusic, user); }
    Entry GetCharaFavoriteColor(int id, const UserProgress& user) const { return GetEntry(id, FavoriteColor, user); }
    Entry GetCharaFavoriteSpot(int id, const UserProgress& user) const { return GetEntry(id, FavoriteSpot, user); }

private:
    const MasterCharaProfileRecord& Require(int charaId, KindNumber kind) const;
    std::string Text(int charaId, KindNumber kind) const { return Require(charaId, kind).Content; }
    int Number(int charaId, KindNumber kind) const;
};

}  // namespace Orvane::Master
