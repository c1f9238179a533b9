// The list of the club's members, with a page for each school year.
#pragma once

#include "features/clubroom/members/member_scene_base.h"
#include "features/clubroom/members/member_values.h"

namespace Orvane::View {
class SkillSpecialView;
}

namespace Orvane::View::Clubroom {

// One member's card in the grid. It is built empty, told its member by ApplyCharaId, then filled
// by Refresh; its portrait arrives later through a callback.
class ClubMemberListItemChara : public Component {
public:
    void Build(Node& root);
    void ApplyCharaId(int charaId) { _charaId = charaId; }
    void Refresh();
    void OnClickButton();

private:
    struct SkillLine {
        Ref<Text> name;
        Ref<SkillSpecialView> special;
    };

    void BuildPortrait(Node& root);
    void LoadCharaImage(int charaId);
    void SetCharaImage(Shared<Sprite> sprite);

    Ref<Image> _charaImage;
    Ref<Text> _charaNameText, _costumeText, _costumeLvText;
    StatusTexts _statusTexts;
    Ref<Node> _costumeGroupLvObject;
    Ref<Slider> _costumeLvSlider;
    // In slot order, the same in Build and Refresh, so a skill lands beside its own label.
    std::array<SkillLine, SkillSlotCount> _skillLines;
    int _charaId = 0;
    // Set by SetCharaImage. It stops further loads and lets the card be tapped.
    bool _loadedCharaImage = false;
};

class ClubMemberListPage : public ViewComponent {
public:
    void Build(Node& root);
    void CreateCharaCell(int charaId);
    void SetOnValueChangeCallback(Callback<> callback) { _onValueChangeCallback = std::move(callback); }
    // Scrolls to the top, the first time only.
    void AdjustInitPosition();
    // Follows the page's tab.
    void OnValueChange(bool value);

private:
    Ref<ScrollView> _scrollView;
    // Called when the page turns from hidden to shown, not when it hides.
    Callback<> _onValueChangeCallback;
    bool _isAdjustInitPosition = false;
};

}  // namespace Orvane::View::Clubroom

namespace Orvane::Scene {

// Holds the pages and tabs, made in Start once the members' years are known. Build makes only the
// empty containers they go into.
class ClubMemberListScene : public MemberSceneBase {
public:
    void Build(Node& root);
    void OnClickButtonBack();

private:
    Routine Start() override;
    void CreateScrollArea(int year);
    Built<Toggle> BuildTab(int year, std::string label);
    void ShowFooterOf(int year);

    Ref<ToggleGroup> _tabBar;
    Ref<Node> _tabContents;
    // Keyed by school year, with entries only for years that have members.
    std::map<int, Ref<View::Clubroom::ClubMemberListPage>> _pages;
    // Stays 1 unless Start finds the member last viewed in another year, or finds nobody in year
    // 1.
    int _initTabYear = 1;
};

}  // namespace Orvane::Scene
