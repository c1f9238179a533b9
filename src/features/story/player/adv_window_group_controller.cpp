/*
 * Runs the story's text window. ScriptAddText fills in the window and starts two independent
 * routines: PutTextDraw types the message, and SearchChara looks for the speaker at whom the tail
 * points. A new text stops the typing and the search of the one before. Progress is shared through
 * the state flags: TextPut lasts while typing, TextPutSkip hurries it, and in AutoMode WaitAuto
 * finally raises AutoNext. Connect must be called before the first text, which already goes to the
 * log.
 */
#include "features/story/player/adv_window_group_controller.h"

#include "base/strings.h"
#include "domain/global_data.h"
#include "domain/user/account.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "features/story/player/adv_chara_group_controller.h"
#include "features/story/player/adv_menus.h"
#include "features/story/player/adv_script_state.h"
#include "features/story/script/typewriter.h"
#include "ui/bust_up/shaker.h"
#include "util/math_utility.h"

namespace Orvane::View::Adv {
namespace {

using namespace AdvScriptState;
using enum StateFlg;

constexpr int SearchAttempts = 5;
constexpr float SpeakerJumpPower = 4;
// The tail follows a speaker who stands outside the middle a tenth of his way, and points at his head.
constexpr float TailRange = 100, TailFollow = 0.1f, HeadHeight = 150;
constexpr float AutoWaitFrames = 52;

// Setting 0 is the slowest and anything but 0 and 1 the fastest. A full line of 27 units takes
// about 3.6, 1.8 or 0.9 seconds.
float SecondsPerUnit() {
    const int textSpeed = Domain::GlobalData::Instance()->UserConfig()->textSpeed();
    if (textSpeed == 0) return 0.132f;
    return textSpeed == 1 ? 0.066f : 0.033f;
}

}  // namespace

void AdvWindowGroupController::Connect(Ref<OpacityGroup> buttonGroup, Ref<AdvLogGroupController> log) {
    _buttonGroup = std::move(buttonGroup);
    _logView = std::move(log);
}

void AdvWindowGroupController::ScriptAddText(AdvText text) {
    SetNametext(text.name, text.nameColor);
    _windowMessageText->SetFontSize(static_cast<float>(text.fontSize));
    _windowMessageText->SetAlpha(text.fontAlpha);
    _windowImage->SetSprite(text.windowImage);
    SetTail(text);

    // The script is split at real line ends, so a text has to spell its line breaks as a backslash
    // and an n.
    const std::string message = ReplaceAll(text.text, "\\n", "\n");
    AddStateFlg(TextPut);
    // Two typing routines would write into the same text field, so the old one goes first.
    _typewriter.Stop();
    _typewriter = StartRoutine(PutTextDraw(message));
    _logView->EntryLog(text.name, message, text.nameColor);
}

void AdvWindowGroupController::SetNametext(const std::string& name, Color nameColor) {
    _namePlate->SetActive(!name.empty());
    _windowNameText->SetText(name);
    _windowNameText->SetColor(nameColor);
}

Routine AdvWindowGroupController::PutTextDraw(std::string putStr) {
    const float interval = SecondsPerUnit();
    _touchWaitImage->SetActive(false);
    _windowMessageText->SetText("");
    Typewriter typewriter(std::move(putStr));
    while (!typewriter.IsDone()) {
        typewriter.TypeUnit();
        _windowMessageText->SetText(typewriter.Shown());
        // Checked after each unit, so a skip that arrives midway puts out the rest without further
        // waits.
        if (!IsStateFlg(TextPutSkip)) co_await Seconds(interval);
    }
    // The skip is cleared too, or the next text would appear at once.
    SubStateFlg(TextPut | TextPutSkip);
    if (!IsStateFlg(AutoMode)) co_return _touchWaitImage->SetActive(true);
    // The slower the typing, the longer the pause: 52 * 1.132 gives 58 frames at setting 0, and 52
    // * 1.033 gives 53 at the fastest. An empty text has no pause.
    co_await WaitAuto(typewriter.TypedUnits() == 0 ? 0 : static_cast<int>(AutoWaitFrames * (1 + interval)));
}

Routine AdvWindowGroupController::WaitAuto(int wait) {
    for (int frame = 0; frame < wait; ++frame) {
        if (!IsStateFlg(AutoMode)) co_return;
        co_await NextFrame();
    }
    // The text may be done while the page's commands still run. AutoMode is tested again
    // afterwards, since it can end during this wait.
    co_await Until([] { return IsStateFlg(ScriptLoadStop); });
    if (IsStateFlg(AutoMode)) AddStateFlg(AutoNext);
}

void AdvWindowGroupController::ScriptAuto() {
    _touchWaitImage->SetActive(false);
    _autoImage->SetActive(true);
    // While a text is being typed, PutTextDraw sees to the next page itself once it finds AutoMode
    // set.
    if (!IsStateFlg(TextPut)) AddStateFlg(AutoNext);
}

void AdvWindowGroupController::ScriptAutoEnd() {
    _autoImage->SetActive(false);
    // During typing the mark stays hidden; PutTextDraw shows it at the end.
    if (!IsStateFlg(TextPut)) _touchWaitImage->SetActive(true);
}

void AdvWindowGroupController::SetTail(const AdvText& text) {
    // An older search could otherwise still find its own speaker and turn the tail to him.
    _search.Stop();
    if (!text.kuchibasiImage1 && !text.kuchibasiImage2) return ShowTail(false);
    _windowKuchiBackImage->SetSprite(text.kuchibasiImage1);
    _windowKuchiBackImage->SetNativeSize();
    _windowKuchiFrontImage->SetSprite(text.kuchibasiImage2);
    _windowKuchiFrontImage->SetNativeSize();
    _search = StartRoutine(SearchChara(text.charaId, text.jump));
}

// The speaker may come on stage only after his text has begun.
Routine AdvWindowGroupController::SearchChara(int charaId, bool jump) {
    _speaker = nullptr;
    // With no speaker set, OnUpdate leaves the tail where it is.
    if (charaId < 0) co_return;
    // The first attempt is immediate, so the search waits four frames at most. If it fails, the
    // tail stays hidden.
    for (int attempt = 0; attempt < SearchAttempts && !_speaker; ++attempt) {
        if (attempt > 0) co_await NextFrame();
        _speaker = _charaGroupController->Find(charaId);
        ShowTail(static_cast<bool>(_speaker));
    }
    if (!_speaker) co_return;
    SetWindowKuchiDir();
    if (jump) _speaker->Jump(SpeakerJumpPower);
}

void AdvWindowGroupController::ShowTail(bool isShown) {
    _windowKuchiBackImage->SetActive(isShown);
    _windowKuchiFrontImage->SetActive(isShown);
}

void AdvWindowGroupController::OnUpdate() {
    // Repeated each update, as the speaker may move or jump while he talks.
    if (_speaker) SetWindowKuchiDir();
}

void AdvWindowGroupController::SetWindowKuchiDir() {
    const Vec2 speaker = _speaker->GetNode().AnchoredPosition();
    // Zero while the speaker is within 100 of the middle, which keeps the tail's root at the
    // centre. At x = 400 he is 300 beyond, and the root moves to 30; at x = -250 it moves to -15.
    const float beyondMiddle = speaker.x - std::clamp(speaker.x, -TailRange, TailRange);
    const Vec2 root(std::clamp(beyondMiddle * TailFollow, -TailRange, TailRange),
                    _windowKuchiBackImage->GetNode().AnchoredPosition().y);
    const float angle = Halvery::MathUtility::getFromToAngle(root, speaker + Vec2(0, HeadHeight));
    // Outline and filling get the same place and angle, or they would come apart.
    for (const auto& layer : {_windowKuchiBackImage, _windowKuchiFrontImage}) {
        layer->GetNode().SetAnchoredPosition(root);
        layer->GetNode().SetRotation(angle);
    }
}

void AdvWindowGroupController::ScriptShakeScreen(Vec2 power, int frameTime) { _shaker->Shake(power, frameTime); }
void AdvWindowGroupController::ScriptShakeEndScreen(int frameTime) { _shaker->End(frameTime); }

void AdvWindowGroupController::SetAlpha(float alpha) {
    _group->SetAlpha(alpha);
    _buttonGroup->SetAlpha(alpha);
}

}  // namespace Orvane::View::Adv
