/*
 * Fills one cut of a manga with its lines and pictures. Gather collects the images and texts that
 * the other methods walk. getImageId must have run on the speakers' images before setMangaText,
 * which looks up each line by its speaker's image id and gives the balloon the id of its shape.
 * setMangaImage comes last, as it turns that id into a path and looks up the sprites.
 */
#include "features/manga/manga_cut.h"

#include "base/log.h"
#include "base/strings.h"
#include "domain/match/soccer_end.h"
#include "engine/widgets/camera.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace Orvane::View::Manga {

using SwitchType = SoccerMangaImage::SwitchType;

// Balloons fall under the default, so a call after setMangaText would replace the chosen shape
// with 1.
int SoccerMangaImage::getImageId(const SoccerManga& manga) {
    switch (Type()) {
        case SwitchType::Place: return _imageId = manga.PlaceType();
        case SwitchType::Ground: return _imageId = manga.GroundType();
        case SwitchType::Character:
            return _imageId = manga.CharaImageId(_casting.affiliation, Relation(), _casting.characterTypeIndex);
        default: return _imageId = 1;
    }
}

void SoccerMangaText::entryMyText(Ref<Text> text) {
    _myText = std::move(text);
    _myText->SetText("");
}

void SoccerMangaText::setText(std::string text, int voiceId) {
    // Changes a copy of the style, so that its other settings survive; entryMyText must have run
    // first.
    TextStyle style = _myText->Style();
    style.vertical = true;
    _myText->SetStyle(style);
    _myText->SetText(std::move(text));
    _voiceId = voiceId;
}

void SoccerMangaCutInfo::Gather() {
    _cutImageList = GetNode().FindAllInChildren<SoccerMangaImage>();
    _cutTextList = GetNode().FindAllInChildren<SoccerMangaText>();
    _cutCanvas = GetNode().FindInChildren<Canvas>();
}

std::vector<Ref<SoccerMangaImage>> SoccerMangaCutInfo::cretateChangeMangaImageList() const {
    auto images = _cutImageList;
    // Works on a copy: setMangaImage still needs the fixed images in the full list.
    std::erase_if(images, [](const auto& image) { return image->Type() == SwitchType::None; });
    return images;
}

std::string SoccerMangaCutInfo::ChangeImagePathOf(const SoccerMangaImage& image,
                                                  const MasterMangaImage& mangaImageChange) const {
    const auto directory = mangaImageChange.FindPath(GetNode().Name(), image.GetNode().Name());
    if (!directory || image.ImageId() <= 0) return {};
    // The file name repeats its directory with dashes: directory "a/b/" and id 12 give
    // "a/b/a-b-012.png", or nine digits for a character.
    return fmt::format("{}{}{:0{}}.png", *directory, ReplaceAll(*directory, "/", "-"), image.ImageId(),
                       image.getFillZeroDig());
}

void SoccerMangaCutInfo::setCamera(Ref<Camera> camera) {
    if (_cutCanvas) _cutCanvas->SetCamera(std::move(camera));
}

void SoccerMangaCutInfo::setMangaText(const MangaTextChoice& choice) {
    for (const auto& text : _cutTextList) setMangaTextData(*text, choice);
}

void SoccerMangaCutInfo::setMangaTextData(SoccerMangaText& text, const MangaTextChoice& choice) const {
    const auto line = choice.Choose(text.TalkCharaImage()->ImageId(), _myCutNo, text.MyTextNo());
    if (!line) {
        // Without a line, the balloon goes too, or it would stand empty.
        text.SetActive(false);
        text.FkdsImage()->SetActive(false);
        return;
    }
    const int voiceId = VoiceNumberOf(*line);
    if (voiceId > 0) Domain::GlobalSoccerEnd::CreateInstance()->EntryUseVoiceId(voiceId);
    text.setText(line->message, voiceId);
    text.FkdsImage()->setFkdsImageId(line->MessageType);
}

void SoccerMangaCutInfo::setMangaImage(const MasterMangaImage& mangaImageFixed,
                                       const MasterMangaImage& mangaImageChange, const MangaSprites& mangaSpriteList) {
    for (const auto& image : _cutImageList) {
        // A balloon's path is known only now that its line is chosen; the other kinds use the path
        // set on them earlier.
        if (image->Type() == SwitchType::Fkds) image->setChangeImagePath(ChangeImagePathOf(*image, mangaImageChange));
        const auto fixed = mangaImageFixed.Find(GetNode().Name(), image->GetNode().Name());
        const bool isFixed = image->Type() == SwitchType::None && fixed;
        const auto sprite = mangaSpriteList.find(isFixed ? fixed->ImagePath : image->ChangeImagePath());
        // A missing picture is only logged, and the image keeps the sprite it had.
        if (sprite != mangaSpriteList.end()) {
            image->MyImage()->SetSprite(sprite->second);
        } else {
            Log::Warning("the manga has no picture for {}", image->GetNode().Path());
        }
    }
}

int SoccerMangaCutInfo::GetVoiceId(int textIndex) const {
    return textIndex >= 0 && textIndex < std::ssize(_cutTextList) ? _cutTextList[textIndex]->GetVoiceId() : 0;
}

}  // namespace Orvane::View::Manga
