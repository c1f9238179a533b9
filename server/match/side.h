// A team as it takes the field, with the figures that the team screens show for it.
#pragma once

#include "master/tables/skill_tables.h"
#include "master/tables/team_tables.h"
#include "server/context.h"

namespace Orvane::Server {

// Numbered as in the tables and on the wire, where a strategy and a turn of a match go by their status too.
enum class Status { Shoot = 1, Dribble, Pass, Defense };
inline constexpr std::array AllStatuses{Status::Shoot, Status::Dribble, Status::Pass, Status::Defense};

// None for a number that names no status, such as that of a skill that adds experience.
std::optional<Status> StatusOf(int number);
// Shots meet the defense, and dribbles the passing.
Status Opposing(Status status);

struct Statuses {
    std::array<int, AllStatuses.size()> values{};

    int& operator[](Status status) { return values.at(static_cast<size_t>(status) - 1); }
    int operator[](Status status) const { return values.at(static_cast<size_t>(status) - 1); }
    int Sum() const { return std::accumulate(values.begin(), values.end(), 0); }
};

struct EquippedSkill {
    // All zero for an empty slot.
    Shared<const Master::MasterSkillRecord> row = Master::MasterSkillRecord::NullMasterSkillRecord();
    float value = 0;
};

struct Player {
    int charaId = 0;
    // None on the bench.
    Master::PositionType position{};
    bool isLeader = false;
    // On his own, and with the formation's bonus.
    Statuses own, fielded;
    std::array<EquippedSkill, 2> fieldSkills;
    EquippedSkill benchSkill;
    // The special move, once his costume has reached its level.
    Shared<const Master::MasterWazaRecord> waza;
    int wazaPercent = 0;

    // Neither a mob nor an empty slot.
    bool IsMember() const;
    bool IsKeeper() const { return position == Master::PositionType::GK; }
};

struct Side {
    std::vector<Player> players, bench;
    // The slots, from 1, whose players' field skills count.
    std::array<int, 3> skillSlots{};

    Statuses Totals() const;
    // The club's own members among the players and on the bench.
    std::vector<int> MemberIds() const;
};

// With gifts, bond maps, bonds and the costume counted in.
Statuses MemberStatuses(const Context& context, int charaId);
// Of a skill or an event bonus: it grows evenly with the duplicates.
float GrownValue(int value, int maxValue, int duplicates, int64_t maxDuplicates);

Side UserSide(const Context& context, const TeamResponse& team);
Side OpponentSide(const Context& context, int enemyTeamId);

}  // namespace Orvane::Server
