/*
 * Backs a set of debug menu pages that let a tester change game progress by hand. A typical click
 * handler reads ids and numbers from the page's dropdowns and input fields, gives up if one is
 * missing, plays the confirm sound and starts a coroutine with the values. The coroutine sends one
 * debug command, may copy the reply into the shared GlobalData, and reports the result through
 * _root. The manga page is the exception: it sends nothing and stores its result in StoryUser for
 * the next match. Dropdown lists come from the master tables, apart from the manga types and login
 * bonuses, and dependent lists must be built after the list they depend on.
 */
#include "features/debug/debug_progress_views.h"

#include "api/debug_progress.h"
#include "api/records/match.h"
#include "base/strings.h"
#include "config/define.h"
#include "core/audio/sounds.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/chara/skill.h"
#include "domain/common/sources.h"
#include "domain/event/event_map.h"
#include "domain/global_data.h"
#include "domain/story/adv.h"
#include "domain/story/cg.h"
#include "domain/story/scenario.h"
#include "domain/story/story_user.h"
#include "domain/user/user.h"
#include "engine/widgets/button.h"
#include "engine/widgets/drop_down.h"
#include "engine/widgets/input_field.h"
#include "master/tables/all_tables.h"

namespace Orvane::Scene {
namespace {

using Core::OrvaneSceneManager;
using Domain::GlobalData;
using Domain::Tables;

constexpr const char* SameCharaText = "同じキャラIDが指定されています";
// The depth and height texts are shown only for an empty field. Text that is present but
// unreadable as a number stops the handlers without a message.
constexpr const char* DepthText = "depth値が不正な値です";
constexpr const char* HeightText = "height値が不正な値です";
// Name part of the single option that the login bonus dropdown holds until a list is requested.
constexpr const char* PlaceholderName = "更新してください";

// "{id}:{name}" for every member of the table.
void FillCharas(DropDown& dropdown) {
    dropdown.ClearOptions();
    for (const auto& chara : Tables().MasterChara()->FindAll())
        dropdown.AddOption(fmt::format("{}:{}", chara->CharaId, chara->Name));
    dropdown.RefreshShownValue();
}

// "{id}:{name}" for every costume of the member in the table.
void FillCostumes(DropDown& dropdown, std::optional<int> charaId) {
    dropdown.ClearOptions();
    // Without a member the list stays empty, so no costume of a previously chosen member is left
    // to pick.
    if (charaId)
        for (const auto& costume : Tables().MasterCostume()->FindByCharaId(*charaId))
            dropdown.AddOption(fmt::format("{}:{}", costume->costumeId, costume->name));
    dropdown.RefreshShownValue();
}

// The text of the shown option.
std::optional<std::string> ShownText(const DropDown& dropdown) {
    const auto& options = dropdown.Options();
    // An empty list has no valid index, not even 0, so this check also covers a dropdown without
    // options.
    if (dropdown.Value() < 0 || dropdown.Value() >= static_cast<int>(options.size())) return std::nullopt;
    return options[dropdown.Value()];
}

// The manga record and SetDebugManga are given their switches as 0 or 1 rather than as bool.
int Flag(const Toggle& toggle) { return toggle.IsOn() ? 1 : 0; }

}  // namespace

std::optional<int> ReadInt(const InputField& field) {
    const auto number = DebugMenuViewBase::ReadNumber(field);
    // The range is tested before the cast, so 2147483648 yields none instead of turning into a
    // different int.
    if (!number || *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*number);
}

// The story.

void DebugMenuStoryView::OnClickClearStoryButton() {
    const auto partId = ReadInt(*_clearStoryPartIdInputField);
    const auto chapterId = ReadInt(*_clearStoryChapterIdInputField);
    const auto episodeId = ReadInt(*_clearStoryEpisodeInputField);
    // A missing or unreadable id ends the click silently, before the sound, so hearing the sound
    // means the command was started.
    if (!_root || !partId || !chapterId || !episodeId) return;
    PlaySE(DefineSE::CONFIRM);
    StartRoutine(ClearStory(*partId, *chapterId, *episodeId));
}

Routine DebugMenuStoryView::ClearStory(int partId, int chapterId, int episodeId) {
    // The three ids are coroutine parameters taken by value, so they are still there for the
    // message after the wait. The reply's stories go into the shared StoryUser when there is one.
    co_await SendCommand<WebAPI::DebugClearStoryApi>({.partId = partId, .chapterId = chapterId, .episodeId = episodeId},
                                                     [](const auto& reply) {
                                                         if (const auto story = GlobalData::Instance()->StoryUser())
                                                             story->UpdateStoryUserAll(reply.stories);
                                                     });
    // The click handler tested _root before the wait, which says nothing about its state now, so
    // it is tested again.
    if (_root)
        _root->SetDebugInfoTextSuccess(
            fmt::format("ストーリーをクリア状態にしました({},{},{})", partId, chapterId, episodeId));
}

void DebugMenuAdvView::OnClickPlayAdvButton() {
    const auto scenarioId = ReadInt(*_playAdvIdInputField);
    if (!_root || !scenarioId) return;
    PlaySE(DefineSE::CONFIRM);
    StartRoutine(PlayAdv(*scenarioId));
}

Routine DebugMenuAdvView::PlayAdv(int scenarioId) {
    // The scenario list is refreshed from the reply before the player is set up below, since the
    // rest of the coroutine runs only after the awaited command.
    co_await SendCommand<WebAPI::DebugOpenScenarioAPI>({.scenarioId = scenarioId}, [](const auto& reply) {
        if (const auto scenarios = GlobalData::Instance()->ScenarioList()) scenarios->UpdateScenarios(reply.scenarios);
    });
    // The story player comes back to the screen the page was used on.
    const auto manager = OrvaneSceneManager::Instance();
    const auto adv = GlobalData::Instance()->Adv();
    // Reset comes first so that it cannot undo the id, return scene and debug mark set after it.
    adv->Reset();
    adv->SetAdvId(scenarioId);
    // The scene name is read before LoadScene asks for Adv, while the current scene is still the
    // one to return to.
    adv->SetNextSceneName(manager->GetSceneName());
    adv->SetDebugPlay(true);
    manager->LoadScene(SceneName::Adv, false);
}

// Bond maps.

void DebugMenuOrvaneMapView::InitView(Ref<DebugMenuScene> root) {
    // The base takes over root here, so the parameter must not be used afterwards; the rest of the
    // page works through _root.
    DebugMenuViewBase::InitView(std::move(root));
    InitOrvaneMapCharaOpen();
    InitOrvaneMapCostumeOpen();
}

void DebugMenuOrvaneMapView::InitOrvaneMapCharaOpen() {
    FillCharas(*_orvaneMapCharaOpenCharaIdDropdown);
    FillCharas(*_orvaneMapCharaOpenTargetCharaIdDropdown);
}

void DebugMenuOrvaneMapView::InitOrvaneMapCostumeOpen() {
    // The member list has to be filled first, because SetCostumeIdDropDown reads the member
    // selected in it.
    FillCharas(*_orvaneMapCostumeOpenCharaIdDropdown);
    SetCostumeIdDropDown();
}

void DebugMenuOrvaneMapView::SetCostumeIdDropDown() {
    // If no member is selected the getter gives none, and FillCostumes then leaves the costume
    // list empty.
    FillCostumes(*_orvaneMapCostumeOpenCostumeIdDropdown, GetOrvaneMapCostumeOpenCharaId());
}

void DebugMenuOrvaneMapView::OnValueChangedOrvaneMapCostumeOpenCharaId() {
    if (_root) SetCostumeIdDropDown();
}

std::optional<int> DebugMenuOrvaneMapView::GetOrvaneMapCharaOpenCharaId() const {
    return GetSelectId(*_orvaneMapCharaOpenCharaIdDropdown);
}
std::optional<int> DebugMenuOrvaneMapView::GetOrvaneMapCharaOpenTargetCharaId() const {
    return GetSelectId(*_orvaneMapCharaOpenTargetCharaIdDropdown);
}
std::optional<int> DebugMenuOrvaneMapView::GetOrvaneMapCostumeOpenCharaId() const {
    return GetSelectId(*_orvaneMapCostumeOpenCharaIdDropdown);
}
std::optional<int> DebugMenuOrvaneMapView::GetOrvaneMapCostumeOpenCostumeId() const {
    return GetSelectId(*_orvaneMapCostumeOpenCostumeIdDropdown);
}

void DebugMenuOrvaneMapView::OnClickOrvaneMapCharaOpenButton() {
    if (!_root) return;
    // The order in which the two members are picked does not matter. Picking 7 and then 3 sends
    // charaId 3 and targetCharaId 7, just as picking 3 and then 7 does.
    const auto a = GetOrvaneMapCharaOpenCharaId(), b = GetOrvaneMapCharaOpenTargetCharaId();
    if (!a || !b) return;
    // A pair needs two different members, so equal ids are refused with a message before the
    // fields are looked at.
    if (*a == *b) return _root->SetDebugInfoTextError(SameCharaText);
    if (_orvaneMapCharaOpenDepthIndexInputField->GetText().empty()) return _root->SetDebugInfoTextError(DepthText);
    if (_orvaneMapCharaOpenHeightIndexInputField->GetText().empty()) return _root->SetDebugInfoTextError(HeightText);
    const auto depth = ReadInt(*_orvaneMapCharaOpenDepthIndexInputField);
    const auto height = ReadInt(*_orvaneMapCharaOpenHeightIndexInputField);
    // Reached with text in both fields, so none here means the text is not an integer that fits an
    // int, such as "abc".
    if (!depth || !height) return;
    PlaySE(DefineSE::CONFIRM);
    // A pair's map belongs to the smaller id.
    StartRoutine(OpenPairSquare(std::min(*a, *b), std::max(*a, *b), *depth, *height));
}

Routine DebugMenuOrvaneMapView::OpenPairSquare(int charaId, int targetCharaId, int depthIndex, int heightIndex) {
    // No reply handler is passed, so this page leaves the client's own map data as it was. That is
    // why the message asks the tester to enter again from the title.
    co_await SendCommand<WebAPI::DebugOrvaneMapCharaOpenAPI>(
        {.charaId = charaId, .targetCharaId = targetCharaId, .depthIndex = depthIndex, .heightIndex = heightIndex});
    if (_root) _root->SetDebugInfoTextSuccess("友情のオルヴァネマップを開放しました。タイトルから入り直してください。");
}

void DebugMenuOrvaneMapView::OnClickOrvaneMapCostumeOpenButton() {
    if (!_root) return;
    // The costume list follows the member list, so both ids are read together at the moment of the
    // click and passed on as one pair.
    const auto charaId = GetOrvaneMapCostumeOpenCharaId(), costumeId = GetOrvaneMapCostumeOpenCostumeId();
    if (!charaId || !costumeId) return;
    if (_orvaneMapCostumeOpenDepthIndexInputField->GetText().empty()) return _root->SetDebugInfoTextError(DepthText);
    if (_orvaneMapCostumeOpenHeightIndexInputField->GetText().empty()) return _root->SetDebugInfoTextError(HeightText);
    const auto depth = ReadInt(*_orvaneMapCostumeOpenDepthIndexInputField);
    const auto height = ReadInt(*_orvaneMapCostumeOpenHeightIndexInputField);
    if (!depth || !height) return;
    PlaySE(DefineSE::CONFIRM);
    StartRoutine(OpenCostumeSquare(*charaId, *costumeId, *depth, *height));
}

Routine DebugMenuOrvaneMapView::OpenCostumeSquare(int charaId, int costumeId, int depthIndex, int heightIndex) {
    // As with the pair's map, nothing is written to GlobalData here and the message asks for a
    // fresh start from the title.
    co_await SendCommand<WebAPI::DebugOrvaneMapCostumeOpenAPI>(
        {.charaId = charaId, .costumeId = costumeId, .depthIndex = depthIndex, .heightIndex = heightIndex});
    if (_root) _root->SetDebugInfoTextSuccess("衣装のオルヴァネマップを開放しました。タイトルから入り直してください。");
}

// Stills.

void DebugMenuCGView::InitView(Ref<DebugMenuScene> root) {
    DebugMenuViewBase::InitView(std::move(root));
    InitCharaList();
    // The first costume list is built for the literal member id 1. Later lists take their id from
    // the member dropdown through OnUpdateChara.
    InitCostumeList(1);
}

void DebugMenuCGView::InitCharaList() { FillCharas(*_releaseCharaDropdown); }

void DebugMenuCGView::InitCostumeList(int charaId) { FillCostumes(*_releaseCostumeDropdown, charaId); }

void DebugMenuCGView::OnUpdateChara() {
    if (!_root) return;
    // When no id can be read from the selection, the costume list already shown is kept.
    if (const auto charaId = GetSelectId(*_releaseCharaDropdown)) InitCostumeList(*charaId);
}

// Combines the chosen costume with the typed variant number. The member dropdown is not read: it
// only narrows the costume list, and the member id comes from the costume's own record.
std::optional<int> DebugMenuCGView::ChosenCGId() const {
    const auto costumeId = GetSelectId(*_releaseCostumeDropdown);
    const auto diff = ReadInt(*_releaseCGDiffInputField);
    if (!costumeId || !diff) return std::nullopt;
    const auto costume = Tables().MasterCostume()->TryFind(*costumeId);
    // An id that the costume table does not know gives none, which makes SendChosenCG drop the
    // click.
    if (!costume) return std::nullopt;
    return Domain::CG::CreateCGId(costume->charaId, costume->month, costume->no, *diff);
}

void DebugMenuCGView::OnClickReleaseCGButton() { SendChosenCG(&DebugMenuCGView::ReleaseCG); }

void DebugMenuCGView::OnClickDeleteCGButton() { SendChosenCG(&DebugMenuCGView::DeleteCG); }

// Shared by both buttons, which differ only in the member function passed in. ReleaseCG and
// DeleteCG must therefore keep the same signature, taking one int and returning a Routine.
void DebugMenuCGView::SendChosenCG(Routine (DebugMenuCGView::*send)(int)) {
    const auto cgId = ChosenCGId();
    if (!_root || !cgId) return;
    PlaySE(DefineSE::CONFIRM);
    StartRoutine((this->*send)(*cgId));
}

// Releasing and deleting differ only in the command, in what it changes in the user's stills, and in what they say
// for each of its answers: done, no such still, nothing to do.
template <class API>
Routine DebugMenuCGView::SendCG(int cgId, void (Domain::CGList::*change)(int), std::array<std::string, 3> says) {
    // The local list changes only on status 0. With any other answer the callback leaves it alone,
    // so it does not record a release or removal that was not carried out.
    const auto reply = co_await SendCommand<API>({.cgId = cgId}, [cgId, change](const auto& reply) {
        if (const auto cgs = GlobalData::Instance()->CGList(); cgs && reply.status == 0) ((*cgs).*change)(cgId);
    });
    if (!_root) co_return;
    // The status is used directly as an index into the three texts, and a status outside 0 to 2
    // shows nothing. The texts are runtime format strings that get no compile-time check, so a
    // placeholder in them must accept an int.
    if (reply.status >= 0 && reply.status < static_cast<int>(says.size()))
        _root->SetDebugInfoTextError(fmt::format(fmt::runtime(says[reply.status]), cgId));
}

Routine DebugMenuCGView::ReleaseCG(int cgId) {
    // The texts must stay in status order 0, 1, 2. The {:08} pads with zeros, so id 12345 is shown
    // as 00012345. SendCG takes the texts by value, which keeps them alive in its coroutine after
    // this function has returned.
    return SendCG<WebAPI::DebugReleaseCGAPI>(
        cgId, &Domain::CGList::UpdateCGId,
        {"CGを開放しました(id:{:08})", "CGが存在しませんでした(id:{:08})", "既に開放されていました(id:{:08})"});
}

Routine DebugMenuCGView::DeleteCG(int cgId) {
    // Same status order as in ReleaseCG: status 0 picks the first text, and only then is DeleteCG
    // called on the local list.
    return SendCG<WebAPI::DebugDeleteCGAPI>(
        cgId, &Domain::CGList::DeleteCG,
        {"CGを未開放にしました({})", "CGが存在しませんでした({})", "開放されていませんでした({})"});
}

// The manga of the next match.

void DebugMenuMangaView::InitView(Ref<DebugMenuScene> root) {
    DebugMenuViewBase::InitView(std::move(root));
    // Both the dictionary and the dropdown are emptied, so running InitView again does not add the
    // seven types twice.
    _mangaTypeDictionary.clear();
    _mangaType->ClearOptions();
    constexpr std::pair<const char*, int> Types[] = {{"パス", 1},      {"シュート", 2},   {"ドリブル", 3},
                                                     {"キャッチ", 4},  {"パンチング", 5}, {"ドリブルカット", 6},
                                                     {"パスカット", 7}};
    // One name serves as both option text and dictionary key. OnApplyButton finds the type number
    // through the shown text, so the two must not drift apart.
    for (const auto& [name, type] : Types) {
        _mangaTypeDictionary[name] = type;
        _mangaType->AddOption(name);
    }
    _mangaType->RefreshShownValue();
    _isFailed->SetOn(false);
    _isCommonText->SetOn(false);
    // OnApplyButton refuses to go on if any of these eleven fields holds no number, so each gets a
    // starting value. The two mob fields start just above MOB_CHARACTER_START_ID, at plus 1 and
    // plus 2.
    const std::pair<Ref<InputField>, int> presets[] = {{_kind, 1},
                                                       {_variation, 0},
                                                       {_groundType, 1},
                                                       {_placeType, 2},
                                                       {_wazaId, 0},
                                                       {_heroId, 1},
                                                       {_partnerId, 2},
                                                       {_mobCharaId1, Define::MOB_CHARACTER_START_ID + 1},
                                                       {_mobCharaId2, Define::MOB_CHARACTER_START_ID + 2},
                                                       {_mainCommentId, 0},
                                                       {_otherCommentId, 0}};
    for (const auto& [field, value] : presets) field->SetText(std::to_string(value));
}

std::optional<std::vector<WebAPI::SoccerMangaPlayerResponse>> DebugMenuMangaView::CastPlayers(
    std::string_view charaData, int mangaType, const Cast& cast) {
    // Works in two passes: the entries are first expanded into single players, then each player
    // gets a member id according to its side, its relation and its place in the whole list.
    std::vector<WebAPI::SoccerMangaPlayerResponse> players;
    for (const std::string& entry : Split(charaData, '|')) {
        // Skipping empty entries lets the data begin or end with '|' or contain two in a row.
        // Empty data gives an empty list, which is a valid result and not none.
        if (entry.empty()) continue;
        const auto parts = Split(entry, ',');
        // One bad entry rejects the whole cast, so a manga is not stored with only part of its
        // players.
        if (parts.size() != 3) return std::nullopt;
        const auto affiliation = TryParseInt(parts[0]), relation = TryParseInt(parts[1]), count = TryParseInt(parts[2]);
        if (!affiliation || !relation || !count) return std::nullopt;
        // An entry "2,4,3" becomes three equal players. A count of zero or less adds none.
        for (int i = 0; i < *count; ++i) players.push_back({.affiliation = *affiliation, .relation = *relation});
    }

    constexpr int MobStart = Define::MOB_CHARACTER_START_ID;
    constexpr int Shoot = 2;
    // The two counters run over the expanded players and across entries, so own mobs from separate
    // entries still get different ids for the first two.
    int ownMobs = 0, opposingMobs = 0;
    for (int position = 0; auto& player : players) {
        if (player.affiliation == 1) {
            switch (player.relation) {
                // The first own mob gets mob1, the second mob2, and any further ones share
                // MobStart + 3.
                case 0: player.charaId = ownMobs == 0 ? cast.mob1 : ownMobs == 1 ? cast.mob2 : MobStart + 3; break;
                case 1: player.charaId = cast.hero; break;
                case 2:
                case 3: player.charaId = cast.partner; break;
                // Relations not listed here keep the charaId the player was created with, as do
                // players on other sides.
                default: break;
            }
            if (player.relation == 0) ++ownMobs;
        } else if (player.affiliation == 2 && player.relation == 4) {
            // A shot gives its third opposing player the first mob id.
            ++opposingMobs;
            // Position counts all players so far, own side included. For "1,1,1|2,4,3" the hero is
            // at position 0 and the opponents at 1, 2 and 3. They get MobStart + 3 and MobStart +
            // 4, then MobStart for a shot or MobStart + 5 for other types.
            player.charaId = opposingMobs == 3 && mangaType == Shoot ? MobStart : MobStart + 2 + position;
        }
        // Advances for players that got no id as well, since position is the place in the list and
        // not a count of assigned ids.
        ++position;
    }
    return players;
}

// Checks everything before storing anything: a missing type, number, performance record or
// malformed cast returns early and leaves the debug manga in StoryUser untouched.
void DebugMenuMangaView::OnApplyButton() {
    if (!_root) return;
    const auto typeName = ShownText(*_mangaType);
    if (!typeName || !_mangaTypeDictionary.contains(*typeName)) return;
    std::vector<int> numbers;
    // The order of this list is what gives the numbers their meaning, because they are unpacked by
    // index below. A field added or moved here needs the same change there.
    for (const auto& field : {_kind, _variation, _groundType, _placeType, _wazaId, _heroId, _partnerId, _mobCharaId1,
                              _mobCharaId2, _mainCommentId, _otherCommentId}) {
        const auto number = ReadInt(*field);
        if (!number) return;
        numbers.push_back(*number);
    }
    const int kind = numbers[0], variation = numbers[1], groundType = numbers[2], placeType = numbers[3],
              wazaId = numbers[4], hero = numbers[5], partner = numbers[6], mob1 = numbers[7], mob2 = numbers[8],
              mainComment = numbers[9], otherComment = numbers[10];

    WebAPI::SoccerMangaResponse manga{.mangaType = _mangaTypeDictionary.at(*typeName),
                                      .isFailed = Flag(*_isFailed),
                                      .kind = kind,
                                      .variation = variation,
                                      .groundType = groundType,
                                      .placeType = placeType,
                                      .wazaId = wazaId};
    // The key joins type, failed flag, kind and variation, so only combinations present in the
    // performance table can be registered. Other input ends without a message.
    const auto performance = Tables().MasterMangaPerformance()->TryFind(
        Master::MasterMangaPerformance::GenerateKey(manga.mangaType, manga.isFailed, kind, variation));
    if (!performance) return;

    // The braces fill Cast by position: hero, partner, mob1, mob2.
    auto players = CastPlayers(performance->CharaData, manga.mangaType, {hero, partner, mob1, mob2});
    if (!players) return;
    manga.charaDataList = std::move(*players);

    // Only the manga record and its text options are stored; no command is sent. The comment ids
    // and the three flags travel beside the record, not inside it.
    GlobalData::Instance()->StoryUser()->SetDebugManga(manga, mainComment, otherComment, Flag(*_isCommonText),
                                                       Flag(*_isResetText), Flag(*_isUnlockText));
    PlaySE(DefineSE::CONFIRM);
    _root->SetDebugInfoTextSuccess("デバッグ情報を登録しました。試合を行ってください。");
}

// Events.

void DebugMenuEventView::OnClickAddEMPButton() {
    const auto eventId = ReadInt(*_addEventIdInputField), addNum = ReadInt(*_addEMPInputField);
    // The points are read before the command goes out, because the reply overwrites them and the
    // message needs the old value.
    const auto held = GlobalData::Instance()->EventMapPoint();
    // Only the presence of a number is checked, so zero and negative amounts are sent as typed.
    if (!_root || !eventId || !addNum || !held) return;
    PlaySE(DefineSE::CONFIRM);
    // Whichever event the held points belong to.
    StartRoutine(AddEMP(*eventId, *addNum, held->EMP()));
}

Routine DebugMenuEventView::AddEMP(int eventId, int addNum, int before) {
    const auto reply = co_await SendCommand<WebAPI::DebugAddEMPAPI>(
        {.eventId = eventId, .addNum = addNum},
        [eventId](const auto& reply) { GlobalData::Instance()->UpdateEventMapPoint(eventId, reply.emp); });
    // With 100 points held and a reply of 150 the message ends in (100->150). The second number is
    // the reply's total, not a sum worked out here.
    if (_root) _root->SetDebugInfoTextSuccess(fmt::format("EMPを加算しました({}->{})", before, reply.emp));
}

// The login bonus.

void DebugMenuLoginBonusView::InitView(Ref<DebugMenuScene> root) {
    DebugMenuViewBase::InitView(std::move(root));
    // Opening the page sends no request; the list is loaded only when the tester asks for it.
    InitLoginBonus(false);
}

void DebugMenuLoginBonusView::InitLoginBonus(bool requestAPI) {
    // Emptied in both cases. After a request the list stays empty until the reply arrives, and
    // clicks in the meantime are dropped because there is no shown option.
    _loginBonusDropdown->ClearOptions();
    if (requestAPI)
        StartRoutine(LoadLoginBonuses());
    else
        _loginBonusDropdown->AddOption(fmt::format("{}:[{}]{}", -1, -1, PlaceholderName));
    _loginBonusDropdown->RefreshShownValue();
}

Routine DebugMenuLoginBonusView::LoadLoginBonuses() {
    const auto reply = co_await SendCommand<WebAPI::DebugLoadLoginBonusAPI>({});
    _loginBonusDropdown->RefreshShownValue();
    // Options are appended to what is there, so this relies on InitLoginBonus having cleared the
    // list before starting the routine.
    for (const auto& bonus : reply.masterLoginBonusResponses)
        _loginBonusDropdown->AddOption(fmt::format("{}:[{}]{}", bonus.loginBonusId, bonus.GroupId, bonus.name));
    _loginBonusDropdown->RefreshShownValue();
    if (_root) _root->SetDebugInfoTextSuccess("ログインボーナス一覧をロードしました");
}

std::optional<std::string> DebugMenuLoginBonusView::ChosenIdText() {
    const auto text = ShownText(*_loginBonusDropdown);
    if (!text) return std::nullopt;
    // Cuts at the first colon, so "12:[3]A:B" gives "12" even though the name has a colon too. The
    // placeholder gives "-1", which SendChosen has to sort out.
    return text->substr(0, text->find(':'));
}

void DebugMenuLoginBonusView::OnClickDeleteLoginBonus() { SendChosen(&DebugMenuLoginBonusView::DeleteLoginBonus); }

void DebugMenuLoginBonusView::OnClickReceiveAgainLoginBonus() { SendChosen(&DebugMenuLoginBonusView::ReceiveAgain); }

void DebugMenuLoginBonusView::SendChosen(Routine (DebugMenuLoginBonusView::*send)(int, std::string)) {
    const auto idText = ChosenIdText();
    if (!_root || !idText) return;
    // The placeholder needs its own test, since "-1" would parse as a valid number and be sent as
    // an id.
    if (*idText == "-1") return _root->SetDebugInfoTextError("ログインボーナスが選択されていません");
    const auto id = TryParseInt(*idText);
    if (!id) return;
    PlaySE(DefineSE::CONFIRM);
    // The id goes along twice: as a number for the command and as text for the message.
    StartRoutine((this->*send)(*id, *idText));
}

// Clearing and receiving again differ only in the command and in what they say once it is done.
template <class API>
Routine DebugMenuLoginBonusView::Send(int loginBonusId, std::string idText, std::string done) {
    // The next bonus time is taken over from the reply whatever its status is; the status only
    // decides whether a message appears.
    const auto reply = co_await SendCommand<API>({.loginBonusId = loginBonusId}, [](const auto& reply) {
        GlobalData::Instance()->UpdateLoginBonusNextTime(reply.loginBonusNextTime);
    });
    // Statuses 0 and 1 both show the same done text. Any other status leaves the info text as it
    // was.
    if (_root && (reply.status == 0 || reply.status == 1))
        _root->SetDebugInfoTextSuccess(fmt::format(fmt::runtime(done), idText));
}

Routine DebugMenuLoginBonusView::DeleteLoginBonus(int loginBonusId, std::string idText) {
    // The {} in the text is filled with the id by Send at run time, so the text must keep exactly
    // one kind of argument in mind, a string.
    return Send<WebAPI::DebugDeleteLoginBonusAPI>(loginBonusId, std::move(idText),
                                                  "【{}】のログインボーナスをクリアしました");
}

Routine DebugMenuLoginBonusView::ReceiveAgain(int loginBonusId, std::string idText) {
    return Send<WebAPI::DebugReceiveAgainLoginBonusAPI>(loginBonusId, std::move(idText),
                                                        "【{}】のログインボーナスをもう一度受け取れるようにしました");
}

// Room items.

void DebugMenuRoomView::InitView(Ref<DebugMenuScene> root) {
    DebugMenuViewBase::InitView(std::move(root));
    // Clearing first keeps a repeated InitView from listing the items twice.
    _roomItemIdDropdown->ClearOptions();
    for (const auto& item : Tables().MasterRoomItem()->FindAll())
        _roomItemIdDropdown->AddOption(fmt::format("{}:{}", item->RoomItemId, item->Name));
    _roomItemIdDropdown->RefreshShownValue();
}

void DebugMenuRoomView::OnClickRoomItemAddButton() {
    if (!_root) return;
    const auto roomItemId = GetSelectId(*_roomItemIdDropdown);
    if (!roomItemId) return;
    // An empty amount gets a message, while text that is no valid int is dropped silently two
    // lines further on.
    if (_addNumInputField->GetText().empty()) return _root->SetDebugInfoTextError("加算数が不正な値です");
    const auto addNum = ReadInt(*_addNumInputField);
    if (!addNum) return;
    PlaySE(DefineSE::CONFIRM);
    StartRoutine(AddRoomItem(*roomItemId, *addNum));
}

// The room items held stay as the client knows them until the next sign-in.
Routine DebugMenuRoomView::AddRoomItem(int roomItemId, int addNum) {
    const auto reply = co_await SendCommand<WebAPI::DebugRoomItemAddAPI>({.roomItemId = roomItemId, .addNum = addNum});
    // The number shown is the one in the reply, not the amount that was typed.
    if (_root)
        _root->SetDebugInfoTextSuccess(fmt::format("部屋アイテム数を加算しました({})", reply.roomItem->roomItemNum));
}

void DebugMenuRoomView::OnClickRoomItemAddFullButton() {
    if (!_root) return;
    // Needs no input, so _root is the only condition for sending.
    PlaySE(DefineSE::CONFIRM);
    StartRoutine(FillRoomItems());
}

Routine DebugMenuRoomView::FillRoomItems() {
    // The reply is not used and no local counts change, hence the request in the message to
    // restart the app.
    co_await SendCommand<WebAPI::DebugRoomItemAddFullAPI>({});
    if (_root) _root->SetDebugInfoTextSuccess("全ての部屋アイテム所持数を最大にしました。アプリを再起動してください。");
}

// Skills.

void DebugMenuSkillView::InitView(Ref<DebugMenuScene> root) {
    DebugMenuViewBase::InitView(std::move(root));
    // The number field is left null because BuildSkillList does not touch it. AddSkill does
    // dereference it, so groups made like these must not be passed there.
    for (const Group& group : {Group{_addFieldSkillCharaIdDropdown, _addFieldSkillIdDropdown, nullptr,
                                     Master::MasterSkillRecord::TYPE_FIELD},
                               Group{_addBenchSkillCharaIdDropdown, _addBenchSkillIdDropdown, nullptr,
                                     Master::MasterSkillRecord::TYPE_BENCH}}) {
        group.skill->ClearOptions();
        // The member list must be filled before BuildSkillList, which reads the member selected in
        // it.
        FillCharas(*group.chara);
        BuildSkillList(group);
    }
}

void DebugMenuSkillView::BuildSkillList(const Group& group) {
    group.skill->ClearOptions();
    // Scans the whole skill table and keeps the entries of this member and type. Entries with id 0
    // are left out, and without a selected member the list ends up empty.
    const auto charaId = GetSelectId(*group.chara);
    if (charaId)
        for (const auto& skill : Tables().MasterSkill()->FindAll())
            if (skill && skill->SkillId != 0 && skill->CharaId == *charaId && skill->Type == group.type)
                group.skill->AddOption(fmt::format("{}:{}", skill->SkillId, skill->Name));
    group.skill->RefreshShownValue();
}

void DebugMenuSkillView::OnValueChangedSkillCharaId(int num) {
    if (!_root) return;
    // Any other number rebuilds nothing, so a dropdown wired with the wrong value leaves its old
    // skills showing.
    if (num == 1)
        BuildSkillList(
            {_addFieldSkillCharaIdDropdown, _addFieldSkillIdDropdown, nullptr, Master::MasterSkillRecord::TYPE_FIELD});
    else if (num == 2)
        BuildSkillList(
            {_addBenchSkillCharaIdDropdown, _addBenchSkillIdDropdown, nullptr, Master::MasterSkillRecord::TYPE_BENCH});
}

void DebugMenuSkillView::OnClickAddFieldSkillButton() {
    // Unlike the groups used for building lists, this one carries its number field, which AddSkill
    // reads.
    AddSkill({_addFieldSkillCharaIdDropdown, _addFieldSkillIdDropdown, _addFieldSkillNumInputField,
              Master::MasterSkillRecord::TYPE_FIELD});
}

void DebugMenuSkillView::OnClickAddBenchSkillButton() {
    AddSkill({_addBenchSkillCharaIdDropdown, _addBenchSkillIdDropdown, _addBenchSkillNumInputField,
              Master::MasterSkillRecord::TYPE_BENCH});
}

void DebugMenuSkillView::AddSkill(const Group& group) {
    if (!_root) return;
    if (group.num->GetText().empty()) return _root->SetDebugInfoTextError("スキル加算値が不正な値です");
    const auto charaId = GetSelectId(*group.chara), skillId = GetSelectId(*group.skill);
    const auto addNum = ReadInt(*group.num);
    const auto skills = GlobalData::Instance()->SkillList();
    // The skill list is tested here because the next line uses it to look up the copies already
    // held.
    if (!charaId || !skillId || !addNum || !skills) return;
    const auto owned = skills->GetSkill(*skillId);
    PlaySE(DefineSE::CONFIRM);
    // A skill not held yet counts as 0 duplicates. The count is taken now, before the reply can
    // change the local list.
    StartRoutine(SendSkill(*charaId, *skillId, *addNum, owned ? owned->DuplicateCount() : 0));
}

Routine DebugMenuSkillView::SendSkill(int charaId, int skillId, int addNum, int before) {
    // The callback fetches the skill list again instead of relying on the one the click handler
    // saw, and an empty skill in the reply leaves the local list unchanged.
    const auto reply = co_await SendCommand<WebAPI::DebugAddSkillAPI>(
        {.charaId = charaId, .skillId = skillId, .addNum = addNum}, [](const auto& reply) {
            if (const auto skills = GlobalData::Instance()->SkillList(); skills && !reply.skill.empty())
                skills->UpdateSkill(reply.skill);
        });
    // For a skill that was not held and a reply count of 2, the message shows 0->2.
    if (_root)
        _root->SetDebugInfoTextSuccess(
            fmt::format("スキルを追加しました(被り回数：{}->{})", before, reply.duplicateCount));
}

}  // namespace Orvane::Scene
