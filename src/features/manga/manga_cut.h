// One panel of a comic, with the images and balloon texts that are filled in for each showing.
#pragma once

#include "engine/widgets/widgets.h"
#include "features/manga/manga_text_choice.h"
#include "features/manga/soccer_manga.h"

namespace Orvane::View::Manga {

// Loaded pictures, by their image path.
using MangaSprites = std::map<std::string, Shared<Sprite>>;

class SoccerMangaImage : public Component {
public:
    // None is a fixed picture, and Fkds a speech balloon.
    enum class SwitchType { None, Character, Bg, Effect, Fkds, Ground, Place };
    struct Casting {
        SwitchType switchingImageType = SwitchType::None;
        // For a character; the index counts from 1.
        Affiliation affiliation = Affiliation::None;
        RelationType relationType = RelationType::None;
        int characterTypeIndex = 1;
    };

    explicit SoccerMangaImage(const Casting& casting) : _casting(casting) {}

    SwitchType Type() const { return _casting.switchingImageType; }
    RelationType Relation() const { return _casting.relationType; }
    Ref<Image> MyImage() const { return _myImage; }
    void entryMyImage(Ref<Image> image) { _myImage = std::move(image); }

    // Works out, and keeps, which picture of its kind this manga shows; 0 for a player that the manga lacks.
    int getImageId(const SoccerManga& manga);
    int ImageId() const { return _imageId; }
    void setFkdsImageId(int id) { _imageId = id; }
    int getFillZeroDig() const { return Type() == SwitchType::Character ? 9 : 3; }
    const std::string& ChangeImagePath() const { return _changeImagePath; }
    void setChangeImagePath(std::string path) { _changeImagePath = std::move(path); }

private:
    Casting _casting;
    Ref<Image> _myImage;
    int _imageId = 1;
    std::string _changeImagePath;
};

class SoccerMangaText : public Component {
public:
    SoccerMangaText(int myTextNo, Ref<SoccerMangaImage> fkdsImage, Ref<SoccerMangaImage> talkCharaImage)
        : _myTextNo(myTextNo), _fkdsImage(std::move(fkdsImage)), _talkCharaImage(std::move(talkCharaImage)) {}

    int MyTextNo() const { return _myTextNo; }
    Ref<SoccerMangaImage> FkdsImage() const { return _fkdsImage; }
    Ref<SoccerMangaImage> TalkCharaImage() const { return _talkCharaImage; }
    Ref<Text> MyText() const { return _myText; }
    // Also empties it.
    void entryMyText(Ref<Text> text);

    // In vertical writing.
    void setText(std::string text, int voiceId);
    int GetVoiceId() const { return _voiceId; }

private:
    int _myTextNo;
    Ref<SoccerMangaImage> _fkdsImage, _talkCharaImage;
    Ref<Text> _myText;
    int _voiceId = 0;
};

class SoccerMangaCutInfo : public Component {
public:
    explicit SoccerMangaCutInfo(int myCutNo) : _myCutNo(myCutNo) {}

    // Finds its canvas, and the images and texts beneath it, in scene order.
    void Gather();
    int MyCutNo() const { return _myCutNo; }
    const std::vector<Ref<SoccerMangaImage>>& CutImageList() const { return _cutImageList; }
    // Those that are not fixed.
    std::vector<Ref<SoccerMangaImage>> cretateChangeMangaImageList() const;
    // From the image's id and its directory in the change table; empty when it lacks either.
    std::string ChangeImagePathOf(const SoccerMangaImage& image, const MasterMangaImage& mangaImageChange) const;

    void setCamera(Ref<Camera> camera);
    void setMangaText(const MangaTextChoice& choice);
    // After the texts, which choose their balloons.
    void setMangaImage(const MasterMangaImage& mangaImageFixed, const MasterMangaImage& mangaImageChange,
                       const MangaSprites& mangaSpriteList);
    // The index counts from 0; one that names no text gives 0, as a silent text does.
    int GetVoiceId(int textIndex) const;

private:
    void setMangaTextData(SoccerMangaText& text, const MangaTextChoice& choice) const;

    int _myCutNo;
    std::vector<Ref<SoccerMangaImage>> _cutImageList;
    std::vector<Ref<SoccerMangaText>> _cutTextList;
    Ref<Canvas> _cutCanvas;
};

}  // namespace Orvane::View::Manga
