// The mode in which the player picks an emphasis and has the team built anew by it.
#pragma once

#include "features/teamedit/model/auto_edit.h"
#include "features/teamedit/team_edit_scene.h"

namespace Orvane::View::TeamEdit {

class AutoEditView : public ViewComponent {
public:
    void Build(Node& root, Ref<Scene::TeamEditScene> scene);
    void Initialize(const Domain::Team& team, Ref<PopUpWindow> popUp);

    void OnShoot() { Edit(EditType::Shoot); }
    void OnDribble() { Edit(EditType::Dribble); }
    void OnPass() { Edit(EditType::Pass); }
    void OnDefense() { Edit(EditType::Defense); }
    void OnBack() { _teamEditScene->TransitionPrevEditType(); }

private:
    using EditType = Domain::TeamEdit::EditType;

    // By EditType.
    static constexpr std::array Labels{"シュート重視", "ドリブル重視", "パス重視", "ディフェンス重視"};

    void Edit(EditType editType);
    void SetOnButtonPopUp(std::string_view text);
    void NextState();

    Ref<Scene::TeamEditScene> _teamEditScene;
    Ref<PopUpWindow> _popUp;
    Shared<Domain::TeamEdit::AutoEdit> _autoEdit;
};

}  // namespace Orvane::View::TeamEdit
