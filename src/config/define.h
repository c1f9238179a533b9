// The game's built-in constants.
#pragma once

#include <string_view>

#include "base/geometry.h"
#include "util/calendar.h"

namespace Orvane {

namespace Define {

// The seconds in which one CP recovers, and the S-stars that a refill costs.
inline constexpr int CP_RECOVERY_TIME = 300;
inline constexpr int SSTAR_RECOVERY_CP = 10;

// The shop's age brackets.
inline constexpr int AGE_TYPE_NONE = 0;
inline constexpr int AGE_TYPE_15 = 1;
inline constexpr int AGE_TYPE_16_19 = 2;
inline constexpr int AGE_TYPE_20 = 3;

// The CP of a practice, by its number of members.
inline constexpr int PRACTICE_ONE_CONSUME_CP = 1;
inline constexpr int PRACTICE_TWO_CONSUME_CP = 2;
inline constexpr int PRACTICE_THREE_CONSUME_CP = 3;
inline constexpr int PRACTICE_MAX_MEMBER = 3;

// The caps of a member's parameter, a team total and a bond.
inline constexpr int PARAM_CAP_STATUS = 9999;
inline constexpr int PARAM_CAP_TEAM_STATUS = 99999;
inline constexpr int PARAM_CAP_ORVANE = 99999;

// The eighteen main members have the ids from the main character's up to the last.
inline constexpr int CHARA_ID_HIROTO = 1;
inline constexpr int CHARA_ID_LAST_MAIN = 18;
inline constexpr int MOB_CHARACTER_START_ID = 10000;
inline constexpr int MOB_CHARACTER_DEFAULT_STATUS = 10;
// Added to a member's id, it names the picture of that member as a keeper.
inline constexpr int MANGA_KEEPER_CHARACTER_START_ID = 100000000;

inline constexpr const char* DAILY_INTERVAL_TIME = Halvery::Calendar::DailyIntervalTime;

inline constexpr int OPENING_ADV_ID = 100010100;
inline constexpr int OPENING_STORY_ID = 0;
// Stories from this id on belong to events.
inline constexpr int EVENT_STORY_ID = 1000000;

inline constexpr Color COLOR_PARAM_UP = Color::Hex(0xE26464);

}  // namespace Define

namespace DefineColor {

// The opaque colour of "#RRGGBB"; clear for any other text.
Color HexToColor(std::string_view text);

}  // namespace DefineColor
}  // namespace Orvane
