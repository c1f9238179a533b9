/*
 * Carries out the commands of the debug pages for members and costumes, presents, practice matches
 * and gachas. Lists are filled from the master tables, the player's own data or a reply, mostly as
 * "id:name", and a press reads the id back out of the option shown. A handler checks its input,
 * plays the sound and starts a routine that sends one request. Where the reply changes the
 * player's data, a callback puts it into the shared store; afterwards the routine reports in the
 * menu's info text or moves to another scene.
 */
#include "features/debug/debug_club_pages.h"

#include "api/debug_club.h"
#include "base/strings.h"
#include "config/object_type.h"
#include "config/scene_arg.h"
#include "core/audio/sounds.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/chara/chara.h"
#include "domain/chara/chara_orvane.h"
#include "domain/chara/costume.h"
#include "domain/chara/skill.h"
#include "domain/common/sources.h"
#include "domain/gacha/gacha.h"
#include "domain/global_data.h"
#include "domain/match/encounter.h"
#include "engine/widgets/drop_down.h"
#include "engine/widgets/input_field.h"
#include "master/tables/chara_tables.h"
#include "master/tables/costume_tables.h"
#include "master/tables/item_tables.h"
#include "master/tables/practice_tables.h"
#include "master/tables/skill_tables.h"

namespace Orvane::Scene {
namespace {

using Core::OrvaneSceneManager;
using Domain::GlobalData;

// A number field that holds an int; none for an empty or unreadable field.
std::optional<int> ReadInt(const InputField& field) {
    // The number is compared with the limits of int before the cast, so 3000000000 gives none and
    // does not wrap into a negative amount.
    const auto value = DebugMenuViewBase::ReadNumber(field);
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*value);
}

// The text of the option shown, split at every ":".
std::vector<std::string> ShownParts(const DropDown& dropdown) {
    // An empty list or an index out of range gives no parts, so callers must check the size before
    // they index. "鍵:12:A" gives "鍵", "12" and "A".
    const auto& options = dropdown.Options();
    if (dropdown.Value() < 0 || dropdown.Value() >= static_cast<int>(options.size())) return {};
    return Split(options[dropdown.Value()], ':');
}

// The text after the first ":" of the option shown: the name of an option "{id}:{name}".
std::string ShownName(const DropDown& dropdown) {
    const auto& options = dropdown.Options();
    if (dropdown.Value() < 0 || dropdown.Value() >= static_cast<int>(options.size())) return {};
    const std::string& text = options[dropdown.Value()];
    // Cuts at the first colon only, so a name may contain one: "12:A:B" gives "A:B". Without a
    // colon the result is empty.
    const size_t colon = text.find(':');
    return colon == std::string::npos ? std::string() : text.substr(colon + 1);
}

// An amount with a comma between groups of three digits.
std::string Grouped(int amount) {
    // Widened before the sign is turned, because the lowest int has no positive counterpart in
    // int.
    std::string digits = std::to_string(amount < 0 ? -static_cast<int64_t>(amount) : amount);
    // Works from the right, so the positions still to come are not shifted: 1234567 becomes
    // 1234,567 and then 1,234,567. With three digits the start is 0, and nothing is inserted.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
    return amount < 0 ? "-" + digits : digits;
}

}  // namespace

// Members and costumes.

void DebugMenuCharaView::InitView(Ref<DebugMenuScene> root) {
    // The root is moved into the base here, so the parameter must not be used after this line.
    DebugMenuViewBase::InitView(std::move(root));
    _masterCharas.clear();
    for (const auto& chara : Domain::Tables().MasterChara()->FindAll()) _masterCharas[chara->CharaId] = chara;
    InitChara();
    InitOrvane();
    InitCostume();
    InitCostumeExp();
    InitCostumeOrvane();
}

void DebugMenuCharaView::FillCharas(DropDown& dropdown) const {
    dropdown.ClearOptions();
    // In the table's order, which the map does not keep.
    for (const auto& chara : Domain::Tables().MasterChara()->FindAll())
        dropdown.AddOption(fmt::format("{}:{}", chara->CharaId, chara->Name));
    dropdown.RefreshShownValue();
}

