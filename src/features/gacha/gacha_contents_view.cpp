/*
 * Fills the contents screen and the choice dialog from a Domain::Gacha. The scrollers are given
 * integer keys, a slot's contentIndex for a box and a list position for a select gacha, and hand a
 * key back to FillCell, which looks up the data and fills the cell. A slot cell remembers its last
 * reward, so a refill reloads just the pictures that changed. Each list has to be initialised,
 * which registers FillCell, before entries are added. Draws and closing go through the GachaScene.
 */
#include "features/gacha/gacha_contents_view.h"

#include "config/define_audio.h"
#include "core/audio/sounds.h"
#include "core/objects/object_pictures.h"
#include "domain/common/sources.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "features/gacha/gacha_scene.h"
#include "kit/pictures/built_in.h"
#include "master/tables/costume_tables.h"
#include "ui/objects/object_detail.h"
#include "ui/web/web_view.h"
#include "ui/widgets/scroll_manager.h"

namespace Orvane::View::Gacha {
namespace {

using Scene::GachaScene;
using Slot = WebAPI::MasterBoxGachaContentResponse;
using Choice = WebAPI::MasterSelectGachaContentResponse;

constexpr int SlotPool = 10, ChoicePool = 7, AllowanceLines = 2;

std::string CountText(int now, int max) { return fmt::format("{0} / {1}", now, max); }

}  // namespace

// Marks what LoadAsset has to fetch by comparing with the reward this cell showed before; on the
// first call there is none, and both flags are already true. Costume to another costume reloads
// the icon, costume to another type reloads icon and frame, and a change between two non-costume
// types leaves the frame, since those share one.
void GachaContentView::UpdateData(const Slot& slot) {
    const Domain::RewardObject object(slot.objectType, slot.objectId, slot.objectNum);
    if (_rewardObject) {
        const bool isOtherType = _rewardObject->objectType != object.objectType;
        if (isOtherType || _rewardObject->objectId != object.objectId) _reLoadAssetBundleObject = true;
        if (isOtherType && (_rewardObject->IsCostume() || object.IsCostume())) _reLoadAssetBundleObjectBack = true;
    }
    _rewardObject = object;
    _nameText->SetText(
        Domain::RewardObject::getObjectNameText(object.objectType, object.objectId, object.objectNum, -1));
    _descriptionText->SetText(object.GetObjectText());
    _max_num = _now_num = slot.num;
    _numText->SetText(CountText(_now_num, _max_num));
    _costumeParam->SetActive(object.IsCostume());
    if (!object.IsCostume()) return;
    const auto costume = Domain::Tables().MasterCostume()->Find(object.objectId);
    const int params[] = {costume->shoot, costume->defense, costume->dribble, costume->pass};
    for (size_t index = 0; index < 4; ++index) {
        _paramTexts.at(index)->SetText(fmt::format("{0}", params[index]));
        _paramImages.at(index)->SetActive(params[index] > 0);
    }
}

// Relies on the maximum stored by UpdateData, so call it second. With 0 left of 5 it reads 0 / 5
// and the sold-out cover appears.
void GachaContentView::UpdateNum(int num) {
    _now_num = num;
    _numText->SetText(CountText(num, _max_num));
    _noneObj->SetActive(num < 1);
}

Routine GachaContentView::LoadAsset() {
    if (_reLoadAssetBundleObjectBack && _rewardObject) {
        const bool isCostume = _rewardObject->IsCostume();
        _iconBackImage->SetSprite(isCostume ? _root->BgSpriteCostume() : _root->BgSprite());
        _textLineImage->SetSprite(isCostume ? _root->WindowSpriteCostume() : _root->WindowSprite());
        _reLoadAssetBundleObjectBack = false;
    }
    if (_reLoadAssetBundleObject && _rewardObject) {
        // Hides the previous reward's icon while the new one loads; OnIconLoaded makes it visible
        // again. A skill loads no icon here, so its image stays clear.
        _iconImage->SetColor(Colors::Clear);
        if (!_rewardObject->IsSkill())
            co_await Core::LoadRewardIcon(*_rewardObject, {this, &GachaContentView::OnIconLoaded});
        _reLoadAssetBundleObject = false;
    }
}

void GachaContentView::OnIconLoaded(Shared<Sprite> sprite) {
    _iconImage->SetSprite(std::move(sprite));
    _iconImage->SetColor(Colors::White);
}

// Can be called on each opening: the sprites and the scroller are set up once, the list is
// refilled each time. The sprites must be in place before the refill, because FillCell starts
// LoadAsset, which reads them through the cell's _root.
void GachaContentListView::Initialize(Ref<GachaScene>, Shared<Domain::Gacha> gacha) {
    if (!_isSpriteLoad) {
        _isSpriteLoad = true;
        _bgSprite = kit::BuiltInSprite("Textures/icon_bg");
        _bgSpriteCostume = kit::BuiltInSprite("Textures/icon_bg_costume");
        _windowSprite = kit::BuiltInSprite("Textures/gacha_window");
        _windowSpriteCostume = kit::BuiltInSprite("Textures/gacha_window_costume");
    }
    if (!_contentsScrollManager->IsInitialize()) {
        _contentsScrollManager->Initialize(
            SlotPool, AllowanceLines, {this, [this](Node& cell) { cell.Get<GachaContentView>().Initialize(this); }});
        _contentsScrollManager->SetUpdateCallback<GachaContentView, int>({this, &GachaContentListView::FillCell});
    }
    InitializeGachaContentList(std::move(gacha));
    SetActive(true);
}

// For the same gacha id the entries are kept and just the slots not yet listed are added, while
// _gacha is still replaced so that the counts come from the new object. The map and the scroller
// are emptied together, as FillCell looks up its key with at(), which throws on a missing one.
// Slots with a num of 0 or less and repeats of a contentIndex are skipped.
void GachaContentListView::InitializeGachaContentList(Shared<Domain::Gacha> gacha) {
    if (!_gacha || _gacha->GachaId() != gacha->GachaId()) {
        _contentsDicitonay.clear();
        _contentsScrollManager->ClearObject();
    }
    _gacha = std::move(gacha);
    for (const Slot& slot : _gacha->MasterBoxGachaContentResponses()) {
        if (slot.num <= 0 || _contentsDicitonay.contains(slot.contentIndex)) continue;
        _contentsDicitonay.emplace(slot.contentIndex, slot);
        _contentsScrollManager->AddObject(slot.contentIndex, false);
    }
    _contentsScrollManager->CallUpdateCallbackAll();
    _contentsScrollManager->SetScrollPos(0);
    _contentsScrollManager->StartScroll();
}

void GachaContentListView::FillCell(GachaContentView& cell, const int& contentIndex) {
    const Slot& slot = _contentsDicitonay.at(contentIndex);
    // UpdateData comes first because it resets the count to full, and LoadAsset last because it
    // acts on the flags UpdateData sets.
    cell.UpdateData(slot);
    cell.UpdateNum(_gacha->GetNum(slot.contentIndex));
    StartRoutine(cell.LoadAsset());
}

void GachaContentsView::Initialize(Ref<GachaScene> root) {
    _scene = std::move(root);
    // Beside the contents screen rather than in it, as that closes when the page opens.
    _webView = WebView::Create(*GetNode().Parent()->Parent(), "ガチャの内容");
    _webView->Initialize();
}

// An unknown id closes the screen. A box stays open with its list and a total such as 37/100; any
// other gacha opens its help page, if it has a path, and closes this screen in the same call.
void GachaContentsView::ShowGachaContents(int gachaId) {
    const auto gacha = _scene->GetGacha(gachaId);
    if (!gacha) return _scene->CloseScene(GachaScene::Scene::Contents);
    _boxGachaContentsObject->SetActive(gacha->IsBoxGacha());
    _rateGachaContentsObject->SetActive(gacha->IsRateGacha() || gacha->IsSelectGacha());
    if (gacha->IsBoxGacha()) {
        _gachaContentListView->Initialize(_scene, gacha);
        _gachaNameText->SetText(fmt::format("{0}の中身", gacha->Name()));
        _gachaValueText->SetText(fmt::format("{0}/{1}", gacha->GetTotalNum(), gacha->GetTotalMaxNum()));
        return;
    }
    // A retry gacha has no panel of its own here either: its detail page tells what it may give.
    if (!gacha->HelpPath().empty()) {
        _webView->SetJumpUrl(gacha->HelpPath());
        _webView->OpenWebView();
    }
    _scene->CloseScene(GachaScene::Scene::Contents);
}

void GachaContentsView::OnClickCloseButton() {
    PlaySE(DefineSE::CANCEL);
    _scene->CloseScene(GachaScene::Scene::Contents);
}

void GachaSelectListView::Initialize(Ref<GachaScene> scene) {
    _scene = std::move(scene);
    if (_contentsScrollManager->IsInitialize()) return;
    _contentsScrollManager->Initialize(ChoicePool, AllowanceLines);
    _contentsScrollManager->SetUpdateCallback<ObjectDetail, int>({this, &GachaSelectListView::FillCell});
}

void GachaSelectListView::SetGachaData(int gachaId, bool isPayDaily) {
    _isPayDaily = isPayDaily;
    const auto gacha = _scene->GetGacha(gachaId);
    // Compares the objects and not their ids, so a new object for the same gacha rebuilds the
    // list. _isPayDaily is stored before this check, as the same gacha may be opened again at the
    // other price.
    if (!_gacha || gacha != _gacha) {
        _gacha = gacha;
        _contentsScrollManager->ClearObject();
        const int count = static_cast<int>(_gacha->MasterSelectGachaContentResponse().size());
        for (int position = 0; position < count; ++position) _contentsScrollManager->AddObject(position, false);
    }
    _contentsScrollManager->CallUpdateCallbackAll();
    _contentsScrollManager->SetScrollPos(0);
    _contentsScrollManager->StartScroll();
}

void GachaSelectListView::FillCell(ObjectDetail& cell, const int& position) {
    const Choice& choice = _gacha->MasterSelectGachaContentResponse().at(static_cast<size_t>(position));
    cell.SetActive(true);
    cell.SetObject(ObjectType{choice.objectType}, choice.objectId, choice.objectNum, false);
    cell.InitListenerButton();
    // Copied into the listener, which runs after this call has ended. The draw is requested by
    // contentIndex, which need not equal the position in the list.
    const int contentIndex = choice.contentIndex;
    cell.AddListenerButton({this, [this, contentIndex](ObjectDetail&) { OnClickObject(contentIndex); }});
    cell.LoadAssetCoroutine(*_scene, false);
}

void GachaSelectListView::OnClickObject(int contentIndex) {
    if (_isPayDaily) return _scene->RequestGachaExecutePayAPI(_gacha->GachaId(), 1, contentIndex);
    _scene->RequestGachaExecuteAPI(_gacha->GachaId(), 1, contentIndex);
}

void GachaSelectListView::OnClickReturn() {
    PlaySE(DefineSE::CANCEL);
    _scene->CloseSelect();
}

}  // namespace Orvane::View::Gacha
