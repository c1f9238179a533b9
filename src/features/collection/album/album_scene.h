// The album: the main story's and each member's scenarios to replay, the stills that reading them released, the
// members' voices, and the opening movie.
#pragma once

#include <deque>

#include "api/records/shared.h"
#include "features/collection/album/album_content.h"
#include "ui/frame/framed_scene.h"

namespace Orvane::View {
// Named without their headers, since the scene holds them by Ref; the .cpp includes the
// definitions.
class OpeningView;
class SwitchButton;
namespace Album {
class AlbumCategoryListView;
class AlbumContentsListView;
}  // namespace Album
}  // namespace Orvane::View

namespace Orvane::Scene {

// Holds what the album's views share: the tab, the selected category, the icons and the picture
// caches. The views keep a Ref to it and ask it for these instead of keeping copies.
class AlbumScene : public View::FramedScene {
public:
    // Scenario and CG show the tree from ContentRoot, Voice the one from VoiceRoot.
    enum class TabMode { Scenario, CG, Voice };
    // The first two limit how many pictures are held; the last is the count of loaded sounds at
    // which the voices are dropped.
    static constexpr int CG_CACHE_NUM = 1, THUMBNAIL_CACHE_NUM = 10, SOUND_LOAD_NUM = 80;

    using AlbumContent = View::Album::AlbumContent;
    using AlbumCategory = View::Album::AlbumCategory;

    void Build(Node& root);
    void OnSceneEnd() override { SceneBase::OnSceneEnd(); }

    TabMode Mode() const { return _mode; }
    bool IsScenarioMode() const { return _mode == TabMode::Scenario; }
    bool IsCGMode() const { return _mode == TabMode::CG; }
    bool IsVoiceMode() const { return _mode == TabMode::Voice; }

    void ChangeCategorySelect();
    // forceUpdateMode returns to the Scenario tab.
    void ChangeContentsSelect(Shared<AlbumCategory> category, bool forceUpdateMode);
    void ChangeModeScenario(bool playSE);
    void ChangeModeCG(bool playSE);
    void ChangeModeVoice(bool playSE);
    void SetFooterInfoBarText();
    void OnClickCategory(Shared<AlbumCategory> category);
    void OnClickBackButton();
    void OnOpeningMovie();
    // An empty callback makes the back button leave the album.
    void SetBackButtonCallback(Callback<> callback) { _backButtonCallback = std::move(callback); }
    // Null while it loads; each member's icon is asked for once a visit.
    Shared<Sprite> LoadCharaIcon(int charaId);

    void PlayScenario(int charaId, int scenarioId);
    void PlayVoice(int voiceId);
    void StopVoice();
    bool IsVoicePlaying() const { return _isVoicePlaying; }

    // Stills and thumbnails.
    Routine LoadThumbnail(int id, Callback<Shared<Sprite>> callback);
    void SetCG(int id);
    // Passes the sprite on without entering it in a cache; ShowStill does that for stills,
    // LoadThumbnail for thumbnails.
    Routine LoadCgAssetAsync(int id, Callback<Shared<Sprite>> callback);
    Routine LoadThumbnailAssetAsync(int id, Callback<Shared<Sprite>> callback);
    // Releases the bundle and the sprite but not the id in the queue, which must be removed first.
    void UnloadCg(int id);
    void UnloadThumbnail(int id);
    // Oldest first, as is CgCache.
    const std::deque<int>& ThumbnailCache() const { return _thumbnailCache; }
    const std::deque<int>& CgCache() const { return _cgCache; }
    bool IsStillShown() const;

    // The model, built when the scene starts.
    Shared<AlbumContent> ContentRoot(int charaId) const;
    Shared<AlbumContent> VoiceRoot(int charaId) const;
    const std::vector<Shared<AlbumCategory>>& Categories() const { return _categories; }
    Shared<AlbumCategory> SelectCategory() const { return _selectCategory; }
    Ref<View::Album::AlbumContentsListView> ContentsList() const { return _contentsListView; }

private:
    Routine Start() override;
    Routine LoadEvent();
    void SetMainStory();
    void SetChara();
    void SetVoice();
    void CreateCategory();
    void AddScenarioAndCGContent(AlbumContent& group, int scenarioId);
    void ReopenAfterReplay();
    void SwitchTab(TabMode mode, bool playSE);
    Routine ShowStill(int id);
    Routine VoiceCoroutine(int voiceId, int token);
    Routine LoadCgSprite(std::string prefix, int id, Callback<Shared<Sprite>> callback);
    void OnCloseStill();

    TabMode _mode = TabMode::Scenario;
    Callback<> _backButtonCallback;
    // Null until a category is picked, and kept on the way back to the category list.
    Shared<AlbumCategory> _selectCategory;
    // A null value means the icon was asked for and has not arrived. Key 0 is filled at the start
    // with the main story's own picture.
    std::map<int, Shared<Sprite>> _charaIconSprite;
    std::map<int, Shared<AlbumContent>> _contentDictionary, _voiceContentDirctionary;
    std::map<int, Shared<AlbumCategory>> _categoryDictionary;
    // In the order the category list shows them.
    std::vector<Shared<AlbumCategory>> _categories;
    std::map<int, WebAPI::EventMapInfoResponse> _eventMapInfoResponses;

    // Ids from least to most recently used. Each id here has its sprite in the map below, so the
    // two are changed together.
    std::deque<int> _cgCache, _thumbnailCache;
    std::map<int, Shared<Sprite>> _cgSprite, _thumbnailSprite;

    // Runs until the last part of a voice has started, not until it has ended.
    RoutineHandle _voiceRoutine;
    // Each playback's own; an end action acts only for the playback that is current.
    int _voiceToken = 0;
    // Raised before a voice loads and lowered by its end action or by StopVoice; the follow-up
    // voice waits on it.
    bool _isVoicePlaying = false;

    Ref<Image> _bgImage, _cgImage;
    Ref<Button> _cgButton;
    // The category and contents panels are swapped for each other, and an open still hides the
    // contents.
    Ref<Node> _categoryListObject, _contentsListObject, _voicePlayObject, _still;
    Ref<View::Album::AlbumCategoryListView> _categoryListView;
    Ref<View::Album::AlbumContentsListView> _contentsListView;
    Ref<View::SwitchButton> _cgModeButton, _scenarioModeButton, _voiceModeButton;
    Ref<View::OpeningView> _openingView;
};

}  // namespace Orvane::Scene
