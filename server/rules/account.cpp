// Registration, sign-in, settings, the hand-over to another device, and the tutorial.
#include "master/tables/user_tables.h"
#include "server/rule_book.h"
#include "server/shared/badges.h"
#include "server/shared/catalogue.h"
#include "server/shared/changes.h"
#include "server/shared/products.h"
#include "server/shared/secrets.h"
#include "server/shared/starting_accounts.h"
#include "util/calendar.h"
#include "util/cipher/cipher.h"

namespace Orvane::Server {
namespace {

constexpr int MaxNameLength = 20;
// Text speeds run from 0 to this; Configure pulls other values into that range.
constexpr int FastestTextSpeed = 2;
// ChangeName sets this save id along with the new name.
constexpr int NameChangeSaveId = 1;
constexpr size_t MigrationCodeLength = 12;
constexpr int MigrationDays = 30;

// Compares an empty account with the current one, so that whatever the account holds counts as a
// change. The lists are moved out of `all`, which is local and not read again.
void DescribeHoldings(const Context& context, AccountResponse& reply) {
    Changes all(Account(), context.account);
    reply.charas = std::move(all.charas);
    reply.teams = std::move(all.teams);
    reply.charaOrvanes = std::move(all.bonds);
    reply.itemCharaStatuses = std::move(all.itemCharaStatuses);
    reply.costumes = std::move(all.costumes);
    reply.skills = std::move(all.skills);
    reply.items = std::move(all.items);
    reply.recoveryItems = std::move(all.recoveryItems);
    reply.keyItems = std::move(all.keyItems);
    reply.roomItems = std::move(all.roomItems);
    reply.storys = std::move(all.stories);
    reply.storyChapterKeys = std::move(all.storyChapterKeys);
    reply.scenarios = std::move(all.scenarios);
    reply.cgs = std::move(all.cgIds);
    reply.voiceIds = std::move(all.voiceIds);
    reply.emblems = std::move(all.emblems);
    reply.orvaneMapCharas = std::move(all.orvaneMapCharas);
    reply.orvaneMapCostumes = std::move(all.orvaneMapCostumes);
    reply.orvaneMapCharaStatuses = std::move(all.orvaneMapCharaStatuses);
    // Waiting presents are not taken from the comparison above, so they are fetched and converted
    // one by one.
    for (const PostResponse& post : WaitingPosts(context)) reply.posts.push_back(post.ToStrResponse());
}

// Fills the reply that Register and SignIn share. It reads the account through the context alone,
// so Register can hand it a context built around an account other than the caller's.
void DescribeAccount(const Context& context, AccountResponse& reply) {
    const Account& account = context.account;
    DescribeHoldings(context, reply);
    reply.user = account.user;
    reply.userAuth = account.auth;
    reply.userConfig = account.config;
    reply.userEmblem = UserEmblemResponse{.emblemId = account.shownEmblemId};
    reply.sstar = account.sstar;
    reply.exchangePoint = account.exchangePoint;
    reply.strategy = account.strategy;
    reply.tutorial = TutorialResponse{.progress = account.tutorialProgress};
    reply.challenges = Values(account.challenges);
    reply.encounters = account.encounters;
    reply.purchaseLimit = SpendingOfMonth(account, context.now);
    reply.purchaseCounts = Values(account.purchaseCounts);
    reply.loginBonusNextTime = account.loginBonusNextTime;
    reply.recoveryCPDailyResponse = account.recoveryCPDaily;
    // SignIn merges the device's save ids before it calls this, so the list already has them.
    for (const int saveId : account.saveIds) reply.userSaveResponses.push_back({.saveId = saveId});
    reply.globalMenuResponse = BadgeTotals(context).ToStrResponse();

    reply.settingMenuToSerial = 1;
    reply.gameDefine = GameDefine();
    reply.masterBanners = Banners(context);
    reply.masterEvents = ListedEvents(context);
    reply.masterSkillSpecials = SkillSpecials(context);
    reply.masterCostumeSpecials = CostumeSpecials(context);
}

// The account that a sign-up with this key made, while its device has not yet signed in.
Account* FindSignedUp(Context& context, const std::string& signupKey) {
    // SignIn clears the key, so accounts that have signed in hold an empty one. Without this line
    // an empty key could be matched with one of them.
    if (signupKey.empty()) return nullptr;
    return context.store.FindIf([&](const Account& account) { return IsSameSecret(account.signupKey, signupKey); });
}

// A repeat with the same key describes the account made the first time instead of opening a second
// one. Once SignIn has cleared the key, the same key opens a new account, and a request with an
// empty key opens one each time.
UserRegisterAPIResponse Register(Context& context, const UserRegisterAPIRequest& request) {
    UserRegisterAPIResponse reply;
    if (Account* made = FindSignedUp(context, request.signupKey)) {
        // The device never kept the first reply, so it has not played with the account since.
        DescribeAccount(
            {*made, context.before, context.store, context.tables, context.random, context.now, context.baseUrl},
            reply);
    } else {
        Context opened = OpenAccount(context);
        // FindSignedUp looks for this key when the device sends its sign-up again; without it the
        // repeat would open another account.
        opened.account.signupKey = request.signupKey;
        DescribeAccount(opened, reply);
    }
    reply.clubroomFooterBarText = FooterTexts();
    // The flag is set on the caller's context, not on `opened`, whichever branch ran.
    context.isClubroomChanged = true;
    return reply;
}

// Brings the account up to date before describing it, so that the reply carries the merged save
// ids.
UserSigninAPIResponse SignIn(Context& context, const UserSigninAPIRequest& request) {
    Account& account = context.account;
    // Ids are added and none is taken away, so a device that sends a shorter list loses nothing.
    // Parts that are not numbers are skipped: "3,x,7" adds 3 and 7.
    for (const std::string& part : Split(request.user_save_ids, ','))
        if (const auto saveId = TryParseInt(part)) account.saveIds.insert(*saveId);
    // What friends see as the last play.
    account.lastPlayedAt = context.now;
    // The device has kept the account, so the key of its sign-up has served.
    account.signupKey.clear();

    UserSigninAPIResponse reply;
    DescribeAccount(context, reply);
    reply.migration = account.migration;
    reply.clubroomFooterBarTexts = FooterTexts();
    reply.su_key = account.superUserKey;
    context.isClubroomChanged = true;
    return reply;
}

// Replaces the whole configuration and gives back what was stored. Values out of range are
// clamped, not refused: a volume of 1.4 becomes 1.0 and a text speed of 5 becomes 2. A flag counts
// as set when it is not 0.
UserConfigResponse Configure(Context& context, const UserConfigAPIRequest& request) {
    const auto volume = [](float value) { return std::clamp(value, 0.0f, 1.0f); };
    return context.account.config = {.bgmVolume = volume(request.bgmVolume),
                                     .seVolume = volume(request.seVolume),
                                     .voiceVolume = volume(request.voiceVolume),
                                     .isNotification = request.isNotification != 0,
                                     .textSpeed = std::clamp(request.textSpeed, 0, FastestTextSpeed),
                                     .isAdvSkip = request.isAdvSkip != 0,
                                     .isAdvAuto = request.isAdvAuto != 0};
}

UserChangeNameAPIResponse ChangeName(Context& context, const UserChangeNameAPIRequest& request) {
    // Compares as unsigned char because the bytes of Japanese text in UTF-8 are 0x80 or higher. As
    // signed chars they would be negative, hence below a space, and such names would be refused.
    const bool hasControls = std::ranges::any_of(request.name, [](unsigned char byte) { return byte < ' '; });
    Require(!request.name.empty() && Utf8::Length(request.name) <= MaxNameLength && !hasControls,
            "この名前は使用できません");
    context.account.user.name = request.name;
    // The save id is set in the account and sent in the reply, so that both sides know of it.
    context.account.saveIds.insert(NameChangeSaveId);
    return {.ret = 1, .userSaveResponse = UserSaveResponse{.saveId = NameChangeSaveId}};
}

UserSaveIdAPIResponse SaveFlag(Context& context, const UserSaveIdAPIRequest& request) {
    context.account.saveIds.insert(request.saveId);
    return {.userSaveIdResponse = UserSaveResponse{.saveId = request.saveId}};
}

// A new code overwrites the one before it, which stops working at once. The code stays valid for
// MigrationDays: one made on 1 June serves until the same time on 1 July.
MigrationCreateAPIResponse CreateMigration(Context& context, const MigrationCreateAPIRequest& request) {
    Require(!request.pass.empty(), "パスワードを入力してください");
    context.account.migration = {.code = NewCode(MigrationCodeLength),
                                 .pass = request.pass,
                                 .validTime = Halvery::Calendar::AddDay(context.now, MigrationDays)};
    return {.migration = context.account.migration};
}

// Finds the account by code and password instead of by the caller, then gives it new keys. Both
// checks come before the first change, so a refused request leaves the account and its code as
// they were.
MigrationExecuteAPIResponse ExecuteMigration(Context& context, const MigrationExecuteAPIRequest& request) {
    // The code is compared without regard to case or surrounding spaces, so " AbC1 " matches
    // "abc1". The password must match as it was typed.
    const std::string code = ToLower(Trim(request.code));
    Account* account = context.store.FindIf([&](const Account& candidate) {
        const MigrationResponse& migration = candidate.migration;
        // An account without a hand-over under way has an empty code, so an empty one in the
        // request must match nobody.
        return !code.empty() && IsSameSecret(ToLower(migration.code), code) &&
               IsSameSecret(migration.pass, request.pass);
    });
    // A wrong code and a wrong password get the same message, so the reply does not tell which of
    // them failed.
    RequireInput(account, "引き継ぎコードまたはパスワードが\n正しくありません");
    // The last moment of validity still counts.
    RequireInput(context.now <= account->migration.validTime, "引き継ぎコードの有効期限が切れています");
    // The code serves once, and the device that gave it away can no longer speak for the account. A re-send of
    // this request gets the same answer (game_server.cpp), so a lost reply does not lose the account.
    account->migration = {};
    // Must come before the next statement, which overwrites the old keys.
    account->formerAuths.push_back(account->auth);
    account->auth = {.key = NewKey(Halvery::Cipher::BlockSize), .iv = NewKey(Halvery::Cipher::BlockSize)};
    return {.userId = account->user.userId,
            .viewId = account->user.viewId,
            .key = account->auth.key,
            .iv = account->auth.iv};
}

// Moves on only when the device reports the lesson that the account is at; otherwise the reply
// gives the current progress unchanged. If lesson 3 leads to 5, the first report of 3 stores 5,
// and a repeated 3 gets 5 again without a further step.
TutorialUpdateAPIResponse UpdateTutorial(Context& context, const TutorialUpdateAPIRequest& request) {
    // A reference, so the assignment below writes to the account.
    int& progress = context.account.tutorialProgress;
    if (request.progress == progress && progress != TutorialProgress::End) {
        // A lesson without a row stands outside the chain.
        const auto row = context.tables.MasterTutorialProgress()->TryFind(progress);
        progress = row ? row->next_tutorial_progress : TutorialProgress::End;
    }
    return {.tutorial = TutorialResponse{.progress = progress}};
}

}  // namespace

// Register and ExecuteMigration are open to anyone because the device calling them may have no
// account yet. The others keep the default, which asks for one.
void AddAccountRules(RuleBook& rules) {
    rules.Add(Register, Access::Anyone);
    rules.Add(SignIn);
    rules.Add(Configure);
    rules.Add(ChangeName);
    rules.Add(SaveFlag);
    rules.Add(CreateMigration);
    rules.Add(ExecuteMigration, Access::Anyone);
    rules.Add(UpdateTutorial);
}

}  // namespace Orvane::Server
