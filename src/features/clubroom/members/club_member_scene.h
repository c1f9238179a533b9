// One member: his picture, his small figure, what he wears and who he is. Here the player also calls him to the club
// room and picks his partner; the server hears of that when the screen ends.
#pragma once

#include "features/clubroom/members/club_member_sd_animation_view.h"
#include "features/clubroom/members/member_info_views.h"
#include "features/clubroom/members/member_scene_base.h"

namespace Orvane::Halvery {
class TouchManager;
}
namespace Orvane::View::Clubroom {
class PartnerSelectWindow;
}

namespace Orvane::Scene {

class ClubMemberScene : public MemberSceneBase {
public:
    enum class ScreenType { Detail, Zoom };

    void Build(Node& root);
    void ChangeScreen(ScreenType screen);
    // Brings this card of the information column as near to its middle as the ends allow.
    void SetScrollViewPosition(int index);
    // 0 for none.
    void SetPartnerCharaId(int charaId) { _partnerCharaId = charaId; }
    void UpdatePartnerCharaNameText();

private:
    // club_member_layout.cpp
    void BuildInformation(Node& parent);
    void BuildClubroomButtons(Node& parent);

    Routine Start() override;
    Routine Save() override;
    void OnLateUpdate() override;
    Routine LoadImages();
    Routine LoadSdChara();
    void ShowSdChara(const Template& figure, Shared<Sprite> texture);
    void UpdateViews();
    void ShowAsClubroomChara(bool isSelected);
    void UpdateButtonBushituPosition(bool isSelected);
    bool IsCovered() const;

    void OnClickZenshinButton();
    void OnClickJyouhanshinButton();
    void OnClickCostumeButton();
    void OnClickFieldSkillButton(int num);
    void OnClickBenchSkillButton();
    void OnClickBushituButton();
    void OnClickPartnerSelectButton();
    void OnClickBackButton();
    void OpenSkillScene(int skillType);

    Ref<Node> _detailViewObj, _zoomViewObj, _sdCharaView;
    Ref<Image> _charaImage, _charaImageZoom, _bgZoomImage;
    Ref<Node> _buttonBushituObj, _settingBushituObj;
    Ref<Button> _partnerCharaSelectButton;
    Ref<Text> _partnerCharaNameText;
    Vec2 _buttonBushituOriginalPos{0};
    Ref<ScrollView> _scrollView;
    Ref<View::Clubroom::ClubMemberNameView> _clubMemberNameView;
    Ref<View::Clubroom::ClubMemberStatusView> _clubMemberStatusView;
    Ref<View::Clubroom::ClubMemberCostumeView> _clubMemberCostumeView;
    Ref<View::Clubroom::ClubMemberFieldSkillView> _clubMemberFieldSkill1View, _clubMemberFieldSkill2View;
    Ref<View::Clubroom::ClubMemberBenchSkillView> _clubMemberBenchSkillView;
    Ref<View::Clubroom::ClubMemberProfileView> _clubMemberProfileView;
    Ref<View::Clubroom::ClubMemberStatusWindowView> _clubMemberStatusWindowView;
    Ref<View::Clubroom::PartnerSelectWindow> _partnerSelectWindow;

    View::Clubroom::ClubMemberSdAnimationView _sdAnimation;
    Ref<Halvery::TouchManager> _touchManager;
    Shared<Domain::Chara> _chara;
    ScreenType _screen = ScreenType::Detail;
    int _charaId = 0, _partnerCharaId = 0;
    bool _isSetBushituChara = false;
};

}  // namespace Orvane::Scene
