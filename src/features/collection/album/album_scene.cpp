/*
 * Runs the album screen. Start builds the content trees, hands the scene to both list views and
 * then picks the first panel, either the categories or the contents of one category. The cells
 * read the current tab from the scene and call back into it to replay a scenario, play a voice or
 * show a still. A replay leaves for another scene, and two scene arguments carry the way back.
 * Stills and thumbnails sit in small queues, oldest first, and a sprite is dropped together with
 * its bundle.
 */
#include "features/collection/album/album_scene.h"

#include "assets/bundles/asset_bundle_manager.h"
#include "assets/bundles/bundle_category.h"
#include "assets/loaders/game_asset_manager.h"
#include "assets/pictures.h"
#include "config/define_audio.h"
#include "core/audio/audio_asset_manager.h"
#include "core/audio/sounds.h"
#include "core/loading/loading.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/common/sources.h"
#include "domain/global_data.h"
#include "domain/story/adv.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "features/collection/album/album_views.h"
#include "kit/pictures/built_in.h"
#include "master/master_data_manager.h"
#include "master/tables/voice_tables.h"
#include "ui/frame/screen_frame.h"
#include "ui/movie/opening_view.h"
#include "ui/widgets/switch_buttons.h"

namespace Orvane::Scene {
namespace {

using Core::OrvaneSceneManager;
using Domain::Store;
using Halvery::AudioManager;

// Used for the fade-out before the opening movie and for the fade-in after it, so the two match.
constexpr int MusicFade = 1000;
constexpr const char* MainStoryIcon = "Textures/UI/Album/ui_album_icon_mainstory";

// Splits the id into four two-digit groups: prefix "cg" with id 1020304 gives cg_01_02_03_04.
// Digits above the eighth fall away, so ids must differ in the lower eight to get names of their
// own.
std::string CgName(std::string_view prefix, int id) {
    return fmt::format("{}_{:02}_{:02}_{:02}_{:02}", prefix, id / 1000000 % 100, id / 10000 % 100, id / 100 % 100,
                       id % 100);
}

}  // namespace

// The order matters. The lists get the scene before they are filled, since their callbacks ask it
// for the mode and the icons, and the replayed scenario is reopened after the categories exist,
// since it is looked up among them.
Routine AlbumScene::Start() {
    co_await Open();
    co_await Core::Pictures::ShowBackground(_bgImage, Core::BgBaseId::Corridor);

    co_await LoadEvent();
    SetMainStory();
    SetChara();

    // The main story's category shows a picture of its own in place of a member's face.
    _charaIconSprite[0] = kit::BuiltInSprite(MainStoryIcon);
    SetVoice();
    _voicePlayObject->SetActive(false);
    _categoryListView->Initialize(this);
    _contentsListView->Initialize(this);
    _openingView->Initialize();
    // The counterpart of OnOpeningMovie: it hides the movie and brings back the music that was
    // stopped there.
    _openingView->SetEndAction({this, [this] {
                                    _openingView->SetActive(false);
                                    AudioManager::Instance()->SetFadeInBGM(DefineBGM::MAIN, MusicFade);
                                    AudioManager::Instance()->PlayBGM(DefineBGM::MAIN);
                                }});
    _cgModeButton->SetButtonAction({this, [this] { ChangeModeCG(true); }});
    _scenarioModeButton->SetButtonAction({this, [this] { ChangeModeScenario(true); }});
    _voiceModeButton->SetButtonAction({this, [this] { ChangeModeVoice(true); }});

    CreateCategory();
    _categoryListView->SetCategories(_categories);
    // Silent, as nobody pressed the tab. Until a category is picked, SwitchTab sets just the
    // buttons, the cells and the footer.
    ChangeModeScenario(false);
    ReopenAfterReplay();

    _cgButton->OnClick().Set({this, &AlbumScene::OnCloseStill});
    _still->SetActive(false);
    co_await Reveal();
}

// Chooses the first panel. Without a character argument it is the category list; with one, it is
// that character's contents, opened down to the scenario that was replayed.
void AlbumScene::ReopenAfterReplay() {
    const auto scenes = OrvaneSceneManager::Instance();
    if (!scenes->IsSceneArg(SceneArg::Album_SelectCharaId)) return ChangeCategorySelect();
    // Both arguments are deleted as they are read, even if the category is then not found, so they
    // do not steer a later visit.
    const int charaId = scenes->GetSceneArgAndDelete(SceneArg::Album_SelectCharaId, 0);
    const int scenarioId = scenes->GetSceneArgAndDelete(SceneArg::Album_SelectScenarioId, 0);
    const auto category = _categoryDictionary.find(charaId);
    if (category == _categoryDictionary.end()) return ChangeCategorySelect();
    // Forces the Scenario tab before the groups are opened, because a deepest group makes its
    // items for whichever tab is current.
    ChangeContentsSelect(category->second, true);
    if (const auto root = ContentRoot(charaId)) _contentsListView->OpenContents(root->GetScenarioContent(scenarioId));
}

void AlbumScene::OnCloseStill() {
    PlaySE(DefineSE::CANCEL);
    _still->SetActive(false);
    _contentsListObject->SetActive(true);
}

bool AlbumScene::IsStillShown() const { return _still->IsActiveSelf(); }

// The panels.

void AlbumScene::ChangeCategorySelect() {
    _categoryListObject->SetActive(true);
    _contentsListObject->SetActive(false);
    // With no callback set, the back button leaves the album instead of going up a panel.
    _backButtonCallback = {};
    // Closes the groups of the category being left. The selection itself stays, so a later tab
    // change still works on that category.
    if (_selectCategory) _contentsListView->InitContentsParam(ContentRoot(_selectCategory->CharaId).Pointer().get());
    StopVoice();
    _categoryListView->CallUpdateCallbackAll();
}

// Shows one category's contents. The rows come from the tree shared by the Scenario and CG tabs;
// forceUpdateMode then returns to the Scenario tab without a sound.
void AlbumScene::ChangeContentsSelect(Shared<AlbumCategory> category, bool forceUpdateMode) {
    _categoryListObject->SetActive(false);
    _contentsListObject->SetActive(true);
    _backButtonCallback = {this, &AlbumScene::ChangeCategorySelect};
    // Set before the tab switch below, which takes the id and the heading from it.
    _selectCategory = category;
    const auto root = ContentRoot(category->CharaId);
    _contentsListView->CreateContents(category->CharaId, root);
    _contentsListView->SetNewScenarioNum(root ? root->GetNewScenarioNum() : 0);
    if (forceUpdateMode) ChangeModeScenario(false);
    // Id 0 is the main story, which gets no voice tab.
    const bool hasVoices = category->CharaId != 0;
    if (_voiceModeButton->GetNode().IsActiveSelf() != hasVoices) _voiceModeButton->SetActive(hasVoices);
    StopVoice();
    // Comes after the panels have been swapped, since the text depends on which one is active.
    SetFooterInfoBarText();
}

void AlbumScene::OnClickCategory(Shared<AlbumCategory> category) {
    ChangeContentsSelect(std::move(category), true);
    SetFooterInfoBarText();
}

void AlbumScene::OnClickBackButton() {
    PlaySE(DefineSE::CANCEL);
    if (_backButtonCallback) return _backButtonCallback();
    OrvaneSceneManager::Instance()->LoadScene(SceneName::Clubroom);
}

// The tabs.

void AlbumScene::ChangeModeScenario(bool playSE) { SwitchTab(TabMode::Scenario, playSE); }
void AlbumScene::ChangeModeCG(bool playSE) { SwitchTab(TabMode::CG, playSE); }
void AlbumScene::ChangeModeVoice(bool playSE) { SwitchTab(TabMode::Voice, playSE); }

// Sets the mode and brings buttons, rows, heading and footer into line with it. Voices have a tree
// of their own, so going to or from that tab replaces the list; between Scenario and CG the tree
// stays and its open groups are closed.
void AlbumScene::SwitchTab(TabMode mode, bool playSE) {
    if (playSE) PlaySE(DefineSE::CONFIRM);
    // A voice may play on when the Voice tab is pressed again, but not on the other tabs.
    if (mode != TabMode::Voice) StopVoice();
    // The new mode must be in place before the refresh below, because rows read it from the scene.
    // The old one tells whether the voice tree is being left.
    const TabMode previous = std::exchange(_mode, mode);
    const std::pair<TabMode, View::SwitchButton*> tabs[] = {{TabMode::Scenario, &*_scenarioModeButton},
                                                            {TabMode::CG, &*_cgModeButton},
                                                            {TabMode::Voice, &*_voiceModeButton}};
    for (const auto& [tab, button] : tabs) tab == mode ? button->SetOn() : button->SetOff();
    if (_selectCategory) {
        const int charaId = _selectCategory->CharaId;
        if (mode == TabMode::Voice) {
            _contentsListView->CreateContents(charaId, VoiceRoot(charaId));
        } else if (previous == TabMode::Voice) {
            _contentsListView->CreateContents(charaId, ContentRoot(charaId));
        } else {
            // The deepest groups make their items again for the new tab.
            _contentsListView->InitContentsParam(ContentRoot(charaId).Pointer().get());
        }
        const char* suffix = mode == TabMode::Scenario ? "のシナリオ" : mode == TabMode::CG ? "のCG" : "のボイス";
        _contentsListView->SetCategoryName(_selectCategory->Name + suffix);
    }
    _categoryListView->CallUpdateCallbackAll();
    _contentsListView->CallContentsUpdateCallbackAll();
    SetFooterInfoBarText();
}

// Picks the footer text from the tab, the active panel and whether a member or the main story is
// selected.
void AlbumScene::SetFooterInfoBarText() {
    const bool isContents = _contentsListObject->IsActiveSelf();
    const bool isMember = _selectCategory && _selectCategory->CharaId != 0;
    std::string text;
    switch (_mode) {
        case TabMode::Scenario:
            text = !isContents ? "ゲーム内で一度見たシナリオを閲覧出来ます。"
                   : isMember  ? "ゲーム内で一度見た各部員のオルヴァネシナリオやイベントシナリオを閲覧出来ます。"
                               : "ゲーム内で一度見たメインストーリーのシナリオを閲覧出来ます。";
            break;
        case TabMode::CG:
            text = !isContents ? "ゲーム内で一度見たCGを閲覧出来ます。"
                   : isMember  ? "ゲーム内で一度見た各部員のオルヴァネシナリオやイベントシナリオのCGを閲覧出来ます。"
                               : "ゲーム内で一度見たメインストーリーのCGを閲覧出来ます。";
            break;
        case TabMode::Voice:
            // Voice has a text just for a member's contents; elsewhere the footer keeps what it
            // had.
            if (!isContents || !isMember) return;
            text = "ゲーム内で開放された部員のボイスを再生出来ます。";
            break;
    }
    _frame->Footer()->SetInfoText(std::move(text));
}

Shared<Sprite> AlbumScene::LoadCharaIcon(int charaId) {
    if (const auto found = _charaIconSprite.find(charaId); found != _charaIconSprite.end()) return found->second;
    // The null entry goes in before the request, so a second call finds it and does not ask again.
    // Callers that got null poll until the sprite has replaced it.
    _charaIconSprite[charaId] = nullptr;
    Core::GameAssetManager::Instance()->LoadCharaIconImage(
        charaId, {this, [this, charaId](Shared<Sprite> sprite) { _charaIconSprite[charaId] = std::move(sprite); }});
    return nullptr;
}

// Replays.

void AlbumScene::PlayScenario(int charaId, int scenarioId) {
    const auto scenes = OrvaneSceneManager::Instance();
    // ReopenAfterReplay reads these two when the album starts again.
    scenes->AddSceneArg(SceneArg::Album_SelectCharaId, charaId);
    scenes->AddSceneArg(SceneArg::Album_SelectScenarioId, scenarioId);
    const auto adv = Store().Adv();
    // Reset goes first, so that it cannot clear the id and the return scene set after it.
    adv->Reset();
    adv->SetAdvId(scenarioId);
    adv->SetNextSceneName(SceneName::Album);
    scenes->LoadScene(SceneName::Adv);
}

void AlbumScene::OnOpeningMovie() {
    PlaySE(DefineSE::CONFIRM);
    AudioManager::Instance()->SetFadeOutBGM(DefineBGM::MAIN, MusicFade);
    AudioManager::Instance()->StopBGM(DefineBGM::MAIN);
    _openingView->SetActive(true);
    // Last among its siblings, so that it lies over the panels.
    _openingView->GetNode().SetAsLastSibling();
    _openingView->PlayOpeningMovie();
}

// Voices.

void AlbumScene::PlayVoice(int voiceId) {
    // A tap is ignored while the routine is loading a voice or waiting to start its follow-up.
    // Once the routine has ended, a tap replaces a voice that is still sounding.
    if (_voiceRoutine.IsRunning()) return;
    _voiceRoutine = StartRoutine(VoiceCoroutine(voiceId, ++_voiceToken));
}

// Raising the token makes the end action of the voice cut off here do nothing, so the flag and the
// playing mark are reset directly.
void AlbumScene::StopVoice() {
    _voiceRoutine.Stop();
    _voiceRoutine = {};
    ++_voiceToken;
    _isVoicePlaying = false;
    if (_voicePlayObject) _voicePlayObject->SetActive(false);
    AudioManager::Instance()->StopAllVOICE();
}

// Plays a voice and, if it names a next one, waits for its end and plays that too. Both parts
// share one token, and the follow-up's own next_voice_id is not looked at.
Routine AlbumScene::VoiceCoroutine(int voiceId, int token) {
    AudioManager::Instance()->StopAllVOICE();
    const auto assets = Core::AudioAssetManager::Instance();
    // At 80 loaded sounds the voices are dropped together. The stop above comes first, so none is
    // playing then.
    if (assets->GetLoadedNum() >= SOUND_LOAD_NUM) assets->DestoryAudioFromType(Halvery::AudioTypeEnum::VOICE);
    const auto voice = Master::MasterDataManager::Instance()->MasterVoice()->TryFind(voiceId);
    if (!voice) co_return;
    const Callback<> ended{this, [this, token] {
                               // A voice that was cut off ends a frame later; it must not end the one after it.
                               if (token != _voiceToken) return;
                               _voicePlayObject->SetActive(false);
                               _isVoicePlaying = false;
                           }};
    const auto play = [&](int id) -> Routine {
        // Raised before the load, so that an end arriving during it is not overwritten.
        _isVoicePlaying = true;
        return assets->LoadVOICE(id, true, ended);
    };
    co_await play(voiceId);
    // A voice without a cue, or one that did not start, has ended at once.
    if (!AudioManager::Instance()->IsPlayingVOICE(voiceId))
        ended();
    else
        _voicePlayObject->SetActive(true);
    if (voice->next_voice_id == 0) co_return;
    co_await Until([this] { return !_isVoicePlaying; });
    // StopVoice lowers the flag as well, and the token tells that apart from a natural end.
    if (token != _voiceToken) co_return;
    // The first voice's end action hid the mark, so it is shown again for the second.
    _voicePlayObject->SetActive(true);
    co_await play(voice->next_voice_id);
    if (!AudioManager::Instance()->IsPlayingVOICE(voice->next_voice_id)) ended();
}

// Stills and thumbnails.

Routine AlbumScene::LoadCgSprite(std::string prefix, int id, Callback<Shared<Sprite>> callback) {
    // The bundle and the picture inside it share this name.
    const std::string name = CgName(prefix, id);
    co_await AssetBundles::CgAssetBundleManager->LoadWithRetry<Sprite>(name + ".bundle", name + ".png", callback);
}

Routine AlbumScene::LoadCgAssetAsync(int id, Callback<Shared<Sprite>> callback) {
    co_await LoadCgSprite("cg", id, std::move(callback));
}

Routine AlbumScene::LoadThumbnailAssetAsync(int id, Callback<Shared<Sprite>> callback) {
    co_await LoadCgSprite("thumb", id, std::move(callback));
}

// Hands over a thumbnail from the cache or loads it. An id moves to the back of the queue when it
// is used, so the front is the one unused for longest.
Routine AlbumScene::LoadThumbnail(int id, Callback<Shared<Sprite>> callback) {
    if (const auto held = std::ranges::find(_thumbnailCache, id); held != _thumbnailCache.end()) {
        _thumbnailCache.erase(held);
        _thumbnailCache.push_back(id);
        co_return callback(_thumbnailSprite.at(id));
    }
    // Shared with the callback, which a retry after a failure calls from another routine.
    const auto arrival = std::make_shared<std::optional<Shared<Sprite>>>();
    co_await LoadThumbnailAssetAsync(id, {this, [arrival](Shared<Sprite> sprite) { *arrival = std::move(sprite); }});
    // If nothing has arrived, the cache stays as it was and the callback is not called.
    if (!arrival->has_value()) co_return;
    const Shared<Sprite> loaded = **arrival;
    // Looked up a second time, because other loads may have finished during the wait.
    if (const auto held = std::ranges::find(_thumbnailCache, id); held != _thumbnailCache.end()) {
        // Another cell asked for it meanwhile, and its load holds the bundle already.
        AssetBundles::CgAssetBundleManager->UnloadAssetBundle(CgName("thumb", id) + ".bundle");
        _thumbnailCache.erase(held);
    } else {
        _thumbnailSprite[id] = loaded;
    }
    _thumbnailCache.push_back(id);
    // Counted when each arrives, since a row starts all its loads in one frame.
    while (static_cast<int>(_thumbnailCache.size()) > THUMBNAIL_CACHE_NUM) {
        // With ten held, an eleventh makes the size 11, which is over the limit, and the front one
        // goes.
        const int oldest = _thumbnailCache.front();
        _thumbnailCache.pop_front();
        UnloadThumbnail(oldest);
    }
    // Gives out the cached sprite, which after a double load is the one that arrived first.
    callback(_thumbnailSprite.contains(id) ? _thumbnailSprite.at(id) : loaded);
}

// Leaves the id in _thumbnailCache; the caller takes it out of the queue first. UnloadCg works the
// same way with _cgCache.
void AlbumScene::UnloadThumbnail(int id) {
    AssetBundles::CgAssetBundleManager->UnloadAssetBundle(CgName("thumb", id) + ".bundle");
    _thumbnailSprite.erase(id);
}

void AlbumScene::UnloadCg(int id) {
    AssetBundles::CgAssetBundleManager->UnloadAssetBundle(CgName("cg", id) + ".bundle");
    _cgSprite.erase(id);
}

void AlbumScene::SetCG(int id) { StartRoutine(ShowStill(id)); }

// Opens the still blank, loads its picture if it is not held, and then swaps it in.
Routine AlbumScene::ShowStill(int id) {
    // Keeps the previous still from showing during the load.
    _cgImage->SetSprite(nullptr);
    _cgImage->SetColor(Colors::Clear);
    _still->SetActive(true);
    _still->SetAsLastSibling();
    if (const auto held = std::ranges::find(_cgCache, id); held != _cgCache.end()) {
        _cgCache.erase(held);
        _cgCache.push_back(id);
    } else {
        Core::Loading::Instance()->Show(0);
        // Closing during the load would bring back the contents panel, which is then hidden
        // further down.
        _cgButton->SetInteractable(false);
        // Makes room before the load, so with a limit of one the old still is released before the
        // new one arrives.
        if (static_cast<int>(_cgCache.size()) >= CG_CACHE_NUM) {
            const int oldest = _cgCache.front();
            _cgCache.pop_front();
            UnloadCg(oldest);
        }
        co_await LoadCgAssetAsync(id, {this, [this, id](Shared<Sprite> sprite) {
                                           _cgCache.push_back(id);
                                           _cgSprite[id] = std::move(sprite);
                                       }});
        _cgButton->SetInteractable(true);
        Core::Loading::Instance()->Hide(0);
    }
    _contentsListObject->SetActive(false);
    // After a failed load the still stays open but clear, and closing it returns to the contents.
    if (!_cgSprite.contains(id)) co_return;
    const Shared<Sprite>& sprite = _cgSprite.at(id);
    _cgImage->SetSprite(sprite);
    _cgImage->SetColor(Colors::White);
    // Follows SetSprite, as the native size is the sprite's.
    _cgImage->SetNativeSize();
}

}  // namespace Orvane::Scene
