// The members in a room: the room's own member and, when one comes, a visitor. It enters their figures at free points
// of the floor, steps them each frame and gives them their depth among the furniture, finds the one a tap lands on
// and shows one of his lines in a bubble, hides them while the room is edited, and pairs the two for a talk. A plain
// object that the room screen owns.
#pragma once

#include <optional>

#include "domain/chara/chara_lines.h"
#include "features/sdchara/room/sd_chara_room_view.h"
#include "features/sdchara/room/sd_chara_serif_view.h"

namespace Orvane::View::SdCharaRoom {

class SdCharaController final : public Ai::SdCharaAISituation {
public:
    // World units from a floor point up to a figure's origin.
    static constexpr float CORRECTION_TO_FEET_Y = 1.18f;

    SdCharaController(const RoomFloor& objectManager, Ref<SdCharaSerifView> serifView, int charaMaxNum);
    // Stops every worker, then empties the views.
    ~SdCharaController() override;
    SdCharaController(const SdCharaController&) = delete;
    SdCharaController& operator=(const SdCharaController&) = delete;

    void Entry(SdCharaView& sdCharaView, Template baseScript, Shared<Sprite> sdTexture, int charaId, Component& belong);
    // A free point of the floor, with the figure's origin above it.
    Vec3 GetPopUpPos() const;

    void ActionUpdate();
    void AnimationLateUpdate();

    void SetReserveInvalid(bool flg) { _isReserveInvalid = flg; }
    int SearchTouchSdChara(Vec2 touchPos, bool isOriginCheck) const;
    int ReserveTouchSdChara(Vec2 touchPos);
    void EndTouchSdChara();
    bool IsTouchChara() const { return _touchCharaIndex != -1; }
    void DisplaySdCharaSerif(Vec2 touchPos);
    std::string GetRandomSerif(int index) const;
    void HideSdCharaSerif();
    void SetHideForce(bool isHide);
    void DisplayFillter(int charaId);
    void DisplayFillterCancel();
    void ChangeMemberReEntry(SdCharaView& view, int charaId, Shared<Sprite> sdTexture);
    // The first emptied view takes the member; false when none is free.
    bool ChangeMemberEntry(int charaId, Shared<Sprite> sdTexture);
    void ChangeMemberDelete(int index);
    void ChangeMemberDelete(SdCharaView& view);

    // The pairing, under the room's lock.
    int GetCharaNum() const override;
    int GetRandomCharaIndex(int omitCharaId, int targetIndex) const override;
    bool IsCharaNeard(int charaId) const override;
    bool CallChara(int charaId, int targetIndex) override;
    bool GoChara(int charaId, int targetIndex, bool isCallGo) override;
    bool IsCharaActive(int index) const;
    bool IsCharaFreeState(int index) const;
    int GetCharaIndex(int charaId) const;
    int GetCharaIndexOf(const SdCharaView& view) const;
    SdCharaView* Partner(const SdCharaView& view) const;

    Ref<SdCharaView> GetCharaView(int index) const { return _charaViewList.at(static_cast<size_t>(index)); }
    int GetCharaId(int index) const { return GetCharaView(index)->CharaId(); }
    const std::vector<Ref<SdCharaView>>& CharaViewList() const { return _charaViewList; }
    int CharaViewNum() const { return _charaViewNum; }
    int CharaMaxNum() const { return _charaMaxNum; }
    const std::optional<Domain::RoomChara>& Lines() const { return _roomChara; }

    // For the views.
    std::shared_ptr<SdCharaRoomGround> Ground() const { return _ground; }
    Ai::SdCharaAISituation& Situation() { return *this; }

private:
    void OnEntryEnd(SdCharaView& view);
    // The live figures: the first of the list, as many as have entered.
    int LiveNum() const { return std::min(_charaViewNum, static_cast<int>(_charaViewList.size())); }

    std::shared_ptr<SdCharaRoomGround> _ground = std::make_shared<SdCharaRoomGround>();
    int _charaViewNum = 0;
    std::vector<Ref<SdCharaView>> _charaViewList;
    const RoomFloor* _roomObjectManager;
    Ref<SdCharaSerifView> _serifView;
    int _charaMaxNum;
    bool _isEntryEnd = false;
    bool _isReserveInvalid = false;
    int _touchCharaIndexReserve = -1, _touchCharaIndex = -1;
    int _displayFillterCharaId = -1;
    std::optional<Domain::RoomChara> _roomChara;
};

}  // namespace Orvane::View::SdCharaRoom
