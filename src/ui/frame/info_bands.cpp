/*
 * Runs the opening, holding and closing of two news ribbons. Open sets a sliver of height and
 * raises the flag behind IsShowBand; Grow and Fade then move height and alpha one step per call,
 * and the last Fade lowers the flag and deactivates the band. BandInfoBar takes its steps from
 * OnUpdate and a frame count, BandMemberJoinInfoBar from a routine that also waits for a tap.
 * Setup has to finish before the latter is shown.
 */
#include "ui/frame/info_bands.h"

#include "assets/pictures.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "master/master_data_manager.h"
#include "master/tables/chara_tables.h"

namespace Orvane::View {
namespace {

constexpr float ClosedHeight = 0.05f, FirstGrowth = 1.01f, GrowthBoost = 1.35f, Stretch = 1.05f, FadeStep = 0.2f;
constexpr float CharaFirstStep = 40, CharaStepDecay = 0.68f, CharaLeastStep = 0.05f, CharaFadeStep = 0.08f;
constexpr int TextFadeFrames = 10;

Routine FadeIn(Ref<Text> text) {
    text->SetAlpha(0);
    text->SetActive(true);
    for (int frame = 1; frame <= TextFadeFrames; ++frame) {
        co_await NextFrame();
        // Worked out from the frame count, not added up, so frame 1 gives 0.1 and frame 10 exactly
        // 1.
        text->SetAlpha(static_cast<float>(frame) / TextFadeFrames);
    }
}

}  // namespace

void InfoBand::SetInfoText(std::string text) { _infoText->SetText(std::move(text)); }

void InfoBand::Open() {
    _showBandFlg = true;
    _scaleRate = FirstGrowth;
    _group->SetAlpha(1);
    SetHeight(ClosedHeight);
    SetActive(true);
}

bool InfoBand::IsFullHeight() const { return _group->GetNode().LocalScale().y >= 1; }

// The rate grows too, so the band creeps and then snaps open: from 0.05 the heights run about
// 0.051, 0.069, 0.127, 0.315 and then 1, where the cap stops them.
void InfoBand::Grow() {
    SetHeight(std::min(1.0f, _group->GetNode().LocalScale().y * _scaleRate));
    _scaleRate *= GrowthBoost;
}

// Alpha falls from 1 by 0.2 a call, so this takes five or six calls; rounding can leave a trace
// above zero after the fifth.
void InfoBand::Fade() {
    SetHeight(_group->GetNode().LocalScale().y * Stretch);
    _group->SetAlpha(_group->Alpha() - FadeStep);
    if (_group->Alpha() > 0) return;
    _showBandFlg = false;
    SetActive(false);
}

void InfoBand::SetHeight(float height) { _group->GetNode().SetLocalScale({1, height, 1}); }

void BandInfoBar::ShowBandInfoBar() {
    _animationCount = 0;
    Open();
}

void BandInfoBar::OnUpdate() {
    if (!IsShowBand()) {
        SetActive(false);
        return;
    }
    if (!IsFullHeight()) Grow();
    // The count includes the frames spent growing, so fading begins on the 50th update after the
    // band is shown.
    if (++_animationCount >= AnimationCountMax) Fade();
}

Routine BandMemberJoinInfoBar::Setup(int charaId) {
    co_await Core::Pictures::ShowCharaBustup(_charaImage, charaId);
    _charaNameText->SetText(Master::MasterDataManager::Instance()->MasterChara()->Find(charaId)->Name);
    _isSetupEnd = true;
}

void BandMemberJoinInfoBar::ShowBandInfoBar() {
    StopAllRoutines();
    // SlideChara moves the picture relative to where it stands, so a new showing has to start from
    // the base position again.
    _charaImage->GetNode().SetLocalPosition(_charaBasePos);
    _charaImage->SetActive(false);
    for (const auto& text : {_charaNameText, _charaNameMessageText, _orvaneJoinText, _memberListText})
        text->SetActive(false);
    Open();
    StartRoutine(Play());
}

Routine BandMemberJoinInfoBar::Play() {
    while (!IsFullHeight()) {
        Grow();
        co_await NextFrame();
    }
    // Started without waiting, so the texts appear while the picture slides.
    StartRoutine(ShowTexts());
    co_await SlideChara();
    co_await Frames(AnimationCountMax);
    // The flag keeps a tap made during the entrance or the hold, which then closes the band as
    // soon as the hold ends.
    co_await Until([this] { return _touchBandFlg; });
    while (IsShowBand()) {
        Fade();
        co_await NextFrame();
    }
}

Routine BandMemberJoinInfoBar::SlideChara() {
    Node& chara = _charaImage->GetNode();
    _charaImage->SetAlpha(0);
    chara.SetActive(true);
    // The steps shrink from 40 to 27.2, 18.5 and so on, about 125 to the left in all. Alpha is
    // full after 13 frames, but the loop runs 18, until the step drops below 0.05 and is set to 0.
    for (float speed = CharaFirstStep; speed > 0 || _charaImage->Alpha() < 1;) {
        chara.SetLocalPosition(chara.LocalPosition() - Vec3(speed, 0, 0));
        speed *= CharaStepDecay;
        if (speed < CharaLeastStep) speed = 0;
        _charaImage->SetAlpha(std::min(1.0f, _charaImage->Alpha() + CharaFadeStep));
        co_await NextFrame();
    }
}

Routine BandMemberJoinInfoBar::ShowTexts() {
    co_await Seconds(0.1f);
    StartRoutine(FadeIn(_charaNameText));
    StartRoutine(FadeIn(_charaNameMessageText));
    for (const auto& text : {_orvaneJoinText, _memberListText}) {
        co_await Seconds(0.4f);
        StartRoutine(FadeIn(text));
    }
}

}  // namespace Orvane::View