// Fills the costume list for the member shown in the other list, either from the master table or
// with just the costumes the player has. It clears first, so a member list without a readable id
// leaves no stale options.
void DebugMenuCharaView::FillCostumes(const DropDown& chara, DropDown& costumes, bool isOwnedOnly) {
    costumes.ClearOptions();
    if (const auto charaId = GetSelectId(chara)) {
        const auto rows = Domain::Tables().MasterCostume()->FindByCharaId(*charaId);
        if (!isOwnedOnly) {
            for (const auto& row : rows) costumes.AddOption(fmt::format("{}:{}", row->costumeId, row->name));
        } else if (const auto owned = GlobalData::Instance()->CostumeList()) {
            // Follows the order of the player's list. The master rows serve only to test whether a
            // costume belongs to the member.
            for (const auto& costume : owned->GetCostumes())
                if (std::ranges::any_of(rows, [&](const auto& row) { return row->costumeId == costume->CostumeId(); }))
                    costumes.AddOption(fmt::format("{}:{}", costume->CostumeId(), costume->Name()));
        }
    }
    costumes.RefreshShownValue();
}

void DebugMenuCharaView::InitChara() { FillCharas(*_addCharaIdDropdown); }

void DebugMenuCharaView::InitOrvane() {
    FillCharas(*_addOrvaneCharaIdDropdown);
    FillCharas(*_addOrvaneTargetCharaIdDropdown);
}

void DebugMenuCharaView::InitCostume() {
    FillCharas(*_addCostumeCharaIdDropdown);
    // Has to follow FillCharas, since it reads the member that the list shows by then.
    SetCostumeIdDropDown();
}

void DebugMenuCharaView::InitCostumeExp() {
    FillCharas(*_addCostumeExpCharaIdDropdown);
    SetCostumeExpIdDropDown();
}

void DebugMenuCharaView::InitCostumeOrvane() {
    FillCharas(*_addCostumeOrvaneCharaIdDropdown);
    SetCostumeOrvaneCostumeIdDropDown();
}

void DebugMenuCharaView::SetCostumeIdDropDown() {
    // Offers all the member's costumes, because this command can add one that the player does not
    // have yet.
    FillCostumes(*_addCostumeCharaIdDropdown, *_addCostumeIdDropdown, false);
}

void DebugMenuCharaView::SetCostumeExpIdDropDown() {
    // Offers owned costumes only: the command needs the costume's present Exp and level.
    FillCostumes(*_addCostumeExpCharaIdDropdown, *_addCostumeExpIdDropdown, true);
}

void DebugMenuCharaView::SetCostumeOrvaneCostumeIdDropDown() {
    FillCostumes(*_addCostumeOrvaneCharaIdDropdown, *_addCostumeOrvaneCostumeIdDropdown, true);
}

void DebugMenuCharaView::OnValueChangedCostumeCharaId() { SetCostumeIdDropDown(); }
void DebugMenuCharaView::OnValueChangedCostumeExpCharaId() { SetCostumeExpIdDropDown(); }
void DebugMenuCharaView::OnValueChangedCostumeOrvaneCharaId() { SetCostumeOrvaneCostumeIdDropDown(); }

void DebugMenuCharaView::OnClickAddCharaButton() {
    const auto charaId = GetSelectId(*_addCharaIdDropdown);
    if (!_root || !charaId) return;
    PlaySE(DefineSE::CONFIRM);
    StartRoutine(AddChara(*charaId));
}

Routine DebugMenuCharaView::AddChara(int charaId) {
    // The callback writes to the store without looking at the page, so the data is kept even if
    // _root is gone by the time the reply is handled.
    const auto reply = co_await SendCommand<WebAPI::DebugAddCharaAPI>({.charaId = charaId}, [](const auto& reply) {
        // A member who was in the club already comes back with nothing.
        if (reply.charaResponses.empty()) return;
        const auto data = GlobalData::Instance();
        // Each list is tested by itself, so one that is absent does not keep the others from being
        // updated.
        if (const auto costumes = data->CostumeList()) costumes->UpdateCostumes(reply.costumeResponses);
        if (const auto skills = data->SkillList()) skills->UpdateSkills(reply.skillResponses);
        if (const auto bonds = data->CharaOrvaneList())
            for (const auto& bond : reply.charaOrvaneResponses) bonds->UpdateCharaOrvane(bond);
        if (const auto charas = data->CharaList())
            for (const auto& chara : reply.charaResponses) charas->UpdateChara(chara);
    });
    // Tested again after the wait, because the test in the click handler says nothing about the
    // time since then.
    if (!_root) co_return;
    // An empty reply is how the server says that nobody was added, so it is reported as an error.
    if (reply.charaResponses.empty()) co_return _root->SetDebugInfoTextError("キャラクタを追加できませんでした");
    const auto charas = GlobalData::Instance()->CharaList();
    const auto chara = charas ? charas->GetChara(charaId) : nullptr;
    _root->SetDebugInfoTextSuccess(fmt::format("キャラクタを追加しました({})", chara ? chara->Name() : ""));
}

