/*
 * Follows a drag from press to release, lays dots along it at even distances, and decides at its
 * end whether it counts as a flick. Handle passes the events on, and the drag handlers fill one of
 * three dot sets. EndDrag then schedules the hiding of that set and lets CheckFlick judge the
 * distance, the time and the number of dots. An accepted flick sets _isFlick, which makes the
 * handlers ignore input until Reset or ResetFlickFlag clears it.
 */
#include "features/minigame/games/soccer_game_flick_view.h"

#include "engine/widgets/camera.h"
#include "features/minigame/games/soccer_game_rules.h"
#include "util/math_utility.h"

namespace Orvane::View::SoccerGame {

using namespace Halvery;

// Must run before the first pointer event, since placing points and dots dereferences these nodes.
void SoccerGameFlickView::SetUp(Node& canvas, Node& trajectoryPointTemplate, Node& trajectoryList) {
    _canvasRectTransform = canvas;
    _trajectoryPointTemplate = trajectoryPointTemplate;
    _trajectoryList = trajectoryList;
}

void SoccerGameFlickView::Initialize(Callback<Vec3> flickAction, Vec3 ballPosition, int interval) {
    _flickAction = std::move(flickAction);
    _trajectoryIndex = 0;
    _setPositionIndex = 0;
    // The dots made so far are hidden and left to their parent; the new map makes its own.
    for (auto& [set, dots] : _trajectoryPointDictionary)
        for (const Ref<Image>& dot : dots)
            if (dot) dot->SetActive(false);
    _trajectoryPointDictionary = {{0, {}}, {1, {}}, {2, {}}};
    _initBallPosition = _beforeThisPosition = _touchStartPoint = _touchEndPoint = ballPosition;
    _interval = interval == 0 ? DEFAULT_INTERVAL : static_cast<float>(interval);
    _touchStartTime = 0;
    _dragFrames = 0;
}

// Readies the view for another try without Initialize: the callback, the spacing and the dots
// already made are kept.
void SoccerGameFlickView::Reset() {
    _beforeThisPosition = _touchStartPoint = _touchEndPoint = _initBallPosition;
    _touchStartTime = 0;
    _dragFrames = 0;
    _isFlick = false;
}

bool SoccerGameFlickView::Takes(PointerAction action, const PointerEvent&) const {
    using enum PointerAction;
    return action == Down || action == BeginDrag || action == Drag || action == EndDrag;
}

void SoccerGameFlickView::Handle(PointerAction action, const PointerEvent& event) {
    switch (action) {
        case PointerAction::Down: return OnPointerDown(event);
        case PointerAction::BeginDrag: return OnBeginDrag(event);
        case PointerAction::Drag: return OnDrag(event);
        case PointerAction::EndDrag: return OnEndDrag(event);
        default: return;
    }
}

Vec3 SoccerGameFlickView::LocalPoint(const PointerEvent& event) const {
    return {ScreenToLocal(*_canvasRectTransform, event.position), 0};
}

void SoccerGameFlickView::OnPointerDown(const PointerEvent& event) {
    if (_isFlick) return;
    _isDrag = false;
    _isDragEnd = false;
    _touchStartPoint = _beforeThisPosition = LocalPoint(event);
}

void SoccerGameFlickView::OnBeginDrag(const PointerEvent&) {
    if (_isFlick) return;
    _touchStartTime = 0;
    _dragFrames = 0;
    _setPositionIndex = 0;
    // Each drag takes the next set, 0, 1, 2 and then 0 again, so that the delayed hiding of the
    // previous trail does not hide the new one.
    _trajectoryIndex = (_trajectoryIndex + 1) % 3;
    CreateTrajectoryPoint(_touchStartPoint);
}

void SoccerGameFlickView::OnDrag(const PointerEvent& event) {
    if (_isFlick) return;
    _isDrag = true;
    // Counted in frames, so that fifteen of them are exactly half a second.
    _touchStartTime = static_cast<float>(++_dragFrames) / Time::FramesPerSecond;
    CreateTrajectory(LocalPoint(event));
    if (_isDragEnd) EndDrag(nullptr);
}

void SoccerGameFlickView::OnEndDrag(const PointerEvent& event) {
    if (_isFlick || _isDragEnd) return;
    _isDragEnd = true;
    // Without a movement yet, the next one ends the drag.
    if (_isDrag) EndDrag(&event);
}

void SoccerGameFlickView::CreateTrajectory(Vec3 toward) {
    // Whole intervals only: at a spacing of 20, a move of 50 gives two dots. The trail's position
    // advances by those two steps, so the rest counts toward the next move.
    const int count =
        static_cast<int>(std::floor(MathUtility::getDistance2D(Vec2(_beforeThisPosition), Vec2(toward)) / _interval));
    if (count < 1) return;
    const Vec3 step = HeadingStep(_beforeThisPosition, toward, _interval);
    for (int i = 0; i < count; ++i) {
        _beforeThisPosition += step;
        CreateTrajectoryPoint(_beforeThisPosition);
    }
}

void SoccerGameFlickView::CreateTrajectoryPoint(Vec3 position) {
    // Beyond seven dots nothing more is placed, though the caller still moves the trail's position
    // on.
    if (_setPositionIndex >= POINT_MAX) return;
    const int index = _setPositionIndex;
    std::vector<Ref<Image>>& dots = _trajectoryPointDictionary.at(_trajectoryIndex);
    // Taken off the alpha, so that later dots are fainter: 0 for the first dot, 3/7 for the fourth
    // and 6/7 for the seventh.
    const float fade = static_cast<float>(index) / POINT_MAX;
    // A dot left from an earlier use of this set is moved and shown again; a clone is made just
    // for a missing one, and an empty slot is refilled in place so that the indices hold.
    if (index < static_cast<int>(dots.size()) && dots[index]) {
        Image& dot = *dots[index];
        Color color = dot.GetColor();
        color.a = 1 - fade;
        dot.SetColor(color);
        dot.SetActive(true);
        dot.GetNode().SetLocalPosition(position);
    } else {
        Node& node = Clone(*_trajectoryPointTemplate, *_trajectoryList);
        node.SetActive(true);
        node.SetLocalPosition(position);
        node.SetLocalScale(Vec3(1));
        Image& dot = node.Get<Image>();
        Color color = _trajectoryPointTemplate->Get<Image>().GetColor();
        color.a -= fade;
        dot.SetColor(color);
        if (index < static_cast<int>(dots.size())) {
            dots[index] = dot;
        } else {
            dots.emplace_back(dot);
        }
    }
    ++_setPositionIndex;
}

void SoccerGameFlickView::EndDrag(const PointerEvent* event) {
    if (event) {
        _touchEndPoint = LocalPoint(*event);
        CreateTrajectory(_touchEndPoint);
    } else {
        // Without a release event the drag ends where the trail has got to.
        _touchEndPoint = _beforeThisPosition;
    }
    // The set's number is passed along because a new drag may change _trajectoryIndex before the
    // hiding takes place.
    StartRoutine(CleaningTrajectoryPoint(_trajectoryIndex));
    CheckFlick(MathUtility::getDistance2D(Vec2(_touchStartPoint), Vec2(_touchEndPoint)));
    _isDrag = false;
    _isDragEnd = false;
}

void SoccerGameFlickView::CheckFlick(float distance) {
    // At least four dots are needed, the first included. At a spacing of 50, a straight drag of
    // 120 is long enough but has three dots, so it is refused. A time of exactly half a second
    // still passes.
    if (distance < CHECK_DISTANCE || _touchStartTime > CHECK_TIME || _setPositionIndex - 1 < 3) return;
    const std::vector<Ref<Image>>& dots = _trajectoryPointDictionary.at(_trajectoryIndex);
    // The direction runs to the last dot, so only the first six intervals of a long drag decide it.
    const Vec3 last = dots.at(_setPositionIndex - 1)->GetNode().LocalPosition();
    // Locked before the call, because the receiver may refuse the flick and unlock the view;
    // locking afterwards would undo that.
    _isFlick = true;
    _flickAction(HeadingStep(_touchStartPoint, last, FLICK_LENGTH));
}

Routine SoccerGameFlickView::CleaningTrajectoryPoint(int index) {
    co_await Frames(10);
    // Initialize may replace the map during the wait, but it keeps the keys 0 to 2, so the lookup
    // still finds a set.
    for (const Ref<Image>& dot : _trajectoryPointDictionary.at(index))
        if (dot) dot->SetActive(false);
}

}  // namespace Orvane::View::SoccerGame
