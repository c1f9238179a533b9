/*
 * Runs the room screen from loading to leaving. Start fetches the room, launches AssetRoutine
 * beside itself and ends in WaitRoutine, which sets _isReady once all the loads are in. From then
 * on OnLateUpdate advances the figures and furniture, hands the frame's touch to the view
 * according to its mode, and then lets the same touch pinch or scroll the camera. Pinch speed and
 * scroll step stay in members between frames, so the camera glides on after the fingers lift.
 */
#include "features/room/room_scene.h"

#include "api/room.h"
#include "assets/bundles/asset_bundle_manager.h"
#include "assets/pictures.h"
#include "config/define_audio.h"
#include "config/scene_name.h"
#include "core/audio/audio_asset_manager.h"
#include "core/audio/sounds.h"
#include "core/loading/loading.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/common/sources.h"
#include "engine/widgets/input.h"
#include "engine/widgets/stage.h"
#include "features/room/room_templates.h"
#include "foundation/audio/audio_manager.h"
#include "ui/frame/screen_frame.h"

namespace Orvane::Scene {
namespace {

using Core::RoomAssetManager;
using Halvery::MultiTouchInfo;
using Halvery::TouchInfo;

// The entry zoom starts wide and settles at the camera's usual size.
constexpr float ZoomFrom = 9, ZoomStep = 1.8f, ZoomRate = 0.74f, ZoomTo = Camera::DefaultSize;
constexpr float PinchRate = 0.005f, PinchGlide = 0.05f, ScrollGlide = 0.68f;
// The room's own backdrop: the place of the bond map, at noon.
constexpr int RoomBgPlace = 999;

// A glide is multiplied by a factor below one each frame and would take very long to reach exact
// zero, so it counts as stopped below 0.00001.
bool IsNearlyZero(float value) { return std::abs(value) < 1e-5f; }

// The result sits in a shared slot on the heap because the load's callback writes it through a
// reference. The strings are taken by value so that the coroutine owns them while suspended.
// Callers test the result for null before using it.
template <class T>
RoutineOf<Shared<T>> LoadSdAsset(std::string bundle, std::string asset) {
    const auto kept = MakeShared<Shared<T>>();
    co_await AssetBundles::SdAssetBundleManager->LoadWithRetry<T>(
        bundle, asset, {kept, [&held = *kept](Shared<T> loaded) { held = loaded; }});
    co_return *kept;
}

}  // namespace

Routine RoomScene::Start() {
    Core::Loading::Instance()->Show(0);
    View::Room::RegisterRoomComponents();
    co_await Initialize();
    _frame->Initialize();
    _view->LoadData();
    if (!Halvery::AudioManager::Instance()->IsPlayingBGM(DefineBGM::ORVANE_HOUSE)) {
        Halvery::AudioManager::Instance()->StopAllBGM();
        StartRoutine(Core::AudioAssetManager::Instance()->LoadBGM(DefineBGM::ORVANE_HOUSE, true));
    }
    const auto reply = co_await WebAPI::Send<WebAPI::RoomLoadAPI>(
        {}, [](const WebAPI::RoomLoadAPIResponse& loaded) { Domain::Store().UpdateRoomItemList(loaded.roomItems); });
    _roomLoad = MakeShared<Domain::RoomLoad>(reply);
    // Not awaited: it runs beside WaitRoutine, which watches the flag it sets at its end.
    StartRoutine(AssetRoutine());
    co_await WaitRoutine();
}

Routine RoomScene::AssetRoutine() {
    // A load that failed and was retried from its dialog still ends here, so the screen goes on once it has the rig.
    _baseSdAnimationRoot = co_await LoadSdAsset<RoomAssetManager::TemplateAsset>(
        fmt::format("sd-animation-{}.bundle", SD_CHARA_ASSETBUNDLE_NAME), SD_CHARA_ASSETBUNDLE_NAME);
    if (!_baseSdAnimationRoot) co_return;
    Core::Pictures::ShowBackground(
        _bgImage, Core::BgAssetManager::GetBgId(Core::BgBaseId(RoomBgPlace), Core::BgTimeZoneId::Noon));
    _controller = std::make_unique<SdCharaController>(_view->Manager(), _sdCharaSerifView, SD_MAX_DISPLAY_NUM);
    co_await NextFrame();
    // Set last, so that WaitRoutine passes only when both the animation root and the controller
    // exist.
    _isAssetBundleLoadEnd = true;
}

// The conditions may come true in any order; waiting for them one after another takes only as long
// as the slowest.
Routine RoomScene::WaitRoutine() {
    co_await Until([this] { return _isAssetBundleLoadEnd; });
    co_await Until([this] { return _view->IsLoadEnd(); });
    co_await Until([this] { return static_cast<bool>(_roomLoad); });
    co_await Until([] { return Core::AudioAssetManager::Instance()->IsLoaded(); });
    _view->Init(this);
    _view->CharaSelect().LoadCharaSelectData(*_roomLoad);
    _touchManager = Halvery::TouchManager::CreateInstance();
    _touchManager->DisbleLayerMask();
    Input::SetMultiTouchEnabled(true);
    // Opens OnLateUpdate, so it must follow the view's Init and the creation of the touch manager.
    _isReady = true;
    Core::Loading::Instance()->Hide(0.5f);
}

// Needs _roomLoad, which exists only after Start has the server's reply.
void RoomScene::UpdateRoomLoad(const WebAPI::RoomUpdateAPIResponse& reply) { _roomLoad->UpdateData(reply); }

// A chara id of 0 means the view holds no figure. The customer's figure is removed whichever owner
// is chosen. An owner already standing re-enters without a load and the callback runs at once;
// another one is deleted first, and the callback waits for the new texture.
void RoomScene::EntryOwnerSdChara(int charaId, Callback<> callback) {
    if (_customerSdCharaView->CharaId() != 0) _controller->ChangeMemberDelete(*_customerSdCharaView);
    if (_ownerSdCharaView->CharaId() == charaId) {
        _controller->ChangeMemberReEntry(*_ownerSdCharaView, charaId, nullptr);
        return callback();
    }
    if (_ownerSdCharaView->CharaId() != 0) _controller->ChangeMemberDelete(*_ownerSdCharaView);
    StartRoutine(LoadSdTexture(_ownerSdCharaView, charaId, std::move(callback)));
}

// While the customer view has a non-zero id nothing is loaded and the callback is not called.
void RoomScene::EntryCustomerSdChara(int charaId, Callback<> callback) {
    if (_customerSdCharaView->CharaId() == 0)
        StartRoutine(LoadSdTexture(_customerSdCharaView, charaId, std::move(callback)));
}

Routine RoomScene::LoadSdTexture(Ref<SdCharaView> view, int charaId, Callback<> callback) {
    // The id is padded to five digits: 42 gives the asset "00042" in the bundle "sd-00042.bundle".
    const std::string name = fmt::format("{:05}", charaId);
    const auto texture = co_await LoadSdAsset<Sprite>("sd-" + name + ".bundle", name);
    // The view is tested after the load because it may have gone in the meantime. The callback
    // below runs even if no figure was entered, so the caller is not left waiting.
    if (texture && _baseSdAnimationRoot && view)
        _controller->Entry(*view, _baseSdAnimationRoot->build, texture, charaId, *this);
    callback();
}

void RoomScene::StartZoomIn() {
    // Two zoom routines at once would both set the camera's size, so the earlier one ends first.
    _zoom.Stop();
    _zoom = StartRoutine(ZoomInRoutine());
}

Routine RoomScene::ZoomInRoutine() {
    Camera& camera = RoomCamera();
    float size = ZoomFrom, step = ZoomStep;
    camera.SetSize(size);
    co_await NextFrame();
    // The size goes 9, 7.2, 5.87, 4.88 and so on. The steps add up to at most 1.8 / 0.26, about
    // 6.92, so the loop ends only if ZoomTo is above about 2.08.
    while (size > ZoomTo) {
        size -= step;
        step *= ZoomRate;
        camera.SetSize(size);
        co_await NextFrame();
    }
    // The first loop may overshoot, which makes this step negative, and subtracting it raises the
    // size again. An overshoot of 0.3 gives a step of -0.1 and is made good in about three frames.
    step = (size - ZoomTo) / 3;
    while (size < ZoomTo) {
        size = std::min(size - step, ZoomTo);
        camera.SetSize(size);
        co_await NextFrame();
    }
}

void RoomScene::PlaySe(int seNo) {
    // Only the first sound asked for in a frame plays, whatever its number; OnUpdate clears the
    // flag for the next.
    if (std::exchange(_isPlaySe, true)) return;
    PlaySE(seNo);
}

void RoomScene::SetActiveGlobalMenu(bool isActive) {
    // The menu's button sits in the header, apart from the menu: it goes with it.
    if (const auto menu = _frame->Menu()) {
        menu->GetNode().SetActive(isActive);
        menu->MenuButton()->GetNode().SetActive(isActive);
    }
}

void RoomScene::OnSceneEnd() {
    OnBaseSceneEnd();
    Input::SetMultiTouchEnabled(false);
}

void RoomScene::OnDestroy() {
    // The figures' workers stop before their views go.
    _controller.reset();
    // Undoes the DisbleLayerMask call of WaitRoutine; the manager is null if the scene goes before
    // that point.
    if (_touchManager) _touchManager->EnableLayerMask();
}

void RoomScene::OnClickBack() { Core::OrvaneSceneManager::Instance()->LoadScene(SceneName::Clubroom); }

void RoomScene::OnUpdate() {
    if (_controller) _controller->ActionUpdate();
    _isPlaySe = false;
}

void RoomScene::OnLateUpdate() {
    if (!_isReady || !_controller) return;
    // Read once for the whole frame: if a handler below changes the view's mode, the routing
    // follows it from the next frame.
    const Mode mode = _view->GetMode();
    if (mode != Mode::CharaSelect) {
        // Runs ahead of the touch checks, so figures and furniture keep moving while touch is
        // disabled or the frame covers the room.
        _controller->AnimationLateUpdate();
        _view->Manager().AnimationLateUpdate();
    }
    if (_view->IsDisbleTouch() || !_touchManager || _frame->IsCovering()) return;
    const TouchInfo touch = _touchManager->GetTouchInfo();
    const MultiTouchInfo multi = _touchManager->GetMultiTouchInfo();
    if (mode == Mode::CharaSelect || mode == Mode::Interior || mode == Mode::Cg || mode == Mode::Areat) return;
    if (mode == Mode::Normal) RouteNormal(touch, multi);
    if (mode == Mode::Edit || mode == Mode::Install) RouteEdit(touch);
    if ((mode == Mode::Item || mode == Mode::UpAreaItem) && _view->IsItemSelectMode()) RouteItem(touch);
    if (mode != Mode::UpAreaEdit) PinchZoom(multi);
    // Comes after the routing, so that IsTouchObject can already reflect a press handled in this
    // frame.
    CameraScroll(touch, multi, mode);
}

// Only a press that ends without moving counts as a tap; a move or a second finger cancels it. The
// figure's line is shown only if the view returns true for the tap.
void RoomScene::RouteNormal(TouchInfo touch, MultiTouchInfo multi) {
    if (multi != MultiTouchInfo::None) return _view->NormalModeTouchCancel();
    switch (touch) {
        case TouchInfo::Began: return _view->NormalModeTouchBegan();
        case TouchInfo::Moved: return _view->NormalModeTouchCancel();
        case TouchInfo::Ended:
            // The same screen point is converted by both cameras, since the room camera zooms and
            // scrolls apart from the UI camera.
            _touchPos = RoomCamera().ScreenToWorld(_touchManager->GetTouchPosition());
            _touchUiPos = _uiCamera->ScreenToWorld(_touchManager->GetTouchPosition());
            if (_view->NormalModeTouchEnded(_touchPos, _touchUiPos)) _controller->DisplaySdCharaSerif(_touchPos);
            return;
        default: return;
    }
}

void RoomScene::RouteEdit(TouchInfo touch) {
    if (touch == TouchInfo::None) return;
    _touchPos = RoomCamera().ScreenToWorld(_touchManager->GetTouchPosition());
    _touchUiPos = _uiCamera->ScreenToWorld(_touchManager->GetTouchPosition());
    switch (touch) {
        case TouchInfo::Began: return _view->EditModeTouchBegan(_touchPos, _touchUiPos);
        case TouchInfo::Moved: return _view->EditModeTouchMoved(_touchPos);
        case TouchInfo::Stationary: return _view->EditModeTouchStationary(_touchPos);
        case TouchInfo::Ended: return _view->EditModeTouchEnded(_touchPos);
        default: return;
    }
}

void RoomScene::RouteItem(TouchInfo touch) {
    switch (touch) {
        case TouchInfo::Moved: return _view->MoveCancelItemSelect();
        case TouchInfo::Ended: return _view->HandOverItem();
        case TouchInfo::Stationary:
            // Here _touchPos holds a UI camera position, unlike in RouteNormal and RouteEdit,
            // where it is a point in the room.
            _touchPos = _uiCamera->ScreenToWorld(_touchManager->GetTouchPosition());
            return _view->CheckItemSelect(_touchPos);
        default: return;
    }
}

void RoomScene::PinchZoom(MultiTouchInfo multi) {
    Camera& camera = RoomCamera();
    if (multi == MultiTouchInfo::PinchIn || multi == MultiTouchInfo::PinchOut) {
        _pinchSpeed = _touchManager->GetMultiTouchSpeed();
        // A positive speed shrinks the size and so zooms in: a speed of 20 takes off 0.1, within
        // MinZoom and MaxZoom.
        camera.SetSize(std::clamp(camera.Size() - PinchRate * _pinchSpeed, MinZoom, MaxZoom));
        _isMultiTouchPinch = true;
    } else if (_isMultiTouchPinch) {
        // After the pinch each frame keeps a twentieth of the speed: 20 becomes 1, then 0.05, and
        // the fifth frame falls under the threshold and ends the glide.
        _pinchSpeed *= PinchGlide;
        if (!IsNearlyZero(_pinchSpeed)) {
            camera.SetSize(std::clamp(camera.Size() - PinchRate * _pinchSpeed, MinZoom, MaxZoom));
        } else {
            _pinchSpeed = 0;
            _isMultiTouchPinch = false;
        }
    }
}

// The step is subtracted, so the room follows the finger: a drag of 1 to the right moves the
// camera 1 to the left. Depth is kept, and the limits hold for drags and glides alike.
void RoomScene::MoveCamera(Vec2 step) {
    Node& camera = RoomCamera().GetNode();
    const Vec3 at = camera.WorldPosition();
    camera.SetWorldPosition({std::clamp(at.x - step.x, -ScrollLimitX, ScrollLimitX),
                             std::clamp(at.y - step.y, -ScrollLimitY, ScrollLimitY), at.z});
}

void RoomScene::ScrollStep() {
    Camera& camera = RoomCamera();
    const Vec2 now = _touchManager->GetTouchPosition();
    // The last touch is kept in screen coordinates and both points are converted by the camera as
    // it stands now, so the camera's own earlier moves do not enter the difference.
    const Vec2 delta = camera.ScreenToWorld(now) - camera.ScreenToWorld(_touchScrollPos);
    MoveCamera(delta);
    _touchScrollPos = now;
    _scrollInertiaVec = delta;
}

void RoomScene::CameraScroll(TouchInfo touch, MultiTouchInfo multi, Mode mode) {
    if (_isScrollInertia) {
        // A last drag step of 1 glides on by 0.68, 0.46, 0.31 and so on, about 2.1 in all unless a
        // limit stops it.
        _scrollInertiaVec *= ScrollGlide;
        if (IsNearlyZero(_scrollInertiaVec.x) && IsNearlyZero(_scrollInertiaVec.y)) _isScrollInertia = false;
        MoveCamera(_scrollInertiaVec);
    }
    // A second finger, item picking or a held piece ends the drag; a glide already under way has
    // still had its step above.
    if (multi != MultiTouchInfo::None || _touchManager->GetTouchCount() > 1 || mode == Mode::Item ||
        mode == Mode::UpAreaItem || (mode != Mode::Normal && _view->IsTouchObject())) {
        _isTouchScrollBegen = false;
        return;
    }
    switch (touch) {
        case TouchInfo::Began:
            // A press on a control over the room is the control's.
            if (Stage::IsWidgetAt(_touchManager->GetTouchPosition())) return;
            _touchScrollPos = _touchManager->GetTouchPosition();
            _isTouchScrollBegen = true;
            _isTouchScrollDrag = false;
            _isScrollInertia = false;
            _scrollInertiaVec = Vec2(0);
            return;
        case TouchInfo::Moved:
            if (!_isTouchScrollBegen) return;
            ScrollStep();
            _isTouchScrollDrag = true;
            return;
        case TouchInfo::Stationary:
            // A finger resting after a drag gives a step of zero, which clears the inertia, so
            // letting go then does not fling the room.
            if (_isTouchScrollDrag) ScrollStep();
            return;
        case TouchInfo::Ended:
            // The glide starts in the next frame, because the inertia step above has already been
            // passed in this one.
            if (_isTouchScrollDrag) _isScrollInertia = true;
            _isTouchScrollBegen = _isTouchScrollDrag = false;
            return;
        default: return;
    }
}

}  // namespace Orvane::Scene