void DebugMenuCharaView::OnClickAddOrvaneButton() {
    if (!_root) return;
    const auto charaId = GetSelectId(*_addOrvaneCharaIdDropdown);
    const auto targetCharaId = GetSelectId(*_addOrvaneTargetCharaIdDropdown);
    if (!charaId || !targetCharaId) return;
    // A bond needs two different members, so this is refused before the amount is even looked at.
    if (*charaId == *targetCharaId) return _root->SetDebugInfoTextError("同じキャラIDが指定されています");
    if (_addOrvaneAddOrvaneInputField->GetText().empty())
        return _root->SetDebugInfoTextError("オルヴァネ値が不正な値です");
    // An empty field was reported above. Text that cannot be read as an int ends the press without
    // a message.
    const auto addOrvane = ReadInt(*_addOrvaneAddOrvaneInputField);
    if (!addOrvane) return;
    const auto bonds = GlobalData::Instance()->CharaOrvaneList();
    PlaySE(DefineSE::CONFIRM);
    // The old value is read before the request, since the callback overwrites it in the store.
    // Without a list of bonds it counts as 0.
    StartRoutine(
        AddOrvane(*charaId, *targetCharaId, *addOrvane, bonds ? bonds->GetOrvane(*charaId, *targetCharaId) : 0));
}

Routine DebugMenuCharaView::AddOrvane(int charaId, int targetCharaId, int addOrvane, int before) {
    const auto reply = co_await SendCommand<WebAPI::DebugAddOrvaneApi>(
        {.charaId = charaId, .targetCharaId = targetCharaId, .addOrvane = addOrvane}, [](const auto& reply) {
            if (const auto bonds = GlobalData::Instance()->CharaOrvaneList(); bonds && reply.charaOrvane)
                bonds->UpdateCharaOrvane(*reply.charaOrvane);
        });
    if (_root && reply.charaOrvane)
        _root->SetDebugInfoTextSuccess(
            fmt::format("オルヴァネ値を加算しました({}->{})", before, reply.charaOrvane->orvane));
}

void DebugMenuCharaView::OnClickAddCostumeButton() {
    if (!_root) return;
    if (_addCostumeNumInputField->GetText().empty()) return _root->SetDebugInfoTextError("衣装値が不正な値です");
    const auto addNum = ReadInt(*_addCostumeNumInputField);
    const auto charaId = GetSelectId(*_addCostumeCharaIdDropdown);
    const auto costumeId = GetSelectId(*_addCostumeIdDropdown);
    if (!addNum || !charaId || !costumeId) return;
    const auto costumes = GlobalData::Instance()->CostumeList();
    const auto owned = costumes ? costumes->GetCostume(*costumeId) : nullptr;
    // A costume that the player does not have counts as 0 duplicates, so it passes the limit check
    // below.
    const int before = owned ? owned->DuplicateCount() : 0;
    // Counted before the request, whatever is to be added.
    if (before >= Domain::Costume::DUPLICATE_MAX)
        return _root->SetDebugInfoTextError("衣装被り回数が上限に達しています");
    PlaySE(DefineSE::CONFIRM);
    StartRoutine(AddCostume(*charaId, *costumeId, *addNum, before));
}

Routine DebugMenuCharaView::AddCostume(int charaId, int costumeId, int addNum, int before) {
    const auto reply = co_await SendCommand<WebAPI::DebugAddCostumeApi>(
        {.charaId = charaId, .costumeId = costumeId, .addNum = addNum}, [](const auto& reply) {
            // A reply without a costume leaves the store as it is; the count for the message comes
            // from the reply's own field.
            if (const auto costumes = GlobalData::Instance()->CostumeList(); costumes && !reply.costume.empty())
                costumes->UpdateCostume(reply.costume);
        });
    if (_root)
        _root->SetDebugInfoTextSuccess(
            fmt::format("衣装を追加しました(被り回数：{}->{})", before, reply.duplicateCount));
}

