/*
 * Runs the login bonus screen from the request to the change of scene. Start sends the request,
 * makes one hidden view for each bonus to show, fills them one after another and then calls Next,
 * which plays the first. Every later tap hides the current view and plays the following one, until
 * none is left and _nextScene is loaded. Within a view the scroll manager hands day contents to
 * recycled cells, so a cell resets its whole look in SetContents and checks that a picture
 * arriving late still belongs to it.
 */
#include "features/rewards/loginbonus/login_bonus_scene.h"

#include "api/rewards.h"
#include "assets/pictures.h"
#include "config/define_audio.h"
#include "core/audio/audio_asset_manager.h"
#include "core/audio/sounds.h"
#include "core/loading/loading.h"
#include "core/objects/object_pictures.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/chara/chara.h"
#include "domain/chara/costume_id.h"
#include "domain/common/sources.h"
#include "domain/team/outfits.h"
#include "domain/user/account.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "master/tables/user_tables.h"
#include "ui/bust_up/adv_chara_bust_up_controller.h"
#include "ui/widgets/scroll_manager.h"

namespace Orvane::View::LoginBonus {
namespace {

using Core::AudioAssetManager;
using Domain::Store;
using Halvery::AudioManager;

constexpr int Face = 0, BlinkFace = 1, HalfBlinkFace = 4;
constexpr float GotAlpha = 0.5f;

// Keeps the graphic's own tint.
void Fade(Graphic& image, float alpha) {
    image.SetColor(image.GetColor().WithAlpha(alpha));
    image.GetNode().SetLocalScale(Vec3(1));
}

}  // namespace

Domain::CostumeId LoginBonusContentView::OutfitOf(int charaId, int costume) {
    // A costume of -1 stands for the outfit the member is wearing; LoadAsset asks for the bust-up
    // in this way.
    if (costume != -1) return Domain::CostumeId(costume);
    return Domain::WornOutfit(charaId);
}

bool LoginBonusObjectView::IsCostume() const {
    // A cell without content counts as not being a costume, so the accessors below fall back to
    // the other variant.
    return _content && ObjectType{_content->ContentResponse().objectType} == ObjectType::Costume;
}

Graphic& LoginBonusObjectView::BackImage() const { return *(IsCostume() ? _costume : _other).backImage; }
Image& LoginBonusObjectView::ObjectImage() const { return *(IsCostume() ? _costume : _other).objectImage; }
Node& LoginBonusObjectView::GetImage() const { return *(IsCostume() ? _costume : _other).getImage; }

void LoginBonusObjectView::SetContents(Shared<LoginBonusContent> content) {
    // The content has to be in place first, since IsCostume and the accessors used below choose
    // the variant from it.
    _content = std::move(content);
    SetActive(true);
    _loginDayText->SetText(fmt::format("{}日目", _content->LoginDay()));
    const int amount = _content->RewardObject().objectNum;
    if (_numText) {
        // A reward with an amount of 0 or below shows no count.
        _numText->SetActive(amount > 0);
        _numText->SetText(fmt::format("{} 個", amount));
    }
    _costume.object->SetActive(IsCostume());
    _other.object->SetActive(!IsCostume());

    const bool isGot = _content->GotFlag(), isToday = _content->NowGetFlag();
    GetImage().SetActive(isToday);
    // Full alpha is written out for days not yet past, because the recycled cell may have been
    // dimmed for an earlier one.
    Fade(BackImage(), isGot ? GotAlpha : 1);
    Fade(ObjectImage(), isGot ? GotAlpha : 1);
    _todayFrame->SetActive(isToday);
    Beat();
}

void LoginBonusObjectView::Beat() {
    // The routine of the previous content may still be running in a recycled cell. Both stamps
    // return to full size, as that content may have used the other variant.
    _beat.Stop();
    for (const Variant* variant : {&_costume, &_other}) variant->getImage->SetLocalScale(Vec3(1));
    if (_content && _content->NowGetFlag()) _beat = StartRoutine(BeatRoutine());
}

Routine LoginBonusObjectView::BeatRoutine() {
    constexpr int Frames = 36;
    constexpr float Swell = 0.08f;
    // One swing takes 36 frames: the scale is 1 at frame 0, 1.08 at frame 9 and 0.92 at frame 27.
    // The loop has no end of its own and runs until Beat stops it.
    for (int frame = 0;; frame = (frame + 1) % Frames) {
        const float scale = 1 + Swell * std::sin(static_cast<float>(frame) / Frames * 2 * std::numbers::pi_v<float>);
        GetImage().SetLocalScale({scale, scale, 1});
        co_await NextFrame();
    }
}

Routine LoginBonusObjectView::LoadAsset() {
    if (!_content) co_return;
    // Hides the picture left from the previous content until the new one arrives.
    ObjectImage().SetColor(Colors::Clear);
    const Domain::RewardObject reward = _content->RewardObject();
    // Holding the content itself lets the callback compare identity, so two days with the same
    // reward are still told apart. It also keeps the content alive while the icon loads.
    const Shared<LoginBonusContent> shown = _content;
    const auto arrived = [self = Ref<LoginBonusObjectView>(this), shown](Shared<Sprite> sprite) {
        // A recycled cell may show another day by now.
        if (self && self->_content == shown) self->LoadAssetComplete(std::move(sprite));
    };
    co_await Core::LoadRewardIcon(reward, {this, arrived});
}

void LoginBonusObjectView::LoadAssetComplete(Shared<Sprite> sprite) {
    Image& image = ObjectImage();
    image.SetSprite(std::move(sprite));
    // LoadAsset made the image clear, so the alpha that SetContents chose has to be applied again:
    // half for a past day, full otherwise.
    image.SetColor(Colors::White.WithAlpha(_content->GotFlag() ? GotAlpha : 1));
}

void LoginBonusContentView::Initialize() {
    _contentsScrollManager->Initialize(Scene::LoginBonusScene::PoolCells, 1);
    _contentsScrollManager->SetMaxRows(Scene::LoginBonusScene::CellsPerLine);
    // Must be registered before SetContents fills the grid, as this callback is what draws a cell.
    // The icon load is started and not waited for, so the day and amount appear without it.
    _contentsScrollManager->SetUpdateCallback<LoginBonusObjectView, Shared<LoginBonusContent>>(
        {this, [this](LoginBonusObjectView& cell, const Shared<LoginBonusContent>& content) {
             cell.SetContents(content);
             StartRoutine(cell.LoadAsset());
         }});
}

Routine LoginBonusContentView::SetContents(Ref<Core::SceneBase> scene,
                                           Shared<Domain::LoginBonus::MasterLoginBonus> master,
                                           Shared<Domain::LoginBonus::LoginBonus> loginBonus) {
    // Set before LoadAsset starts below, which reads the member from it.
    _loginBonus = loginBonus;
    _playVoiceIndex = 0;
    // With a largest day of 7 and a count of 10, today is 3: rows 1 and 2 are marked as got, row 3
    // as today, and rows 4 to 7 as neither. If no row matches today, the reward text stays empty
    // and the grid opens at its first cell.
    const int today = master->DayOfCycle(loginBonus->loginDay());
    std::string rewardText;
    int focusIndex = 0;
    for (int index = 0; const auto& row : master->GetMasterLoginBonusContents()) {
        auto content = MakeShared<LoginBonusContent>(row.loginDay, row.loginDay < today, row.loginDay == today, row);
        // Should several rows carry today's day, the last one supplies both the text and the
        // scroll position.
        if (row.loginDay == today) {
            rewardText = LoginBonusContent::RewardText(row);
            focusIndex = index;
        }
        ++index;
        _contentsScrollManager->AddObject(content, false);
        _loginBonusContents.push_back(std::move(content));
    }
    // The bust-up loads while the grid fills, and is waited for after it.
    const RoutineHandle bustUp = scene->StartRoutine(LoadAsset());
    co_await scene->StartRoutine(_contentsScrollManager->CallUpdateCallbackAllCoroutine(
        {scene, [scene] { scene->CountHeldFrame(Core::DesignedHold::LoginBonusGridCell); }}));
    _contentsScrollManager->SetScrollPosFromIndex(focusIndex);
    _contentsScrollManager->StartScroll();

    _titleText->SetText(fmt::format("{} {}日目！", master->Name(), today));
    _messageText->SetText(
        fmt::format("{}日目のログインボーナスにより\n<color=#ff40ff>{}</color>を獲得しました！", today, rewardText));
    // Returning only after the bust-up is complete lets Start treat the view as ready to play.
    co_await bustUp;
}

void LoginBonusContentView::Play() {
    SetActive(true);
    PlayVoice();
    PlaySE(DefineSE::LOGIN_BONUS);
}

void LoginBonusContentView::PlayVoice() {
    // Ends the line of the bonus shown before, so that two voices do not overlap.
    StopVoice();
    std::string line = DefineVoiceChara::LOGIN_BONUS_BENCH;
    if (_loginBonus->isMember() != 0) {
        // The index starts at 0 and is advanced before use, so a member's first line is
        // LOGIN_BONUS_2, the next LOGIN_BONUS_1, and so on in turn. Anyone else has the bench line
        // every time.
        _playVoiceIndex = (_playVoiceIndex + 1) % 2;
        line = _playVoiceIndex == 1 ? DefineVoiceChara::LOGIN_BONUS_2 : DefineVoiceChara::LOGIN_BONUS_1;
    }
    const int cue = AudioAssetManager::GetVoiceIndexFromCharaId(_loginBonus->charaId(), line);
    AudioAssetManager::Instance()->LoadNonUseComponent(Halvery::AudioTypeEnum::VOICE, cue, true);
}

void LoginBonusContentView::StopVoice() { AudioManager::Instance()->StopAllVOICE(); }

Routine LoginBonusContentView::LoadAsset() { co_await LoadAdvChara(_loginBonus->charaId(), -1); }

// The body with the first face, and then both blinking faces together.
Routine LoginBonusContentView::LoadAdvChara(int charaId, int costume) {
    const Domain::CostumeId outfit = OutfitOf(charaId, costume);
    const auto bustUp = _advCharaBustUpController;
    co_await bustUp->EntryCharaImage(outfit.CharaId(), outfit.Month(), outfit.No(), Face);
    const std::array blinks{
        StartRoutine(bustUp->EntryCharaImage(outfit.CharaId(), outfit.Month(), outfit.No(), BlinkFace)),
        StartRoutine(bustUp->EntryCharaImage(outfit.CharaId(), outfit.Month(), outfit.No(), HalfBlinkFace))};
    // DisplayChara below names all three faces, so both blink loads must have ended first.
    co_await While([&] { return std::ranges::any_of(blinks, &RoutineHandle::IsRunning); });
    _advCharaBustUpController->DisplayChara(outfit.CharaId(), outfit.Month(), outfit.No(), Face, BlinkFace,
                                            HalfBlinkFace);
}

const std::string& LoginBonusContentView::Title() const { return _titleText->GetText(); }
const std::string& LoginBonusContentView::Message() const { return _messageText->GetText(); }

}  // namespace Orvane::View::LoginBonus

