/*
 * Places one card in the stack and runs its stay on screen as routines that watch a shared cancel
 * flag. PlayCutInAnimation starts FadeOut in every case and MoveOut only when the stack is taller
 * than the window. Both add to the current position instead of setting it, so their movements can
 * overlap.
 */
#include "features/minigame/skill_cut_in/soccer_game_skill_cut_in_view.h"

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "engine/widgets/visual.h"

namespace Orvane::View::SoccerGame {
namespace {

constexpr float Tick = 0.1f;

}  // namespace

void SoccerGameSkillCutInView::SetupSkill(Shared<Sprite> image, std::string nameStr, std::string infoStr) {
    _charaImage->SetSprite(std::move(image));
    _nameText->SetText(std::move(nameStr));
    _infoText->SetText(std::move(infoStr));
    _isSetupEnd = true;
    _isReserve = _isPlayed = _isCancel = false;
}

void SoccerGameSkillCutInView::CancelCutInAnimation() {
    // A card neither reserved nor played ignores the cancel; SetupSkill clears the mark for the
    // next use.
    if (_isPlayed || _isReserve) _isCancel = true;
}

void SoccerGameSkillCutInView::PlayCutInAnimation(int index, int skkillNum) {
    if (_isCancel) return;
    SetPosition(index, skkillNum);
    _group->SetAlpha(1);
    GetNode().SetActive(true);
    StartRoutine(FadeOut(skkillNum));
    if (skkillNum > DISPLAY_CUTIN_NUM) StartRoutine(MoveOut(index, skkillNum));
    _isReserve = false;
    _isPlayed = true;
}

void SoccerGameSkillCutInView::SetPosition(int index, int skkillNum) {
    Vec2 position = GetNode().AnchoredPosition();
    // Up to four cards are centred on _restingY: from 0, four stand at 198, 66, -66 and -198,
    // three at 132, 0 and -132. A taller stack starts at 193.5 and runs on downwards.
    if (skkillNum <= DISPLAY_CUTIN_NUM) {
        const float even = skkillNum % 2 == 0 && skkillNum >= 2 ? CUTIN_WINDOW_HEIGHT / 2 : 0;
        position.y = _restingY + even + std::floor((skkillNum - 1) * 0.5f) * CUTIN_WINDOW_HEIGHT -
                     static_cast<float>(index) * CUTIN_WINDOW_HEIGHT;
    } else {
        position.y = 193.5f - 129.0f * static_cast<float>(index);
    }
    GetNode().SetAnchoredPosition(position);
}

Routine SoccerGameSkillCutInView::WaitCoroutine(float waitSeconds) {
    for (float waited = 0; waited < waitSeconds; waited += Tick) {
        co_await Seconds(Tick);
        // This ends only the wait, so the caller has to test _isCancel again itself.
        if (_isCancel) co_return;
    }
}

Routine SoccerGameSkillCutInView::FadeOut(int skkillNum) {
    co_await WaitCoroutine(static_cast<float>(skkillNum) * Tick + 1.5f);
    // From full alpha the fade takes seven steps of 0.15, the last clamped to 0, while the rise
    // grows from 0.1 to 0.163 and on. A cancel leaves the loop early and still hides the card
    // below.
    for (float rise = 0.1f;; rise *= 1.63f) {
        if (_isCancel || _group->Alpha() <= 0) break;
        _group->SetAlpha(std::max(_group->Alpha() - 0.15f, 0.0f));
        GetNode().SetAnchoredPosition(GetNode().AnchoredPosition() + Vec2(0, rise));
        co_await NextFrame();
    }
    GetNode().SetActive(false);
}

Routine SoccerGameSkillCutInView::MoveOut(int index, int skkillNum) {
    // Later cards wait less, which cancels out their later start: of six, the first waits 1.1 s
    // from 0 and the last 0.6 s from 0.5 s, so the stack moves as one.
    co_await WaitCoroutine(static_cast<float>(skkillNum - index) * Tick + 0.5f);
    if (_isCancel) co_return;
    const float distance = static_cast<float>(skkillNum - DISPLAY_CUTIN_NUM) * CUTIN_WINDOW_HEIGHT;
    // The stack slows over its last row and comes to rest a little short of the whole distance.
    for (float done = 0, step = 25; distance > done;) {
        GetNode().SetAnchoredPosition(GetNode().AnchoredPosition() + Vec2(0, step));
        if (distance - done < CUTIN_WINDOW_HEIGHT) step *= 0.76f;
        done += step;
        co_await NextFrame();
        if (_isCancel) co_return;
    }
}

}  // namespace Orvane::View::SoccerGame
