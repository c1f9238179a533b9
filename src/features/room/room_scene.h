// The room screen: the members' rooms, one each. It loads the rooms, the small figure and the backdrop, shows the
// member selection, and once a member is chosen his room with him standing in it; the camera scrolls and zooms over it.
#pragma once

#include "assets/loaders/room_asset_manager.h"
#include "core/scene/scene_base.h"
#include "domain/room/room_load.h"
#include "engine/widgets/camera.h"
#include "features/room/room_view.h"
#include "features/sdchara/room/sd_chara_room_controller.h"
#include "foundation/touch/touch_manager.h"

namespace Orvane::View {
class ScreenFrame;
}

namespace Orvane::Scene {

class RoomScene : public Core::SceneBase {
public:
    using Mode = View::Room::RoomView::Mode;

    static constexpr const char* SD_CHARA_ASSETBUNDLE_NAME = "00001";
    static constexpr int SD_MAX_DISPLAY_NUM = 2;
    // How far the camera may move from the middle of the room, and how far it may zoom.
    static constexpr float ScrollLimitX = 8.5f, ScrollLimitY = 4.5f, MinZoom = 2, MaxZoom = 8;

    void Build(Node& root);
    Ref<View::Room::RoomInstallInteriorController> BuildInteriorPicker(Node& canvas);

    Shared<Domain::RoomLoad> GetRoomLoad() const { return _roomLoad; }
    void UpdateRoomLoad(const WebAPI::RoomUpdateAPIResponse& reply);
    // Shows the member in the room; the visitor, if any, leaves.
    void EntryOwnerSdChara(int charaId, Callback<> callback);
    // Brings a visitor in when none is there.
    void EntryCustomerSdChara(int charaId, Callback<> callback);
    void StartZoomIn();
    void PlaySe(int seNo);
    void SetActiveGlobalMenu(bool isActive);
    void OnSceneEnd() override;

    Ref<View::Room::RoomView> GetView() const { return _view; }
    using SdCharaView = View::SdCharaRoom::SdCharaView;
    using SdCharaController = View::SdCharaRoom::SdCharaController;
    Ref<SdCharaView> OwnerFigure() const { return _ownerSdCharaView; }
    Ref<SdCharaView> CustomerFigure() const { return _customerSdCharaView; }
    // None until the figures' template is there.
    SdCharaController* SdController() const { return _controller.get(); }
    Ref<View::SdCharaRoom::SdCharaSerifView> SerifView() const { return _sdCharaSerifView; }
    Camera& RoomCamera() const { return Camera::Main(); }
    bool IsReady() const { return _isReady; }

private:
    Routine Start() override;
    Routine AssetRoutine();
    Routine WaitRoutine();
    Routine ZoomInRoutine();
    Routine LoadSdTexture(Ref<SdCharaView> view, int charaId, Callback<> callback);
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;
    void OnClickBack();

    void RouteNormal(Halvery::TouchInfo touch, Halvery::MultiTouchInfo multi);
    void RouteEdit(Halvery::TouchInfo touch);
    void RouteItem(Halvery::TouchInfo touch);
    void PinchZoom(Halvery::MultiTouchInfo multi);
    void CameraScroll(Halvery::TouchInfo touch, Halvery::MultiTouchInfo multi, Mode mode);
    void ScrollStep();
    void MoveCamera(Vec2 step);

    Ref<Camera> _uiCamera;
    Ref<View::ScreenFrame> _frame;
    Ref<Image> _bgImage;
    Ref<View::Room::RoomView> _view;
    Ref<SdCharaView> _ownerSdCharaView, _customerSdCharaView;
    Ref<View::SdCharaRoom::SdCharaSerifView> _sdCharaSerifView;
    std::unique_ptr<SdCharaController> _controller;
    Ref<Halvery::TouchManager> _touchManager;
    Shared<Domain::RoomLoad> _roomLoad;
    Shared<Core::RoomAssetManager::TemplateAsset> _baseSdAnimationRoot;
    bool _isAssetBundleLoadEnd = false, _isReady = false;
    Vec2 _touchPos{0}, _touchScrollPos{0}, _touchUiPos{0};
    bool _isTouchScrollBegen = false, _isTouchScrollDrag = false;
    bool _isMultiTouchPinch = false;
    float _pinchSpeed = 0;
    bool _isScrollInertia = false;
    Vec2 _scrollInertiaVec{0};
    bool _isPlaySe = false;
    RoutineHandle _zoom;
};

}  // namespace Orvane::Scene
