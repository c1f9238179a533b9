/*
 * Fills and drives the two scrolling pickers, one for members and one for costumes. The scene
 * hands itself over first, which sets up the cell pool once, and then passes ids; the scroll
 * manager calls back to dress a cell for each id it shows. A tap goes from the cell to its list
 * and on to the scene, which decides the next step. Cells are reused, so dressing one must set or
 * clear whatever the previous id left behind. During the lesson the lists also remember their
 * cells, so that single ones can be found and locked.
 */
#include "features/bondmap/orvane_map/orvane_map_list_views.h"

#include "assets/pictures.h"
#include "core/audio/sounds.h"
#include "domain/bond_map/orvane_map.h"
#include "domain/chara/chara_orvane.h"
#include "domain/chara/costume.h"
#include "domain/chara/costume_id.h"
#include "domain/common/sources.h"
#include "domain/user/account.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "features/bondmap/orvane_map/orvane_map_scene.h"
#include "master/tables/chara_tables.h"
#include "master/tables/costume_tables.h"
#include "ui/widgets/scroll_manager.h"

namespace Orvane::View::BondMap {
namespace {

using Domain::Store;
using Domain::Tables;
namespace Pictures = Core::Pictures;

// Fits the lists' int entries beside real ids; a cell given this value shows its blank side.
constexpr int Empty = -1;

// A user without tutorial data counts as not being in the lesson.
bool IsTutorial() {
    const auto tutorial = Store().UserTutorial();
    return tutorial && tutorial->IsOrvaneMapSceneTutorial();
}

std::string OpenRateText(int rate) { return fmt::format("開放率 {0}%", rate); }

// Both lists fill the same way: each id once, and empty cells up to three lines once there is any.
void Fill(ScrollManager& list, const std::vector<int>& ids, int skippedId, bool scrollPosInit) {
    list.ClearObject();
    std::vector<int> added;
    for (const int id : ids) {
        // The first occurrence keeps its place: ids 3, 5, 3, 8 with 5 skipped give 3, 8.
        if (id == skippedId || std::ranges::find(added, id) != added.end()) continue;
        added.push_back(id);
        list.AddObject(id, true);
    }
    // Without the reset the list keeps the position it had before the refill.
    if (scrollPosInit) list.SetScrollPos(0);
    // Two cells on each of three lines make 6. Five ids get one blank cell, seven get none, and an
    // empty list stays without cells.
    constexpr int Filled = OrvaneMapCharaListView::CellsPerLine * OrvaneMapCharaListView::FilledLines;
    if (!added.empty())
        for (int count = list.ObjectNum(); count < Filled; ++count) list.AddObject(Empty, true);
    list.StartScroll();
}

// Gives the first matching cell, or null when there is none; null entries in the vector are passed
// over.
template <class Cell>
Ref<Cell> FindCell(const std::vector<Ref<Cell>>& cells, const std::function<bool(Cell&)>& matches) {
    for (const auto& cell : cells)
        if (cell && matches(*cell)) return cell;
    return nullptr;
}

}  // namespace

void OrvaneMapCharaListItemView::Initialize(Ref<OrvaneMapCharaListView> charaList) {
    _charaList = std::move(charaList);
    _charaButton->OnClick().Set({this, &OrvaneMapCharaListItemView::OnClickButton});
}

// Dresses a reused cell. The id is stored before the early return, so a blank cell reports -1 and
// no longer matches the member it showed before.
void OrvaneMapCharaListItemView::SetCharaId(int charaId, int targetCharaId) {
    _charaId = charaId;
    _onObject->SetActive(charaId != Empty);
    _offObject->SetActive(charaId == Empty);
    // Stops before the name lookup, which needs a real member id.
    if (charaId == Empty) return Pictures::Clear(_charaImage);
    // A picture that arrives after the cell has moved on to another member is dropped.
    Pictures::ShowCharaBustup(_charaImage, charaId);
    _charaNameText->SetText(Tables().MasterCharaProfile()->GetCharaName(charaId));
    SetTargetCharaId(charaId, targetCharaId);
}

// Shows the bond with the chosen partner. While the first member of a pair is being picked there
// is no partner, so these parts are hidden and the icon is cleared.
void OrvaneMapCharaListItemView::SetTargetCharaId(int charaId, int targetCharaId) {
    const bool hasPartner = targetCharaId != Empty;
    _charaIconImage->SetActive(hasPartner);
    _orvaneDetail->SetActive(hasPartner);
    _orvaneText->SetActive(hasPartner);
    _scenarioNumText->SetActive(hasPartner);
    if (!hasPartner) return Pictures::Clear(_charaIconImage);
    Pictures::ShowCharaIcon(_charaIconImage, targetCharaId);
    _targetCharaNameText->SetText(Tables().MasterCharaProfile()->GetCharaName(charaId));
    _orvaneText->SetText(fmt::format("{0}", Store().CharaOrvaneList()->GetOrvane(charaId, targetCharaId)));
    SetOrvaneMapOpenRateText(charaId, targetCharaId);
}

// A pair's map is looked up with the smaller id first, so members 12 and 5 ask for (5, 12)
// whichever was chosen first. The scene orders its pair the same way.
void OrvaneMapCharaListItemView::SetOrvaneMapOpenRateText(int charaId, int targetCharaId) {
    _scenarioNumText->SetText(OpenRateText(
        Store().OrvaneMapCharaList()->GetOpenRate(std::min(charaId, targetCharaId), std::max(charaId, targetCharaId))));
}

// The sound belongs here, as the scene's OnSelectChara plays none itself.
void OrvaneMapCharaListItemView::OnClickButton() {
    PlaySE(DefineSE::CONFIRM);
    _charaList->OnSelectChara(_charaId);
}

void OrvaneMapCharaListItemView::SetInteractableCharaButton(bool isInteractable) {
    _charaButton->SetInteractable(isInteractable);
}

void OrvaneMapCostumeListItemView::Initialize(Ref<OrvaneMapCostumeListView> costumeListView) {
    _costumeListView = std::move(costumeListView);
    _costumeButton->OnClick().Set({this, &OrvaneMapCostumeListItemView::OnClickButton});
}

void OrvaneMapCostumeListItemView::SetCostumeId(int costume, int targetCharaId) {
    _costumeId = costume;
    _onObject->SetActive(costume != Empty);
    _offObject->SetActive(costume == Empty);
    if (costume == Empty) return Pictures::Clear(_costumeImage);
    // The costume id carries the member, month and number, and the picture is looked up by these
    // three.
    const Domain::CostumeId outfit(costume);
    Pictures::ShowCharaCostume(_costumeImage, outfit.CharaId(), outfit.Month(), outfit.No());
    // The id must have a row in the costume table, because the result of Find is used at once.
    const std::string name = Tables().MasterCostume()->Find(costume)->name;
    _costumeNameText->SetText(name);
    _targetCostumeNameText->SetText(name);
    SetTargetCharaId(costume, targetCharaId);
}

// Here the target is the member who wears the costume, not a partner; -1 hides the bond value and
// the open rate.
void OrvaneMapCostumeListItemView::SetTargetCharaId(int costumeId, int targetCharaId) {
    const bool hasMember = targetCharaId != Empty;
    _orvaneDetail->SetActive(hasMember);
    _orvaneText->SetActive(hasMember);
    _scenarioNumText->SetActive(hasMember);
    if (!hasMember) return;
    const auto costume = Store().CostumeList()->GetCostume(costumeId);
    // A costume missing from the user's list counts as a bond of 0.
    _orvaneText->SetText(fmt::format("{0}", costume ? costume->Orvane() : 0));
    SetOrvaneMapOpenRateText(targetCharaId, costumeId);
}

void OrvaneMapCostumeListItemView::SetOrvaneMapOpenRateText(int charaId, int costumeId) {
    _scenarioNumText->SetText(OpenRateText(Store().OrvaneMapCostumeList()->GetOpenRate(charaId, costumeId)));
}

void OrvaneMapCostumeListItemView::OnClickButton() {
    PlaySE(DefineSE::CONFIRM);
    _costumeListView->OnSelectCostume(_costumeId);
}

// Called before each refill. The scene reference is renewed every time, but the pool and its
// callbacks are set up just once; a second setup is cut off by the check.
void OrvaneMapCharaListView::SetOrvaneMapScene(Ref<Scene::OrvaneMapScene> scene) {
    _orvaneMapScene = std::move(scene);
    if (_contentScrollManager->IsInitialize()) return;
    _contentScrollManager->Initialize(PoolSize, Allowance, {this, [this](Node& cell) {
                                                                const Ref<OrvaneMapCharaListItemView> item =
                                                                    cell.Get<OrvaneMapCharaListItemView>();
                                                                item->Initialize(this);
                                                                // Cells are remembered only if the lesson is running
                                                                // when they are set up. Otherwise the vector stays
                                                                // empty, and the lookups and locks below find
                                                                // nothing.
                                                                if (IsTutorial()) _charaListItemList.push_back(item);
                                                            }});
    _contentScrollManager->SetMaxRows(CellsPerLine);
    // The partner is read from the field when a cell is dressed, not when the callback is set, so
    // one callback serves every later choice.
    _contentScrollManager->SetUpdateCallback<OrvaneMapCharaListItemView, int>(
        {this,
         [this](OrvaneMapCharaListItemView& cell, const int& charaId) { cell.SetCharaId(charaId, _targetCharaId); }});
}

void OrvaneMapCharaListView::SetCharas(const std::vector<int>& charaIds, int targetCharaId, bool scrollPosInit) {
    // Must come before Fill, since dressing the cells reads it.
    _targetCharaId = targetCharaId;
    Fill(*_contentScrollManager, charaIds, targetCharaId, scrollPosInit);
}

void OrvaneMapCharaListView::OnSelectChara(int charaId) { _orvaneMapScene->OnSelectChara(charaId); }

// Matches the member a cell shows at this moment. The lock sits on the cell's button, and
// SetCharaId does not reset it when the cell is reused.
void OrvaneMapCharaListView::SetInteractableCharaListItem(int charaId, bool isInteractable) {
    for (const auto& cell : _charaListItemList)
        if (cell && cell->GetCharaId() == charaId) cell->SetInteractableCharaButton(isInteractable);
}

void OrvaneMapCharaListView::SetInteractableCharaListItemAll(bool isInteractable) {
    for (const auto& cell : _charaListItemList)
        if (cell) cell->SetInteractableCharaButton(isInteractable);
}

// Null outside the lesson, or when no remembered cell shows this member now.
Ref<OrvaneMapCharaListItemView> OrvaneMapCharaListView::GetCharaListItemView(int charaId) const {
    return FindCell<OrvaneMapCharaListItemView>(
        _charaListItemList, [&](OrvaneMapCharaListItemView& cell) { return cell.GetCharaId() == charaId; });
}

// Works like the member list's version and borrows its pool size, allowance and line width, so
// both lists scroll alike.
void OrvaneMapCostumeListView::SetOrvaneMapScene(Ref<Scene::OrvaneMapScene> scene) {
    _orvaneMapScene = std::move(scene);
    if (_contentScrollManager->IsInitialize()) return;
    _contentScrollManager->Initialize(OrvaneMapCharaListView::PoolSize, OrvaneMapCharaListView::Allowance,
                                      {this, [this](Node& cell) {
                                           const Ref<OrvaneMapCostumeListItemView> item =
                                               cell.Get<OrvaneMapCostumeListItemView>();
                                           item->Initialize(this);
                                           if (IsTutorial()) _costumeListItemList.push_back(item);
                                       }});
    _contentScrollManager->SetMaxRows(OrvaneMapCharaListView::CellsPerLine);
    _contentScrollManager->SetUpdateCallback<OrvaneMapCostumeListItemView, int>(
        {this, [this](OrvaneMapCostumeListItemView& cell, const int& costumeId) {
             cell.SetCostumeId(costumeId, _targetCharaId);
         }});
}

// The scene clears the list before it hands itself over, so on the first visit the scroll manager
// is not set up yet and there is nothing to clear.
void OrvaneMapCostumeListView::Clear() {
    if (_contentScrollManager->IsInitialize()) _contentScrollManager->ClearObject();
}

void OrvaneMapCostumeListView::SetCostumes(const std::vector<int>& costumeIds, int targetCharaId, bool scrollPosInit) {
    _targetCharaId = targetCharaId;
    // Costumes have no partner to leave out. Empty - 1 is -2, which is neither an id nor the blank
    // mark, so the skip matches nothing.
    Fill(*_contentScrollManager, costumeIds, Empty - 1, scrollPosInit);
}

void OrvaneMapCostumeListView::OnSelectCostume(int costumeId) { _orvaneMapScene->OnSelectCostume(costumeId); }

// Null when the lesson has not remembered a cell with this costume.
Ref<OrvaneMapCostumeListItemView> OrvaneMapCostumeListView::GetCostumeListItemView(int costumeId) const {
    return FindCell<OrvaneMapCostumeListItemView>(
        _costumeListItemList, [&](OrvaneMapCostumeListItemView& cell) { return cell.CostumeId() == costumeId; });
}

}  // namespace Orvane::View::BondMap
