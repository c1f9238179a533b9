// The tutorial's guide: the club's manager with her speech window, an overlay that takes every tap while she is shown,
// and an arrow for the control to press. The screen drives it step by step, and it goes with that screen.
#pragma once

#include "engine/widgets/widgets.h"

namespace Orvane::View {

class TutorialCharaView : public Component {
public:
    // A new guide in the active scene, fully shown in the middle of the dimmed screen.
    static Ref<TutorialCharaView> Show(std::string message);

    void Build(Node& root);
    void Initialize();
    // For a screen whose controls another camera draws.
    void ChangeCanvasSetting(Ref<Camera> camera);

    // Without `isOverlayDisplay` the overlay is clear, but still takes the taps.
    void UpdateMessage(std::string message, bool isOverlayDisplay);
    void UpdateMessageUpperPos(std::string message, bool isOverlayDisplay);
    void UpdateMessageCenterPos(std::string message, bool isOverlayDisplay);
    void UpdateMessageLowerPos(std::string message, bool isOverlayDisplay);
    void UpdateMessageSelectPos(std::string message, float x, float y, bool isOverlayDisplay);

    // Fades over four frames. The arrow is not affected.
    void Enable();
    void Disable();
    // From Enable until the end of a fade-out.
    bool IsEnable() const { return _isEnable; }

    // The arrow is 96 units long and placed by its middle. Unturned, it points to the right; it sways along itself, its
    // tip reaching this far ahead of its middle at the front of each swing.
    static constexpr float ArrowReach = 44;
    void ShowSupportIcon(float x, float y, float z, float scale, bool isLocalPos);
    void MoveSupportIcon(float x, float y, float z, bool isLocalPos);
    void HideSupportIcon();
    // The arrow's node, which carries its place; its turn is on the node beneath.
    Ref<Node> SupportIcon() const { return _supportIcon; }
    float SupportIconRotation() const { return _supportIconTurn->Rotation(); }
    Ref<Camera> CanvasCamera() const;
    // Turns the arrow to `degrees` and shows it where the front of its swing rests just inside the corner of the
    // control's box that it comes from (or the edge, for an arrow along an axis), its body outside: on the control,
    // clear of what the control says in its middle.
    void PointAtEdge(const Node& control, float degrees);
    // The same place, in the arrow's own coordinates, for a box in world units.
    Vec3 EdgePlacement(const Rect& worldBounds, float degrees) const;
    // Where a control stands in the arrow's own coordinates, those of a local placement: a control's own local
    // position is seen from its parent, which is seldom the arrow's.
    Vec3 SupportIconLocalPositionOf(const Node& target) const;
    // In degrees. Half a turn about x or y mirrors it.
    void SetSupportIconRotate(float x, float y, float z);
    // An empty parent stands for the guide itself.
    void SetSupportIconParent(Ref<Node> parent);
    void SetSupportIconAnchor(const Node& target);

    // Not called while the loading overlay shows, while she fades out, nor until her words have stood a fifth of a
    // second since they changed or she came back: a tap as she goes is not kept for her next words, which would then
    // pass unseen, and the second tap of a quick double tap does not take her past words just shown.
    void SetTouchCallback(Callback<> action) { _touchCallback = std::move(action); }
    void TapCallback();

private:
    void StartFade(bool isIn);
    Routine Fade(bool isIn);

    Ref<Canvas> _canvas;
    Ref<OpacityGroup> _canvasGroup;
    Ref<Image> _overlayImage;
    Ref<Text> _windowText;
    Ref<Node> _imageGroupTransform, _supportIcon, _supportIconMirror, _supportIconTurn;
    Callback<> _touchCallback;
    RoutineHandle _fade;
    // The frame in which her words last changed or she came back.
    int64_t _messageFrame = -1;
    bool _initialized = false;
    bool _isEnable = true;
    bool _isFadingOut = false;
};

}  // namespace Orvane::View
