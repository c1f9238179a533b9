/*
 * Shows one member's panel and slides it in and out. PracticeStatusView passes the member's id to
 * its name, status, costume and bond views, and takes the gains from the practice if there is one.
 * _showCharaId holds the member on show, or -1 for none, and decides whether the next ShowFadeView
 * slides in or swaps at once. Init must run before the first update, since it reads the label
 * colour that UpdateParam later returns to.
 */
#include "features/practice/results/practice_status_view.h"

#include "assets/pictures.h"
#include "config/define.h"
#include "domain/chara/chara.h"
#include "domain/chara/costume.h"
#include "domain/common/sources.h"
#include "domain/practice/practice_execute.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "engine/widgets/visual.h"
#include "master/tables/chara_tables.h"
#include "ui/bonds/practice_status_orvane_view.h"

namespace Orvane::View::Practice {
namespace {

using Domain::Store;

std::array<int, 4> StatusesOf(const Domain::Chara& chara) {
    return {chara.Shoot(), chara.Dribble(), chara.Pass(), chara.Defense()};
}
// The order shoot, dribble, pass, defense is the same as in StatusesOf, the gains and the text
// arrays, which are all walked with one index.
std::array<int, 4> CapsOf(const Domain::Chara& chara) {
    return {chara.AppendShootMax(), chara.AppendDribbleMax(), chara.AppendPassMax(), chara.AppendDefenseMax()};
}

}  // namespace

void PracticeStatusNameView::UpdateView(int charaId) {
    _nameText->SetText(Domain::Tables().MasterChara()->Find(charaId)->Name);
}

// The default colour is read from the first label only once. UpdateParam may recolour that label
// later, and reading it again would take the highlight for the default.
void PracticeStatusStatusView::Init() {
    if (isStatusUpView) InitStatusUp();
    if (isSetColor) return;
    _defaultColor = _beforeTexts[0]->GetColor();
    _paramUpColor = Define::COLOR_PARAM_UP;
    isSetColor = true;
}

// The after values are shown at once; nothing counts them up.
void PracticeStatusStatusView::InitStatusUp() {}

// A gain is the reply's base value less the member's present base value, so the member must still
// hold the values from before the practice, or the gains come out as 0. Base 100 and a reply of
// 108 give 8; a shown status of 130 with a cap of 135 then reads 135, not 138. The colour follows
// the gain itself, even where the cap hides part of it.
void PracticeStatusStatusView::UpdateView(int charaId, const WebAPI::CharaResponse* charaResponse) {
    _charaId = charaId;
    _chara = Store().CharaList()->GetChara(charaId);
    std::array<int, 4> gains{};
    if (charaResponse)
        gains = {charaResponse->shoot - _chara->BaseShoot(), charaResponse->dribble - _chara->BaseDribble(),
                 charaResponse->pass - _chara->BasePass(), charaResponse->defense - _chara->BaseDefense()};
    _defaults = StatusesOf(*_chara);
    const auto caps = CapsOf(*_chara);
    for (size_t i = 0; i < _defaults.size(); ++i) {
        _beforeTexts[i]->SetText(std::to_string(_defaults[i]));
        if (!isStatusUpView) continue;
        _afterTexts[i]->SetColor(gains[i] != 0 ? _statusUpChangeColor : _statusUpDefaultColor);
        _afterTexts[i]->SetText(std::to_string(std::min(_defaults[i] + gains[i], caps[i])));
    }
}

// Needs an earlier UpdateView, which stores _chara and _defaults. The additions are counted from
// those defaults and not from the last preview, so calls do not pile up and four zeros end the
// preview. With a default of 90, a cap of 100 and an addition of 15 the label reads 100.
void PracticeStatusStatusView::UpdateParam(int addShoot, int addDribble, int addPass, int addDefense) {
    const std::array additions{addShoot, addDribble, addPass, addDefense};
    const auto caps = CapsOf(*_chara);
    for (size_t i = 0; i < additions.size(); ++i) {
        _beforeTexts[i]->SetColor(additions[i] >= 1 ? _paramUpColor : _defaultColor);
        _beforeTexts[i]->SetText(std::to_string(std::min(_defaults[i] + additions[i], caps[i])));
    }
}

void PracticeStatusStatusView::StatusUp(int, int, int, int) { InitStatusUp(); }

void PracticeStatusView::ShowView(int charaId, const Shared<Domain::PracticeExecute>& practiceExecute) {
    _statusStatusView->Init();
    _statusCostumeView->Init();
    UpdateView(charaId, practiceExecute, false);
}

void PracticeStatusView::ShowFadeView(int charaId, const Shared<Domain::PracticeExecute>& practiceExecute) {
    _statusStatusView->Init();
    _statusCostumeView->Init();
    // This must be decided before UpdateView, which overwrites _showCharaId. From -1 to member 12
    // the panel slides in; from 12 to 15 it changes in place.
    const bool fade = _showCharaId == -1 && _showCharaId != charaId;
    UpdateView(charaId, practiceExecute, fade);
    // A fade-out still running would go on lowering the opacity of the panel just shown.
    StopFades();
    if (fade) _fadeInIEnumerator = StartRoutine(FadeIn());
}

void PracticeStatusView::HideFadeView() {
    if (!GetNode().IsActiveInHierarchy()) return;
    // Cleared at the start of the fade-out, not at its end, so a member chosen meanwhile slides in
    // afresh.
    _showCharaId = -1;
    StopFades();
    _fadeOutIEnumerator = StartRoutine(FadeOut());
}

bool PracticeStatusView::IsShow() const { return _group->Alpha() > 0; }

void PracticeStatusView::HideView() {
    _group->SetAlpha(0);
    _showCharaId = -1;
}

void PracticeStatusView::UpdateParam(int addShoot, int addDribble, int addPass, int addDefense) {
    _statusStatusView->UpdateParam(addShoot, addDribble, addPass, addDefense);
}

void PracticeStatusView::SetCharaBustUpImage(Shared<Sprite> sprite) { _charaImage->SetSprite(std::move(sprite)); }

void PracticeStatusView::UpdateView(int charaId, const Shared<Domain::PracticeExecute>& practiceExecute, bool isFade) {
    // The costume gauge's routine for the member shown before must not run on over the new one's
    // values.
    _updateViewExpEnumerator.Stop();
    _group->SetAlpha(isFade ? 0 : 1);
    _statusNameView->UpdateView(charaId);
    if (practiceExecute) {
        _statusStatusView->UpdateView(charaId, practiceExecute->GetUpdateCharaResponseFromCharaId(charaId));
        _statusCostumeView->UpdateView(charaId, practiceExecute->CostumeLvUpArrival(), practiceExecute->CostumeLvMax());
        if (_statusOrvaneView) _statusOrvaneView->UpdateView(charaId, 0, true);
        _updateViewExpEnumerator = StartRoutine(UpdateViewExp(
            practiceExecute->AddCostumeExp(), practiceExecute->CostumeLvUpArrival(), practiceExecute->CostumeLvMax()));
    } else {
        _statusStatusView->UpdateView(charaId, nullptr);
        // Outside a practice there are no limits from a reply, so the costume's general maximums
        // are used and no gain is played.
        _statusCostumeView->UpdateView(charaId, Domain::Costume::EXP_MAX, Domain::Costume::LV_MAX);
        if (_statusOrvaneView) _statusOrvaneView->UpdateView(charaId, 0, true);
    }
    _showCharaId = charaId;
}

Routine PracticeStatusView::UpdateViewExp(int addExp, int lvUpArrival, int lvMax) {
    co_await _statusCostumeView->StartUpdateViewExp(addExp, lvUpArrival, lvMax);
}

void PracticeStatusView::StopFades() {
    _fadeInIEnumerator.Stop();
    _fadeOutIEnumerator.Stop();
}

// Returns to _basePos first, because a stopped fade-out may have left the panel elsewhere. Opacity
// rises by 0.2 a frame, and each step to the right shrinks with what is left to fade: 5.76 units,
// then about 4.6, 3.5, 2.3 and 1.2, over five frames.
Routine PracticeStatusView::FadeIn() {
    Node& node = GetNode();
    node.SetAnchoredPosition(_basePos);
    _group->SetAlpha(0);
    // A world unit is 57.6 of the canvas's.
    constexpr float Travel = 0.1f * 57.6f;
    while (_group->Alpha() < 1) {
        node.SetAnchoredPosition(node.AnchoredPosition() + Vec2((1 - _group->Alpha()) * Travel, 0));
        _group->SetAlpha(std::min(_group->Alpha() + 0.2f, 1.0f));
        co_await NextFrame();
    }
    _group->SetAlpha(1);
}

// Starts from the present place and opacity, so it can take over from an unfinished fade-in. From
// full opacity it takes four frames, at 1, 0.7, 0.4 and 0.1, and then puts the unseen panel back
// at _basePos.
Routine PracticeStatusView::FadeOut() {
    Node& node = GetNode();
    constexpr float Travel = 0.1f * 57.6f;
    while (_group->Alpha() > 0) {
        node.SetAnchoredPosition(node.AnchoredPosition() - Vec2(_group->Alpha() * Travel, 0));
        _group->SetAlpha(std::max(_group->Alpha() - 0.3f, 0.0f));
        co_await NextFrame();
    }
    _group->SetAlpha(0);
    node.SetAnchoredPosition(_basePos);
}

}  // namespace Orvane::View::Practice
