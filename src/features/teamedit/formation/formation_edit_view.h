// The mode that shows the team's formation beside cards of all the others, and changes to one of them.
#pragma once

#include <map>

#include "features/teamedit/team_edit_scene.h"

namespace Orvane::View::TeamEdit {

class FormationView;

class FormationEditView : public ViewComponent {
public:
    void Build(Node& root, Ref<Scene::TeamEditScene> scene);
    void Initialize(const Domain::Team& team, Ref<FormationDetailPopUpView> formationPopUp);
    void OnBack();

private:
    void InitializeFormation();
    void OnFormation(int formationId);
    void OnFormationChange(int formationId);

    Ref<Scene::TeamEditScene> _teamEditScene;
    Ref<Node> _contents;
    Ref<FormationView> _nowSelectFormation;
    Ref<FormationDetailPopUpView> _formationPopUp;
    std::map<int, Ref<FormationView>> _formationObjectDictionary;
    // The working copy.
    Shared<Domain::Team> _oldTeam;
    bool _isChange = false;
};

}  // namespace Orvane::View::TeamEdit
