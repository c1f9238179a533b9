/*
 * Fills and drives the views of the titles screen. EmblemListView::Initialize turns the master
 * titles into rows, keeps them all in its own list and passes them to the scroll manager, which
 * calls back to fill the cells. The filter panel edits a working copy of the filter: each change
 * has the list view recount the matches, and only the confirm button copies it back and refills
 * the grid. A tap on a cell opens the detail, which can ask the server to set an owned title as
 * the user's and updates the shared store from the reply.
 */
#include "features/collection/emblem/emblem_views.h"

#include "api/collection.h"
#include "assets/pictures.h"
#include "base/log.h"
#include "base/strings.h"
#include "core/audio/sounds.h"
#include "domain/chara/chara.h"
#include "domain/common/sources.h"
#include "domain/global_data.h"
#include "domain/social/emblem.h"
#include "domain/user/user.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "foundation/time_util.h"
#include "kit/theme.h"
#include "master/master_data_manager.h"
#include "master/tables/chara_tables.h"
#include "master/tables/costume_tables.h"
#include "ui/widgets/scroll_manager.h"

namespace Orvane::View::Emblems {
namespace {

using Master::EmblemConditionId;
using Master::MasterDataManager;
using ReleaseConditionType = EmblemObject::ReleaseConditionType;

// The cells in a line must match the maxRows given in EmblemListView::Build. Thirty cells at three
// a line make ten lines.
constexpr int GridLineCells = 3, PoolCells = 30, KeptLines = 2;

// Blank parts are dropped and later ones move up, while a part that is not a number keeps its
// place as -1: "12, ,x,7" gives 12, -1, 7.
std::vector<int> ConditionEntries(const std::string& value) {
    std::vector<int> entries;
    for (const std::string& part : Split(value, ',')) {
        if (Trim(part).empty()) continue;
        entries.push_back(TryParseInt(Trim(part)).value_or(-1));
    }
    return entries;
}

}  // namespace

// Rarity counts.

void EmblemRarityView::Init() {
    Initialize();
    SetButtonOne(true);
    SetCloseOnClickCallback({this, [this] { UpdatePopUp(false); }});
    // SetEmblemCount only ever adds, so without this reset a second Initialize of the list would
    // double the counts.
    for (int rarity = 1; rarity <= 4; ++rarity) _emblemNumDictionary[rarity] = _emblemMaxDictionary[rarity] = 0;
}

// An owned title raises both counts, one not owned only the total. Three titles of rarity 2 with
// one owned are shown as 1 / 3.
void EmblemRarityView::SetEmblemCount(int rarity, bool isGet) {
    ++_emblemMaxDictionary[rarity];
    if (isGet) ++_emblemNumDictionary[rarity];
}

void EmblemRarityView::SetText() {
    const std::pair<Ref<Text>*, int> texts[] = {
        {&_textBronzeNum, 1}, {&_textSilverNum, 2}, {&_textGoldNum, 3}, {&_textPlatinumNum, 4}};
    for (const auto& [text, rarity] : texts)
        (*text)->SetText(fmt::format("{0} / {1} 個", _emblemNumDictionary[rarity], _emblemMaxDictionary[rarity]));
}

// Member cells of the filter panel.

// The mark keeps its green: the colours set how much of it shows.
void EmblemFilterCharaListLayoutView::Init() {
    _charaImage->SetColor(HideColor);
    _checkMark->SetColor(kit::Grass.WithAlpha(HideColor.a));
}

void EmblemFilterCharaListLayoutView::SetCharaData(int charaId, bool isActive) {
    _charaId = charaId;
    _isActive = isActive;
    // A member that the tables lack gets an empty name instead of stopping the build of the grid.
    const auto master = MasterDataManager::Instance()->MasterChara()->TryFind(charaId);
    _charaNameText->SetText(master ? master->Name : "");
    // The panel may still be closed, so the icon is not awaited here: the image stays blank until it comes.
    Core::Pictures::ShowCharaIcon(_charaImage, charaId);
    ChangeSelect(isActive);
}

// The cell flips its own flag and reports just its id, on which EmblemFilterView::OnChara flips
// the filter's flag for that member. The two stay equal only if they start equal, which SetFilter
// takes care of.
void EmblemFilterCharaListLayoutView::OnCharaSelect() {
    _isActive = !_isActive;
    if (_onSelect) _onSelect(_charaId);
    ChangeSelect(_isActive);
}

// An unselected member stays readable at alpha 0.3, while its mark goes to alpha 0 and vanishes.
void EmblemFilterCharaListLayoutView::ChangeSelect(bool isActive) {
    _isActive = isActive;
    _charaImage->SetColor(isActive ? ActiveColor : DisbleColor);
    _checkMark->SetColor(kit::Grass.WithAlpha(isActive ? ActiveColor.a : HideColor.a));
}

// The cells are built once. A call during the build does nothing, and one after it only shows the
// cells again; either way the first callback stays in use. The routine runs on `belong`, for which
// EmblemListView passes itself and not the pop-up.
void EmblemFilterCharaListView::SetCharaList(Component& belong, Callback<int> callBackDelectChara) {
    if (_isLoad) return;
    if (_isSetEnd) return Display();
    _isLoad = true;
    _callBackDelectChara = std::move(callBackDelectChara);
    belong.StartRoutine(SetCharaListCoroutine());
}

Routine EmblemFilterCharaListView::SetCharaListCoroutine() {
    const Domain::SharedList<Domain::Chara> charas = Domain::Store().CharaList()->GetCharas();
    for (size_t i = 0; i < charas.size(); ++i) {
        // At i = 0 the cell from Build serves. From i = 1 on the list holds exactly i cells, so
        // one clone is enough to make at(i) valid.
        if (i >= _layoutViewList.size()) {
            // The layout gives one cell; the others are its copies.
            Node& last = _layoutViewList.back()->GetNode();
            Node& clone = Clone(last, *last.Parent());
            // With the wait at the end of the pass, a cloned member takes two frames.
            co_await NextFrame();
            _layoutViewList.emplace_back(&clone.Get<EmblemFilterCharaListLayoutView>());
        }
        EmblemFilterCharaListLayoutView& cell = *_layoutViewList.at(i);
        cell.SetCallback({this, &EmblemFilterCharaListView::OnCharaSelect});
        // Members start out selected; a filter that came in during the build corrects them at the
        // end.
        cell.SetCharaData(charas.at(i)->CharaId(), true);
        cell.GetNode().SetLocalScale(Vec3(1));
        co_await NextFrame();
    }
    // Must be cleared before SetFilter is called below, or that call would store the filter as
    // pending once more.
    _isLoad = false;
    _isSetEnd = true;
    Display();
    // Marks that were set while the cells were being made.
    if (_pendingFilter) SetFilter(*std::exchange(_pendingFilter, std::nullopt));
}

void EmblemFilterCharaListView::Display() {
    for (const auto& cell : _layoutViewList) cell->Display();
}

// During the build the filter is kept for the end, and the cells already made are still marked at
// once. A newer filter replaces the pending one, so the last one counts. A cell with id 0 has no
// member to look up and is passed over.
void EmblemFilterCharaListView::SetFilter(const EmblemFilter& emblemFilter) {
    if (_isLoad) _pendingFilter = emblemFilter;
    for (const auto& cell : _layoutViewList)
        if (cell->CharaId() != 0) cell->ChangeSelect(emblemFilter.GetCharaFilterFlag(cell->CharaId()));
}

// The filter panel.

void EmblemFilterView::Init(const EmblemFilter& emblemFilter, Callback<> callbackFilterChange, Component& belong) {
    Initialize();
    SetButtonOne(false);
    SetFalseButtonText("閉じる", 20);
    SetFalseOnClickCallback({this, [this] { UpdatePopUp(false); }});
    SetTrueButtonText("設定する", 20);
    // The build must be started before InitCheckMark. Without a build under way SetFilter would
    // keep nothing for the cells to come, and they would all stay selected.
    _charaListView->SetCharaList(belong, {this, &EmblemFilterView::OnChara});
    _emblemFilter = emblemFilter;
    // Stored before InitCheckMark, which calls it, so that the panel has its count from the start.
    _callbackFilterChange = std::move(callbackFilterChange);
    InitCheckMark();
}

// Brings every mark in line with the working filter, then has the count redone once for the whole
// change.
void EmblemFilterView::InitCheckMark() {
    for (const ReleaseConditionType type :
         {ReleaseConditionType::Login, ReleaseConditionType::SoccerVictory, ReleaseConditionType::Orvane,
          ReleaseConditionType::Story, ReleaseConditionType::EvMap})
        ReleaseMark(type)->SetActive(_emblemFilter.GetReleaseConditionFilterFlag(type));
    for (int rarity = 1; rarity <= 4; ++rarity)
        RarityMark(EmblemRarityType{rarity})->SetActive(_emblemFilter.GetRarityFilterFlag(EmblemRarityType{rarity}));
    _checkMarkPossession->SetActive(_emblemFilter.PossessionFilter());
    _checkMarkNotPossession->SetActive(_emblemFilter.NotPossessionFilter());
    _charaListView->SetFilter(_emblemFilter);
    if (_callbackFilterChange) _callbackFilterChange();
}

// OnFilter calls this with the grid's filter each time the panel opens, so changes that were not
// confirmed are dropped.
void EmblemFilterView::SetEmblemFilter(const EmblemFilter& emblemFilter) {
    _emblemFilter = emblemFilter;
    InitCheckMark();
}

// EvMap and None both leave the switch for the last return, so None yields the EvMap mark and
// there is a valid reference for any value.
EmblemFilterView::Mark& EmblemFilterView::ReleaseMark(ReleaseConditionType type) {
    switch (type) {
        case ReleaseConditionType::Login: return _checkMarkLogin;
        case ReleaseConditionType::SoccerVictory: return _checkMarkSoccerVictory;
        case ReleaseConditionType::Orvane: return _checkMarkOrvane;
        case ReleaseConditionType::Story: return _checkMarkStory;
        case ReleaseConditionType::EvMap:
        case ReleaseConditionType::None: break;
    }
    return _checkMarkEvMap;
}

// PLATINUM leaves the switch for the last return, which also serves a value outside the enum.
EmblemFilterView::Mark& EmblemFilterView::RarityMark(EmblemRarityType rarity) {
    switch (rarity) {
        case EmblemRarityType::BRONZE: return _checkMarkBronze;
        case EmblemRarityType::SILVER: return _checkMarkSilver;
        case EmblemRarityType::GOLD: return _checkMarkGold;
        case EmblemRarityType::PLATINUM: break;
    }
    return _checkMarkPlatinum;
}

// The flag has to change before the callback runs, because the list view reads the working filter
// back to count. The grid itself stays as it is until the filter is confirmed.
void EmblemFilterView::OnReleaseCondition(ReleaseConditionType type) {
    PlaySE(DefineSE::CONFIRM);
    const bool isOn = !_emblemFilter.GetReleaseConditionFilterFlag(type);
    _emblemFilter.SetReleaseConditionFilterFlag(type, isOn);
    ReleaseMark(type)->SetActive(isOn);
    if (_callbackFilterChange) _callbackFilterChange();
}

void EmblemFilterView::OnRarity(EmblemRarityType rarity) {
    PlaySE(DefineSE::CONFIRM);
    const bool isOn = !_emblemFilter.GetRarityFilterFlag(rarity);
    _emblemFilter.SetRarityFilterFlag(rarity, isOn);
    RarityMark(rarity)->SetActive(isOn);
    if (_callbackFilterChange) _callbackFilterChange();
}

// Owned and not owned are two separate flags, not a choice of one: with both off, IsFilter rejects
// every title.
void EmblemFilterView::PressPossessionFilterSet(bool notPossession) {
    PlaySE(DefineSE::CONFIRM);
    if (notPossession) {
        _emblemFilter.SetNotPossessionFilter(!_emblemFilter.NotPossessionFilter());
        _checkMarkNotPossession->SetActive(_emblemFilter.NotPossessionFilter());
    } else {
        _emblemFilter.SetPossessionFilter(!_emblemFilter.PossessionFilter());
        _checkMarkPossession->SetActive(_emblemFilter.PossessionFilter());
    }
    if (_callbackFilterChange) _callbackFilterChange();
}

// No mark is set here, because the cell redraws itself in its own OnCharaSelect.
void EmblemFilterView::OnChara(int charaId) {
    PlaySE(DefineSE::CONFIRM);
    _emblemFilter.SetCharaFilterFlag(charaId, !_emblemFilter.GetCharaFilterFlag(charaId));
    if (_callbackFilterChange) _callbackFilterChange();
}

// The detail.

void EmblemDetailView::Init(const EmblemSpriteStorage* spriteStorage) {
    Initialize();
    // Both the close and the false button are set up, because SetChangeButton switches between the
    // one-button and two-button forms for each title.
    SetCloseButtonText("戻る", 20);
    SetFalseButtonText("戻る", 20);
    SetCloseOnClickCallback({this, [this] { UpdatePopUp(false); }});
    SetFalseOnClickCallback({this, [this] { UpdatePopUp(false); }});
    _confirmWindow->Initialize();
    _confirmWindow->SetWindowText("称号を変更しました！\n監督詳細で確認できます", 20);
    _confirmWindow->SetButtonOne(true);
    _confirmWindow->SetCloseButtonText("閉じる", 20);
    _confirmWindow->SetCloseOnClickCallback({this, [this] { _confirmWindow->UpdatePopUp(false); }});
    _spriteStorage = spriteStorage;
}

// Init must have run, as the sprite storage is dereferenced here. An owned title brings its own
// name and description; for another one they come from the master table, with rarity 0 and empty
// texts if the id is not found there.
void EmblemDetailView::SetEmblem(int emblemId, Shared<Domain::Emblem> emblem) {
    _emblemId = emblemId;
    _emblem = std::move(emblem);
    _emblemView->SetEmblemId(emblemId);
    if (_emblem) {
        _emblemView->SetEmblemObject(_emblem, _emblem->Rarity(), _emblem->Name(), *_spriteStorage, true);
        SetWindowText(_emblem->Description(), 20);
    } else {
        const auto master = MasterDataManager::Instance()->MasterEmblem()->TryFind(emblemId);
        _emblemView->SetEmblemObject(nullptr, master ? master->rarity : 0, master ? master->name : "", *_spriteStorage,
                                     true);
        SetWindowText(master ? master->description : "", 20);
    }
    // Comes last, because it reads the title and the id stored above.
    SetChangeButton();
}

// A title that is not owned leaves only the close button. The one already in use keeps its second
// button, but disabled, without a callback and labelled as set.
void EmblemDetailView::SetChangeButton() {
    if (!_emblem) return SetButtonOne(true);
    SetButtonOne(false);
    const auto shown = Domain::Store().UserEmblem();
    const bool isSet = shown && shown->EmblemId() == _emblemId;
    _objectTrueButtonDecoration->SetActive(!isSet);
    SetTrueButtonText(isSet ? "設定中" : "変更", 20);
    SetTrueButtonInteractable(!isSet);
    SetTrueOnClickCallback(isSet ? Callback<>{} : Callback<>{this, &EmblemDetailView::EmblemSetUserAPI});
}

void EmblemDetailView::EmblemSetUserAPI() {
    // A tap while the window is closing must not send another request.
    if (IsClosing()) return;
    // The first handler needs only the store and captures nothing, while the second is bound to
    // this view. The detail closes and the confirm window opens only once the reply is there.
    WebAPI::Send<WebAPI::EmblemSetUserAPI>({.setEmblemId = _emblemId},
                                           [](const WebAPI::EmblemSetUserAPIResponse& reply) {
                                               if (reply.userEmblem)
                                                   Domain::Store().UpdateUserEmblem(*reply.userEmblem);
                                           },
                                           {this, [this](const WebAPI::EmblemSetUserAPIResponse&) {
                                                UpdatePopUp(false);
                                                _confirmWindow->UpdatePopUp(true);
                                            }});
}

// The grid.

bool EmblemListView::IsCharaConditionEmblem(int emblemConditionId) {
    using enum EmblemConditionId;
    // Only these conditions carry member or costume ids in their value; titles with other
    // conditions ignore the member filter.
    const auto id = EmblemConditionId{emblemConditionId};
    return id == LEADER_SOCCER_WIN_NUM || id == COSTUME_ORVANE_NUM || id == CHARA_ORVANE_NUM ||
           id == EVENT_MAP_ALL_OPEN;
}

// The condition decides which entries count. For CHARA_ORVANE_NUM "4,9" gives {4, 9}, while
// LEADER_SOCCER_WIN_NUM takes only the first entry and gives {4, -1}.
std::array<int, 2> EmblemListView::GetConditionCharaId(int emblemConditionId, const std::string& emblemConditionValue) {
    const std::vector<int> entries = ConditionEntries(emblemConditionValue);
    // An index past the end is logged and yields -1, so a short value never reads outside the
    // list.
    const auto entry = [&](size_t index) {
        if (index < entries.size()) return entries[index];
        Log::Warning("A title's condition \"{}\" names too few members", emblemConditionValue);
        return -1;
    };
    switch (EmblemConditionId{emblemConditionId}) {
        using enum EmblemConditionId;
        case LEADER_SOCCER_WIN_NUM: return {entry(0), -1};
        case COSTUME_ORVANE_NUM: {
            // The value holds a costume id here, which has to be turned into the id of the member
            // who wears it.
            const auto costume = MasterDataManager::Instance()->MasterCostume()->TryFind(entry(0));
            if (!costume) Log::Warning("A title's condition names costume {}, which the tables lack", entry(0));
            return {costume ? costume->charaId : -1, -1};
        }
        case CHARA_ORVANE_NUM: return {entry(0), entry(1)};
        // The member stands second here, so "3,15" gives {15, -1}.
        case EVENT_MAP_ALL_OPEN: return {entry(1), -1};
        default: return {-1, -1};
    }
}

// Gives false for a condition without members too, so callers check IsCharaConditionEmblem first.
// A second id of -1 means there is none; otherwise both members must be in the store.
bool EmblemListView::IsGetCharaEmblem(int emblemConditionId, const std::string& emblemConditionValue) {
    if (!IsCharaConditionEmblem(emblemConditionId)) return false;
    const auto [first, second] = GetConditionCharaId(emblemConditionId, emblemConditionValue);
    const auto charas = Domain::Store().CharaList();
    return charas->IsChara(first) && (second == -1 || charas->IsChara(second));
}

// A title must pass every group: release condition, rarity, ownership and, if it names members,
// each of them. One that names members 4 and 9 drops out as soon as either is unchecked. Without a
// filter argument the grid's confirmed filter is used.
bool EmblemListView::IsFilter(const EmblemObject& emblem, const EmblemFilter* emblemFilter) const {
    const EmblemFilter& filter = emblemFilter ? *emblemFilter : _emblemFilter;
    if (!filter.GetReleaseConditionFilterFlag(emblem.ReleaseCondition())) return false;
    if (!filter.GetRarityFilterFlag(EmblemRarityType{emblem.Rarity()})) return false;
    if (!(emblem.Emblem() ? filter.PossessionFilter() : filter.NotPossessionFilter())) return false;
    const int condition = static_cast<int>(emblem.ConditionId());
    if (!IsCharaConditionEmblem(condition)) return true;
    const auto [first, second] = GetConditionCharaId(condition, emblem.ConditionValue());
    return filter.GetCharaFilterFlag(first) && (second == -1 || filter.GetCharaFilterFlag(second));
}

void EmblemListView::Initialize() {
    _spriteStorage = {};
    _spriteStorage.LoadSprites();
    // The rows are built anew, so old ones must go or the counts would include them twice.
    _emblemObjectList.clear();
    _emblemDetailView->Init(&_spriteStorage);

    _scrollManager->Initialize(PoolCells, KeptLines);
    _scrollManager->SetMaxRows(GridLineCells);
    _scrollManager->SetUpdateCallback<EmblemView, EmblemObject>({this, &EmblemListView::CallbackScrollManagerUpdate});

    const auto owned = Domain::Store().EmblemList();
    for (const auto& master : MasterDataManager::Instance()->MasterEmblem()->FindAll()) {
        if (!Halvery::TimeUtil::IsTimeOfBetween(master->start_time, master->end_time)) continue;
        const int condition = static_cast<int>(master->emblem_condition_id);
        // A title tied to members who are not in the store is left out altogether, so it appears
        // neither in the grid nor in the rarity counts.
        if (IsCharaConditionEmblem(condition) && !IsGetCharaEmblem(condition, master->emblem_condition_value)) continue;
        EmblemObject row(master, owned->GetEmblem(master->emblem_id));
        // Must come before the move below, which leaves the row emptied.
        _scrollManager->AddObject(row, false);
        _emblemObjectList.push_back(std::move(row));
    }

    // Init sets the counts to zero, so it has to run before SetEmblemRarityText adds them up.
    _emblemRarityView->Init();
    SetEmblemRarityText();
    _emblemFilter = EmblemFilter();
    // Init calls CallbackFilterChange right away, so the rows must be complete by now.
    _emblemFilterView->Init(_emblemFilter, {this, &EmblemListView::CallbackFilterChange}, *this);
    _emblemFilterView->SetTrueOnClickCallback({this, &EmblemListView::CallbackFilterSetting});
    ResetScroll();
}

void EmblemListView::OnFilter() {
    PlaySE(DefineSE::CONFIRM);
    _emblemFilterView->SetEmblemFilter(_emblemFilter);
    _emblemFilterView->UpdatePopUp(true);
}

void EmblemListView::OnRarityList() {
    PlaySE(DefineSE::CONFIRM);
    _emblemRarityView->UpdatePopUp(true);
}

// Counts with the panel's working filter and leaves the grid alone. If 12 titles match and 5 of
// them are owned, the panel shows 5/12.
void EmblemListView::CallbackFilterChange() {
    const EmblemFilter& working = _emblemFilterView->GetEmblemFilterData();
    int matched = 0, owned = 0;
    for (const EmblemObject& row : _emblemObjectList) {
        if (!IsFilter(row, &working)) continue;
        ++matched;
        if (row.Emblem()) ++owned;
    }
    _emblemFilterView->SetMessage(fmt::format("{0}/{1}", owned, matched));
}

// The filter must be copied before the loop, since IsFilter without a second argument reads the
// grid's own. The rows come from the full list, so a wider filter brings back titles that an
// earlier one had left out.
void EmblemListView::CallbackFilterSetting() {
    _scrollManager->ClearObject();
    _emblemFilter = _emblemFilterView->GetEmblemFilterData();
    for (const EmblemObject& row : _emblemObjectList)
        if (IsFilter(row)) _scrollManager->AddObject(row, false);
    ResetScroll();
    _emblemFilterView->UpdatePopUp(false);
}

// Goes back to the top, as the old position may lie past the end of a shorter list, then has the
// cells filled again from the new rows.
void EmblemListView::ResetScroll() {
    _scrollManager->SetScrollPos(0);
    _scrollManager->StartScroll();
    _scrollManager->CallUpdateCallbackAll();
}

// A pooled cell may have shown another title before, so its id, contents and button are all set
// each time.
void EmblemListView::CallbackScrollManagerUpdate(EmblemView& cell, const EmblemObject& row) {
    cell.SetEmblemId(row.EmblemId());
    cell.SetEmblemObject(row.Emblem(), row.Rarity(), row.Name(), _spriteStorage, false);
    cell.SetButton({this, &EmblemListView::OnCell});
}

void EmblemListView::OnCell(int emblemId, Shared<Domain::Emblem> emblem) {
    _emblemDetailView->SetEmblem(emblemId, std::move(emblem));
    _emblemDetailView->UpdatePopUp(true);
}

// Counts the full list, so the figures do not depend on the filter.
void EmblemListView::SetEmblemRarityText() {
    for (const EmblemObject& row : _emblemObjectList)
        _emblemRarityView->SetEmblemCount(row.Rarity(), static_cast<bool>(row.Emblem()));
    _emblemRarityView->SetText();
}

}  // namespace Orvane::View::Emblems
