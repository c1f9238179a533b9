// What each command of a script does on screen. Their parameters are listed with AdvCommand.
#include "base/log.h"
#include "domain/global_data.h"
#include "domain/user/user.h"
#include "features/story/player/adv_chara_group_controller.h"
#include "features/story/player/adv_data_load.h"
#include "features/story/player/adv_menus.h"
#include "features/story/player/adv_scene.h"
#include "features/story/player/adv_scenery.h"
#include "features/story/player/adv_window_group_controller.h"
#include "foundation/audio/audio_manager.h"
#include "ui/bust_up/adv_emotion_view.h"

namespace Orvane::Scene {
namespace {

using namespace View::Adv;
using enum AdvCommand;

// From a face with closed eyes to the same with half-closed ones.
constexpr int HalfClosedOffset = 3;

// A command whose picture the manifest has left out is passed over.
Shared<Sprite> PictureIn(const AdvDataLoad::SpriteDic& pictures, const std::string& key) {
    // A miss is logged and comes back as an empty pointer. The commands for a background, a still,
    // a body or a face test for it and then leave the screen as it was.
    if (const auto found = pictures.find(key); found != pictures.end()) return found->second;
    Log::Warning("the story's picture {} is not loaded", key);
    return {};
}

// The commands that name a character by identity hold it in parameters 0 to 2, so their own values
// begin at parameter 3.
AdvCharaIdentity IdentityIn(const AdvScriptParseData& command) {
    return {command.Int(0), command.Int(1), command.Int(2)};
}

std::string Prepared(const std::string& text) {
    return ReplaceTextTag(text, Domain::GlobalData::Instance()->User()->Name());
}

}  // namespace

// Runs one command by its code. A command that needs a character already on stage must be listed
// among the cases that go to PerformOnChara, because the default sends it on to PerformOnScenery,
// where a code without a case does nothing.
void AdvScene::Perform(const Command& c) {
    const auto audio = Halvery::AudioManager::Instance();
    switch (c.scriptCode) {
        case AddText: return ExeAdvScript_AddText(c);
        case Select: return ExeAdvScript_Select(c);
        case WindowOn: _windowGroupController->ScriptWindowOn(); return _selectGroupController->ScriptWindowOn();
        case WindowOff: _windowGroupController->ScriptWindowOff(); return _selectGroupController->ScriptWindowOff();
        case Auto: return _windowGroupController->ScriptAuto();
        case AutoEnd: return _windowGroupController->ScriptAutoEnd();

        case PlayVoice: return audio->PlayVOICE(c.Int(0));
        case StopVoice: return audio->StopVOICE(c.Int(0));
        case PlaySE: return audio->PlaySE(c.Int(0));
        case StopSE: return audio->StopSE(c.Int(0));
        case PlayBGM: return audio->PlayBGM(c.Int(0));
        case StopBGM: return audio->StopBGM(c.Int(0));

        case DisplayChara:
            // Kept out of PerformOnChara, which drops a command whose character has no view yet.
            if (const auto body = PictureIn(_advDataLoad->charaSpriteDic, IdentityIn(c).FolderName() + "_base"))
                _charaGroupController->ScriptDisplayChara(body, IdentityIn(c), c.Pair(3), c.Int(5), c.Int(6));
            return;
        case ChangePriority: return _charaGroupController->ScriptChangePriority(c.Int(0), c.Int(1));
        case Jump: return _charaGroupController->ScriptJump(c.Int(0), c.Float(1));
        case HideChara:
        case ChangeFace:
        case Blink:
        case PlayEmotion:
        case StopEmotion:
        case MoveChara:
        case MoveCharaSpeed:
        case ShakeChara:
        case ShakeEndChara: return PerformOnChara(c);
        default: return PerformOnScenery(c);
    }
}

// Looks the view up once for all the cases below. A command for a character that is not found is
// dropped without a warning.
void AdvScene::PerformOnChara(const Command& c) {
    const auto view = _charaGroupController->Find(IdentityIn(c));
    if (!view) return;
    // The number is padded to three digits, so the key of face 7 ends in _face_007. It is 64 bits
    // wide to take the sum that Blink makes.
    const auto face = [&](int64_t number) {
        return PictureIn(_advDataLoad->charaSpriteDic,
                         fmt::format("{}_face_{:03}", IdentityIn(c).FolderName(), number));
    };
    switch (c.scriptCode) {
        case HideChara: return view->Hide(c.Int(3));
        case ChangeFace:
            if (const auto picture = face(c.Int(3))) view->ChangeFace(picture, c.Pair(4));
            return;
        case Blink:
            // Both pictures must be loaded, or the character does not blink at all. Closed face 4
            // goes with half-closed face 7. The cast comes before the sum, so that a large number
            // in a script cannot overflow an int.
            if (const auto closed = face(c.Int(3)), half = face(int64_t{c.Int(3)} + HalfClosedOffset); closed && half)
                view->Blink(closed, half, c.Int(4));
            return;
        case PlayEmotion: return view->Emotions().scriptPlayEmotion(c.Pair(3), c.Int(5), c.Int(6));
        case StopEmotion: return view->Emotions().scriptStopEmotion(c.Int(3));
        case MoveChara: return view->Move(c.Pair(3), c.Int(5));
        case MoveCharaSpeed: return view->MoveSpeed(c.Pair(3), c.Pair(5), c.Int(7));
        case ShakeChara: return view->Shake(c.Pair(3), c.Int(5));
        case ShakeEndChara: return view->ShakeEnd(c.Int(3));
        default: return;
    }
}

// Backgrounds and stills share one dictionary and are told apart by the prefix of their keys, bg_
// or cg_.
void AdvScene::PerformOnScenery(const Command& c) {
    const auto& pictures = _advDataLoad->bgSpriteDic;
    switch (c.scriptCode) {
        case DisplayBg:
            if (const auto background = PictureIn(pictures, fmt::format("bg_{:05}", c.Int(0))))
                _bgGroupController->ScriptDisplayBg(background);
            return;
        case Sepia: return _bgGroupController->ScriptSepia();
        case SepiaEnd: return _bgGroupController->ScriptSepiaEnd();
        case ShakeScreen: return ExeAdvScript_ShakeScreen(c);
        case ShakeEndScreen:
            // The command does not say what was shaken, so the window and the background are both
            // told to end.
            _windowGroupController->ScriptShakeEndScreen(c.Int(0));
            return _bgGroupController->ScriptShakeEndScreen(c.Int(0));

        case Effect: return _effectGroupController->ScriptEffect(c.Int(0), c.Pair(1));
        case EffectEnd: return _effectGroupController->ScriptEffectEnd(c.Int(0));
        case FadeInScreen: return _fadeGroupController->ScriptFadeInScreen(c.Rgb(0, c.Float(3)), c.Int(4));
        case FadeOutScreen: return _fadeGroupController->ScriptFadeOutScreen(c.Int(0));
        case FlashScreen: return _flashGroupController->ScriptFlashScreen(c.Rgb(0, c.Float(3)), c.Int(4));

        case DisplayCG:
            if (const auto still = PictureIn(
                    pictures, fmt::format("cg_{:02}_{:02}_{:02}_{:02}", c.Int(0), c.Int(1), c.Int(2), c.Int(3))))
                _cgGroupController->ScriptDisplayCG(still);
            return;
        case SetColorCG: return _cgGroupController->ScriptSetColorCG(c.Rgb(0));
        case HideCG: return _cgGroupController->ScriptHideCG();
        default: return;
    }
}

void AdvScene::ExeAdvScript_AddText(const Command& c) {
    constexpr size_t NameColor = 7;
    constexpr int Tailless = static_cast<int>(WindowStyle::Narration);
    const auto picture = [&](const char* stem, int number) {
        return PictureIn(_advDataLoad->uiSpriteDic, fmt::format("{}{:02}", stem, number));
    };
    // Whatever its style, the text must be readable.
    const int style = std::clamp(c.Int(3), static_cast<int>(WindowStyle::Speech), Tailless);
    // The tail pictures are numbered in pairs: style 1 takes kuchibasi01 and kuchibasi02, style 2
    // takes 03 and 04. A tailless window does not ask for any, so no warning is logged. A picture
    // that is not loaded does not hold the text back, which goes on with an empty sprite. The
    // name's colour may be left out at the end of the parameters and is then black.
    _windowGroupController->ScriptAddText({
        .charaId = c.Int(0),
        .name = c.Text(1),
        .text = Prepared(c.Text(2)),
        .windowImage = picture("window", style),
        .kuchibasiImage1 = style < Tailless ? picture("kuchibasi", 2 * style - 1) : Shared<Sprite>(),
        .kuchibasiImage2 = style < Tailless ? picture("kuchibasi", 2 * style) : Shared<Sprite>(),
        .jump = c.Int(4) == 1,
        .fontSize = c.Int(5),
        .fontAlpha = c.Float(6),
        .nameColor = c.paramList.size() > NameColor ? c.Rgb(NameColor) : Colors::Black,
    });
}

// Parameter 0 is the number of choices and their texts follow it, so a count of 2 reads parameters
// 1 and 2. A count of zero passes on an empty list.
void AdvScene::ExeAdvScript_Select(const Command& c) {
    std::vector<std::string> messages;
    for (int number = 1; number <= c.Int(0); ++number) messages.push_back(Prepared(c.Text(number)));
    // The script goes on only in the Playing phase, so a choice pressed outside it runs no further
    // command. Touch is turned off in either case, so that the press on the choice does not also
    // count as a touch on the screen.
    _selectGroupController->ScriptSelect(messages, {this, [this] {
                                                        if (_phase == Phase::Playing) ExeAdvScript();
                                                        _isTouchEnabled = false;
                                                    }});
}

void AdvScene::ExeAdvScript_ShakeScreen(const Command& c) {
    const ShakeTarget target{c.Int(2)};
    // Each test rules out one part, so a target that is neither Background nor Window shakes both,
    // with the same power and frames.
    if (target != ShakeTarget::Background) _windowGroupController->ScriptShakeScreen(c.Pair(0), c.Int(3));
    if (target != ShakeTarget::Window) _bgGroupController->ScriptShakeScreen(c.Pair(0), c.Int(3));
}

}  // namespace Orvane::Scene
