/*
 * Takes an announcement text through fading in, staying and fading out, one step a frame. FadeIn
 * starts the movement as a routine beside the alpha change and later starts FadeOut the same way,
 * so the two run independently of whoever waits for FadeIn.
 */
#include "ui/widgets/info_message_view.h"

#include "core/audio/sounds.h"
#include "engine/widgets/text.h"

namespace Orvane::View {
namespace {

void MoveRight(Node& node, float step) { node.SetLocalPosition(node.LocalPosition() + Vec3(step, 0, 0)); }

Routine SlideIn(Ref<Node> node) {
    constexpr float Start = -44, FirstStep = 20, Decay = 0.76f, LastStep = 0.1f;
    node->SetLocalPosition({Start, 0, 0});
    // The steps shrink from 20 to just above 0.1: twenty moves, about 83 in all, which take x from
    // -44 to about 39.
    for (float step = FirstStep; step > LastStep; step *= Decay) {
        MoveRight(*node, step);
        co_await NextFrame();
    }
}

Routine SlideOut(Ref<Node> node) {
    constexpr int Moves = 10;
    constexpr float FirstStep = 0.4f, Growth = 1.93f;
    float step = FirstStep;
    // Ten growing moves, from 0.4 up to about 149, carry the text some 308 to the right of where
    // it stands.
    for (int move = 0; move < Moves; ++move, step *= Growth) {
        MoveRight(*node, step);
        co_await NextFrame();
    }
}

// Shrinks a little too far, and swells back.
Routine ScaleIn(Ref<Node> node) {
    constexpr float Start = 2, Shrinking = 0.3f, Swelling = 0.1f;
    float scale = Start;
    // Goes 1.7, 1.4, 1.1, 0.8, then back up by 0.1 a frame.
    while (scale > 1) {
        node->SetLocalScale(scale -= Shrinking);
        co_await NextFrame();
    }
    while (scale < 1) {
        node->SetLocalScale(scale += Swelling);
        co_await NextFrame();
    }
}

Routine FadeTo(Ref<Text> text, float target, float step) {
    // The clamp makes alpha land exactly on 0 or 1, so the target must be one of these and the
    // step must lead towards it, or the loop would not end.
    while (text->Alpha() != target) {
        text->SetAlpha(Clamp01(text->Alpha() + step));
        co_await NextFrame();
    }
}

}  // namespace

Routine InfoMessageView::FadeIn(MoveType moveInType, MoveType moveOutType, Ref<Text> text, int seNo, int displayWait,
                                int hideTime) {
    constexpr float Step = 0.2f;
    text->SetActive(true);
    text->SetAlpha(0);
    if (moveInType == MoveType::Scale) StartRoutine(ScaleIn(text->GetNode()));
    if (moveInType == MoveType::Slide) StartRoutine(SlideIn(text->GetNode()));
    co_await FadeTo(text, 1, Step);
    if (seNo != NoSound) PlaySE(seNo);
    co_await Frames(displayWait);
    StartRoutine(FadeOut(moveOutType, text, hideTime));
}

Routine InfoMessageView::FadeOut(MoveType moveType, Ref<Text> text, int hideTime) {
    if (moveType != MoveType::None) StartRoutine(SlideOut(text->GetNode()));
    // A hideTime of 20 takes 0.05 off a frame; 0 or less counts as 1, which avoids dividing by
    // zero.
    co_await FadeTo(text, 0, -1 / static_cast<float>(std::max(hideTime, 1)));
    text->SetActive(false);
}

}  // namespace Orvane::View
