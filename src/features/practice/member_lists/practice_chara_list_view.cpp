/*
 * Fills a list with one row per owned member and opens it for the member a gift was first given
 * to. The rows are built once by a routine; each Display starts another routine that waits for the
 * build to end and then decides row by row who is listed. A tap travels from the row to the list,
 * which passes the id to the pop-up and hides itself. Setup must come first, because building
 * reads the scene and a tap uses the pop-up.
 */
#include "features/practice/member_lists/practice_chara_list_view.h"

#include "assets/pictures.h"
#include "config/define_audio.h"
#include "core/audio/sounds.h"
#include "domain/chara/chara.h"
#include "domain/common/sources.h"
#include "features/practice/little_present/practice_item_num_select_popup.h"
#include "features/practice/practice_screen.h"
#include "features/sdchara/sd_chara_controller.h"
#include "master/tables/chara_tables.h"
#include "ui/bonds/practice_status_orvane_view.h"

namespace Orvane::View::Practice {
namespace {

// While the lesson runs only these two take part.
constexpr int LessonCharaIds[] = {1, 4};

}  // namespace

void PracticeCharaListLayoutView::Init() { GetNode().SetActive(false); }

// The id must exist in the master table, since the result of Find is used directly.
void PracticeCharaListLayoutView::SetCharaData(int charaId) {
    _charaId = charaId;
    _charaNameText->SetText(Domain::Tables().MasterChara()->Find(charaId)->Name);
    Core::Pictures::ShowCharaIcon(_charaImage, charaId);
}

void PracticeCharaListLayoutView::Display(int targetId, bool isShown) {
    // Id 0 marks a row that was never filled. With target 1, the row of member 4 is listed if he
    // is shown, while row 1 stays hidden.
    const bool isListed = _charaId != 0 && _charaId != targetId && isShown;
    GetNode().SetActive(isListed);
    // A hidden row keeps its old icon and bond; both are set again before it is next listed.
    if (!isListed) return;
    Core::Pictures::ShowCharaIcon(_charaIconImage, targetId);
    _orvaneView->UpdateView(targetId, _charaId, 0, true);
}

void PracticeCharaListLayoutView::OnCharaSelect() {
    PlaySE(DefineSE::CONFIRM);
    _charaListView->OnCharaSelect(_charaId);
}

void PracticeCharaListView::Setup(PracticeScreen& scene,
                                  Ref<LittlePresent::PracticeItemNumSelectPopupController> popup) {
    _scene = &scene;
    _itemNumSelectPopupController = std::move(popup);
}

void PracticeCharaListView::SetCharaList() {
    if (_isSetEnd) return;
    // Set before the build starts, not after it, so a second call while rows are still being made
    // cannot start a second build.
    _isSetEnd = true;
    StartRoutine(BuildRows());
}

Routine PracticeCharaListView::BuildRows() {
    size_t index = 0;
    const bool isTutorial = _scene->IsTutorial();
    for (const auto& chara : Domain::Store().CharaList()->GetCharas()) {
        const int charaId = chara->CharaId();
        if (isTutorial && std::ranges::find(LessonCharaIds, charaId) == std::end(LessonCharaIds)) continue;
        // The rows at hand are used first, then the last one is cloned beside itself, so at least
        // one must exist. With three rows, the fourth member has index 3 and gets the first clone.
        if (index >= _layoutViewList.size()) {
            // A reference to the node, not to the vector's slot, so it stays valid when
            // emplace_back moves the slots.
            Node& last = _layoutViewList.back()->GetNode();
            Node& copy = Clone(last, *last.Parent());
            _layoutViewList.emplace_back(&copy.Get<PracticeCharaListLayoutView>());
            _layoutViewList.back()->SetList(*this);
        }
        _layoutViewList.at(index++)->SetCharaData(charaId);
        co_await NextFrame();
    }
    // Reached with no members too, so a waiting Display still opens the list.
    _isBuilt = true;
}

void PracticeCharaListView::Display(int targetId, bool isTutorial) {
    SetCharaList();
    StartRoutine(DisplayWhenBuilt(targetId, isTutorial));
}

// Only members on the ground, and never the one who has the gift already.
Routine PracticeCharaListView::DisplayWhenBuilt(int targetId, bool isTutorial) {
    co_await Until([this] { return _isBuilt; });
    auto* controller = _scene->SdController();
    // Without a controller no row is listed, and an index of -1 means the member is not on the
    // ground. Unfilled rows are ruled out before the controller is asked.
    for (const auto& row : _layoutViewList)
        row->Display(targetId, controller && row->CharaId() != 0 && controller->GetCharaIndex(row->CharaId()) != -1);
    Show(true);
    // In the lesson the list can then be left only by picking a member.
    _backButton->SetInteractable(!isTutorial);
}

void PracticeCharaListView::OnBackButton() {
    PlaySE(DefineSE::CANCEL);
    Show(false);
}

void PracticeCharaListView::OnCharaSelect(int charaId) {
    _itemNumSelectPopupController->SelectTwoPerson(charaId);
    Show(false);
}

// Hidden, the list lets every tap through to the pop-up beneath.
void PracticeCharaListView::Show(bool isShown) {
    _group->SetAlpha(isShown ? 1 : 0);
    _group->SetInteractable(isShown);
    _group->SetBlocksPointer(isShown);
}

}  // namespace Orvane::View::Practice
