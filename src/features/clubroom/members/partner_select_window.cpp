/*
 * Fills the partner picker and carries the choice back to the club-room scene. Initialize makes
 * the rows, Display refreshes them for whichever member is being edited, and a choice travels from
 * the row through the window to the scene, after which the window hides. Initialize has to run
 * before a choice or a cancel, since both call into the scene it stores.
 */
#include "features/clubroom/members/partner_select_window.h"

#include "assets/pictures.h"
#include "core/audio/sounds.h"
#include "domain/chara/chara.h"
#include "domain/chara/chara_orvane.h"
#include "domain/chara/costume.h"
#include "domain/common/sources.h"
#include "domain/user/account.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "features/clubroom/members/club_member_scene.h"
#include "master/tables/chara_tables.h"

namespace Orvane::View::Clubroom {

using Domain::Store;

void PartnerStatusOrvaneView::UpdateView(int charaId, int targetId, int addOrvane, bool isAnimation) {
    ShowValue(Store().CharaOrvaneList()->GetOrvane(charaId, targetId), addOrvane, isAnimation);
}

void PartnerStatusOrvaneView::UpdateView(int charaId, int addOrvane, bool isAnimation) {
    // The lookup below is dereferenced at once, so an id that names no one stops here and the old
    // texts stay.
    if (charaId < 1) return;
    const auto costume = Store().CharaList()->GetChara(charaId)->Costume();
    _titleText->SetText(fmt::format("{}\n({})", _defaultTitleStr, costume->BaseName()));
    ShowValue(costume->Orvane(), addOrvane, isAnimation);
}

void PartnerStatusOrvaneView::ShowValue(int orvane, int addOrvane, bool isAnimation) {
    // With isAnimation set, the group keeps whatever alpha it has.
    if (!isAnimation) _group->SetAlpha(1);
    _valueText->SetText(addOrvane == 0 ? std::to_string(orvane) : fmt::format("{}\n(+{})", orvane, addOrvane));
}

void PartnerSelectItem::SetCharaData(int charaId) {
    _charaId = charaId;
    const bool isMember = charaId != 0;
    _charaNameText->SetText(isMember ? Domain::Tables().MasterChara()->Find(charaId)->Name : "未設定にする");
    _orvaneView->SetActive(isMember);
    _charaIconImage->SetActive(isMember);
    _nobodyMark->SetActive(!isMember);
    if (isMember) Core::Pictures::ShowCharaIcon(_charaImage, charaId);
}

void PartnerSelectItem::Display(int targetId, bool isActive) {
    // A member cannot be his own partner, so the row that stands for him hides.
    if (targetId == _charaId) return SetActive(false);
    Core::Pictures::ShowCharaIcon(_charaIconImage, targetId);
    if (isActive) {
        SetActive(true);
        _orvaneView->UpdateView(targetId, _charaId, 0, true);
    }
    // With a threshold of 50 and a value of 30, lacking is 20 and the row is dimmed; from 50 up it
    // is 0 or less and the row can be chosen. The row for nobody skips the test.
    const int lacking =
        Store().GameDefine()->PartnerCharaOrvane() - Store().CharaOrvaneList()->GetOrvane(targetId, _charaId);
    _canSelect = _charaId == 0 || lacking <= 0;
    _needOrvaneText->SetActive(!_canSelect);
    _needOrvaneText->SetText(fmt::format("あとオルヴァネ値{0}で\n選択できます", lacking));
    _charaImage->SetColor(Colors::White.WithAlpha(_canSelect ? 1 : 0.45f));
}

void PartnerSelectItem::OnCharaSelect() {
    if (!_canSelect) return;
    PlaySE(DefineSE::CONFIRM);
    _charaListView->OnCharaSelect(_charaId);
}

void PartnerSelectWindow::Initialize(Ref<Scene::ClubMemberScene> scene) {
    // A second call ends here, so the rows are not made twice.
    if (_clubMemberScene) return;
    _clubMemberScene = std::move(scene);
    AddRow(0);
    for (const auto& chara : Store().CharaList()->GetCharas()) AddRow(chara->CharaId());
}

void PartnerSelectWindow::AddRow(int charaId) {
    const auto row =
        _rows->Create<PartnerSelectItem>(fmt::format("Partner_{}", charaId), Ref<PartnerSelectWindow>(this));
    row->SetCharaData(charaId);
    _layoutViewList.emplace_back(row);
}

void PartnerSelectWindow::Display(int targetId) {
    SetActive(true);
    for (const auto& row : _layoutViewList) row->Display(targetId, true);
}

void PartnerSelectWindow::OnCharaSelect(int charaId) {
    // Set before Close, which has the scene refresh the partner's name.
    _clubMemberScene->SetPartnerCharaId(charaId);
    Close();
}

void PartnerSelectWindow::OnBackButton() {
    PlaySE(DefineSE::CANCEL);
    Close();
}

void PartnerSelectWindow::Close() {
    _clubMemberScene->UpdatePartnerCharaNameText();
    SetActive(false);
}

}  // namespace Orvane::View::Clubroom
