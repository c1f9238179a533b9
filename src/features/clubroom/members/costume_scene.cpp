/*
 * Shows the costume a member wears beside the others he owns and lets the player swap them. A pick
 * in the list opens a confirmation, and agreeing changes only _selectCostumeId and the views. Save
 * compares that id with the member's own and sends it if they differ.
 */
#include "features/clubroom/members/costume_scene.h"

#include "api/practice.h"
#include "assets/loaders/game_asset_manager.h"
#include "assets/pictures.h"
#include "config/scene_arg.h"
#include "domain/chara/chara.h"
#include "domain/chara/costume.h"
#include "domain/common/sources.h"
#include "engine/widgets/text.h"

namespace Orvane::Scene {

using Domain::Store;

Routine CostumeScene::Start() {
    co_await Open();
    if (!TakeMember(SceneArg::Costume_CharaId, SceneArg::Costume_BackScene)) co_return;
    co_await LoadClassroom();
    // Has to be set before the next two calls: one shows this costume, the other leaves it out of
    // the list.
    _selectCostumeId = _chara->CostumeId();
    ShowSelectedCostume();
    CreateCostumeList();
    co_await Reveal();
}

Routine CostumeScene::Save() {
    if (_selectCostumeId == _chara->CostumeId()) co_return;
    // Holds its own share of the member, so he is still there when the reply comes. The costume is
    // taken from the reply, not from the request.
    const auto apply = [chara = _chara](const auto& reply) { chara->UpdateCostume(reply.costumeId); };
    co_await WebAPI::Send<WebAPI::CharaChangeCostumeAPI>({.charaId = _chara->CharaId(), .costumeId = _selectCostumeId},
                                                         apply)
        .Outcome();
}

void CostumeScene::CreateCostumeList() {
    std::vector<int> spares;
    for (const auto& costume : Store().CostumeList()->GetCostumeByCharaId(_chara->CharaId()))
        if (costume->CostumeId() != _selectCostumeId) spares.push_back(costume->CostumeId());
    _costumeListView->InitView(spares, {this, &CostumeScene::ShowConfirmWindow});
}

void CostumeScene::ShowSelectedCostume() {
    View::Clubroom::ShowOwned(*_costumeSelectedView, ObjectType::Costume, _selectCostumeId, *this);
    const auto costume = Store().CostumeList()->GetCostume(_selectCostumeId);
    _descriptionText->SetText(costume->Description());
    Core::GameAssetManager::Instance()->LoadCharaCostumeImageCheckGK(
        costume->CharaId(), costume->Month(), costume->No(), Core::Pictures::Into(_previewImage));
}

void CostumeScene::ShowConfirmWindow(int costumeId) {
    _popUpWindow->Confirm(Store().CostumeList()->GetCostume(costumeId)->BaseName(), _selectCostumeId, costumeId,
                          {this, [this, costumeId] { SetCostumeId(costumeId); }});
}

void CostumeScene::SetCostumeId(int costumeId) {
    // The exchange stores the new id and yields the old one, so the list learns both which costume
    // was taken and which came off.
    _costumeListView->UpdateView(costumeId, std::exchange(_selectCostumeId, costumeId));
    ShowSelectedCostume();
}

}  // namespace Orvane::Scene
