// The mode in which a tap makes one of the eleven the leader.
#pragma once

#include "api/records/shared.h"
#include "features/teamedit/team_edit_scene.h"

namespace Orvane::View::TeamEdit {

class TacticsBoard;

// A member's magnet as a button. Mobs and empty slots are covered, and do not react.
class FiledIconView : public ViewComponent {
public:
    // Makes the component too.
    static Built<FiledIconView> Create(Node& parent, std::string name);

    void SetCharaId(int charaId);
    // After SetCharaId.
    void SetIconButtonEvent(Callback<> action);

private:
    Ref<Image> _iconImage;
    Ref<Button> _button;
    Ref<Node> _disablePanel;
    bool _isEnabled = false;
};

class LeaderEditView : public ViewComponent {
public:
    void Build(Node& root, Ref<Scene::TeamEditScene> scene);
    void Initialize(const Domain::Team& team);
    void OnDecide();
    void OnBack();

private:
    void OnFieldChara(int charaId);
    void SetLeaderText(int charaId);

    Ref<Scene::TeamEditScene> _teamEditScene;
    Ref<TacticsBoard> _board;
    Ref<Node> _leaderPanel;
    Ref<Text> _leaderNameText;
    Ref<Image> _leaderImage;
    std::vector<Ref<FiledIconView>> _fieldIconArray;
    WebAPI::TeamResponse _localTeam;
};

}  // namespace Orvane::View::TeamEdit
