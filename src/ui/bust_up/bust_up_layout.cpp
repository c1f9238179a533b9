/*
 * Builds the node trees of the bust-up parts and defines how each emotion mark moves. The
 * controller creates an AdvCharaView, which creates its pictures, the shaker, the blink view and
 * the emotion view, which in turn creates one hidden mark for each name. The skip flag is handed
 * down the same path.
 */
#include "config/adv_sheets.h"
#include "engine/animation/animator.h"
#include "kit/kit.h"
#include "ui/bust_up/adv_chara_blink_face_view.h"
#include "ui/bust_up/adv_chara_bust_up_controller.h"
#include "ui/bust_up/adv_emotion_view.h"
#include "ui/bust_up/shaker.h"

namespace Orvane::View::Adv {
namespace {

// In the body picture's units.
constexpr Vec2 BesideHead(190, 270);
constexpr float MarkSize = 150;
// The picture's node and the clip's target share this name; if they differed, the clip would not
// find what it moves.
constexpr const char* Mark = "Mark";

// One round of a mark's animation, which takes a second.
AnimationClip MotionOf(AdvEmotion emotion) {
    using enum AdvEmotion;
    using enum Ease;
    AnimationClip clip(1);
    clip.Looping();
    switch (emotion) {
        case Exclaim:
        case Shock:
        case Idea: return clip.Animate(Mark, Keyed::Scale, {{0, 0.3f}, {0.2f, 1, OutBack}});
        case Question:
        case Note:
        // Ends at the angle it began with, so the loop has no visible jump.
        case Muddle: return clip.Animate(Mark, Keyed::Rotation, {{0, -12}, {0.5f, 12, InOut}, {1, -12, InOut}});
        case Anger:
        case Heart:
        case Shine:
            return clip.Animate(
                Mark, Keyed::Scale,
                {{0, 0.85f}, {0.2f, 1.1f, Out}, {0.5f, 0.85f, InOut}, {0.7f, 1.1f, Out}, {1, 0.85f, InOut}});
        case Sweat: return clip.Animate(Mark, Keyed::Y, {{0, 8}, {1, -40, Out}});
        case Silence:
        case Sleep: return clip.Animate(Mark, Keyed::Y, {{0, -6}, {0.5f, 6, InOut}, {1, -6, InOut}});
    }
    // Reached by a value without a case, whose mark then keeps still.
    return clip;
}

}  // namespace

void AdvEmotionInfo::Build(Node& root, int emotionType, SkipFlag skip) {
    _skip = skip;
    _group = root.Add<OpacityGroup>();
    _image = kit::Picture(root, Mark).Size(MarkSize, MarkSize);
    _image->SetFit(Image::Fit::Stretch);
    _image->SetUvCut(AdvEmotionSheet.UvOf(emotionType));
    _animator = root.Add<Animator>().AddState("Loop", MotionOf(static_cast<AdvEmotion>(emotionType)));
}

void AdvEmotionView::Build(Node& root, SkipFlag skip) {
    // Types count from 1 in the order of the names. That order has to match both the AdvEmotion
    // values and MarkOf, which subtracts 1 to find the mark.
    for (int type = 1; const std::string_view name : AdvEmotionNames)
        _marks.push_back(
            root.Create<AdvEmotionInfo>(std::string(name), type++, skip).At(BesideHead.x, BesideHead.y).Hidden());
}

void AdvCharaBlinkFaceView::Build(Node& root, Ref<Image> face) {
    _face = std::move(face);
    _overlay = kit::Picture(root, "Eyes");
    ShowOverlay(false);
}

void AdvCharaView::Build(Node& root, SkipFlag skip) {
    _skip = skip;
    _group = root.Add<OpacityGroup>();
    // Stays invisible until Display raises the opacity.
    _group->SetAlpha(0);
    _shaker = root.Add<Shaker>(Callback<Vec2>(this, &AdvCharaView::SetShakeOffset));
    _charaImage = kit::Picture(root, "Body");
    _faceImage = kit::Picture(root, "Face");
    // The face picture must exist by now, as the blink view keeps it to hide it while the eyes are
    // closing.
    _blinkView = root.Create<AdvCharaBlinkFaceView>("Blink", _faceImage);
    _emotionView = root.Create<AdvEmotionView>("Emotions", skip);
}

// A default flag is never set, so outside stories the motions run their full length.
void AdvCharaBustUpController::Build(Node& root) { _charaView = root.Create<AdvCharaView>("Chara", SkipFlag()); }

}  // namespace Orvane::View::Adv
