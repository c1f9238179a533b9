// One member's small figure shown large in a dialog. It plays its appeal; a tap plays a short reaction, and a sideways
// flick spins it round several times, slowing down, until it ends looking tired.
#pragma once

#include "engine/animation/sprite_player.h"
#include "foundation/view_component.h"

namespace Orvane::View::SdChara {

class SdCharaPopUpView : public ViewComponent {
public:
    static constexpr int ROTATE_NUM_MIN = 3;
    static constexpr float ROTATE_SPEED = 0.68f;

    // The figure comes later, from the rig; the node gets the touch area.
    void Build(Node& root, Vec2 touchArea);
    void SetRoot(Ref<SpritePlayer> root);
    Ref<SpritePlayer> Root() const { return sdCharaRoot; }

    void SetTexture(Shared<Sprite> sdTexture, bool isActive);
    void HidePopUp();
    void Switching();
    void ResetRotate();
    void ChangeAnimation();
    void RotationSdChara(float power);
    bool IsRotating() const { return bool(_rotationSdCharaStartCoroutine); }
    int RotateNum() const { return _rotateNum; }

private:
    void OnLateUpdate() override;
    void PlayEndCallBack();
    Routine RotationSdCharaStart();

    Ref<SpritePlayer> sdCharaRoot;
    std::array<int, 4> _changeAnimationNoArray{78, 92, 81, 76};
    bool _isCharaTouch = false, _isCharaTouchMove = false;
    Vec2 _touchPos{0};
    float _lastStepX = 0;
    int _rotateNum = ROTATE_NUM_MIN;
    float _speed = ROTATE_SPEED;
    RoutineHandle _rotationSdCharaStartCoroutine;
};

}  // namespace Orvane::View::SdChara
