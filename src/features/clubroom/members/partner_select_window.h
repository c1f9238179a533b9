// The window in which the player picks who keeps the club-room member company.
#pragma once

#include "engine/widgets/widgets.h"

namespace Orvane::Scene {
class ClubMemberScene;
}

namespace Orvane::View::Clubroom {

class PartnerSelectWindow;

// A bond's value beside a heart.
class PartnerStatusOrvaneView : public Component {
public:
    void Build(Node& root);
    // That of a pair, and that of the costume that a member wears. `addOrvane` is shown beneath it unless it is 0.
    void UpdateView(int charaId, int targetId, int addOrvane, bool isAnimation);
    void UpdateView(int charaId, int addOrvane, bool isAnimation);

private:
    void ShowValue(int orvane, int addOrvane, bool isAnimation);

    Ref<Text> _titleText, _valueText;
    Ref<OpacityGroup> _group;
    std::string _defaultTitleStr = "オルヴァネ値";
};

class PartnerSelectItem : public Component {
public:
    void Build(Node& root, Ref<PartnerSelectWindow> window);
    // 0 makes it the row that clears the partner.
    void SetCharaData(int charaId);
    // `targetId` is the club-room member.
    void Display(int targetId, bool isActive);
    void OnCharaSelect();

private:
    Ref<Image> _charaImage, _charaIconImage;
    Ref<Node> _nobodyMark;
    Ref<Text> _charaNameText, _needOrvaneText;
    Ref<PartnerStatusOrvaneView> _orvaneView;
    Ref<PartnerSelectWindow> _charaListView;
    int _charaId = 0;
    bool _canSelect = false;
};

class PartnerSelectWindow : public Component {
public:
    void Build(Node& root);
    void Initialize(Ref<Scene::ClubMemberScene> scene);
    void Display(int targetId);
    void OnCharaSelect(int charaId);
    void OnBackButton();

private:
    void AddRow(int charaId);
    void Close();

    Ref<Node> _rows;
    std::vector<Ref<PartnerSelectItem>> _layoutViewList;
    Ref<Scene::ClubMemberScene> _clubMemberScene;
};

}  // namespace Orvane::View::Clubroom