void DebugMenuCharaView::OnClickAddCostumeExpButton() {
    if (!_root) return;
    if (_addCostumeExpInputField->GetText().empty()) return _root->SetDebugInfoTextError("Exp数値が不正な値です");
    const auto addExp = ReadInt(*_addCostumeExpInputField);
    const auto charaId = GetSelectId(*_addCostumeExpCharaIdDropdown);
    const auto costumeId = GetSelectId(*_addCostumeExpIdDropdown);
    const auto costumes = GlobalData::Instance()->CostumeList();
    // Stays null when there is no costume list, no readable id or no such costume, so the single
    // test below covers all three.
    const auto owned = costumes && costumeId ? costumes->GetCostume(*costumeId) : nullptr;
    if (!addExp || !charaId || !owned) return;
    PlaySE(DefineSE::CONFIRM);
    // Exp and level are passed as plain numbers taken now, so the message can still show the old
    // values after the store has been updated.
    StartRoutine(AddCostumeExp(*charaId, *costumeId, *addExp, owned->Exp(), owned->Lv()));
}

Routine DebugMenuCharaView::AddCostumeExp(int charaId, int costumeId, int addExp, int beforeExp, int beforeLv) {
    // The reply itself is dropped. What the message shows as new is read from the store that the
    // callback has just updated.
    co_await SendCommand<WebAPI::DebugAddCostumeExpAPI>(
        {.charaId = charaId, .costumeId = costumeId, .addExp = addExp}, [](const auto& reply) {
            if (const auto costumes = GlobalData::Instance()->CostumeList(); costumes && !reply.costume.empty())
                costumes->UpdateCostume(reply.costume);
        });
    const auto costumes = GlobalData::Instance()->CostumeList();
    const auto after = costumes ? costumes->GetCostume(costumeId) : nullptr;
    // If the costume cannot be found afterwards, nothing is reported, not even an error.
    if (_root && after)
        _root->SetDebugInfoTextSuccess(
            fmt::format("衣装Expを追加しました({}->{}) Lv({}->{})", beforeExp, after->Exp(), beforeLv, after->Lv()));
}

void DebugMenuCharaView::OnClickAddCostumeOrvaneButton() {
    if (!_root) return;
    if (_addCostumeOrvaneInputField->GetText().empty())
        return _root->SetDebugInfoTextError("オルヴァネ値が不正な値です");
    const auto addOrvane = ReadInt(*_addCostumeOrvaneInputField);
    const auto charaId = GetSelectId(*_addCostumeOrvaneCharaIdDropdown);
    const auto costumeId = GetSelectId(*_addCostumeOrvaneCostumeIdDropdown);
    const auto costumes = GlobalData::Instance()->CostumeList();
    const auto owned = costumes && costumeId ? costumes->GetCostume(*costumeId) : nullptr;
    // Needs an owned costume, as the Exp command does, because the value before the change is
    // taken from it.
    if (!addOrvane || !charaId || !owned) return;
    PlaySE(DefineSE::CONFIRM);
    StartRoutine(AddCostumeOrvane(*charaId, *costumeId, *addOrvane, owned->Orvane()));
}

Routine DebugMenuCharaView::AddCostumeOrvane(int charaId, int costumeId, int addOrvane, int before) {
    co_await SendCommand<WebAPI::DebugAddCostumeOrvaneAPI>(
        {.charaId = charaId, .costumeId = costumeId, .addOrvane = addOrvane}, [](const auto& reply) {
            // Puts the changed costume into the store first; the lines after the wait look it up
            // there to get the new value.
            if (const auto costumes = GlobalData::Instance()->CostumeList(); costumes && !reply.costume.empty())
                costumes->UpdateCostume(reply.costume);
        });
    const auto costumes = GlobalData::Instance()->CostumeList();
    const auto after = costumes ? costumes->GetCostume(costumeId) : nullptr;
    if (_root && after)
        _root->SetDebugInfoTextSuccess(fmt::format("衣装オルヴァネ値を加算しました({}->{})", before, after->Orvane()));
}

// Presents.

