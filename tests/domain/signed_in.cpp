/*
 * Puts a client into a fixed signed-in state and gives the domain tests their means to steer it.
 * The constructor creates the managers, freezes the clock, writes small master tables as files and
 * then feeds a sign-in reply to the store, so each test starts from the same account. Tests can
 * replace a table or move the clock afterwards. Server replies are queued encrypted and the last
 * request is decrypted with the key and IV from the same settings, so the messages pass through
 * the client in their encrypted form.
 */
#include "tests/domain/signed_in.h"

#include "api/records/account.h"
#include "foundation/files/local_file_manager.h"
#include "foundation/net/network_manager.h"
#include "foundation/time_util.h"
#include "master/master_data_manager.h"
#include "platform/settings/settings.h"
#include "platform/storage/protected_storage.h"
#include "util/cipher/cipher.h"

namespace Orvane::Domain {
namespace {

// Member 1 has every kind of bonus, member 2 none, and member 3 wears a costume and a skill that are not owned.
constexpr std::string_view SignInReply = R"({
  "user": {"userId": 7, "viewId": 700, "name": "監督", "rank": 1, "exp": 25, "cp": 3, "maxCP": 10, "mp": 40},
  "userConfig": {"bgmVolume": 0.5}, "userEmblem": {"emblemId": 1}, "sstar": {"freeSStar": 30, "paySStar": 12},
  "charas": [
    {"charaId": 2, "shoot": 55, "dribble": 20, "pass": 30, "defense": 40, "costumeId": 20000, "fieldSkillId1": 1},
    {"charaId": 1, "shoot": 900, "dribble": 100, "pass": 100, "defense": 100, "costumeId": 10401,
     "fieldSkillId1": 2, "fieldSkillId2": 3},
    {"charaId": 3, "shoot": 10, "dribble": 10, "pass": 10, "defense": 10, "costumeId": 30000, "fieldSkillId1": 4}],
  "costumes": ["20000,1,45,0,0,0,0,0,0,0", "10401,2,90,100,333,10,0,0,5,3"],
  "skills": ["3,0", "1,0", "2,1"],
  "charaOrvanes": [{"charaId": 1, "targetCharaId": 3, "orvane": 99}, {"charaId": 1, "targetCharaId": 4, "orvane": 200},
                   {"charaId": 1, "targetCharaId": 18, "orvane": 5000}],
  "orvaneMapCharaStatuses": [{"charaId": 1, "shoot": 50, "dribble": 7}],
  "itemCharaStatuses": [{"charaId": 1, "shoot": 80, "pass": 3}],
  "teams": [{"teamId": 1, "formationId": 1, "leaderCharaId": 1, "memberCharaId1": 10000, "memberCharaId2": 10001,
             "memberCharaId3": 10002, "memberCharaId4": 10003, "memberCharaId5": 10004, "memberCharaId6": 10005,
             "memberCharaId7": 10006, "memberCharaId8": 10007, "memberCharaId9": 10008, "memberCharaId10": 2,
             "memberCharaId11": 1, "benchCharaId1": 3}],
  "storys": [{"storyId": 0, "unlockFlag": 1, "clearFlag": 1}, {"storyId": 10101, "unlockFlag": 1, "clearFlag": 1},
             {"storyId": 10102}, {"storyId": 10201}, {"storyId": 10202}, {"storyId": 10301}],
  "scenarios": ["100010200,1,5"], "voiceIds": [1001], "cgs": [12030100],
  "items": [{"itemId": 30, "itemNum": 998}, {"itemId": 10, "itemNum": 1}],
  "emblems": [{"emblemId": 1}],
  "posts": ["3,4,10,2,一行目\\n二行目,0,0,0,0", "7,1,0,50,星,0,0,0,0"],
  "tutorial": {"progress": 99}, "strategy": {"strategyShoot": 4, "strategyShootRate": 12.5},
  "globalMenuResponse": "100,5", "exchangePoint": 100, "userSaveResponses": [{"saveId": 2}],
  "loginBonusNextTime": 1500000000, "settingMenuToSerial": 1, "su_key": "su",
  "clubroomFooterBarTexts": ["1,ようこそ,1,1,0,2000000000"]
})";

}  // namespace

