// The small animated marks over a bust-up's head, one of each AdvEmotion.
#pragma once

#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"
#include "ui/bust_up/skip_flag.h"

namespace Orvane::View::Adv {

// One mark: hidden, playing, or fading out.
class AdvEmotionInfo : public Component {
public:
    void Build(Node& root, int emotionType, SkipFlag skip);

    void setImage(Shared<Sprite> sheet);
    // With a `loopNum` below 1 it plays until it is stopped.
    void play(Vec2 position, int loopNum);
    void stop();
    void Hide();

private:
    Routine waitEnd(int loopNum);
    Routine end();

    Ref<Animator> _animator;
    Ref<OpacityGroup> _group;
    Ref<Image> _image;
    SkipFlag _skip;
    RoutineHandle _routine;
    Vec2 _pos{0};
    bool _isEnd = false;
};

class AdvEmotionView : public ViewComponent {
public:
    void Build(Node& root, SkipFlag skip);

    void setImage(const Shared<Sprite>& sheet);
    // A type that has no mark is ignored. A mark stays beside the head until it is given a place other than (0, 0).
    void scriptPlayEmotion(Vec2 position, int emotionType, int loopNum);
    void scriptStopEmotion(int emotionType);
    // Hides every mark at once.
    void StopAll();

private:
    Ref<AdvEmotionInfo> MarkOf(int emotionType) const;

    std::vector<Ref<AdvEmotionInfo>> _marks;
};

}  // namespace Orvane::View::Adv