void DebugMenuPostView::InitView(Ref<DebugMenuScene> root) {
    DebugMenuViewBase::InitView(std::move(root));
    // Fills the member list and, through it, the costume list for the member shown first.
    InitSendCostumeChara();
    InitSendItem();
    InitSendSkill();
}

void DebugMenuPostView::InitSendCostumeChara() {
    _sendCharaIdDropdown->ClearOptions();
    for (const auto& chara : Domain::Tables().MasterChara()->FindAll())
        _sendCharaIdDropdown->AddOption(fmt::format("{}:{}", chara->CharaId, chara->Name));
    _sendCharaIdDropdown->RefreshShownValue();
    InitSendCostume();
}

void DebugMenuPostView::InitSendCostume() {
    const auto charaId = GetSelectId(*_sendCharaIdDropdown);
    // Returns before the list is cleared, so without a readable member the former costumes stay,
    // unlike in FillCostumes.
    if (!charaId) return;
    _sendCostumeIdDropdown->ClearOptions();
    for (const auto& row : Domain::Tables().MasterCostume()->FindByCharaId(*charaId))
        _sendCostumeIdDropdown->AddOption(fmt::format("{}:{}", row->costumeId, row->name));
    _sendCostumeIdDropdown->RefreshShownValue();
}

void DebugMenuPostView::InitSendItem() {
    const auto& tables = Domain::Tables();
    // Three tables share this list, and the kind is written in front of each id.
    // OnClickSendItemButton compares that word to choose the object type, so a change to the
    // wording here has to be made there as well.
    _sendItemIdDropdown->ClearOptions();
    for (const auto& item : tables.MasterItem()->FindAll())
        _sendItemIdDropdown->AddOption(fmt::format("差し入れ:{}:{}", item->item_id, item->name));
    for (const auto& item : tables.MasterRecoveryItem()->FindAll())
        _sendItemIdDropdown->AddOption(fmt::format("回復アイテム:{}:{}", item->item_id, item->name));
    for (const auto& item : tables.MasterKeyItem()->FindAll())
        _sendItemIdDropdown->AddOption(fmt::format("鍵:{}:{}", item->item_id, item->name));
    _sendItemIdDropdown->RefreshShownValue();
    _sendRoomItemIdDropdown->ClearOptions();
    // Room items are of one kind and carry no such word, so their id is the first part and not the
    // second.
    for (const auto& item : tables.MasterRoomItem()->FindAll())
        _sendRoomItemIdDropdown->AddOption(fmt::format("{}:{}", item->RoomItemId, item->Name));
    _sendRoomItemIdDropdown->RefreshShownValue();
}

void DebugMenuPostView::InitSendSkill() {
    _sendSkillIdDropdown->ClearOptions();
    for (const auto& skill : Domain::Tables().MasterSkill()->FindAll())
        _sendSkillIdDropdown->AddOption(fmt::format("{}:{}", skill->SkillId, skill->Name));
    _sendSkillIdDropdown->RefreshShownValue();
}

std::optional<int> DebugMenuPostView::ReadAmount(const InputField& field) {
    // Uses _root without a test, so callers must have checked it. An empty field shows an error,
    // while an unreadable one gives none silently.
    if (field.GetText().empty()) {
        _root->SetDebugInfoTextError("設定個数が不正な値です");
        return std::nullopt;
    }
    return ReadInt(field);
}

void DebugMenuPostView::OnClickSendSStarButton() {
    if (!_root) return;
    // This kind has no list to choose from, so the object id is 0. An amount of 12000 appears in
    // the message as "Sスター 12,000".
    if (const auto amount = ReadAmount(*_sendSStarSendNumInputField))
        AddPost(static_cast<int>(ObjectType::SStar), 0, *amount, fmt::format("Sスター {}", Grouped(*amount)));
}

void DebugMenuPostView::OnClickSendMPButton() {
    if (!_root) return;
    // Again sent with object id 0: the type alone says what the amount is of.
    if (const auto amount = ReadAmount(*_sendMPSendNumInputField))
        AddPost(static_cast<int>(ObjectType::MP), 0, *amount, fmt::format("MP {}", Grouped(*amount)));
}

void DebugMenuPostView::OnClickSendExchangePointButton() {
    if (!_root) return;
    if (const auto amount = ReadAmount(*_sendExchangePointSendNumInputField))
        AddPost(static_cast<int>(ObjectType::ExchangePoint), 0, *amount, fmt::format("交換P {}", Grouped(*amount)));
}

