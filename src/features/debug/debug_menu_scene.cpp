/*
 * Turns clicks on the testers' panel into server commands and shows how they ended. A click
 * handler checks its input, notes the old value where the result line will show it, plays a sound
 * and starts a routine. The routine sends the command through SendCommand, whose callback writes
 * the reply into GlobalData or TimeUtil, and then reports on the overlay's result line. OnStart
 * collects the pages before it shows or fills one. Past the title it hands itself to each page as
 * _root, without which the page handlers here return at once.
 */
#include "features/debug/debug_menu_scene.h"

#include <charconv>

#include "api/debug.h"
#include "api/debug_club.h"
#include "api/debug_progress.h"
#include "config/preference_key.h"
#include "config/scene_arg.h"
#include "core/audio/sounds.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/common/sources.h"
#include "domain/global_data.h"
#include "domain/reward/item.h"
#include "domain/shop/exchange.h"
#include "domain/user/user.h"
#include "engine/core/scenes.h"
#include "engine/widgets/button.h"
#include "engine/widgets/drop_down.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/text.h"
#include "foundation/preference_store.h"
#include "foundation/time_util.h"
#include "foundation/touch/touch_manager.h"
#include "master/tables/item_tables.h"
#include "ui/widgets/animation_helpers.h"

namespace Orvane::Scene {
namespace {

using Core::OrvaneSceneManager;
using Domain::GlobalData;
namespace TimeUtil = Halvery::TimeUtil;

constexpr Color SuccessColor{0, 0, 1, 1}, ErrorColor{1, 0, 0, 1};
// Must equal the name of the page's node, since pages are found and shown by node name. This page
// is shown first and is skipped when the others are filled, as its commands are methods of the
// overlay itself.
constexpr const char* CommonPage = "Common";
// Before the sign-in, as on a fresh device's title, the item page has no account for a command to change.
constexpr const char* NotSignedInText = "ユーザー認証できていないため実行できませんでした";

// Accepts the text only when the number takes up all of it: "12" gives 12, while "12a" stops the
// reading early and gives none, as do an empty text, a leading space or a leading plus sign. T
// sets the range, so "3000000000" is a value for int64_t and none for int.
template <class T>
std::optional<T> ParseDecimal(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

// The value is an index into the options and is checked first, as an empty list has no entry to
// read. The id is what stands before the first colon, so "12:A:B" gives 12 even though the name
// holds a colon too. Without a colon the whole text is tried as a number.
std::optional<int> DebugMenuViewBase::GetSelectId(const DropDown& dropdown) {
    const auto& options = dropdown.Options();
    if (dropdown.Value() < 0 || dropdown.Value() >= static_cast<int>(options.size())) return std::nullopt;
    const std::string& text = options[dropdown.Value()];
    return ParseDecimal<int>(std::string_view(text).substr(0, text.find(':')));
}

// Reads 64 bits although the commands take an int, so that a caller can compare with the limits of
// int before it casts. 3000000000 arrives here whole and is then refused by the caller instead of
// being cut down.
std::optional<int64_t> DebugMenuViewBase::ReadNumber(const InputField& field) {
    return ParseDecimal<int64_t>(field.GetText());
}

// The pages list what the master tables hold, and the scenes read them. They come with the title's download and
// sign-in, which a jump away from the title would cut short; a fresh install has none before.
bool DebugMenuScene::IsPastTheTitle() {
    // The null test has to come first: it keeps Instance() from being called while there is no
    // GlobalData.
    const bool isSignedIn = !GlobalData::IsInstanceNull() && GlobalData::Instance()->User();
    return isSignedIn && OrvaneSceneManager::Instance()->GetSceneName() != SceneName::Title;
}

void DebugMenuScene::OnStart() {
    _panelDebugMenu->SetActive(false);
    _dropdownDebugPageList->ClearOptions();
    // Both containers are emptied along with the dropdown, so that the options, the names and the
    // nodes describe the same set of pages.
    _objPageList.clear();
    _pageNames.clear();
    if (Node* container = GetNode().FindChild("Canvas/PanelDebugMenu/Page")) {
        for (Node& page : container->Children()) {
            // The map serves the lookup by name, the vector keeps the order of the children for
            // the dropdown. A map alone would list the pages alphabetically.
            _objPageList[page.Name()] = &page;
            _pageNames.push_back(page.Name());
        }
    }
    _dropdownDebugPageList->AddOptions(_pageNames);
    _dropdownDebugPageList->RefreshShownValue();
    // Needs the filled map. It also switches off every other page, whatever state the pages were
    // built in.
    ChangeDebugPage(CommonPage);
    InitSceneList();
    // On the title the pages stay without a root, and their handlers then return before they touch
    // the user's data.
    if (IsPastTheTitle()) {
        for (const std::string& name : _pageNames) {
            if (name == CommonPage) continue;
            // HasRoot keeps a page that was filled earlier from being filled a second time.
            if (auto* page = _objPageList.at(name)->Find<DebugMenuViewBase>(); page && !page->HasRoot())
                page->InitView(this);
        }
    }
    _debugInfoText->SetText("");
    // The memory display lives on the start-up object, which outlives each overlay; the toggle shows its state.
    if (Node* bootLoader = Scenes::FindNode("BootLoader")) {
        // The display is added once, switched off. A later overlay finds the existing one and
        // leaves its state alone, so a tester's choice survives a change of scene.
        auto* memory = bootLoader->Find<View::AllocMem>();
        if (!memory) {
            memory = &bootLoader->Add<View::AllocMem>();
            memory->SetEnabled(false);
        }
        Node* toggleNode = GetNode().FindChild("Canvas/PanelDebugMenu/Page/Common/ToggleMemoryShow");
        // Comes after the display has been found or added, because the toggle copies its state.
        // Either the node or its Toggle may be absent, and then nothing is set.
        if (auto* toggle = toggleNode ? toggleNode->Find<Toggle>() : nullptr) toggle->SetOn(memory->IsEnabled());
    }
}

// The counter starts at 0, so the first update writes the clock at once, and after that it is
// written about once a second. With frames of 0.016 s, 62 of them leave 0.008 and the 63rd brings
// the next refresh. The time overshot is dropped, which a display in whole seconds can bear.
void DebugMenuScene::OnUpdate() {
    _oneSecondCounter -= Time::Delta;
    if (_oneSecondCounter > 0) return;
    _oneSecondCounter = 1;
    RefreshNowTime();
}

// A freeze value of 0 means that the clock runs; with any other value the time is shown in red.
// The routines that change the offset or the freeze call this as well, so that the tester need not
// wait for the next second.
void DebugMenuScene::RefreshNowTime() {
    std::string now = TimeUtil::GetNowDateTime().ToString("yyyy-MM-dd HH:mm:ss");
    if (TimeUtil::GetTimeFreeze() != 0) now = "<color=red>" + now + "</color>";
    _textNowTime->SetText(fmt::format("時間操作込み：{}\n", now));
}

// Sets each page on or off by comparing names, so exactly the named page is left active. A name
// that is not in the map hides them all.
void DebugMenuScene::ChangeDebugPage(const std::string& pageName) {
    for (const auto& [name, page] : _objPageList) page->SetActive(name == pageName);
}

// The option text is the scene name itself, without an id, because OnClickButtonSceneChange passes
// it to LoadScene unchanged.
void DebugMenuScene::InitSceneList() {
    _dropdownSceneList->ClearOptions();
    for (const char* name : SceneName::All) _dropdownSceneList->AddOption(name);
    _dropdownSceneList->RefreshShownValue();
}

// Reads the index from the dropdown and ignores the argument. The range test covers a list without
// options, as when the page container was not found.
void DebugMenuScene::OnValueChangedDropdownDebugPageList(int /*result*/) {
    const auto& options = _dropdownDebugPageList->Options();
    const int value = _dropdownDebugPageList->Value();
    if (value >= 0 && value < static_cast<int>(options.size())) ChangeDebugPage(options[value]);
}

// Opening and closing mirror each other: panel, open button and touch cover are switched together.
// A new way to close the panel has to undo all three, or the scene below would stay covered.
void DebugMenuScene::OnClickDebugMenuOpenButton() {
    PlaySE(DefineSE::CONFIRM);
    _panelDebugMenu->SetActive(true);
    _openButton->SetActive(false);
    // The screens that read the finger themselves must not feel the taps on the panel.
    if (const auto touch = Halvery::TouchManager::Instance()) touch->SetCovered(true);
    // There may be no user yet, as on the title; the id text is then left as it was.
    if (const auto user = GlobalData::Instance()->User())
        _textUserId->SetText(fmt::format("UserId:{}", user->UserId()));
    // The offset is shown in plain seconds, a form that TextToSecond reads back, so pressing the
    // set button without an edit sends the same offset again.
    _setTimeSecInputField->SetText(fmt::format("{}", TimeUtil::GetTimeOffset()));
    UpdateTimeFreezeText();
}

void DebugMenuScene::OnClickDebugMenuCloseButton() {
    PlaySE(DefineSE::CANCEL);
    _panelDebugMenu->SetActive(false);
    _openButton->SetActive(true);
    if (const auto touch = Halvery::TouchManager::Instance()) touch->SetCovered(false);
}

// Fills the six fields with the frozen moment, or with the present one while the clock runs. A
// tester who wants to stop the clock about now can therefore press the button without typing, or
// change a single field.
void DebugMenuScene::UpdateTimeFreezeText() {
    const int64_t freeze = TimeUtil::GetTimeFreeze();
    _textFreezeTime->SetText(fmt::format("時間停止\n{}", freeze != 0 ? "<color=red>ON</color>" : "OFF"));
    const Halvery::DateTimeOffset shown = freeze != 0 ? TimeUtil::ToDateTimeOffset(freeze) : TimeUtil::GetNowDateTime();
    _setTimeFreezeYearInputField->SetText(std::to_string(shown.Year()));
    _setTimeFreezeMonInputField->SetText(std::to_string(shown.Month()));
    _setTimeFreezeDayInputField->SetText(std::to_string(shown.Day()));
    _setTimeFreezeHourInputField->SetText(std::to_string(shown.Hour()));
    _setTimeFreezeMinInputField->SetText(std::to_string(shown.Minute()));
    _setTimeFreezeSecInputField->SetText(std::to_string(shown.Second()));
}

// There is one result line for all pages. Colour and text are set together, so a success after an
// error does not stay red.
void DebugMenuScene::SetDebugInfoTextSuccess(const std::string& text) {
    _debugInfoText->SetColor(SuccessColor);
    _debugInfoText->SetText(text);
}

void DebugMenuScene::SetDebugInfoTextError(const std::string& text) {
    _debugInfoText->SetColor(ErrorColor);
    _debugInfoText->SetText(text);
}

// Without a colon the text is a count of seconds. With colons it is split and summed from the
// right: "1:02:03" gives 3 + 2 * 60 + 1 * 3600 = 3723. An empty part, as in "1:", is not a number
// and makes the whole text invalid.
std::optional<int> DebugMenuScene::TextToSecond(std::string_view text) {
    if (text.find(':') == std::string_view::npos) return ParseDecimal<int>(text);
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t colon = text.find(':', start);
        // For the last part colon is npos; the difference is then still larger than what remains,
        // and substr cuts it to the end of the text.
        parts.push_back(text.substr(start, colon - start));
        if (colon == std::string_view::npos) break;
        start = colon + 1;
    }
    // Seconds, minutes, hours and days from the right; anything further left is not read.
    constexpr int64_t Units[] = {1, 60, 3600, 86'400};
    int64_t seconds = 0;
    for (size_t i = 0; i < std::size(Units) && i < parts.size(); ++i) {
        // Index 0 is the rightmost part, so a short text such as "5:00" is read as minutes and
        // seconds, not as days and hours.
        const auto part = ParseDecimal<int64_t>(parts[parts.size() - 1 - i]);
        if (!part) return std::nullopt;
        seconds += *part * Units[i];
    }
    // The sum is kept in 64 bits so that it can be compared before the cast: "30000:00:00:00"
    // comes to 2592000000 seconds, more than an int holds, and gives none.
    if (seconds < std::numeric_limits<int>::min() || seconds > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(seconds);
}

// The title check stands before the sound and the load, so a refused jump gives the error line
// alone.
void DebugMenuScene::OnClickButtonSceneChange() {
    const auto& options = _dropdownSceneList->Options();
    const int value = _dropdownSceneList->Value();
    if (value < 0 || value >= static_cast<int>(options.size())) return;
    if (!IsPastTheTitle()) return SetDebugInfoTextError("タイトルからはシーン移動できません");
    PlaySE(DefineSE::CONFIRM);
    OrvaneSceneManager::Instance()->LoadScene(options[value], false);
}

// Both limits of int are tested, so a negative number may be sent to lower the MP. Input that does
// not pass is dropped without a sound or a message.
void DebugMenuScene::OnClickAddMPButton() {
    const auto addNum = DebugMenuViewBase::ReadNumber(*_addMpInputField);
    const auto user = GlobalData::Instance()->User();
    if (!addNum || !user || *addNum < std::numeric_limits<int>::min() || *addNum > std::numeric_limits<int>::max())
        return;
    PlaySE(DefineSE::CONFIRM);
    // The old MP is read now and passed along, because the callback in AddMp overwrites the user's
    // value before the message could show it.
    StartRoutine(AddMp(static_cast<int>(*addNum), user->MP()));
}

Routine DebugMenuScene::AddMp(int addNum, int before) {
    const auto reply = co_await SendCommand<WebAPI::DebugAddMpApi>({.addNum = addNum}, [](const auto& reply) {
        if (const auto user = GlobalData::Instance()->User()) user->SetMP(reply.mp);
    });
    SetDebugInfoTextSuccess(fmt::format("MP値を加算しました({}->{})", before, reply.mp));
}

void DebugMenuScene::OnClickSetTimeSecButton() {
    const auto seconds = TextToSecond(_setTimeSecInputField->GetText());
    if (!seconds) return;
    PlaySE(DefineSE::CONFIRM);
    StartRoutine(SetTimeOffset(*seconds));
}

// The clock takes the offset from the server's reply, not the one typed. The field is rewritten in
// seconds, so an entry of "1:30" turns into "90".
Routine DebugMenuScene::SetTimeOffset(int offset) {
    const auto reply = co_await SendCommand<WebAPI::DebugSetTimeOffsetApi>(
        {.setOffset = offset}, [](const auto& reply) { TimeUtil::SetTimeOffset(reply.setOffset); });
    _setTimeSecInputField->SetText(std::to_string(offset));
    RefreshNowTime();
    SetDebugInfoTextSuccess(fmt::format("タイムオフセットを設定しました({}秒)", reply.setOffset));
}

// One button does both jobs, with 0 as the value that releases the clock. The sound is played only
// once there is a value to send; bad input ends the method in silence.
void DebugMenuScene::OnClickSetTimeFreezeButton() {
    int64_t freeze = 0;
    // While frozen the button releases the clock, whatever the fields hold.
    if (TimeUtil::GetTimeFreeze() == 0) {
        std::vector<int64_t> parts;
        // The order of this list is the order in which parts is read below: year, month, day,
        // hour, minute, second.
        for (const auto& field :
             {_setTimeFreezeYearInputField, _setTimeFreezeMonInputField, _setTimeFreezeDayInputField,
              _setTimeFreezeHourInputField, _setTimeFreezeMinInputField, _setTimeFreezeSecInputField}) {
            const auto part = DebugMenuViewBase::ReadNumber(*field);
            // The bounds keep each part free of a sign and within four digits, which is the width
            // the year has in the text below.
            if (!part || *part < 0 || *part > 9999) return;
            parts.push_back(*part);
        }
        // Padding gives the fixed form that the reading expects: 2024, 2, 5, 9, 0, 0 becomes
        // "2024-02-05 09:00:00".
        const std::string text = fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", parts[0], parts[1], parts[2],
                                             parts[3], parts[4], parts[5]);
        try {
            // A date that does not exist, as 30 February or 24 o'clock, is refused by the reading.
            freeze = TimeUtil::ToUnixTime(TimeUtil::ToDateTimeOffset(text));
        } catch (const std::exception&) {
            return;
        }
        // A moment of 0 would be taken for the release, so the start of 1970 and anything before
        // it cannot be frozen.
        if (freeze <= 0) return;
    }
    PlaySE(DefineSE::CONFIRM);
    StartRoutine(SetTimeFreeze(freeze));
}

// Called with 0 to release the clock. What the reply holds decides the state that is set and the
// ON or OFF in the message.
Routine DebugMenuScene::SetTimeFreeze(int64_t freeze) {
    const auto reply =
        co_await SendCommand<WebAPI::DebugSetTimeFreezeApi>({.setTimeFreeze = freeze}, [](const auto& reply) {
            // The new freeze has to be set before the next lines ask for the present time, or a
            // release would store a time read with the old freeze still in force.
            TimeUtil::SetTimeFreeze(reply.setTimeFreeze);
            if (reply.setTimeFreeze == 0)
                PreferenceStore::SetLong(PreferenceKey::ChallengeCheckUnixTime, TimeUtil::GetNowUnixTime());
        });
    // Both displays read TimeUtil, so they are refreshed after the reply has been applied there.
    UpdateTimeFreezeText();
    RefreshNowTime();
    SetDebugInfoTextSuccess(fmt::format("時間停止を{}にしました", reply.setTimeFreeze != 0 ? "ON" : "OFF"));
}

void DebugMenuScene::OnClickSkipTutorial() {
    PlaySE(DefineSE::CONFIRM);
    StartRoutine(SkipTutorial());
}

Routine DebugMenuScene::SkipTutorial() {
    co_await SendCommand<WebAPI::DebugSkipTutorialAPI>(
        {}, [](const auto& reply) { GlobalData::Instance()->UpdateUserTutorial(reply.tutorial); });
    SetDebugInfoTextSuccess(
        "チュートリアルをスキップしました(チュートリアル進行中の場合はアプリを再起動してください)。");
}

// Works on this device alone: no command goes to the server, and what is already in memory stays
// until the restart that the message asks for.
void DebugMenuScene::OnClickUserDataDeleteButton() {
    PlaySE(DefineSE::CONFIRM);
    // Every preference goes, the account's keys with them: the next start is a fresh install.
    PreferenceStore::DeleteAll();
    SetDebugInfoTextSuccess("ユーザーデータを削除しました。アプリを再起動してください。");
}

void DebugMenuScene::OnClickAddAllDataButton() {
    PlaySE(DefineSE::CONFIRM);
    StartRoutine(AddAllData());
}

// What the server added reaches this client with the next sign-in.
Routine DebugMenuScene::AddAllData() {
    co_await SendCommand<WebAPI::DebugAddAllDataAPI>({});
    SetDebugInfoTextSuccess("全データを追加しました。アプリを再起動してください。");
}

// Reads the state from the toggle and ignores the argument. The display itself is added by
// OnStart; where it, the toggle or the start-up object is missing, nothing happens.
void DebugMenuScene::OnToggleMemoryShow(bool /*isOn*/) {
    Node* toggleNode = GetNode().FindChild("Canvas/PanelDebugMenu/Page/Common/ToggleMemoryShow");
    Node* bootLoader = Scenes::FindNode("BootLoader");
    if (!toggleNode || !bootLoader) return;
    const auto* toggle = toggleNode->Find<Toggle>();
    if (auto* memory = bootLoader->Find<View::AllocMem>(); toggle && memory) memory->SetEnabled(toggle->IsOn());
}

// The base call stores the root, which is what HasRoot tests later. The list needs the master
// tables, so OnStart calls this only past the title.
void DebugMenuItemView::InitView(Ref<DebugMenuScene> root) {
    DebugMenuViewBase::InitView(std::move(root));
    InitAddItem();
}

// Writes the "{id}:{name}" form that GetSelectId takes apart again; changing one means changing
// the other.
void DebugMenuItemView::InitAddItem() {
    _addItemIdDropdown->ClearOptions();
    for (const auto& item : Domain::Tables().MasterItem()->FindAll())
        _addItemIdDropdown->AddOption(fmt::format("{}:{}", item->item_id, item->name));
    _addItemIdDropdown->RefreshShownValue();
}

void DebugMenuItemView::OnClickAddItemButton() {
    if (!_root) return;
    const auto items = GlobalData::Instance()->ItemList();
    if (!items) return _root->SetDebugInfoTextError(NotSignedInText);
    const auto itemId = GetSelectId(*_addItemIdDropdown);
    if (!itemId) return;
    // An empty field gets a message of its own, while other text that is not a number is passed
    // over silently.
    if (_addItemAddNumInputField->GetText().empty()) return _root->SetDebugInfoTextError("加算値が不正な値です");
    const auto addNum = ReadNumber(*_addItemAddNumInputField);
    if (!addNum || *addNum > std::numeric_limits<int>::max()) return;
    PlaySE(DefineSE::CONFIRM);
    StartRoutine(AddItem(*itemId, static_cast<int>(*addNum), items->GetNum(*itemId)));
}

// The message shows the count from the server's reply, not before plus addNum, so it tells what
// the user really holds after the command.
Routine DebugMenuItemView::AddItem(int itemId, int addNum, int before) {
    const auto reply =
        co_await SendCommand<WebAPI::DebugAddItemApi>({.itemId = itemId, .addNum = addNum}, [](const auto& reply) {
            if (const auto items = GlobalData::Instance()->ItemList()) items->UpdateItem(reply.itemResponse);
        });
    // Tested again although the click handler did so, because the wait for the server lies between
    // the two.
    if (_root)
        _root->SetDebugInfoTextSuccess(
            fmt::format("アイテムを加算しました({}->{})", before, reply.itemResponse->itemNum));
}

void DebugMenuItemView::OnClickAddItemFullButton() {
    if (!_root) return;
    if (!GlobalData::Instance()->ItemList()) return _root->SetDebugInfoTextError(NotSignedInText);
    PlaySE(DefineSE::CONFIRM);
    StartRoutine(AddItemFull());
}

// The reply brings a list of items, which goes into the user's holdings in one call.
Routine DebugMenuItemView::AddItemFull() {
    co_await SendCommand<WebAPI::DebugAddItemFullAPI>({}, [](const auto& reply) {
        if (const auto items = GlobalData::Instance()->ItemList()) items->UpdateItems(reply.itemResponses);
    });
    if (_root) _root->SetDebugInfoTextSuccess("差し入れアイテムの所持数を最大にしました");
}

void DebugMenuUserView::OnClickAddCPButton() {
    const auto user = GlobalData::Instance()->User();
    const auto addCP = ReadNumber(*_addCPInputField);
    if (!_root || !user || !addCP || *addCP > std::numeric_limits<int>::max()) return;
    PlaySE(DefineSE::CONFIRM);
    StartRoutine(AddCP(static_cast<int>(*addCP), user->GetCP()));
}

// CP and its recovery time are taken from the same reply, so the two stay in step on this client.
Routine DebugMenuUserView::AddCP(int addCP, int before) {
    const auto reply = co_await SendCommand<WebAPI::DebugAddCPAPI>({.addCP = addCP}, [](const auto& reply) {
        if (const auto user = GlobalData::Instance()->User()) user->SetCP(reply.cp, reply.cpRecoveryTime);
    });
    if (_root) _root->SetDebugInfoTextSuccess(fmt::format("CPを加算しました({}->{})", before, reply.cp));
}

void DebugMenuUserView::OnClickSetUserRankButton() {
    const auto user = GlobalData::Instance()->User();
    const auto userRank = ReadNumber(*_setUserRankInputField);
    if (!_root || !user || !userRank || *userRank > std::numeric_limits<int>::max()) return;
    PlaySE(DefineSE::CONFIRM);
    StartRoutine(SetUserRank(static_cast<int>(*userRank), user->Rank()));
}

// The old record becomes the previous one, as after any change of rank.
Routine DebugMenuUserView::SetUserRank(int userRank, int before) {
    const auto reply = co_await SendCommand<WebAPI::DebugSetUserRankAPI>(
        {.userRank = userRank}, [](const auto& reply) { GlobalData::Instance()->UpdateUser(*reply.user); });
    if (_root)
        _root->SetDebugInfoTextSuccess(fmt::format("監督ランクを設定しました({}->{})", before, reply.user->rank));
}

void DebugMenuEmblemView::OnClickOpenEmblemButton() {
    if (!_root) return;
    PlaySE(DefineSE::CONFIRM);
    StartRoutine(OpenEmblems());
}

// The emblem list is updated from the reply, so the new titles need no new sign-in, unlike the
// result of AddAllData.
Routine DebugMenuEmblemView::OpenEmblems() {
    co_await SendCommand<WebAPI::DebugOpenEmblemAPI>(
        {}, [](const auto& reply) { GlobalData::Instance()->UpdateEmblemList(reply.emblems); });
    if (_root) _root->SetDebugInfoTextSuccess("期間が有効な称号を全開放しました");
}

void DebugMenuExchangeView::OnClickAddExchangePointButton() {
    const auto exchangePoint = ReadNumber(*_exchangePointInputField);
    if (!_root || !exchangePoint || *exchangePoint > std::numeric_limits<int>::max()) return;
    // Before the exchange screen has loaded them, the user holds none as far as this client knows.
    const auto held = GlobalData::Instance()->ExchangePoint();
    PlaySE(DefineSE::CONFIRM);
    StartRoutine(AddExchangePoint(static_cast<int>(*exchangePoint), held ? held->Point() : 0));
}

// The number in the reply is the new total: it is stored as the user's points and shown after the
// arrow.
Routine DebugMenuExchangeView::AddExchangePoint(int exchangePoint, int before) {
    const auto reply = co_await SendCommand<WebAPI::DebugExchangeAddExchangePointAPI>(
        {.exchangePoint = exchangePoint},
        [](const auto& reply) { GlobalData::Instance()->UpdateExchangePoint(reply.exchangePoint); });
    if (_root) _root->SetDebugInfoTextSuccess(fmt::format("交換Pを加算しました({}->{})", before, reply.exchangePoint));
}

}  // namespace Orvane::Scene

namespace Orvane::Scene {

void DebugMenuScene::OnClickCharaDebug() {
    if (!IsPastTheTitle()) return SetDebugInfoTextError("タイトルからはシーン移動できません");
    PlaySE(DefineSE::CONFIRM);
    const auto scenes = OrvaneSceneManager::Instance();
    // The argument is added before the load is asked for, so that it is in place when the viewer
    // starts.
    scenes->AddSceneArg(SceneArg::Debug_IsCharaDebug, true);
    scenes->LoadScene(SceneName::DebugChara, false);
}

// The offer is named by an id typed into the field, not picked from a list; text that is not a
// number, or is too large for an int, is ignored.
void DebugMenuExchangeView::OnClickResetExchangeNumButton() {
    const auto exchangeId = ReadNumber(*_exchangeIdInputField);
    if (!_root || !exchangeId || *exchangeId > std::numeric_limits<int>::max()) return;
    PlaySE(DefineSE::CONFIRM);
    StartRoutine(ResetExchangeNum(static_cast<int>(*exchangeId)));
}

// No old value is noted here, as the message shows none. The counts in the reply replace guesswork
// about what the reset changed.
Routine DebugMenuExchangeView::ResetExchangeNum(int exchangeId) {
    co_await SendCommand<WebAPI::DebugExchangeResetExchangeNumAPI>({.exchangeId = exchangeId}, [](const auto& reply) {
        GlobalData::Instance()->UpdateExchangeNumList(reply.exchangeNums);
    });
    if (_root) _root->SetDebugInfoTextSuccess("交換回数をリセット加算しました");
}

}  // namespace Orvane::Scene