// The order matters: SetTable works through the file and master data managers, so they are created
// first, and the account is applied last, when the rows it refers to can be found. The expected
// numbers of many tests rest on these rows and on SignInReply, so a change here reaches far beyond
// one test.
SignedIn::SignedIn() {
    Runtime::State<Platform::ProtectedStorage>();
    Halvery::LocalFileManager::CreateInstance();
    Halvery::NetworkManager::CreateInstance();
    Master::MasterDataManager::CreateInstance();
    // With the time frozen, results that depend on it, such as CP recovery, are the same on every
    // run.
    SetClock("2017-06-02 12:00:00");

    // Rank 2 starts at 100 experience. The account has 25 at rank 1, so it lacks 75 and stands at
    // a quarter of the way. There is no row for rank 3, which makes rank 2 the last.
    SetTable("user_rank", {"1 0 10 2", "2 100 12 3"});
    SetTable("chara", {"1 一 いち 1 4 0 0 0", "2 二 に 1 4 0 0 0", "3 三 さん 1 3 0 0 0", "4 四 よん 1 1 0 0 0",
                       "18 実況 じっきょう 0 0 0 0 0"});
    SetTable("chara_parameter", {"1 0 0 0 0 1000 1000 1000 1000", "2 0 0 0 0 500 500 500 500",
                                 "3 0 0 0 0 500 500 500 500", "4 0 0 0 0 500 500 500 500"});
    // The orvane values of the reply are chosen around these steps: 99 is just short of 100, 200
    // lies between 100 and 300, and 5000 is far past the last.
    SetTable("chara_orvane_parameter", {"0 0", "100 5", "300 10"});
    SetTable("costume",
             {"10401 3 1 4 1 制服 _ 0 0 0 0 0 0 1 0 0 0 0", "20000 1 2 0 0 ユニフォーム _ 0 0 0 0 0 0 0 0 0 0 0",
              "30000 1 3 0 0 ユニフォーム _ 0 0 0 0 0 0 0 0 0 0 0"});
    // The first two cells form ranges that adjoin without a gap, 99 to 100 and 199 to 200, so a
    // whole number from 0 to 99999 meets exactly one row.
    SetTable("costume_orvane_rate", {"0 99 50", "100 199 70", "200 99999 100"});
    SetTable("waza", {"1 流星 #PERCENT#%で発動 1 1.5 20 4"});
    SetTable("skill", {
                          "1 1 1 0 一点集中 _ 1 1 5 5 0 2 0 0 0",           // own shoot +5 %
                          "2 1 1 0 鉄壁 守備+#VALUE# 4 4 10 30 4 1 0 0 0",  // each defender's defense +10 to +30
                          "3 1 1 0 連携 _ 6 3 3 3 0 1 0 0 0",               // everybody's pass +3
                          "4 1 1 0 威圧 _ 11 1 50 50 0 1 0 0 0",            // works on the opponent
                      });
    SetTable("formation", {"1 4-4-2 _ 1 2 2 2 2 3 3 3 3 4 4 9 10 11"});
    SetTable("formation_param", {"1 10 0 0 0"});
    SetTable("formation_position", {"1 0,0 0,0 0,0 0,0 0,0 0,0 0,0 0,0 0,0 0,0 0,0"});
    SetTable("item", {"10 1 おにぎり _ 0 0 0 0 0 0 0"});
    // Only emblems 1 and 2 have a row; a reply that names another one can test the missing case.
    SetTable("emblem", {"1 新米 _ 1 1 1 _ _", "2 初勝利 _ 1 2 1 _ _"});

    _store->ApplyAccount(Read<WebAPI::UserSigninAPIResponse>(SignInReply));
}

// Writes a header line and then the rows, with blanks turned into tabs and underscores removed: "1
// 新米 _ 1" becomes four cells, the third empty. Both replacements run over the whole row, so a cell
// can hold neither a blank nor an underscore. With no rows the table has just its header.
void SignedIn::SetTable(const std::string& name, std::initializer_list<std::string_view> rows) {
    std::string text = "header";
    for (const std::string_view row : rows) text += "\n" + ReplaceAll(ReplaceAll(row, " ", "\t"), "_", "");
    Halvery::LocalFileManager::Instance()->writeFileData(Master::MasterDataManager::MasterDataPath,
                                                         "m_" + name + ".tsv", text, true);
    // Rows that were loaded before the file changed would otherwise still be served.
    Master::MasterDataManager::Instance()->Cleanup();
}

int64_t SignedIn::Time(std::string_view text) { return Halvery::TimeUtil::ToUnixTime(text); }

// Goes through Time, so a clock text and an expected time written alike mean the same second.
void SignedIn::SetClock(std::string_view text) { Halvery::TimeUtil::SetTimeFreeze(Time(text)); }

// Wraps both parts in the server's envelope and encrypts it as the client expects. They are pasted
// in as raw JSON, so each must be valid by itself. A test sets common to answer with an error,
// such as {"errorCode": 9}. Call it before the request that it should answer.
void SignedIn::AnswerNext(const std::string& path, std::string_view ret, std::string_view common) {
    const auto& settings = Runtime::State<Platform::Settings>();
    const std::string reply = fmt::format(R"({{"common": {}, "ret": {}}})", common, ret);
    _client.Http().AnswerNext(path, 200, Halvery::Cipher::EncryptRJ256(settings.cipherKey, settings.cipherIV, reply));
}

// Reads the newest request to any path, so take it before other traffic follows. There must be at
// least one request, and it must have a body: back() on an empty list is undefined, and value()
// throws without one.
Json SignedIn::LastRequest() {
    const auto& settings = Runtime::State<Platform::Settings>();
    const std::string& body = _client.Http().Traffic().back().request.body.value();
    return Json::Parse(Halvery::Cipher::DecryptRJ256(settings.cipherKey, settings.cipherIV, body));
}

}  // namespace Orvane::Domain
