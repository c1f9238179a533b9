// The comic itself: its cuts, and the animation whose events play sounds and voices, cut in the technique and end it.
#pragma once

#include "engine/animation/animator.h"
#include "features/manga/manga_cut.h"

namespace Orvane::View::Manga {

class SoccerWazaScene;

class SoccerMangaInfo : public Component, public AnimationListener {
public:
    // Finds the cuts beneath it, in scene order.
    void Gather() { _cutInfoList = GetNode().FindAllInChildren<SoccerMangaCutInfo>(); }
    const std::vector<Ref<SoccerMangaCutInfo>>& getMangaCutInfoList() const { return _cutInfoList; }

    void setMangaText(int mainCharacterId, int subCharacterId, Shared<const MasterSoccerMangaText> texts);
    void setMangaImage(const MasterMangaImage& fixed, const MasterMangaImage& change, const MangaSprites& images);
    void setCamera(Ref<Camera> camera, Callback<> animEndCall);
    // The scene is empty for a manga without a technique.
    void EntryWazaScene(Ref<SoccerWazaScene> soccerWazaScene, Callback<> wazaStartCall, Callback<> wazaEndCall);

    void OnStartWaza();
    void OnPlaySe(int no);
    // "2-3" is the third text of the second cut.
    void OnPlayVoice(const std::string& indexInfo);
    void OnAnimEnd() { _animEndCallAction(); }

    // For preparing a scene and its cut tables; no screen calls these.

    // Makes every image and text beneath the comic a part of its cut.
    void entryAll();
    // Writes the active scene's two cut tables to the data folder. `textureDic` has the pictures' paths by their names.
    void OutPutImageList(const std::map<std::string, std::string>& textureDic) const;
    void RemoveImageSprite();
    // Shows the built-in pictures that those two tables name.
    void RestorationImageSprite();

private:
    void OnAnimationEvent(const AnimationEvent& event) override;

    std::vector<Ref<SoccerMangaCutInfo>> _cutInfoList;
    Ref<SoccerWazaScene> _soccerWazaScene;
    Callback<> _animEndCallAction, _wazaStartCall, _wazaEndCall;
};

}  // namespace Orvane::View::Manga
