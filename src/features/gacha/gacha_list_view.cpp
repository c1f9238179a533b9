/*
 * Keeps one page and one tab per gacha in two lists with matching indexes, and _nowGachaIndex says
 * which pair is current. Moving takes three steps in order: ChangeGacha checks and stores the
 * index, SetGachafromIndex shows that page and hides the others, and UpdateShortCutGacha lights
 * the tab and can update the info bar. A page that has not loaded its assets does so when it is
 * shown. Initialize has to run first, as it stores the scene and creates the pages.
 */
#include "features/gacha/gacha_list_view.h"

#include "config/define_audio.h"
#include "core/audio/sounds.h"
#include "core/loading/loading.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "features/gacha/gacha_scene.h"
#include "features/gacha/gacha_view.h"

namespace Orvane::View::Gacha {

void GachaShortCutView::SetGacha(Ref<GachaListView> root, int gachaId, std::string text) {
    SetButtonAction({this, &GachaShortCutView::OnClick});
    _root = std::move(root);
    _gahcaId = gachaId;
    SetLabel(text);
}

void GachaShortCutView::OnClick() {
    PlaySE(DefineSE::CONFIRM);
    // Passes the id, since indexes shift when RemoveGacha takes a page out.
    _root->SetGachaScroll(_gahcaId);
}

void GachaShortCutView::SetButtonEnable(bool active) { GetButton().SetEnabled(active); }

void GachaListView::Initialize(Ref<Scene::GachaScene> scene, int initGachaId) {
    _scene = std::move(scene);
    // _scene has to be set by now, because this call already ends in an UpdateShortCutGacha that
    // uses it. An initGachaId that is not found selects the first page.
    InitializeGachaList();
    ChangeGacha(GetGachaListIndex(initGachaId));
    SetGachafromIndex(_nowGachaIndex);
    UpdateShortCutGacha(true);
    SetActive(true);
}

// Pages and tabs are reused by index and created just for indexes that have none: with 3 pages and
// 5 gachas, the first 3 are initialised again and 2 pairs are cloned. The contents node is emptied
// once, before the first clones go in.
void GachaListView::InitializeGachaList() {
    if (!_isCreated) {
        _isCreated = true;
        for (Node& child : _gachaContents->Children()) Destroy(child);
    }
    const auto& gachas = _gachaScene->GetGachas().GetGachas();
    for (size_t index = 0; index < gachas.size(); ++index) {
        const auto& gacha = gachas.at(index);
        if (index >= _gachaViewList.size()) {
            Node& page = Clone(gacha->IsBoxGacha() ? *_boxGachaTemplate : *_gachaTemplate, *_gachaContents);
            page.SetName(fmt::format("Gacha{}", gacha->GachaId()));
            _gachaViewList.push_back(page.Get<GachaView>());
        }
        _gachaViewList.at(index)->Initialize(_gachaScene, gacha);
        if (index >= _gachaShortCutViewList.size()) {
            Node& tab = Clone(_gachaShortCutViewTemplate->GetNode(), *_gachaShortCutContents);
            tab.SetName(fmt::format("Tab{}", gacha->GachaId()));
            tab.SetActive(true);
            _gachaShortCutViewList.push_back(tab.Get<GachaShortCutView>());
        }
        _gachaShortCutViewList.at(index)->SetGacha(this, gacha->GachaId(), gacha->TabName());
    }
    if (gachas.empty()) ShowEmpty();
    UpdateShortCutGacha(true);
}

int GachaListView::GetGachaListIndex(int gachaId) const {
    for (size_t index = 0; index < _gachaViewList.size(); ++index)
        if (_gachaViewList.at(index)->Gacha()->GachaId() == gachaId) return static_cast<int>(index);
    return 0;
}

// Refuses an index outside the list, so paging stops at the ends and does not wrap: with 3 pages,
// next on index 2 asks for 3 and stays. Returns true only if the index moved.
bool GachaListView::ChangeGacha(int changeIndex) {
    if (changeIndex < 0 || changeIndex >= GachaNum()) return false;
    const bool isChanged = _nowGachaIndex != changeIndex;
    _nowGachaIndex = changeIndex;
    return isChanged;
}

Ref<GachaView> GachaListView::NowGachaView() const {
    if (_nowGachaIndex < 0 || _nowGachaIndex >= GachaNum()) return {};
    return _gachaViewList.at(static_cast<size_t>(_nowGachaIndex));
}

void GachaListView::SetGachafromIndex(int gachaIndex) {
    if (_gachaViewList.empty()) return ShowEmpty();
    for (int index = 0; index < GachaNum(); ++index)
        if (index != gachaIndex) _gachaViewList.at(static_cast<size_t>(index))->SetActive(false);
    StartRoutine(SetGachaCoroutine(gachaIndex));
}

Routine GachaListView::SetGachaCoroutine(int gachaIndex) {
    const Ref<GachaView> page = _gachaViewList.at(static_cast<size_t>(gachaIndex));
    page->SetActive(true);
    if (page->IsLoadedAssetBundle()) co_return;
    Core::Loading::Instance()->ShowLight(Colors::Black.WithAlpha(0.5f));
    StartRoutine(page->LoadAsset());
    // The page may be destroyed while this waits; testing the reference ends the wait then too, so
    // the loading display is still taken down.
    co_await Until([page] { return !page || page->IsLoadedAssetBundle(); });
    Core::Loading::Instance()->HideLight();
}

void GachaListView::UpdateShortCutGacha(bool update) {
    for (int index = 0; index < static_cast<int>(_gachaShortCutViewList.size()); ++index) {
        const auto& tab = _gachaShortCutViewList.at(static_cast<size_t>(index));
        if (index == _nowGachaIndex) {
            tab->SetOn();
            if (update) _scene->UpdateInfoBarMessage(tab->GachaId());
        } else {
            tab->SetOff();
        }
    }
}

void GachaListView::OnGachaPrev() {
    ChangeGacha(_nowGachaIndex - 1);
    SetGachafromIndex(_nowGachaIndex);
    UpdateShortCutGacha(true);
}

void GachaListView::OnGachaNext() {
    ChangeGacha(_nowGachaIndex + 1);
    SetGachafromIndex(_nowGachaIndex);
    UpdateShortCutGacha(true);
}

void GachaListView::SetGachaScroll(int gachaId) {
    for (int index = 0; index < GachaNum(); ++index) {
        if (_gachaViewList.at(static_cast<size_t>(index))->Gacha()->GachaId() != gachaId) continue;
        // A tap on the current tab gives false, which skips the info bar update but still sets the
        // tabs.
        const bool update = ChangeGacha(index);
        SetGachafromIndex(_nowGachaIndex);
        UpdateShortCutGacha(update);
        return;
    }
}

void GachaListView::UpdateGacha(const Shared<Domain::Gacha>& gacha) {
    for (int index = 0; index < GachaNum(); ++index) {
        const auto& page = _gachaViewList.at(static_cast<size_t>(index));
        if (page->Gacha()->GachaId() != gacha->GachaId()) continue;
        page->UpdateGacha(gacha);
        // The loop has to end right after this, as RemoveGacha erases from the list being walked
        // and page refers into it.
        if (gacha->IsTotalLimitOver(1)) RemoveGacha(index);
        return;
    }
}

// Destroys the nodes before their references are erased, and removes page and tab at the same
// index to keep the lists matched. If index 2 of 4 was shown and goes, the step back shows 1; if 0
// goes, -1 is refused and index 0 is now the gacha that followed.
void GachaListView::RemoveGacha(int index) {
    Destroy(_gachaViewList.at(static_cast<size_t>(index))->GetNode());
    Destroy(_gachaShortCutViewList.at(static_cast<size_t>(index))->GetNode());
    _gachaViewList.erase(_gachaViewList.begin() + index);
    _gachaShortCutViewList.erase(_gachaShortCutViewList.begin() + index);
    if (_gachaViewList.empty()) return ShowEmpty();
    // The page before is shown, or the new first one when the first went.
    OnGachaPrev();
}

void GachaListView::ShowEmpty() {
    _nowGachaIndex = 0;
    _emptyObject->SetActive(true);
    SetPagingEnable(false);
}

void GachaListView::SetShortCutGachaButtonEnable(bool active) {
    for (const auto& tab : _gachaShortCutViewList) tab->SetButtonEnable(active);
}

void GachaListView::SetPagingEnable(bool active) {
    // With no pages the buttons stay off even when active is true.
    const bool hasPages = !_gachaViewList.empty();
    _prevButton->SetInteractable(active && hasPages);
    _nextButton->SetInteractable(active && hasPages);
}

}  // namespace Orvane::View::Gacha
