/*
 * Loads what one manga needs and fills the comic with it. loadMangaImageTable brings in three
 * tables one after another, and each starts a routine of its own for the pictures it names.
 * Whichever of these finishes last goes on to waitLoadSprite, which hands texts and pictures to
 * the SoccerMangaInfo, loads the voices and raises _isLoadEnd. settingMainCamera must come before
 * startSoccerManga, which passes the background canvas's camera on to the cuts.
 */
#include "features/manga/soccer_scene.h"

#include "assets/bundles/asset_bundle_manager.h"
#include "base/strings.h"
#include "config/define.h"
#include "core/audio/audio_asset_manager.h"
#include "domain/match/soccer_end.h"
#include "engine/widgets/camera.h"
#include "engine/widgets/image.h"
#include "foundation/files/local_file_manager.h"

namespace Orvane::View::Manga {
namespace {

using AssetBundles::MangaAssetBundleManager;
using AssetBundles::TextAsset;
using Halvery::LocalFileManager;

// The fixed pictures, the changing ones and the balloons.
constexpr int SOCCER_SPRITE_DATA_LOAD_NUM = 3;
constexpr const char* FrontPanelPath = "panel/main/panel-main-000.png";

}  // namespace

// _mangaInfo is read from _parts, so _parts has to stay declared before it.
SoccerScene::SoccerScene(Parts parts) : _parts(std::move(parts)), _mangaInfo(_parts.manga->Get<SoccerMangaInfo>()) {}

Routine SoccerScene::loadMangaImageTable(Shared<SoccerManga> soccerManga) {
    // Set before the first load, since LoadCutTable and OnChangeTable read it.
    _soccerManga = soccerManga;
    co_await LoadCutTable("fixed", {this, &SoccerScene::OnFixedTable});
    co_await LoadCutTable("change", {this, &SoccerScene::OnChangeTable});
    co_await LocalFileManager::CreateInstance()->readAsyncFileString(
        soccerManga->TextTablePath(), this,
        {this, [this](Halvery::ThreadTask& task) { OnTextTable(task.Result<std::string>()); }});
}

// A load counts once however often it is retried, and one that the player gives up on keeps the manga from starting.
template <class T>
Routine SoccerScene::LoadAssetAsync(std::string bundle, std::string asset, Callback<Shared<T>> onLoaded) {
    // Counted before the wait, so that a load still under way keeps the two counts apart.
    ++_assetLoadNum;
    const auto onSuccess = [this, onLoaded](Shared<T> loaded) {
        ++_assetLoadSuccessNum;
        onLoaded(std::move(loaded));
    };
    co_await MangaAssetBundleManager->LoadWithRetry<T>(bundle, asset, {this, onSuccess});
}

Routine SoccerScene::LoadCutTable(std::string suffix, Callback<Shared<MasterMangaImage>> onLoaded) {
    // Shoot_013 with "change" loads m_manga_shoot_013_change.txt from
    // table/m_manga_shoot_013_change.bundle.
    const std::string name = fmt::format("m_manga_{}_{}", ToLower(_soccerManga->MangaSceneName()), suffix);
    const auto parse = [onLoaded](Shared<TextAsset> asset) { onLoaded(MakeShared<MasterMangaImage>(asset->text)); };
    co_await LoadAssetAsync<TextAsset>("table/" + name + ".bundle", name + ".txt", {this, parse});
}

void SoccerScene::OnFixedTable(Shared<MasterMangaImage> table) {
    _mangaImageFixed = table;
    StartRoutine(loadSoccerMangaImageAssetBundle(table->getImagePathList()));
}

void SoccerScene::OnChangeTable(Shared<MasterMangaImage> table) {
    _mangaImageChange = table;
    std::vector<std::string> paths;
    for (const auto& cut : _mangaInfo->getMangaCutInfoList()) {
        for (const auto& image : cut->cretateChangeMangaImageList()) {
            // This settles the image's id, which NoteStar reads on the next line.
            image->getImageId(*_soccerManga);
            NoteStar(*image);
            image->setChangeImagePath(cut->ChangeImagePathOf(*image, *table));
            // An image without a path asks for no load, which would otherwise count as open and
            // hold up the start.
            if (!image->ChangeImagePath().empty()) paths.push_back(image->ChangeImagePath());
        }
    }
    StartRoutine(loadSoccerMangaImageAssetBundle(std::move(paths)));
}

// Remembers who speaks as main and sub character, for the choice of texts later. The last matching
// image wins, and a mob as sub character counts as nobody.
void SoccerScene::NoteStar(const SoccerMangaImage& image) {
    if (image.Type() != SoccerMangaImage::SwitchType::Character) return;
    const int id = image.ImageId();
    if (image.Relation() == RelationType::Main) _mainCharacterId = id;
    if (image.Relation() == RelationType::Sub) _subCharacterId = id < Define::MOB_CHARACTER_START_ID ? id : 0;
}

void SoccerScene::OnTextTable(const std::string& text) {
    _mangaText = MakeShared<MasterSoccerMangaText>(text);
    std::vector<std::string> paths;
    for (const int type : _mangaText->MessageTypeList())
        paths.push_back(fmt::format("serif/balloon/serif-balloon-{:03}.png", type));
    // The front panel belongs to no table, so it travels with the balloons and needs no fourth
    // list.
    paths.emplace_back(FrontPanelPath);
    StartRoutine(loadSoccerMangaImageAssetBundle(std::move(paths)));
}

Routine SoccerScene::loadSoccerMangaImageAssetBundle(std::vector<std::string> paths) {
    for (const std::string& path : paths) {
        // The bundle is named after the file alone, but the sprite is kept under its full path:
        // panel/main/panel-main-000.png comes from image/panel-main-000.bundle.
        const std::filesystem::path file = path;
        const auto keep = [this, path](Shared<Sprite> image) { AddMangaSpriteList(path, std::move(image)); };
        co_await LoadAssetAsync<Sprite>("image/" + file.stem().string() + ".bundle", file.filename(), {this, keep});
    }
    // An empty list must get here too, or the count never reaches three and the manga never
    // becomes ready.
    if (++_endLoadCntSoccerSpriteData == SOCCER_SPRITE_DATA_LOAD_NUM) co_await waitLoadSprite();
}

void SoccerScene::AddMangaSpriteList(const std::string& key, Shared<Sprite> image) {
    _mangaSpriteList.emplace(key, std::move(image));
}

Routine SoccerScene::waitLoadSprite() {
    co_await While([] { return LocalFileManager::Instance()->BackGroundLoadingNum() > 0; });
    // Equal counts mean that every load asked for has succeeded, so the tables and the front panel
    // used below are there.
    co_await Until([this] { return _assetLoadNum == _assetLoadSuccessNum; });
    _mangaInfo->setMangaText(_mainCharacterId, _subCharacterId, _mangaText);
    _mangaInfo->setMangaImage(*_mangaImageFixed, *_mangaImageChange, _mangaSpriteList);
    _parts.frontImage->SetSprite(_mangaSpriteList.at(FrontPanelPath));
    const std::vector<int> voices = Domain::GlobalSoccerEnd::CreateInstance()->UseVoiceIdList();
    // The voices load one by one before the flag rises, so IsLoadEnd covers them as well.
    for (const int voiceId : voices) co_await Core::AudioAssetManager::Instance()->LoadVOICE(voiceId, false);
    _isLoadEnd = true;
}

void SoccerScene::setActiveView(bool active) {
    // Showing the view leaves the comic off; only startSoccerManga turns it on.
    if (!active) _parts.manga->SetActive(false);
    _parts.view->SetActive(active);
}

void SoccerScene::settingMainCamera(Ref<Camera> camera) {
    _parts.bgCanvas->SetCamera(camera);
    _parts.frontCanvas->SetCamera(camera);
}

void SoccerScene::startSoccerManga(Ref<SoccerWazaScene> soccerWazaScene, Callback<> animEndCall,
                                   Callback<> wazaStartCall, Callback<> wazaEndCall) {
    _parts.manga->SetActive(true);
    _mangaInfo->setCamera(_parts.bgCanvas->GetCamera(), std::move(animEndCall));
    _mangaInfo->EntryWazaScene(std::move(soccerWazaScene), std::move(wazaStartCall), std::move(wazaEndCall));
}

}  // namespace Orvane::View::Manga
