// The manga player, which comes with each manga's scene: it fills the comic with this match's players and lines, and
// then lets it run. Screens drive it through MangaPlayback.
#pragma once

#include "features/manga/soccer_manga_info.h"

namespace Orvane::View::Manga {

class SoccerScene : public Component {
public:
    struct Parts {
        // All that is shown, and the comic within it.
        Ref<Node> view, manga;
        Ref<Canvas> bgCanvas, frontCanvas;
        Ref<Image> frontImage;
    };

    explicit SoccerScene(Parts parts);

    // Ends when the tables are in; the pictures and voices go on loading until IsLoadEnd.
    Routine loadMangaImageTable(Shared<SoccerManga> soccerManga);
    bool IsLoadEnd() const { return _isLoadEnd; }
    // The first picture of a key stays.
    void AddMangaSpriteList(const std::string& key, Shared<Sprite> image);

    // Hiding the view also stops the comic, so that it waits for the next start.
    void setActiveView(bool active);
    void settingMainCamera(Ref<Camera> camera);
    void startSoccerManga(Ref<SoccerWazaScene> soccerWazaScene, Callback<> animEndCall, Callback<> wazaStartCall,
                          Callback<> wazaEndCall);

private:
    template <class T>
    Routine LoadAssetAsync(std::string bundle, std::string asset, Callback<Shared<T>> onLoaded);
    Routine LoadCutTable(std::string suffix, Callback<Shared<MasterMangaImage>> onLoaded);
    void OnFixedTable(Shared<MasterMangaImage> table);
    void OnChangeTable(Shared<MasterMangaImage> table);
    void OnTextTable(const std::string& text);
    void NoteStar(const SoccerMangaImage& image);
    Routine loadSoccerMangaImageAssetBundle(std::vector<std::string> paths);
    Routine waitLoadSprite();

    Parts _parts;
    Ref<SoccerMangaInfo> _mangaInfo;
    Shared<SoccerManga> _soccerManga;
    Shared<MasterMangaImage> _mangaImageFixed, _mangaImageChange;
    Shared<MasterSoccerMangaText> _mangaText;
    MangaSprites _mangaSpriteList;
    int _mainCharacterId = 0, _subCharacterId = 0;
    int _endLoadCntSoccerSpriteData = 0;
    int _assetLoadNum = 0, _assetLoadSuccessNum = 0;
    bool _isLoadEnd = false;
};

// Loads the scene of a manga, or of a technique, beside the present one, with the retry dialog. After a return to the
// title these end without calling back.
Routine LoadMangaScene(std::string sceneName, Callback<SoccerScene&> onLoaded);
Routine LoadWazaScene(int wazaId, Callback<SoccerWazaScene&> onLoaded);
// Lets node trees use the manga's components; the two loaders do it themselves. See docs/manga.md.
void RegisterComponents();

}  // namespace Orvane::View::Manga
