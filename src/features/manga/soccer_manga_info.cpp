/*
 * Hands the texts, pictures and camera of a manga on to its cuts, and turns the events of the
 * comic's animation into sounds, voices, the cut-in and the end callback. The setters have to run
 * before the animation does, since the events use what they stored. The second half prepares
 * scenes: entryAll completes the components, OutPutImageList writes the pictures of the cuts to
 * two tables, and the last two methods take the pictures off and put them back from those tables.
 */
#include "features/manga/soccer_manga_info.h"

#include "assets/built_in/built_in.h"
#include "base/strings.h"
#include "core/audio/audio_asset_manager.h"
#include "engine/core/scenes.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "features/manga/soccer_waza_scene.h"
#include "foundation/files/local_file_manager.h"

namespace Orvane::View::Manga {
namespace {

constexpr const char* OutputFolder = "output/manga_image_table/";

std::string OutputName(bool isFixed) {
    // With Shoot_013 active the fixed table is m_manga_shoot_013_fixed.tsv, the same base name
    // that SoccerScene::LoadCutTable asks for.
    return fmt::format("m_manga_{}_{}.tsv", ToLower(Scenes::ActiveName()), isFixed ? "fixed" : "change");
}

// Every type but None goes into the change table, so each image belongs to exactly one of the two.
bool IsFixed(const SoccerMangaImage& image) { return image.Type() == SoccerMangaImage::SwitchType::None; }

}  // namespace

void SoccerMangaInfo::setMangaText(int mainCharacterId, int subCharacterId, Shared<const MasterSoccerMangaText> texts) {
    const MangaTextChoice choice(mainCharacterId, subCharacterId, std::move(texts));
    for (const auto& cut : _cutInfoList) cut->setMangaText(choice);
}

void SoccerMangaInfo::setMangaImage(const MasterMangaImage& fixed, const MasterMangaImage& change,
                                    const MangaSprites& images) {
    for (const auto& cut : _cutInfoList) cut->setMangaImage(fixed, change, images);
}

void SoccerMangaInfo::setCamera(Ref<Camera> camera, Callback<> animEndCall) {
    for (const auto& cut : _cutInfoList) cut->setCamera(camera);
    // OnAnimEnd calls this without a check, so it must be set before the animation reaches its
    // end.
    _animEndCallAction = std::move(animEndCall);
}

void SoccerMangaInfo::EntryWazaScene(Ref<SoccerWazaScene> soccerWazaScene, Callback<> wazaStartCall,
                                     Callback<> wazaEndCall) {
    _soccerWazaScene = std::move(soccerWazaScene);
    _wazaStartCall = std::move(wazaStartCall);
    _wazaEndCall = std::move(wazaEndCall);
}

void SoccerMangaInfo::OnAnimationEvent(const AnimationEvent& event) {
    if (event.name == "OnStartWaza") OnStartWaza();
    if (event.name == "OnPlaySe") OnPlaySe(event.number);
    if (event.name == "OnPlayVoice") OnPlayVoice(event.text);
    if (event.name == "OnAnimEnd") OnAnimEnd();
}

void SoccerMangaInfo::OnStartWaza() {
    // Without a technique the event passes and the comic runs on. Otherwise the cut-in gets this
    // comic's animator, sets its speed to 0 and puts it back to 1 when it ends. The callbacks are
    // copied, so they stay here for another start.
    if (_soccerWazaScene)
        _soccerWazaScene->startSoccerMangaWaza(GetNode().Get<Animator>(), _wazaStartCall, _wazaEndCall);
}

void SoccerMangaInfo::OnPlaySe(int no) { StartRoutine(Core::AudioAssetManager::Instance()->LoadSE(no, true)); }

void SoccerMangaInfo::OnPlayVoice(const std::string& indexInfo) {
    auto numbers = Split(indexInfo, '-');
    // Empty pieces are dropped, so "2--3" reads like "2-3".
    std::erase(numbers, "");
    if (numbers.size() < 2) return;
    // A cut that is no number becomes 0 and is turned away by the range check below.
    const int cutNo = TryParseInt(numbers[0]).value_or(0), textNo = TryParseInt(numbers[1]).value_or(0);
    if (cutNo < 1 || cutNo > std::ssize(_cutInfoList)) return;
    // Both numbers count from 1 and the lists from 0: "2-3" asks _cutInfoList[1] for text 2. A
    // voice of 0 means silence.
    if (const int voiceId = _cutInfoList[cutNo - 1]->GetVoiceId(textNo - 1))
        StartRoutine(Core::AudioAssetManager::Instance()->LoadVOICE(voiceId, true));
}

void SoccerMangaInfo::entryAll() {
    // Nodes that already have the component are left as they are, so running this again adds no
    // second one.
    GetNode().Visit([](Node& node) {
        if (Image* image = node.Find<Image>(); image && !node.Find<SoccerMangaImage>())
            node.Add<SoccerMangaImage>(SoccerMangaImage::Casting()).entryMyImage(image);
        // New texts start as number 1 with neither balloon nor speaker.
        if (Text* text = node.Find<Text>(); text && !node.Find<SoccerMangaText>())
            node.Add<SoccerMangaText>(1, nullptr, nullptr).entryMyText(text);
    });
    // The lists were made before these components existed, so the comic and then each cut gather
    // anew.
    Gather();
    for (const auto& cut : _cutInfoList) cut->Gather();
}

void SoccerMangaInfo::OutPutImageList(const std::map<std::string, std::string>& textureDic) const {
    for (const bool isFixed : {true, false}) {
        // Every image needs a sprite here, and `at` throws when its name is not in `textureDic`,
        // so the tables must be written before RemoveImageSprite.
        std::string table = "CutName\tObjectName\tImagePath\n";
        for (const auto& cut : _cutInfoList)
            for (const auto& image : cut->CutImageList())
                if (IsFixed(*image) == isFixed)
                    table += fmt::format("{}\t{}\t{}\n", cut->GetNode().Name(), image->GetNode().Name(),
                                         textureDic.at(image->MyImage()->GetSprite()->name));
        Halvery::LocalFileManager::CreateInstance()->writeFileData(OutputFolder, OutputName(isFixed), table, true);
    }
}

void SoccerMangaInfo::RemoveImageSprite() {
    for (const auto& cut : _cutInfoList)
        for (const auto& image : cut->CutImageList()) image->MyImage()->SetSprite(nullptr);
}

void SoccerMangaInfo::RestorationImageSprite() {
    const auto files = Halvery::LocalFileManager::CreateInstance();
    const MasterMangaImage fixed(files->readFileString(OutputFolder + OutputName(true)));
    const MasterMangaImage change(files->readFileString(OutputFolder + OutputName(false)));
    for (const auto& cut : _cutInfoList) {
        for (const auto& image : cut->CutImageList()) {
            const auto row = (IsFixed(*image) ? fixed : change).Find(cut->GetNode().Name(), image->GetNode().Name());
            // An image without a row keeps whatever it shows now.
            if (!row) continue;
            // Built-in pictures are named without extension: "a/b.png" is asked for as
            // "image/a/b".
            const std::string path = std::filesystem::path(row->ImagePath).replace_extension();
            image->MyImage()->SetSprite(BuiltIn::Picture("image/" + path));
        }
    }
}

}  // namespace Orvane::View::Manga