namespace Orvane::Scene {

using Core::AudioAssetManager;
using Core::Loading;
using Domain::Store;
using Halvery::AudioManager;
using View::LoginBonus::LoginBonusContentView;

Routine LoginBonusScene::Start() {
    Loading::Instance()->Show(0);
    co_await Initialize();
    StartRoutine(AudioAssetManager::Instance()->LoadBGM(DefineBGM::MAIN, false));
    StartRoutine(AudioAssetManager::Instance()->LoadSE(DefineSE::LOGIN_BONUS, false));
    co_await CoroutineRequestLoginBonusExecuteAPI();

    DestroyChildren(*_loginBonusContents);
    for (const auto& loginBonus : _loginBonuses) {
        // The request stores a definition with every bonus it lists, so this lookup finds one for
        // each.
        const auto master = _masterLoginBonuses.at(loginBonus->loginBonusId());
        const auto view = _loginBonusContents->Create<LoginBonusContentView>(
            fmt::format("LoginBonus_{}", loginBonus->loginBonusId()));
        view->Initialize();
        co_await view->SetContents(Ref<Core::SceneBase>(this), master, loginBonus);
        // The view stays hidden until Next reaches it and Play activates it.
        view->SetActive(false);
        _loginBonusContentViews.push_back(view);
    }
    co_await LoadAsset();
    co_await Until([] { return AudioAssetManager::Instance()->IsLoaded(); });

    // -1 places the position before the first view, so the call to Next plays view 0.
    _loginBonusIndex = -1;
    // Without a bonus to show, Next has already asked for the following scene, and the loading
    // display is left up rather than uncovering an empty screen.
    if (!Next()) co_return;
    // Music that is already playing goes on without starting over.
    if (!AudioManager::Instance()->IsPlayingBGM(DefineBGM::MAIN)) {
        AudioManager::Instance()->StopAllBGM();
        AudioManager::Instance()->PlayBGM(DefineBGM::MAIN);
    }
    Loading::Instance()->Hide(0.5f);
}

Routine LoginBonusScene::CoroutineRequestLoginBonusExecuteAPI() {
    const auto reply =
        co_await WebAPI::Send<WebAPI::LoginBonusExecuteAPI>({}, [](const WebAPI::LoginBonusExecuteAPIResponse& reply) {
            Store().UpdateLoginBonusNextTime(reply.loginBonusNextTime);
            if (reply.tutorial && reply.tutorial->progress != 0) Store().UpdateUserTutorial(*reply.tutorial);
        });
    for (const auto& [loginBonus, master] : Domain::LoginBonus::ShownLoginBonuses(reply)) {
        _masterLoginBonuses[master->LoginBonusId()] = master;
        _loginBonuses.push_back(loginBonus);
    }
    // Progress 0 counts as no tutorial. A step missing from the table leaves _nextScene as it was.
    if (reply.tutorial && reply.tutorial->progress != 0)
        if (const auto step = Domain::Tables().MasterTutorialProgress()->TryFind(reply.tutorial->progress))
            _nextScene = step->scene_name;
}

Routine LoginBonusScene::LoadAsset() { co_await Core::Pictures::ShowBackground(_bgImage, Core::BgBaseId::Clubroom); }

void LoginBonusScene::OnClickNextButton() {
    // A negative index means that no bonus is on show yet, so a tap neither sounds nor moves on.
    if (_loginBonusIndex < 0) return;
    PlaySE(DefineSE::CONFIRM);
    Next();
}

bool LoginBonusScene::Next() {
    // With two views the index goes from -1 to 0 to 1, and the call after that loads the next
    // scene and returns false. The last view is not hidden, so it remains in place until the scene
    // changes.
    if (_loginBonusIndex + 1 >= std::ssize(_loginBonusContentViews)) {
        Core::OrvaneSceneManager::Instance()->LoadScene(_nextScene);
        return false;
    }
    if (_loginBonusIndex >= 0) _loginBonusContentViews.at(_loginBonusIndex)->SetActive(false);
    _loginBonusContentViews.at(++_loginBonusIndex)->Play();
    return true;
}

}  // namespace Orvane::Scene
