/*
 * Steps a pulse in two phases, one step per UpdateArrowObject call, with _toggle telling growth
 * from fading.
 */
#include "features/minigame/games/arrow_object_view.h"

#include "util/math_utility.h"

namespace Orvane::View::SoccerGame {

using namespace Halvery;

void ArrowObjectView::Initialize() {
    _initScale = {0, 1, 1};
    _addScale = {0.02f, 0, 0};
    // The picture's present colour becomes the one each pulse starts from, so a call in mid-fade
    // would keep the faded colour.
    _initColor = _thisImage->GetColor();
    _subColor = {0, 0, 0, 0.2f};
    GetNode().SetLocalScale(_initScale);
    _toggle = false;
}

void ArrowObjectView::SetActive(bool isActive) {
    if (GetNode().IsActiveSelf() != isActive) GetNode().SetActive(isActive);
}

void ArrowObjectView::SetTarget(Vec3 target) {
    GetNode().SetRotation(MathUtility::getFromToAngle(Vec2(GetNode().LocalPosition()), Vec2(target)) + 90);
}

void ArrowObjectView::UpdateArrowObject() {
    Node& node = GetNode();
    // A hidden arrow is wound back, so that it starts from nothing when shown again.
    if (!node.IsActiveSelf()) {
        node.SetLocalScale(_initScale);
        _thisImage->SetColor(_initColor);
        _toggle = false;
        return;
    }
    if (!_toggle) {
        // At 0.02 a call the arrow takes about fifty calls to reach full length; the fade, at 0.2,
        // takes about five.
        node.SetLocalScale(node.LocalScale() + _addScale);
        if (node.LocalScale().x >= 1) _toggle = true;
        return;
    }
    const Color color = _thisImage->GetColor() - _subColor;
    _thisImage->SetColor(color);
    if (color.a <= 0) {
        node.SetLocalScale(_initScale);
        _thisImage->SetColor(_initColor);
        _toggle = false;
    }
}

}  // namespace Orvane::View::SoccerGame
