// The pulsing arrow that points the way in the pass, shoot and defense games: it grows along its length, fades, and
// starts again, once per frame of the game.
#pragma once

#include "engine/widgets/image.h"
#include "foundation/view_component.h"

namespace Orvane::View::SoccerGame {

class ArrowObjectView : public ViewComponent {
public:
    void Build(Node& root);
    void SetUp(Image& image) { _thisImage = image; }

    void Initialize();
    void SetAddScale(float scale) { _addScale = {scale, 0, 0}; }
    void SetActive(bool isActive);
    // Turns the arrow so that its length points from where it stands to the target.
    void SetTarget(Vec3 target);
    void UpdateArrowObject();

private:
    Ref<Image> _thisImage;
    Vec3 _addScale{0.02f, 0, 0};
    Vec3 _initScale{0, 1, 1};
    Color _initColor{1, 1, 1, 1};
    Color _subColor{0, 0, 0, 0.2f};
    bool _toggle = false;
};

}  // namespace Orvane::View::SoccerGame