void DebugMenuPostView::OnClickSendCostumeButton() {
    if (!_root) return;
    // The amount is read first, so an empty field is reported even when no costume can be read
    // either.
    const auto amount = ReadAmount(*_sendCostumeSendNumInputField);
    const auto costumeId = GetSelectId(*_sendCostumeIdDropdown);
    if (!amount || !costumeId) return;
    // The id goes into the request and the name into the message, and both come from the option
    // shown.
    AddPost(static_cast<int>(ObjectType::Costume), *costumeId, *amount,
            fmt::format("衣装「{}×{}」", ShownName(*_sendCostumeIdDropdown), *amount));
}

void DebugMenuPostView::OnClickSendItemButton() {
    if (!_root) return;
    const auto amount = ReadAmount(*_sendItemSendNumInputField);
    const auto parts = ShownParts(*_sendItemIdDropdown);
    // An item option has to give a kind, an id and a name. Fewer parts, as with an empty list, end
    // the press here.
    if (!amount || parts.size() < 3) return;
    const auto itemId = TryParseInt(parts[1]);
    if (!itemId) return;
    // Any word other than these two counts as an ordinary item, so a further kind added to the
    // list needs its own branch here.
    const ObjectType type = parts[0] == "回復アイテム" ? ObjectType::RecoveryItem
                            : parts[0] == "鍵"         ? ObjectType::KeyItem
                                                       : ObjectType::Item;
    AddPost(static_cast<int>(type), *itemId, *amount, fmt::format("{}「{}×{}」", parts[0], parts[2], *amount));
}

// Room items have no amount field of their own: they take the items' one.
void DebugMenuPostView::OnClickSendRoomItemButton() {
    if (!_root) return;
    const auto amount = ReadAmount(*_sendItemSendNumInputField);
    const auto parts = ShownParts(*_sendRoomItemIdDropdown);
    // Two parts are enough here, id and name, since these options have no kind in front.
    if (!amount || parts.size() < 2) return;
    const auto roomItemId = TryParseInt(parts[0]);
    if (!roomItemId) return;
    AddPost(static_cast<int>(ObjectType::RoomItem), *roomItemId, *amount, fmt::format("「{}×{}」", parts[1], *amount));
}

void DebugMenuPostView::OnClickSendSkillButton() {
    if (!_root) return;
    const auto amount = ReadAmount(*_sendSkillSendNumInputField);
    const auto skillId = GetSelectId(*_sendSkillIdDropdown);
    if (!amount || !skillId) return;
    // The text is made ready now, but it is shown only after the request has been sent.
    AddPost(static_cast<int>(ObjectType::Skill), *skillId, *amount,
            fmt::format("スキル「{}×{}」", ShownName(*_sendSkillIdDropdown), *amount));
}

void DebugMenuPostView::AddPost(int objectType, int objectId, int objectNum, const std::string& successText) {
    // The last check, common to all the send buttons. The number of presents is separate from the
    // amount in each: amount 5 with 3 presents asks for three presents of five.
    const auto postNum = ReadAmount(*_sendPostNumInputField);
    if (!postNum) return;
    PlaySE(DefineSE::CONFIRM);
    // The request is put together before the wait, so changing the checkbox or the fields
    // meanwhile does not alter what is sent or reported.
    StartRoutine(SendPost({.objectType = objectType,
                           .objectId = objectId,
                           .objectNum = objectNum,
                           .isPaySStarBuy = _isPaySStarBuyToggle->IsOn() ? 1 : 0,
                           .postNum = *postNum},
                          successText));
}

// Takes the text by value: the routine goes on after AddPost has returned, when a reference could
// point to a string that no longer exists.
Routine DebugMenuPostView::SendPost(WebAPI::DebugAddPostAPIRequest request, std::string successText) {
    // The present box fetches the new presents when it next opens.
    co_await SendCommand<WebAPI::DebugAddPostAPI>(request);
    if (_root)
        _root->SetDebugInfoTextSuccess(fmt::format("ポストに送信しました【{} × {}】", successText, request.postNum));
}

// The practice match.

