/*
 * Runs the screen of one member, whose id comes in as a scene argument. Start loads the pictures,
 * fills the information views and reveals the screen, while the small animated figure loads on its
 * own and joins when ready. Choices about the club room change only local fields until Save sends
 * them, and the server's reply then updates the stored user. The costume and skill buttons pass
 * the member's id on as a scene argument before loading the next scene.
 */
#include "features/clubroom/members/club_member_scene.h"

#include "api/account.h"
#include "assets/bundles/asset_bundle_manager.h"
#include "assets/loaders/game_asset_manager.h"
#include "assets/pictures.h"
#include "core/audio/sounds.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/chara/costume.h"
#include "domain/common/sources.h"
#include "domain/user/user.h"
#include "features/clubroom/members/partner_select_window.h"
#include "foundation/touch/touch_manager.h"
#include "kit/kit.h"
#include "master/tables/chara_tables.h"

namespace Orvane::Scene {
namespace {

using AssetBundles::SdAssetBundleManager;
using AssetBundles::TemplateAsset;
using Core::OrvaneSceneManager;
using Domain::Store;
using Master::MasterSkillRecord;

// One rig moves every member.
constexpr const char* SdCharacterAssetBundleName = "00001";

// Empty when the bundle lacks the asset, or the player gave up.
template <class T>
RoutineOf<Shared<T>> LoadSdAssetAsync(std::string bundlePrefix, std::string assetName) {
    // Starts out holding nothing and is filled by the callback, so a load that delivers no asset
    // returns an empty pointer. Prefix "sd-" with asset "00007" reads the bundle
    // "sd-00007.bundle".
    const auto asset = MakeShared<Shared<T>>();
    co_await SdAssetBundleManager->LoadWithRetry<T>(bundlePrefix + assetName + ".bundle", assetName,
                                                    {asset, [&kept = *asset](Shared<T> loaded) { kept = loaded; }});
    co_return *asset;
}

// Stores the ids from the reply, not those that were asked for, so the local user follows what the
// server settled on.
void ApplyClubroomChara(const WebAPI::UserSetClubroomCharaIdAPIResponse& reply) {
    Store().User()->SetClubroomCharaId(reply.charaId);
    Store().User()->SetPartnerCharaId(reply.partnerCharaId);
}

}  // namespace

Routine ClubMemberScene::Start() {
    co_await Open();
    _chara = MemberIn(SceneArg::ClubMember_CharaId);
    // Without a member there is nothing to show, so the player is sent to the list, and the code
    // below can rely on _chara.
    if (!_chara) co_return OrvaneSceneManager::Instance()->LoadScene(SceneName::ClubMemberList);
    _charaId = _chara->CharaId();

    co_await LoadImages();
    // Not awaited: the screen opens without the figure, which appears once its two assets are in.
    StartRoutine(LoadSdChara());
    UpdateViews();

    const bool isClubroomChara = Store().User()->ClubroomCharaId() == _charaId;
    // The stored partner belongs to the current club room member. For anyone else the id stays 0
    // and the name reads as not set.
    if (isClubroomChara) _partnerCharaId = Store().User()->PartnerCharaId();
    ShowAsClubroomChara(isClubroomChara);
    UpdatePartnerCharaNameText();
    _partnerSelectWindow->Initialize(this);
    SetScrollViewPosition(0);
    co_await Reveal();
}

Routine ClubMemberScene::Save() {
    // Nothing is sent unless the player pressed the club room or the partner button during this
    // visit.
    if (!_isSetBushituChara) co_return;
    co_await WebAPI::Send<WebAPI::UserSetClubroomCharaIdAPI>({.charaId = _charaId, .partnerCharaId = _partnerCharaId},
                                                             ApplyClubroomChara)
        .Outcome();
}

Routine ClubMemberScene::LoadImages() {
    // One load serves both the detail and the zoom picture.
    const Core::SpriteCallback show(this, [this](const Shared<Sprite>& sprite) {
        _charaImage->SetSprite(sprite);
        _charaImageZoom->SetSprite(sprite);
    });
    co_await Core::GameAssetManager::Instance()->LoadCharaAlbumImage(_charaId, _chara->Costume()->Month(),
                                                                     _chara->Costume()->No(), show);
    co_await LoadClassroom();
    co_await Core::Pictures::ShowBackground(
        _bgZoomImage, Core::BgAssetManager::GetBgId(Core::BgBaseId::OrvaneMap, Core::BgTimeZoneId::Noon));
}

Routine ClubMemberScene::LoadSdChara() {
    const auto figure = co_await LoadSdAssetAsync<TemplateAsset>("sd-animation-", SdCharacterAssetBundleName);
    // Rig and texture are both needed. Without the rig the routine ends here; without the texture
    // no figure is made, and OnLateUpdate then stops at the empty AnimationRoot.
    if (!figure) co_return;
    if (const auto texture = co_await LoadSdAssetAsync<Sprite>("sd-", fmt::format("{:05}", _charaId)))
        ShowSdChara(figure->build, texture);
    _touchManager = Halvery::TouchManager::CreateInstance();
}

void ClubMemberScene::ShowSdChara(const Template& figure, Shared<Sprite> texture) {
    auto& player = _sdCharaView->Instantiate("Figure", figure).GetNode().Get<SpritePlayer>();
    // Set before Initialize, which starts the first animation at once, so the figure does not
    // begin to move without this member's texture.
    player.SetTexture(0, std::move(texture));
    _sdAnimation.Initialize(player, _charaId);
    _sdCharaView->SetActive(true);
}

void ClubMemberScene::UpdateViews() {
    _clubMemberNameView->UpdateView(_charaId);
    _clubMemberStatusView->UpdateView(_charaId);
    _clubMemberCostumeView->UpdateView(_charaId);
    _clubMemberFieldSkill1View->UpdateView(_charaId, 1);
    _clubMemberFieldSkill2View->UpdateView(_charaId, 2);
    _clubMemberBenchSkillView->UpdateView(_charaId);
    _clubMemberProfileView->UpdateView(_charaId);
    _clubMemberStatusWindowView->SetChara(_chara);
    _clubMemberStatusWindowView->UpdateView();
}

void ClubMemberScene::OnLateUpdate() {
    // The figure and the touch manager arrive some time after the screen opens, so both are tested
    // before use. The zoom screen hides the detail view, where taps on the figure must not count.
    if (_screen == ScreenType::Zoom || !_sdAnimation.AnimationRoot() || !_touchManager || IsCovered()) return;
    // Reacts to the lifting of the finger, so a long press changes the animation once and not on
    // every frame.
    if (_touchManager->IsTouchObject(*_sdCharaView, Halvery::TouchInfo::Ended)) _sdAnimation.ChangeSdCharaAnimation();
}

// The polled finger passes through windows.
bool ClubMemberScene::IsCovered() const {
    // A window added to this screen has to join this test, or taps on it would also reach the
    // figure.
    return _frame->IsCovering() || _partnerSelectWindow->IsActiveAndEnabled() ||
           _clubMemberStatusWindowView->IsActiveAndEnabled();
}

void ClubMemberScene::ChangeScreen(ScreenType screen) {
    _screen = screen;
    _zoomViewObj->SetActive(screen == ScreenType::Zoom);
    _detailViewObj->SetActive(screen == ScreenType::Detail);
    _frame->SetActive(screen == ScreenType::Detail);
}

void ClubMemberScene::SetScrollViewPosition(int index) {
    const Node& content = _scrollView->Content();
    const float viewport = content.Parent()->Size().y, height = content.Size().y;
    // With nothing to scroll, the division by 1 - shown below would be by zero or by a negative
    // number.
    if (viewport >= height) return;
    const float shown = viewport / height;
    // Takes the cards as equally high. Of 5 cards, card 2 has its middle at 2.5 / 5 = 0.5 of the
    // content.
    const float middle = (static_cast<float>(index) + 0.5f) / static_cast<float>(content.ChildCount());
    // Position 1 is the top and 0 the bottom. With a viewport of 400 on a content of 1000, shown
    // is 0.4: card 2 gives 1 - (0.5 - 0.2) / 0.6 = 0.5, while card 0 gives about 1.17 and is
    // clamped to 1.
    _scrollView->SetNormalizedPosition(Vertical, std::clamp(1 - (middle - shown / 2) / (1 - shown), 0.0f, 1.0f));
}

// Swaps the button that calls the member for the mark that he is chosen. A partner can be picked
// only in the second state.
void ClubMemberScene::ShowAsClubroomChara(bool isSelected) {
    _buttonBushituObj->SetActive(!isSelected);
    _settingBushituObj->SetActive(isSelected);
    _partnerCharaSelectButton->SetActive(isSelected);
    UpdateButtonBushituPosition(isSelected);
}

void ClubMemberScene::UpdateButtonBushituPosition(bool isSelected) {
    constexpr Vec2 Alone{0, 10};
    _buttonBushituObj->SetAnchoredPosition(isSelected ? _buttonBushituOriginalPos : Alone);
}

void ClubMemberScene::UpdatePartnerCharaNameText() {
    const std::string name =
        _partnerCharaId == 0 ? "未設定" : Domain::Tables().MasterChara()->Find(_partnerCharaId)->Name;
    _partnerCharaNameText->SetText(fmt::format("<color=#37271E>{0}</color>", name));
}

void ClubMemberScene::OnClickZenshinButton() {
    PlaySE(DefineSE::CONFIRM);
    ChangeScreen(ScreenType::Zoom);
}

void ClubMemberScene::OnClickJyouhanshinButton() {
    PlaySE(DefineSE::CONFIRM);
    ChangeScreen(ScreenType::Detail);
}

void ClubMemberScene::OnClickCostumeButton() {
    PlaySE(DefineSE::CONFIRM);
    OrvaneSceneManager::Instance()->AddSceneArg(SceneArg::Costume_CharaId, _charaId);
    OrvaneSceneManager::Instance()->LoadScene(SceneName::Costume);
}

void ClubMemberScene::OnClickFieldSkillButton(int num) {
    PlaySE(DefineSE::CONFIRM);
    // Has to be added before OpenSkillScene, which loads the next scene.
    OrvaneSceneManager::Instance()->AddSceneArg(SceneArg::Skill_FieldSkillNum, num);
    OpenSkillScene(MasterSkillRecord::TYPE_FIELD);
}

void ClubMemberScene::OnClickBenchSkillButton() { OpenSkillScene(MasterSkillRecord::TYPE_BENCH); }

void ClubMemberScene::OpenSkillScene(int skillType) {
    const auto scenes = OrvaneSceneManager::Instance();
    scenes->AddSceneArg(SceneArg::Skill_CharaId, _charaId);
    scenes->AddSceneArg(SceneArg::Skill_ChangeSkillType, skillType);
    scenes->LoadScene(SceneName::Skill);
}

void ClubMemberScene::OnClickBushituButton() {
    PlaySE(DefineSE::CONFIRM);
    // Only marks the change for Save; the stored user is not touched yet.
    _isSetBushituChara = true;
    ShowAsClubroomChara(true);
}

void ClubMemberScene::OnClickPartnerSelectButton() {
    PlaySE(DefineSE::CONFIRM);
    // Set on opening the window, so Save sends the current pair even if the partner stays the
    // same.
    _isSetBushituChara = true;
    _partnerSelectWindow->Display(_charaId);
}

void ClubMemberScene::OnClickBackButton() {
    PlaySE(DefineSE::CANCEL);
    // Makes the list open on the tab of this member's year.
    OrvaneSceneManager::Instance()->AddSceneArg(SceneArg::ClubMemberList_CharaId, _charaId);
    OrvaneSceneManager::Instance()->LoadScene(SceneName::ClubMemberList);
}

}  // namespace Orvane::Scene
