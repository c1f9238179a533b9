// The small figures of the practice screen: it enters one view per member at a pop-up point (or at the member's saved
// place in the ground area), drives them each frame, lets the coach pick one up, drag it and drop it in the ground
// area or elsewhere, remembers who stands in the area across visits, lines them all up, marks and plays gift
// reactions, shows only one member (lessons) and swaps members in and out. A plain object that the screen owns.
#pragma once

#include <map>
#include <mutex>
#include <span>

#include "features/sdchara/sd_chara_ai_situation_manager.h"
#include "features/sdchara/sd_chara_view.h"

namespace Orvane::View::SdChara {

// What the figures and their workers share. Workers hold the lock for a decision tick, the main thread for the frame
// step, the late step and every event; nobody waits for a worker while holding it.
struct SdCharaGround {
    std::mutex lock;
    SdCharaAISituationManager situation;
};

class SdCharaController {
public:
    static constexpr float CORRECTION_TO_FEET_LOCAL_Y = SdCharaView::CORRECTION_TO_FEET_LOCAL_Y;
    static constexpr float CORRECTION_TO_FEET_Y = 1.55f;
    static constexpr float CORRECTION_TO_HEAD_Y = 1.1f;
    static constexpr float SPRITE_POS_RATE = 0.5f;
    // How far from its base point, in local units, a pop-up or ground return point may fall.
    static constexpr float POINT_SPREAD = 100;

    explicit SdCharaController(int charaNum);
    // Stops every worker, then empties the views.
    ~SdCharaController();
    SdCharaController(const SdCharaController&) = delete;
    SdCharaController& operator=(const SdCharaController&) = delete;

    void Entry(SdCharaView& sdCharaView, Template baseScript, Shared<Sprite> sdTexture, int charaId, Component& belong);
    Vec3 GetPopUpPos(int charaId);
    Vec3 GetGroundReturnPos(int charaId);
    // The base points of the returns from the ground area's edge, at the feet.
    std::span<const Vec2> GroundReturnBasePos() const { return _groundReturnBasePos; }

    void ActionUpdate();
    void AnimationLateUpdate();

    void SetReserveInvalid(bool flg) { _isReserveInvalid = flg; }
    int SearchTouchSdChara(Vec2 touchPos, bool isOriginCheck) const;
    int ReserveTouchSdChara(Vec2 touchPos);
    void MoveTouchSdChara(Vec2 touchPos);
    void EndTouchSdChara();
    bool IsTouchChara() const { return _touchCharaIndex != -1; }
    void CheckWallSdChara(float x, float y, bool& isOnArea, bool& isOnWall, bool& isOnGroundWall);

    void LoadGroundMember();
    void SaveGroundMember();
    // The saved text for these ground-area figures: member id and local place of each.
    static std::string GroundMemberText(const std::vector<std::pair<int, Vec2>>& members);
    static std::map<int, Vec2> ParseGroundMember(std::string_view text);

    void SetupAlignmentPos();
    void MoveAlignment();
    const std::vector<Vec2>& AlignmentPosArray() const { return _alignmentPosArray; }

    void littlePresentTarget(int index);
    void littlePresentTargetCancel(int index);
    void littlePresent(int index, Shared<Sprite> texture);
    void littlePresent2(int index0, int index1, Shared<Sprite> texture);
    bool IsLittlePresentChara() const { return _littlePresentCharaIndex != -1; }

    void DisplayFillter(int charaId);
    void DisplayFillterCancel();

    bool ChangeMemberEntry(int charaId, Shared<Sprite> sdTexture);
    void ChangeMemberCreateEntry(SdCharaView& sdCharaView, Shared<Sprite> sdTexture, int charaId, Component& belong);
    void ChangeMemberDelete(int index);
    void AreaOverForce(int charaId);

    Ref<SdCharaView> GetCharaView(int index) const { return _charaViewList.at(static_cast<size_t>(index)); }
    int GetCharaId(int index) const { return GetCharaView(index)->CharaId(); }
    Ref<Node> GetCharaTransform(int index) const { return &GetCharaView(index)->GetNode(); }
    const std::vector<Ref<SdCharaView>>& CharaViewList() const { return _charaViewList; }
    int GetCharaIndex(int charaId) const;
    int CharaViewNum() const { return _charaViewNum; }
    int CharaNum() const { return _charaNum; }
    int GetCharaNumInGroundArea() const;
    // Three slots, the ground-area figures first; none when nobody stands there.
    std::optional<std::array<Ref<SdCharaView>, 3>> GetCharaViewArrayInGroundArea(bool isShuffle) const;

    // For the views.
    std::shared_ptr<SdCharaGround> Ground() const { return _ground; }
    SdCharaFigure& RegisterView(SdCharaView& view, int charaId);
    bool IsEntering(const SdCharaView& view) const;

private:
    template <class T>
    static void Shuffle(std::vector<T>& array);
    Vec3 NextPoint(std::span<const Vec2> bases);
    void OnEntryEnd(SdCharaView& view);
    void OnChangeMemberEntryEnd(SdCharaView& view);

    std::shared_ptr<SdCharaGround> _ground = std::make_shared<SdCharaGround>();
    int _charaViewNum = 0;
    std::vector<Ref<SdCharaView>> _charaViewList;
    int _typeCnt = 0;
    int _charaNum;
    std::array<Vec2, 6> _popUpBasePos{Vec2(-512.5f, 9), Vec2(-267, 58.5f),   Vec2(33.5f, 64),
                                      Vec2(271.5f, 62), Vec2(-443, -177.5f), Vec2(-153, -173)};
    std::array<Vec2, 2> _groundReturnBasePos{Vec2(583, -187), Vec2(351, -246)};
    Vec2 _alignmentBasePos{-1219, 20};
    std::vector<Vec2> _alignmentPosArray;
    bool _isReserveInvalid = false;
    int _touchCharaIndexReserve = -1, _touchCharaIndex = -1;
    int _littlePresentCharaIndex = -1;
    uint32_t _overlapPointMask;
    int _displayFillterCharaId = -1;
    std::optional<std::map<int, Vec2>> _practiceMemberPos;
    Template _baseScript;
    // Views whose entry has started and not yet reported, so that a view is not entered twice.
    std::vector<Ref<SdCharaView>> _entering;
};

}  // namespace Orvane::View::SdChara