void DebugMenuPracticeSoccerGameView::InitView(Ref<DebugMenuScene> root) {
    DebugMenuViewBase::InitView(std::move(root));
    _enemyTeamDictionary.clear();
    std::vector<std::string> options;
    for (const auto& team : Domain::Tables().MasterSoccerGameEnemyTeam()->FindAll()) {
        // Gives a text such as "7 ランク3:A". The id is not followed directly by the colon, so the
        // whole text is mapped to the id and is not taken apart again.
        std::string text = fmt::format("{} ランク{}:{}", team->EnemyTeamId, team->EncounterRank, team->EnemyTeamName);
        // If two rows give the same text, it is listed once and leads to the first row's id. The
        // vector keeps the options in the table's order.
        if (_enemyTeamDictionary.emplace(text, team->EnemyTeamId).second) options.push_back(std::move(text));
    }
    _enemyTeamId->ClearOptions();
    _enemyTeamId->AddOptions(options);
    _enemyTeamId->RefreshShownValue();
}

void DebugMenuPracticeSoccerGameView::OnClickStartGame() {
    if (!_root) return;
    const auto& options = _enemyTeamId->Options();
    // Covers an empty list and an index that points to no option, either of which would make the
    // lookup below read outside the options.
    if (_enemyTeamId->Value() < 0 || _enemyTeamId->Value() >= static_cast<int>(options.size())) return;
    const auto team = _enemyTeamDictionary.find(options[_enemyTeamId->Value()]);
    if (team == _enemyTeamDictionary.end()) return;
    PlaySE(DefineSE::CONFIRM);
    StartRoutine(StartGame(team->second));
}

Routine DebugMenuPracticeSoccerGameView::StartGame(int enemyTeamId) {
    const auto reply =
        co_await SendCommand<WebAPI::DebugSoccerGameStartAPI>({.enemyTeamId = enemyTeamId}, [](const auto& reply) {
            // The rival has to be in the store before the scene changes, because the next scene is
            // handed only its manId.
            if (const auto encounters = GlobalData::Instance()->EncounterList(); encounters && reply.encounter)
                encounters->UpdateEncounter(*reply.encounter);
        });
    if (!reply.encounter) {
        // In the success colour: the server answered, it only had no room for the rival.
        if (_root)
            _root->SetDebugInfoTextSuccess(
                "練習試合できませんでした。敵チームIDが存在しないか、ストックをこれ以上追加できません");
        co_return;
    }
    const auto scenes = OrvaneSceneManager::Instance();
    // The argument is set before the load, so the confirmation scene can find its rival when it
    // starts.
    scenes->AddSceneArg(SceneArg::SoccerGameConfirm_EncounterManId, reply.encounter->manId);
    scenes->LoadScene(SceneName::SoccerGameConfirm, false);
}

// The gachas.

void DebugMenuGachaView::InitView(Ref<DebugMenuScene> root) {
    DebugMenuViewBase::InitView(std::move(root));
    // Starts with the placeholder and sends nothing; the gachas are fetched when the player
    // presses the load button.
    InitGacha(false);
}

void DebugMenuGachaView::InitGacha(bool requestAPI) {
    // Cleared before the request starts, because LoadGacha only appends its options and would
    // otherwise add them to the old ones.
    _gachaDropdown->ClearOptions();
    if (requestAPI)
        StartRoutine(LoadGacha());
    else
        _gachaDropdown->AddOption(fmt::format("{}:{}", -1, "更新してください"));
    // With a fresh list no gacha has been chosen, so all three groups go until OnSelectGacha finds
    // out which of them apply.
    _totalLimitGachaButtons->SetActive(false);
    _dailyGachaButtons->SetActive(false);
    _boxGachaButtons->SetActive(false);
    _gachaDropdown->RefreshShownValue();
}

void DebugMenuGachaView::OnClickLoadGacha() {
    if (!_root) return;
    PlaySE(DefineSE::CONFIRM);
    InitGacha(true);
}

Routine DebugMenuGachaView::LoadGacha() {
    const auto reply = co_await SendCommand<WebAPI::DebugLoadGachaAPI>({});
    // The old choice and the old gachas are dropped together, so the selected id cannot point to
    // an entry that is gone.
    _selectGachaId = -1;
    _gachaDictionary.clear();
    for (const auto& gacha : reply.masterGachaResponses) {
        _gachaDictionary[gacha.gachaId] = MakeShared<Domain::Gacha>(gacha);
        _gachaDropdown->AddOption(fmt::format("{}:{}", gacha.gachaId, gacha.name));
    }
    // Needed once more here: InitGacha refreshed the list while the request could still be under
    // way.
    _gachaDropdown->RefreshShownValue();
    if (_root) _root->SetDebugInfoTextSuccess("ガチャ一覧をロードしました");
}

