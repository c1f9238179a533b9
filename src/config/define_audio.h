// The numbers of the music, sound-effect and voice cues.
#pragma once

namespace Orvane {

namespace DefineBGM {

// A number is unique only within its own namespace: 1 is TITLE here but CONFIRM in DefineSE. The
// constants of both sets are plain ints, so the compiler accepts a sound effect where a track is
// meant, and code that passes a bare number on must also know which set it came from.
inline constexpr int TITLE = 1;
inline constexpr int MAIN = 2;
inline constexpr int SORROW = 3;
inline constexpr int COMICAL = 4;
inline constexpr int TENSION = 5;
inline constexpr int RESOLVE = 6;
// The count jumps from 6 to 9, and 7 and 8 name no track in this set. Each value is written out,
// so adding or removing a constant leaves the numbers of its neighbours alone.
inline constexpr int GAME_MOB = 9;
inline constexpr int GAME_RIVAL = 10;
inline constexpr int RESULT = 11;
inline constexpr int ORVANE_MAP = 12;
inline constexpr int PRACTICE_GAME = 13;
inline constexpr int ORVANE_HOUSE = 14;

// The list repeats the constants by hand, and the compiler does not notice one that is left out,
// so a new track has to be entered in both places. A position is not a track number: All[5] is
// RESOLVE with 6, but All[6] is GAME_MOB with 9. To check a number, search the values; the list
// has 12 entries while the highest number is 14.
inline constexpr int All[] = {TITLE,    MAIN,       SORROW, COMICAL,    TENSION,       RESOLVE,
                              GAME_MOB, GAME_RIVAL, RESULT, ORVANE_MAP, PRACTICE_GAME, ORVANE_HOUSE};

}  // namespace DefineBGM

namespace DefineSE {

// The effects run from 1 to 82 with holes at 16, 21, 22 and 36, so a loop that counts from the
// first to the last would meet numbers without a constant; walk All instead. Two constants with
// the same value would still compile, so make sure that a number is free before giving it to a new
// effect.
inline constexpr int CONFIRM = 1;
inline constexpr int CANCEL = 2;
inline constexpr int INPUT = 3;
inline constexpr int GAUGE_UP = 4;
inline constexpr int LEVEL_UP = 5;
inline constexpr int SCROLL = 6;
inline constexpr int DIALOG = 7;
inline constexpr int SD_CATCH = 8;
inline constexpr int SD_LANDING = 9;
inline constexpr int DRIBBLE = 10;
inline constexpr int SHOOT = 11;
inline constexpr int LIFTING = 12;
inline constexpr int GIFT_GIVING = 13;
inline constexpr int NUM_SELECTION = 14;
inline constexpr int SPECIAL_ORVANE_GET = 15;
inline constexpr int START_CUTIN = 17;
inline constexpr int NORMAL_CUTIN = 18;
inline constexpr int MOB_CUTIN = 19;
inline constexpr int RIVAL_CUTIN = 20;
inline constexpr int GOALNET_SHAKE = 23;
inline constexpr int PUNCHING = 24;
inline constexpr int SLIDING = 25;
inline constexpr int CATCHING = 26;
inline constexpr int TRAP_FOOT = 27;
inline constexpr int TRAP_CHEST = 28;
inline constexpr int KICK = 29;
inline constexpr int AUDIENCE_CALL = 30;
inline constexpr int END_WHISTLE = 31;
inline constexpr int COSTUME_WAZA_INVOKE_CUTIN = 32;
inline constexpr int COSTUME_WAZA_INVOKE_ROAR = 33;
inline constexpr int SCENARIO_RELEASE = 34;
inline constexpr int ADV_TITLE = 35;
inline constexpr int EMOTION_SORROW = 37;
inline constexpr int EMOTION_SURPRISE = 38;
inline constexpr int EMOTION_INSPIRATION = 39;
inline constexpr int MAP_RELEASE = 40;
inline constexpr int BUY_TOKEN = 41;
inline constexpr int GACHA_LIGHT = 42;
inline constexpr int GACHA_POP = 43;
inline constexpr int GACHA_FANFARE = 44;
inline constexpr int GACHA_RARE_GET = 45;
inline constexpr int GREETING_ITEM_GET = 46;
inline constexpr int PAGE_TRANSITION = 47;
inline constexpr int CP_RECOVERY = 48;
inline constexpr int LOGIN_BONUS = 49;
inline constexpr int SOCCER_WIN = 50;
inline constexpr int SOCCER_LOSE = 51;
// The five talk effects are consecutive, 52 to 56, so SD_TALK_1 + n gives one of them for n from 0
// to 4. With n = 5 the sum is 57, which is SD_CATCHING. Keep the run unbroken if numbers are ever
// changed.
inline constexpr int SD_TALK_1 = 52;
inline constexpr int SD_TALK_2 = 53;
inline constexpr int SD_TALK_3 = 54;
inline constexpr int SD_TALK_4 = 55;
inline constexpr int SD_TALK_5 = 56;
// Not to be confused with SD_CATCH, 8, or CATCHING, 26: the three are separate effects, and a
// mix-up compiles without a warning.
inline constexpr int SD_CATCHING = 57;
inline constexpr int SD_RELEASE = 58;
inline constexpr int SD_PARAMETER = 59;
inline constexpr int SD_DISCUSSION = 60;
inline constexpr int ICON_SET = 61;
inline constexpr int ICON_MOVE = 62;
inline constexpr int ICON_REMOVE = 63;
inline constexpr int SD_SHOOT = 64;
inline constexpr int PRACTICE_WHISTLE = 65;
inline constexpr int LOGIN_BONUS_FALL = 66;
inline constexpr int SD_RUN = 67;
inline constexpr int SD_SHOOT2 = 68;
inline constexpr int SD_KICK = 69;
inline constexpr int SOCCER_WIN_LIGHT = 70;
inline constexpr int SOCCER_LOSE_LIGHT = 71;
inline constexpr int SD_DRIBBLE = 72;
// Unlike the talk effects, this one does not follow its namesake: SD_RUN is 67, and SD_RUN + 1 is
// SD_SHOOT2. Name the constant rather than reckoning it from the first.
inline constexpr int SD_RUN_2 = 73;
inline constexpr int GET_POST = 74;
inline constexpr int LV_UP_CUTIN = 75;
inline constexpr int CHARA_ORVANE_UP = 76;
inline constexpr int CHARA_ORVANE_DISPLAY = 77;
inline constexpr int GACHA_BUS = 78;
inline constexpr int GACHA_THROW = 79;
inline constexpr int GACHA_LAND = 80;
inline constexpr int SOCCER_STRATEGY = 81;
inline constexpr int SOCCER_SCORE_MOVE = 82;

// The entries stand in ascending order, but the holes shift them against their positions: All[14]
// is SPECIAL_ORVANE_GET with 15, while All[15] is START_CUTIN with 17. The 78 entries therefore
// reach up to 82. An effect that is declared above but not entered here stays unknown to code that
// walks the list.
inline constexpr int All[] = {CONFIRM,
                              CANCEL,
                              INPUT,
                              GAUGE_UP,
                              LEVEL_UP,
                              SCROLL,
                              DIALOG,
                              SD_CATCH,
                              SD_LANDING,
                              DRIBBLE,
                              SHOOT,
                              LIFTING,
                              GIFT_GIVING,
                              NUM_SELECTION,
                              SPECIAL_ORVANE_GET,
                              START_CUTIN,
                              NORMAL_CUTIN,
                              MOB_CUTIN,
                              RIVAL_CUTIN,
                              GOALNET_SHAKE,
                              PUNCHING,
                              SLIDING,
                              CATCHING,
                              TRAP_FOOT,
                              TRAP_CHEST,
                              KICK,
                              AUDIENCE_CALL,
                              END_WHISTLE,
                              COSTUME_WAZA_INVOKE_CUTIN,
                              COSTUME_WAZA_INVOKE_ROAR,
                              SCENARIO_RELEASE,
                              ADV_TITLE,
                              EMOTION_SORROW,
                              EMOTION_SURPRISE,
                              EMOTION_INSPIRATION,
                              MAP_RELEASE,
                              BUY_TOKEN,
                              GACHA_LIGHT,
                              GACHA_POP,
                              GACHA_FANFARE,
                              GACHA_RARE_GET,
                              GREETING_ITEM_GET,
                              PAGE_TRANSITION,
                              CP_RECOVERY,
                              LOGIN_BONUS,
                              SOCCER_WIN,
                              SOCCER_LOSE,
                              SD_TALK_1,
                              SD_TALK_2,
                              SD_TALK_3,
                              SD_TALK_4,
                              SD_TALK_5,
                              SD_CATCHING,
                              SD_RELEASE,
                              SD_PARAMETER,
                              SD_DISCUSSION,
                              ICON_SET,
                              ICON_MOVE,
                              ICON_REMOVE,
                              SD_SHOOT,
                              PRACTICE_WHISTLE,
                              LOGIN_BONUS_FALL,
                              SD_RUN,
                              SD_SHOOT2,
                              SD_KICK,
                              SOCCER_WIN_LIGHT,
                              SOCCER_LOSE_LIGHT,
                              SD_DRIBBLE,
                              SD_RUN_2,
                              GET_POST,
                              LV_UP_CUTIN,
                              CHARA_ORVANE_UP,
                              CHARA_ORVANE_DISPLAY,
                              GACHA_BUS,
                              GACHA_THROW,
                              GACHA_LAND,
                              SOCCER_STRATEGY,
                              SOCCER_SCORE_MOVE};

}  // namespace DefineSE

// A voice cue's number is the member's id followed by one of these.
namespace DefineVoiceChara {

// These are text because the leading zeros count. After a member id written as 3, LOGIN_BONUS_1
// gives "3010000"; as a number it would lose its zero and give "310000", and the literal 010000
// would even be read as octal, 4096. Turn the id into text before joining, since adding an int to
// a const char* moves the pointer. Each code has six digits, so the last six characters of a
// joined number are the code and the rest is the id.
inline constexpr const char* TITLE_CALL = "000000";
// The last two digits count from 00 while the names count from 1, so LOGIN_BONUS_1 ends in 00 and
// LOGIN_BONUS_2 in 01.
inline constexpr const char* LOGIN_BONUS_1 = "010000";
inline constexpr const char* LOGIN_BONUS_2 = "010001";
inline constexpr const char* LOGIN_BONUS_BENCH = "010002";
inline constexpr const char* CLUB_ROOM_1 = "020000";
inline constexpr const char* CLUB_ROOM_2 = "020001";
inline constexpr const char* CLUB_ROOM_3 = "020002";
inline constexpr const char* CLUB_ROOM_4 = "020003";
inline constexpr const char* CLUB_ROOM_5 = "020004";
// The rare lines continue the count of the ordinary ones: CLUB_ROOM_5 ends in 04 and this one in
// 05. A sixth ordinary line could not simply take the next number.
inline constexpr const char* CLUB_ROOM_RARE_1 = "020005";
inline constexpr const char* CLUB_ROOM_RARE_2 = "020006";
inline constexpr const char* CLUB_ROOM_RARE_3 = "020007";
inline constexpr const char* CLUB_MORNING_1 = "021300";
inline constexpr const char* CLUB_MORNING_2 = "021301";
inline constexpr const char* CLUB_NOON_1 = "021400";
inline constexpr const char* CLUB_NOON_2 = "021401";
inline constexpr const char* CLUB_NIGHT_1 = "021500";
inline constexpr const char* CLUB_NIGHT_2 = "021501";
inline constexpr const char* CLUB_SPRING_1 = "021600";
inline constexpr const char* CLUB_SPRING_2 = "021601";
inline constexpr const char* CLUB_SUMMER_1 = "021700";
inline constexpr const char* CLUB_SUMMER_2 = "021701";
inline constexpr const char* CLUB_AUTUMN_1 = "021800";
inline constexpr const char* CLUB_AUTUMN_2 = "021801";
inline constexpr const char* CLUB_WINTER_1 = "021900";
inline constexpr const char* CLUB_WINTER_2 = "021901";
inline constexpr const char* CLUB_BIRTHDAY = "022000";
inline constexpr const char* PRACTICE_1 = "030000";
inline constexpr const char* PRACTICE_2 = "030001";
inline constexpr const char* PRACTICE_3 = "030002";
// Shares its first four digits with the three ordinary practice lines and takes the next number,
// so picking at random among 030000 to 030003 would include it.
inline constexpr const char* PRACTICE_BIG_SUCCESS = "030003";
inline constexpr const char* PRACTICE_ITEM_NOMAL = "040000";
inline constexpr const char* PRACTICE_ITEM_FAVORITE = "040001";
inline constexpr const char* SOCCER_START_1 = "070000";
inline constexpr const char* SOCCER_START_2 = "070001";
inline constexpr const char* SOCCER_START_3 = "070002";
inline constexpr const char* SOCCER_WIN_1 = "140000";
inline constexpr const char* SOCCER_WIN_2 = "140001";
inline constexpr const char* SOCCER_WIN_3 = "140002";
inline constexpr const char* SOCCER_LOSE_1 = "150000";
inline constexpr const char* SOCCER_LOSE_2 = "150001";
inline constexpr const char* SOCCER_LOSE_3 = "150002";

}  // namespace DefineVoiceChara
}  // namespace Orvane
