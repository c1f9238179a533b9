// Turns a quick swipe over a game's touch area into one flick: a direction 30 field units long that the pass, shoot
// and defense games kick or block with. While the finger moves it lays a short trail of fading dots, which the defense
// game's ball can also touch. After a flick all input is ignored until the owning game lets the next one come.
#pragma once

#include "engine/widgets/image.h"
#include "engine/widgets/pointer.h"
#include "foundation/view_component.h"

namespace Orvane::View::SoccerGame {

class SoccerGameFlickView : public ViewComponent, public PointerHandler {
public:
    static constexpr float CHECK_TIME = 0.5f;
    static constexpr float CHECK_DISTANCE = 100;
    static constexpr float DEFAULT_INTERVAL = 50;
    static constexpr float POINT_MAX = 7;
    // The length of a flick's vector.
    static constexpr float FLICK_LENGTH = 30;

    // Set by the layout. Points are taken in the canvas node's own space; dots are clones of the template, an image.
    void SetUp(Node& canvas, Node& trajectoryPointTemplate, Node& trajectoryList);

    // An interval of 0 spaces the dots 50 apart. Leaves the lock of an earlier flick as it is.
    void Initialize(Callback<Vec3> flickAction, Vec3 ballPosition, int interval);
    void Reset();
    void ResetFlickFlag() { _isFlick = false; }
    Vec3 GetTouchStartPoint() const { return _touchStartPoint; }
    Vec3 GetTouchEndPoint() const { return _touchEndPoint; }
    bool IsFlick() const { return _isFlick; }

    virtual void OnPointerDown(const PointerEvent& event);
    virtual void OnBeginDrag(const PointerEvent& event);
    virtual void OnDrag(const PointerEvent& event);
    virtual void OnEndDrag(const PointerEvent& event);

    // The dots of one of the three sets, placed or hidden.
    const std::vector<Ref<Image>>& Dots(int set) const { return _trajectoryPointDictionary.at(set); }

    bool Takes(PointerAction action, const PointerEvent& event) const override;
    void Handle(PointerAction action, const PointerEvent& event) override;

private:
    Vec3 LocalPoint(const PointerEvent& event) const;
    void CreateTrajectory(Vec3 toward);
    void CreateTrajectoryPoint(Vec3 position);
    void EndDrag(const PointerEvent* event);
    void CheckFlick(float distance);
    Routine CleaningTrajectoryPoint(int index);

    Ref<Node> _canvasRectTransform;
    Ref<Node> _trajectoryPointTemplate;
    Ref<Node> _trajectoryList;
    Callback<Vec3> _flickAction;
    int _trajectoryIndex = 0;
    int _setPositionIndex = 0;
    float _interval = DEFAULT_INTERVAL;
    Vec3 _initBallPosition{0};
    Vec3 _beforeThisPosition{0};
    std::map<int, std::vector<Ref<Image>>> _trajectoryPointDictionary{{0, {}}, {1, {}}, {2, {}}};
    Vec3 _touchStartPoint{0};
    Vec3 _touchEndPoint{0};
    float _touchStartTime = 0;
    int _dragFrames = 0;
    bool _isFlick = false;
    bool _isDrag = false;
    bool _isDragEnd = false;
};

}  // namespace Orvane::View::SoccerGame