void DebugMenuGachaView::OnSelectGacha() {
    // An option without a readable id counts as -1, as the placeholder does. Unless the dictionary
    // has an entry under that id, the pointer below is null.
    _selectGachaId = GetSelectId(*_gachaDropdown).value_or(-1);
    const auto found = _gachaDictionary.find(_selectGachaId);
    const Domain::Gacha* gacha = found == _gachaDictionary.end() ? nullptr : &*found->second;
    // A null gacha hides all three groups. One with no total limit, a daily limit of 3 and no box
    // shows the daily group alone.
    _totalLimitGachaButtons->SetActive(gacha && gacha->TotalLimitCount() > 0);
    _dailyGachaButtons->SetActive(gacha && gacha->DailyLimitCount() > 0);
    _boxGachaButtons->SetActive(gacha && gacha->IsBoxGacha());
}

std::string DebugMenuGachaView::GetText_fromDropdown(int gachaId) const {
    const std::string id = std::to_string(gachaId);
    // Compares the whole text before the colon, so 1 does not match "12:A". The result is the full
    // option with its id, or an empty text if none matches.
    for (const std::string& option : _gachaDropdown->Options())
        if (option.substr(0, option.find(':')) == id) return option;
    return {};
}

void DebugMenuGachaView::OnClickReset() {
    if (_root) _root->SetDebugInfoTextError("機能未実装");
}

void DebugMenuGachaView::OnClickResetDaily() {
    if (!_root) return;
    PlaySE(DefineSE::CONFIRM);
    // The third text is null because this command has no message for status 2; SendReset then
    // shows nothing.
    StartRoutine(SendReset<WebAPI::DebugResetGachaDailyAPI>(
        _selectGachaId, {"【{}】をデイリー回数をリセットしました(ガチャシーンに入りなおしてください)",
                         "【{}】のガチャがありませんでした", nullptr}));
}

void DebugMenuGachaView::OnClickResetBoxGacha() {
    if (!_root) return;
    PlaySE(DefineSE::CONFIRM);
    // The type given here picks the request, and the three texts are all that otherwise sets this
    // reset apart from the others.
    StartRoutine(SendReset<WebAPI::DebugResetBoxGachaAPI>(
        _selectGachaId, {"【{}】のボックスを強制リセットしました(ガチャシーンに入りなおしてください)",
                         "【{}】のガチャがありませんでした", "【{}】のガチャはボックスガチャではありませんでした"}));
}

void DebugMenuGachaView::OnClickToResetBoxGacha() {
    if (!_root) return;
    PlaySE(DefineSE::CONFIRM);
    // Here status 2 stands for a box whose contents are not set, unlike in the forced reset, so
    // the texts cannot be shared.
    StartRoutine(SendReset<WebAPI::DebugToResetBoxGachaAPI>(
        _selectGachaId, {"【{}】のリセット対象の残りを0にしました(ガチャシーンに入りなおしてください)",
                         "【{}】のガチャがありませんでした", "【{}】の中身が設定されてませんでした"}));
}

// texts[status]: the success for 0, the errors for 1 and 2; other statuses show nothing. The gacha screen reads its
// state afresh when it is entered again, so the store is left alone.
template <class API>
Routine DebugMenuGachaView::SendReset(int gachaId, std::array<const char*, 3> texts) {
    const auto reply = co_await SendCommand<API>({.gachaId = gachaId});
    // The range is tested before the index is used, and a null text ends the routine as well.
    if (!_root || reply.status < 0 || reply.status >= static_cast<int>(texts.size()) || !texts[reply.status]) co_return;
    // The text is picked at run time, so the format cannot be checked when compiling, which is why
    // fmt::runtime is needed. Each text may hold one {}, filled with the whole option: for gacha
    // 12, "12:A" goes between the brackets.
    const std::string text = fmt::format(fmt::runtime(texts[reply.status]), GetText_fromDropdown(gachaId));
    if (reply.status == 0)
        _root->SetDebugInfoTextSuccess(text);
    else
        _root->SetDebugInfoTextError(text);
}

}  // namespace Orvane::Scene
