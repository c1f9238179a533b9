/*
 * Runs the window in which the coach chooses who is in the club room. The first opening builds the
 * rows over several frames and later ones reuse them; both end in Display, which starts the
 * window's growth. A tap goes from the row to the list, which checks the limits, passes the change
 * to the screen, updates its count and the preference, and answers with the state the row then
 * paints. Closing shrinks the window, realigns the figures and saves the preferences.
 */
#include "features/practice/member_lists/practice_change_member_list_view.h"

#include "assets/pictures.h"
#include "config/define_audio.h"
#include "core/audio/sounds.h"
#include "domain/chara/chara.h"
#include "domain/common/sources.h"
#include "features/practice/practice_chara_list_preference.h"
#include "features/practice/practice_screen.h"
#include "features/sdchara/sd_chara_controller.h"
#include "foundation/preference_store.h"
#include "kit/theme.h"
#include "master/tables/chara_tables.h"
#include "ui/bonds/practice_status_orvane_view.h"
#include "ui/dialogs/pop_up_window.h"

namespace Orvane::View::Practice {
namespace {

using Domain::Store;

constexpr int TapBlockFrames = 5;

// Without a controller the answer is -1 too, the same as for a member with no figure.
int IndexOf(PracticeScreen& scene, int charaId) {
    auto* controller = scene.SdController();
    return controller ? controller->GetCharaIndex(charaId) : -1;
}

}  // namespace

void PracticeChangeMemberListLayoutView::Init() { Paint(); }

void PracticeChangeMemberListLayoutView::SetCharaData(int charaId, bool isActive) {
    _charaId = charaId;
    _isActive = isActive;
    _charaNameText->SetText(Domain::Tables().MasterChara()->Find(charaId)->Name);
    // The image stays blank until its picture comes.
    Core::Pictures::ShowCharaIcon(_charaImage, charaId);
    Paint();
}

// The check mark keeps its own colour and takes only the alpha.
void PracticeChangeMemberListLayoutView::Paint() {
    _checkMark->SetColor(kit::Grass.WithAlpha(_isActive ? _activeColor.a : _hideColor.a));
    _charaImage->SetColor(_isActive ? _activeColor : _disbleColor);
}

void PracticeChangeMemberListLayoutView::Display() {
    // An id of 0 means the row has been given no member, so it stays hidden.
    GetNode().SetActive(_charaId != 0);
    if (_charaId != 0) _orvaneView->UpdateView(_charaId, 0, true);
}

void PracticeChangeMemberListLayoutView::OnCharaSelect() {
    if (_onClickBlockWait >= 1) return;
    PlaySE(DefineSE::CONFIRM);
    // Keeps the list's answer, not the wish: in a full room a request for true comes back false,
    // and for the last member a request for false comes back true.
    _isActive = _charaListView->OnCharaSelect(_charaId, !_isActive);
    Paint();
    // Further taps are ignored until OnUpdate has counted this down from 5 to 0.
    _onClickBlockWait = TapBlockFrames;
}

void PracticeChangeMemberListLayoutView::OnUpdate() {
    if (_onClickBlockWait > 0) --_onClickBlockWait;
}

void PracticeChangeMemberListView::SetCharaList(PracticeScreen& scene) {
    // A call while the rows are being built is dropped; once they are built, the window opens with
    // the rows it has.
    if (_isLoad) return;
    if (_isSetEnd) return Display();
    _scene = &scene;
    _overlay->SetActive(true);
    _group->SetAlpha(0);
    _group->SetInteractable(false);
    _isLoad = true;
    StartRoutine(BuildRows());
}

// One member a frame, the rows running out into clones of the last.
Routine PracticeChangeMemberListView::BuildRows() {
    const auto& charas = Store().CharaList()->GetCharas();
    for (size_t k = 0; k < charas.size(); ++k) {
        const int charaId = charas.at(k)->CharaId();
        const bool isShown = IndexOf(*_scene, charaId) != -1;
        if (k >= _layoutViewList.size()) {
            Node& last = _layoutViewList.back()->GetNode();
            Node& clone = Clone(last, *last.Parent());
            _layoutViewList.emplace_back(&clone.Get<PracticeChangeMemberListLayoutView>());
            // The clone is told its list explicitly, since its taps are answered there.
            _layoutViewList.back()->SetList(*this);
        }
        _layoutViewList.at(k)->SetCharaData(charaId, isShown);
        // Starts the count that the limits in OnCharaSelect and the text in NumInfoText rely on;
        // from then on taps adjust it by one.
        if (isShown) ++_activeNum;
        co_await NextFrame();
    }
    _isLoad = false;
    _isSetEnd = true;
    Display();
}

void PracticeChangeMemberListView::Display() {
    for (const auto& row : _layoutViewList) row->Display();
    _numInfoText->SetText(NumInfoText());
    _overlay->SetActive(true);
    _scaling = StartRoutine(ScaleWindow(true));
}

std::string PracticeChangeMemberListView::NumInfoText() const {
    // Before a screen is set, the class's constant serves as the maximum. With a maximum of 10 and
    // 7 members inside, the text would offer 3 more places.
    const int most = _scene ? _scene->SdMaxDisplayNum() : PracticeScreen::SD_MAX_DISPLAY_NUM;
    if (_activeNum == most) return "<color=#ff4747><b>部室は満員です</b></color>";
    return fmt::format("部室に入れる人数 : あと<b>{}</b>人", most - _activeNum);
}

// Returns the state the member ends up in. Adding to a full room is turned down without a message,
// while removing the last member brings up the pop-up.
bool PracticeChangeMemberListView::OnCharaSelect(int charaId, bool isActive) {
    if (isActive && _activeNum >= _scene->SdMaxDisplayNum()) return false;
    if (!isActive && _activeNum <= 1) {
        ShowRefusal();
        return true;
    }
    // A member whose figure is still on its way has no index yet: the screen cancels or renews the add.
    _scene->ChangeMember(charaId, IndexOf(*_scene, charaId), isActive);
    _activeNum += isActive ? 1 : -1;
    _numInfoText->SetText(NumInfoText());
    UpdatePreferencePracticeCharaList(charaId, isActive);
    return isActive;
}

void PracticeChangeMemberListView::ShowRefusal() {
    // Created at the first refusal and reused afterwards. It hangs beside this view, not below it,
    // so the window's scale and alpha do not act on it.
    if (!_areatPopUpWindow) {
        _areatPopUpWindow = PopUpWindow::Create(*GetNode().Parent());
        _areatPopUpWindow->GetNode().SetLocalScale({1, 1, 1});
    }
    PopUpWindow& popUp = *_areatPopUpWindow;
    popUp.Initialize();
    popUp.SetButtonOne(true);
    popUp.SetWindowText("部室を無人にはできません。\n\n部室には必ず\n部員がひとり以上は居る必要があります。", 20);
    popUp.SetCloseButtonText("閉じる", 20);
    popUp.SetCloseOnClickCallback({this, [this] { _areatPopUpWindow->UpdatePopUp(false); }});
    popUp.UpdatePopUp(true);
}

void PracticeChangeMemberListView::OnBackButton() {
    PlaySE(DefineSE::CANCEL);
    // Switched off at once, so that a second press cannot start another closing while the window
    // shrinks.
    _backButton->SetActive(false);
    _scaling = StartRoutine(ScaleWindow(false));
    if (auto* controller = _scene->SdController()) controller->SetupAlignmentPos();
    PreferenceStore::Save();
    _overlay->SetActive(false);
}

// Stays true while the window shrinks, until the alpha reaches 0.
bool PracticeChangeMemberListView::IsShowCharaList() const { return _group->Alpha() > 0; }

// Five frames, each step smaller than the one before.
Routine PracticeChangeMemberListView::ScaleWindow(bool isIn) {
    _isUpdate = true;
    if (isIn) {
        _groupAlpha = 0;
        _group->SetAlpha(0);
        _group->SetInteractable(true);
        _windowRect->SetLocalScale(_minScale);
        _backButton->SetActive(true);
    } else {
        _backButton->SetActive(false);
    }
    // The first step is 32% of the full scale and each next one 0.77 of the last: about 32, 25,
    // 19, 15 and 11%, together some 101.5%. The small excess is why the exact target is set after
    // the loop.
    _windowScaleSpeed = _maxScale / 5.0f * 1.6f;
    _targetScale = isIn ? _maxScale : _minScale;
    for (_updateTime = ScaleFrames; _updateTime > 0; --_updateTime) {
        const Vec3 scale = _windowRect->LocalScale();
        _windowRect->SetLocalScale(isIn ? scale + _windowScaleSpeed : scale - _windowScaleSpeed);
        _windowScaleSpeed *= 0.77f;
        _groupAlpha = std::clamp(_groupAlpha + (isIn ? 0.2f : -0.2f), 0.0f, 1.0f);
        _group->SetAlpha(_groupAlpha);
        co_await NextFrame();
    }
    _windowRect->SetLocalScale(_targetScale);
    if (!isIn) {
        // Set outright because repeated float steps of 0.2 need not land exactly on 0, and
        // IsShowCharaList tests for anything above it.
        _group->SetAlpha(0);
        _group->SetInteractable(false);
    } else {
        _group->SetAlpha(1);
    }
    _isUpdate = false;
}

}  // namespace Orvane::View::Practice
