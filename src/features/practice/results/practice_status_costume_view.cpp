/*
 * Shows a member's costume with the level of its special move, and animates the experience a
 * practice adds. UpdateView comes first: it sets the member and draws the state as it stands.
 * StartUpdateViewExp then counts from that state on local copies, rewriting the gauge and texts
 * each frame without touching the costume itself. The running count is kept in a handle, so that a
 * new count, Init or the view being disabled can stop it midway.
 */
#include "features/practice/results/practice_status_costume_view.h"

#include "domain/chara/chara.h"
#include "domain/chara/costume.h"
#include "domain/common/sources.h"
#include "engine/animation/animator.h"
#include "engine/widgets/text.h"
#include "foundation/audio/audio_manager.h"

namespace Orvane::View::Practice {
namespace {

using Domain::Costume;
using Domain::Store;

constexpr int GaugeSe = 4;

}  // namespace

// PlayLvUp leaves the mark on and UpdateView does not touch it, so this has to be called before
// the panel is used again.
void PracticeStatusCostumeView::Init() {
    StopViewExp();
    if (_lvUpAnimator) _lvUpAnimator->SetActive(false);
}

void PracticeStatusCostumeView::UpdateView(int charaId, int LvUpArrival, int /*lvMax*/) {
    _chara = Store().CharaList()->GetChara(charaId);
    const auto costume = _chara->Costume();
    _nameText->SetText(costume->BaseName());
    // A costume with no special move keeps only its name; the level, gauge and numbers are
    // switched off.
    if (costume->WazaId() >= 1) {
        if (_lvText) _lvText->SetText(costume->GetLvText());
        ResetGauge();
        if (costume->IsLvMax()) {
            if (_nextValue) _nextValue->SetText("-");
            // Any full range would do: 10 - 1 over 10 - 1 gives a rate of 1.
            UpdateExpGauge(10, 1, 10);
        } else {
            // Experience is a running total, not counted anew for each level. With 100 a level,
            // level 3 and 250 points, the level spans 200 to 300: the gauge stands at 50 / 100 and
            // 50 are still needed.
            const int threshold = costume->Lv() * LvUpArrival;
            if (_nextValue) _nextValue->SetText(fmt::format("{0}", threshold - costume->Exp()));
            UpdateExpGauge(costume->Exp(), LvUpArrival * (costume->Lv() - 1), threshold);
        }
        SetActiveWaza(true);
    } else {
        SetActiveWaza(false);
    }
    if (_addValue) _addValue->SetText("");
}

// The first call records the built size as the full gauge, a zero base meaning not yet recorded.
// It must come before the first UpdateExpGauge, which multiplies the recorded width and would
// otherwise draw a bar of width 0 at any rate.
void PracticeStatusCostumeView::ResetGauge() {
    if (_expGaugesizeDeltaBase == Vec2(0))
        _expGaugesizeDeltaBase = _expGauge->Size();
    else
        _expGauge->SetSize(_expGaugesizeDeltaBase);
}

void PracticeStatusCostumeView::UpdateExpGauge(int val, int minVal, int maxVal) {
    const int v = val - minVal, m = maxVal - minVal;
    float rate = 0;
    // Values beyond the range fill the bar. The second test keeps values at or below the minimum
    // at 0 and a range of zero out of the division.
    if (v > m)
        rate = 1;
    else if (v >= 1 && m >= 1)
        rate = static_cast<float>(v) / static_cast<float>(m);
    _expGauge->SetSize({rate * _expGaugesizeDeltaBase.x, _expGauge->Size().y});
}

void PracticeStatusCostumeView::SetActiveWaza(bool isActive) {
    for (Node* part : {_expGauge.Get(), _expGaugeBack.Get(), _nextText.Get(), _costumeWaza.Get()})
        if (part && part->IsActiveSelf() != isActive) part->SetActive(isActive);
    for (const Ref<Text>& text : {_nextValue, _addValue})
        if (text && text->GetNode().IsActiveSelf() != isActive) text->GetNode().SetActive(isActive);
}

// Stops a count still running, so two never write to the same gauge. The caller waits until the
// count is over.
Routine PracticeStatusCostumeView::StartUpdateViewExp(int addExp, int LvUpArrival, int lvMax) {
    StopViewExp();
    _updateViewExpEnumerator = StartRoutine(UpdateViewExp(addExp, LvUpArrival, lvMax));
    co_await _updateViewExpEnumerator;
}

void PracticeStatusCostumeView::StopViewExp() {
    _updateViewExpEnumerator.Stop();
    _updateViewExpEnumerator = {};
}

Routine PracticeStatusCostumeView::UpdateViewExp(int addExp, int LvUpArrival, int lvMax) {
    const auto costume = _chara->Costume();
    // At the highest level there is nothing to count, and not even the gain is written. The start
    // values are read from the costume, so this must run before the gain is added to it, or the
    // gain would be counted twice.
    if (costume->IsLvMax()) co_return;
    if (_addValue) _addValue->SetText(fmt::format("（+{0}）", addExp));
    if (addExp > 0)
        co_await UpdateExp(costume->Lv(), lvMax, costume->Exp(), LvUpArrival * (costume->Lv() - 1),
                           costume->Lv() * LvUpArrival, addExp, LvUpArrival);
}

// In tenths of a point, so that a small gain still moves for a while.
Routine PracticeStatusCostumeView::UpdateExp(int lv, int maxLv, int nowExp, int nowLvExp, int nextLvExp, int addExp,
                                             int lvUpArrival) {
    nowExp *= 10;
    nowLvExp *= 10;
    nextLvExp *= 10;
    addExp *= 10;
    // A gain of 5 is 50 tenths and moves 1 a frame for 50 frames; a gain of 30 is 300 tenths and
    // moves 3 a frame for 100.
    int step = addExp <= 99 ? 1 : addExp / 100;
    int remaining = nextLvExp - nowExp;
    int soundCount = 0;
    if (addExp < 1) co_return;
    co_await NextFrame();
    while (true) {
        // Never past the level, nor past what the practice gave.
        step = std::min({step, remaining, addExp});
        // On every other frame, beginning with the first.
        if (soundCount++ % 2 == 0) Halvery::AudioManager::Instance()->PlaySE(GaugeSe);
        addExp -= step;
        nowExp += step;
        remaining = nextLvExp - nowExp;
        ShowNeeded(remaining);
        ResetGauge();
        UpdateExpGauge(nowExp, nowLvExp, nextLvExp);
        // Still short of the level: the count ends here if the gain is used up.
        if (remaining > 0) {
            if (addExp < 1) co_return;
            co_await NextFrame();
            continue;
        }
        ++lv;
        if (lv < maxLv) {
            // The old threshold becomes the new floor. The step is worked out again from what is
            // left, since the clamp above may have cut it to almost nothing, and now aims at about
            // 20 frames.
            nowLvExp = nextLvExp;
            nextLvExp = lv * lvUpArrival * 10;
            step = addExp <= 19 ? 1 : addExp / 20;
            nowExp = nowLvExp;
            remaining = nextLvExp - nowLvExp;
            // Leaves the full bar on screen for a frame before it is emptied for the new level.
            co_await NextFrame();
            UpdateExpGauge(0, 0, 1);
            ShowNeeded(remaining);
            if (_lvText) _lvText->SetText(fmt::format("Lv.{0}/{1}", lv, maxLv));
            PlayLvUp();
            // A gain that ends exactly on the threshold stops with an empty bar and the whole next
            // level needed.
            if (addExp < 1) co_return;
            co_await NextFrame();
            continue;
        }
        // Any gain left over is dropped at the highest level. The number reads 0 here, but a dash
        // once UpdateView draws the costume again.
        UpdateExpGauge(10, 1, 10);
        if (_nextValue) _nextValue->SetText("0");
        if (_lvText) _lvText->SetText("Lv.MAX");
        PlayLvUp();
        co_return;
    }
}

void PracticeStatusCostumeView::ShowNeeded(int tenths) {
    // Rounds down, so 15 tenths show as 1, and 0 can appear a little before the level is reached.
    if (_nextValue) _nextValue->SetText(fmt::format("{0}", tenths / 10));
}

void PracticeStatusCostumeView::PlayLvUp() {
    if (!_lvUpAnimator) return;
    _lvUpAnimator->SetActive(true);
    if (auto* animator = _lvUpAnimator->Find<Animator>()) animator->Play("Show");
}

}  // namespace Orvane::View::Practice
