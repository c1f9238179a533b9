/*
 * Shows the player what a draw costs and what it brought. The pop-up holds the gacha it was opened
 * for and looks once a second whether it is still open. During the promotion, the animation view
 * gives each box a closed and an open sprite chosen from the drawn contents. The result view then
 * passes drawn and bonus contents to the list view, which keeps its own copy and fills pooled
 * cells from it by position. Initialize has to run before contents are set, because it creates the
 * shared sprite loader and registers the cell callback.
 */
#include "features/gacha/gacha_result_views.h"

#include "config/define_audio.h"
#include "core/audio/sounds.h"
#include "core/objects/object_sprite.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/chara/chara.h"
#include "domain/common/sources.h"
#include "domain/user/account.h"
#include "engine/animation/animator.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "features/gacha/gacha_scene.h"
#include "kit/pictures/built_in.h"
#include "master/tables/costume_tables.h"
#include "ui/objects/object_detail.h"
#include "ui/widgets/scroll_manager.h"
#include "util/scene/object_utility.h"

namespace Orvane::View::Gacha {
namespace {

using WebAPI::GachaContentResponse;

constexpr int ResultPool = 7, AllowanceLines = 2;

}  // namespace

void GachaPopUpWindowView::Init() {
    Initialize();
    SetActive(false);
}

// The draw itself lives in the callback, and rollCount only goes into the button label. Pressing
// the true button does not hide the window from here, so the callback has to call Close on the
// paths that need it.
void GachaPopUpWindowView::OpenExecute(Shared<Domain::Gacha> gacha, std::string text, int rollCount,
                                       Callback<> callback) {
    _gacha = std::move(gacha);
    SetButtonOne(false);
    SetWindowText(std::move(text));
    SetTrueButtonText(fmt::format("{0}回ガチャ！", rollCount));
    SetFalseButtonText("やめる");
    SetFalseOnClickCallback({this, [this] { UpdatePopUp(false); }});
    SetTrueOnClickCallback(std::move(callback));
    UpdatePopUp(true);
}

// With isCost true there is a single close button; with false a second button leads to the shop.
// GachaScene passes false when the balance is too small and true when a daily limit is used up,
// where buying more would not help.
void GachaPopUpWindowView::OpenNotExecute(Shared<Domain::Gacha> gacha, std::string text, bool isCost) {
    _gacha = std::move(gacha);
    if (isCost) {
        SetButtonOne(true);
        SetCloseButtonText("閉じる");
        SetCloseOnClickCallback({this, [this] { UpdatePopUp(false); }});
    } else {
        SetButtonOne(false);
        SetTrueButtonText("ショップへ");
        SetTrueOnClickCallback({this, [] { Core::OrvaneSceneManager::Instance()->LoadScene(SceneName::Shop); }});
        SetFalseButtonText("閉じる");
        SetFalseOnClickCallback({this, [this] { UpdatePopUp(false); }});
    }
    SetWindowText(std::move(text));
    UpdatePopUp(true);
}

// Dropping the gacha makes OnUpdate return early, so the closing notice cannot come up after a
// draw has gone ahead.
void GachaPopUpWindowView::Close() {
    UpdatePopUp(false);
    _gacha = {};
}

void GachaPopUpWindowView::OnUpdate() {
    if (!_gacha) return;
    // The counter starts at 0, so the first frame with a gacha checks at once; after that it is
    // set to 1 and runs down by the frame time. It stands still while no gacha is held.
    _oneSecondCounter -= Time::Delta;
    if (_oneSecondCounter > 0) return;
    _oneSecondCounter = 1;
    UpdateOneSecond();
}

void GachaPopUpWindowView::UpdateOneSecond() {
    if (!_gacha->IsOpen()) SetClosed();
}

// Turns whatever dialog was showing into a one-button notice whose button reloads the gacha scene.
// The gacha is dropped last, so the next OnUpdate stops early and the notice is not built again
// each second.
void GachaPopUpWindowView::SetClosed() {
    SetButtonOne(true);
    SetWindowText("開催期限が終わりました\n更新してください");
    SetCloseButtonText("更新する");
    SetCloseOnClickCallback({this, [] { Core::OrvaneSceneManager::Instance()->LoadScene(SceneName::Gacha); }});
    UpdatePopUp(true);
    _gacha = {};
}

void GachaAnimationBoxView::Setup(Shared<Sprite> closeSprite, Shared<Sprite> openSprite) {
    _closeBoxImage->SetSprite(std::move(closeSprite));
    _openBoxImage->SetSprite(std::move(openSprite));
}

// Deals boxes in order: each content takes one, then each of its duplicate rewards takes one. If
// the fourth of ten contents has two duplicate rewards, it gets box 3, they get boxes 4 and 5, and
// the fifth content gets box 6. Dealing stops when the boxes run out.
void GachaAnimationView::Setup(const std::vector<GachaContentResponse>& gachaContentResponses) {
    size_t box = 0;
    const auto pairOf = [this](int type, int id) {
        // Starts from a copy of the default pair, which stays as it is for anything but a costume.
        BoxSprites pair = _defaultBoxSprite;
        if (ObjectType{type} == ObjectType::Costume) SetBoxSpriteCostume(id, pair.close, pair.open);
        return pair;
    };
    const auto give = [&](int type, int id) {
        if (box >= _gachaAnimationBoxViewArray.size()) return false;
        const BoxSprites pair = pairOf(type, id);
        _gachaAnimationBoxViewArray.at(box++)->Setup(pair.close, pair.open);
        // False after the last box has been filled, which ends both loops in the caller. With a
        // single box, the first content fills it and 1 < 1 ends the dealing.
        return box < _gachaAnimationBoxViewArray.size();
    };
    for (const GachaContentResponse& content : gachaContentResponses) {
        if (!give(content.objectType, content.objectId)) return;
        for (const auto& instead : content.duplicateRewardObjectResponses)
            if (!give(instead.objectType, instead.objectId)) return;
    }
}

// Overwrites both sprites. Until the tutorial has ended the gold pair is used without looking the
// costume up; afterwards CG rarity gives gold and the rest silver.
void GachaAnimationView::SetBoxSpriteCostume(int costumeId, Shared<Sprite>& closeBoxSprite,
                                             Shared<Sprite>& openBoxSprite) const {
    const auto tutorial = Domain::Store().UserTutorial();
    const bool isLesson = tutorial && tutorial->Progress() != TutorialProgress::End;
    // A costume that the tables do not hold throws, as every absent record does.
    const BoxSprites& pair =
        isLesson || Domain::Tables().MasterCostume()->Find(costumeId)->IsCGRarity() ? _goldBoxSprite : _silverBoxSprite;
    closeBoxSprite = pair.close;
    openBoxSprite = pair.open;
}

void GachaResultListView::Initialize(Ref<Scene::GachaScene> root) {
    _root = std::move(root);
    Core::ObjectSprite::CreateInstance()->Initialize(Ref<Component>(&*_root));
    // A repeated call still renews the scene reference and the loader, but must not set up the
    // pool and its callback twice.
    if (_contentScrollManager->IsInitialize()) return;
    _contentScrollManager->Initialize(ResultPool, AllowanceLines);
    _contentScrollManager->SetUpdateCallback<ObjectDetail, int>({this, &GachaResultListView::FillCell});
}

void GachaResultListView::SetGachaContents(const std::vector<GachaContentResponse>& drawn,
                                           const std::vector<GachaContentResponse>& bonus) {
    // The copy has to be complete before positions are added, since FillCell reads it by index.
    // With ten drawn and one bonus object, positions 0 to 9 are drawn and 10 is the bonus.
    _contents = drawn;
    _contents.insert(_contents.end(), bonus.begin(), bonus.end());
    const auto& all = _contents;
    // Every icon starts loading before any cell shows it.
    const auto loader = Core::ObjectSprite::Instance();
    for (const GachaContentResponse& content : all)
        loader->LoadAsset(ObjectType{content.objectType}, content.objectId, {this, [](ObjectType, int, auto) {}});
    _contentScrollManager->ClearObject();
    for (int position = 0; position < static_cast<int>(all.size()); ++position)
        _contentScrollManager->AddObject(position, false);
    _contentScrollManager->CallUpdateCallbackAll();
    _contentScrollManager->SetScrollPos(0);
    _contentScrollManager->StartScroll();
}

// Runs for pooled cells, so it sets everything a cell shows and leaves nothing to its former
// content. A position outside the current list throws through at().
void GachaResultListView::FillCell(ObjectDetail& cell, const int& position) {
    const GachaContentResponse& content = _contents.at(static_cast<size_t>(position));
    cell.SetActive(true);
    cell.SetObject(ObjectType{content.objectType}, content.objectId, content.objectNum, false);
    // Result cells do not react to taps.
    cell.InitListenerButton();
    cell.Button().SetInteractable(false);
    cell.LoadAssetCoroutine(*_root, false);
}

bool GachaResultListView::IsAssetLoadedNowGachaContents() const {
    const auto loader = Core::ObjectSprite::Instance();
    // Having no loader counts as loaded, so that a routine waiting on this does not wait for an
    // instance that has been destroyed.
    return !loader || !loader->IsLoading();
}

void GachaResultView::Initialize(Ref<Scene::GachaScene> scene) {
    _scene = scene;
    _gachaResultListView->Initialize(scene);
    _helpGroup->SetActive(false);
}

void GachaResultView::SetGachaContents(const std::vector<GachaContentResponse>& gachaContentReponses,
                                       const std::vector<GachaContentResponse>& omakeGachaContentReponses) {
    _gachaResultListView->SetGachaContents(gachaContentReponses, omakeGachaContentReponses);
    ShowWarningCostume(gachaContentReponses);
}

// Does nothing until SetRetryObject has been called once. Then it hides the help and shows it
// again at the first costume whose character the player does not have.
void GachaResultView::ShowWarningCostume(const std::vector<GachaContentResponse>& drawn) {
    if (!_isRetryGacha) return;
    _helpGroup->SetActive(false);
    for (const GachaContentResponse& content : drawn) {
        if (IsExistCharaFromCostume(content.objectType, content.objectId)) continue;
        _helpGroup->SetActive(true);
        return;
    }
}

// Other object types answer true, so only a costume can bring up the warning.
bool GachaResultView::IsExistCharaFromCostume(int objectType, int objectId) {
    if (ObjectType{objectType} != ObjectType::Costume) return true;
    const auto costume = Domain::Tables().MasterCostume()->Find(objectId);
    return costume && Domain::Store().CharaList()->GetChara(costume->charaId);
}

void GachaResultView::SetScrolling(bool isOn) {
    // The scroll view is looked for among the list's parents; without one the call has no effect.
    if (auto* view = _gachaResultListView->GetNode().FindInParents<ScrollView>()) view->SetEnabled(isOn);
}

// Has to come before SetGachaContents, because ShowWarningCostume reads the flag set here.
void GachaResultView::SetRetryObject() {
    _resultRetryObj->SetActive(true);
    _resultEndObj->SetActive(false);
    SetScrolling(true);
    _isRetryGacha = true;
}

void GachaResultView::SetEndObject() {
    _resultRetryObj->SetActive(false);
    _resultEndObj->SetActive(true);
    SetScrolling(true);
}

void GachaResultView::SetOffObject() {
    _resultRetryObj->SetActive(false);
    _resultEndObj->SetActive(false);
    SetScrolling(false);
}

Ref<Node> GachaResultView::ParticleObj() {
    // Searched by path on first use and then kept. The result may be empty, so callers test it
    // before use.
    if (!_particleObj) _particleObj = Halvery::ObjectUtility::GetFindObjFormPath(GetNode(), "ParticleSystem-BlinkStar");
    return _particleObj;
}

}  // namespace Orvane::View::Gacha
