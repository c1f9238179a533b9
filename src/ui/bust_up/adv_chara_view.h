// One member's bust-up: a body, a face laid over it, blinking and emotion marks, with the fades and motions that
// stories ask for. Times are frames.
#pragma once

#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"
#include "ui/bust_up/skip_flag.h"

namespace Orvane::View::Adv {

class AdvCharaBlinkFaceView;
class AdvEmotionView;
class Shaker;

// A member in one costume.
struct AdvCharaIdentity {
    int charaId = -1, month = -1, costumeId = -1;

    // "00012/03_01", which names the bundle of its pictures.
    std::string FolderName() const;
    bool operator==(const AdvCharaIdentity&) const = default;
};

class AdvCharaView : public ViewComponent {
public:
    // At this scale a bust-up is as high as the canvas.
    static constexpr float DefaultScale = 0.65f;

    void Build(Node& root, SkipFlag skip);

    // From Display until it has finished fading out.
    bool isUse() const { return _isUse; }
    bool IsMatch(int charaId) const { return _isUse && _identity.charaId == charaId; }
    bool IsMatch(const AdvCharaIdentity& identity) const { return _isUse && _identity == identity; }
    AdvEmotionView& Emotions() const { return *_emotionView; }

    void Display(Shared<Sprite> body, float scale, const AdvCharaIdentity& identity, Vec2 position, int frameTime);
    void Hide(int frameTime);
    void SetCanvasGroupAlpha(float alpha);
    // Ends the blinking.
    void ChangeFace(Shared<Sprite> face, Vec2 facePos);
    void Blink(Shared<Sprite> closed, Shared<Sprite> halfClosed, int interval);

    // A move, a shake and a jump add up; each replaces the running one of its own kind.
    void Move(Vec2 target, int frameTime);
    // The velocity is multiplied by `rate` after every frame.
    void MoveSpeed(Vec2 velocity, Vec2 rate, int frameTime);
    void Shake(Vec2 power, int frameTime);
    void ShakeEnd(int frameTime);
    void Jump(float power);

private:
    Routine Fade(float direction, int frameTime);
    Routine FadeOut(int frameTime);
    Routine MoveTo(Vec2 target, int frameTime);
    Routine Glide(Vec2 velocity, Vec2 rate, int frameTime);
    Routine Hop(float power);
    void ResetCharaInfo();
    void SetBasePosition(Vec2 position);
    void SetShakeOffset(Vec2 offset);
    void SetJumpHeight(float height);
    void ShowPosition();

    Ref<OpacityGroup> _group;
    Ref<Image> _charaImage, _faceImage;
    Ref<AdvCharaBlinkFaceView> _blinkView;
    Ref<AdvEmotionView> _emotionView;
    Ref<Shaker> _shaker;
    SkipFlag _skip;

    AdvCharaIdentity _identity;
    bool _isUse = false;
    Vec2 _facePos{0}, _localPosition{0}, _addShakePosition{0}, _addJumpPosition{0};
    RoutineHandle _fade, _move, _jump;
};

}  // namespace Orvane::View::Adv
