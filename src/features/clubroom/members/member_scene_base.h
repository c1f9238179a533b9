// What the four member screens share: the classroom behind the frame, the way they open, and the request with which a
// screen saves its choices as it ends.
#pragma once

#include "core/scene/scene_base.h"
#include "ui/frame/screen_frame.h"

namespace Orvane::Domain {
class Chara;
}

namespace Orvane::Scene {

class MemberSceneBase : public Core::SceneBase {
public:
    // Saves once per visit, however often a switch is begun.
    void OnSceneEnd() override;
    bool IsEndSceneOK() override { return !_saving.IsRunning(); }

protected:
    // Gives the canvas.
    Node& BuildScreen(Node& root, View::ScreenFrame::Options options);

    // A Start runs from the first of these to the second, behind the loading overlay.
    Routine Open();
    Routine Reveal();
    Routine LoadClassroom();

    // The switch waits for this. Await the request's Outcome, so that a failure too lets the player go on. A screen
    // that is left before Reveal has nothing to save.
    virtual Routine Save() { return {}; }

    // The member that a scene argument names, or the first without one. Empty when he is not in the club.
    static Shared<Domain::Chara> MemberIn(const char* sceneArg);

    Ref<Image> _bgImage;
    Ref<View::ScreenFrame> _frame;

private:
    RoutineHandle _saving;
    bool _changesMusic = false, _isSaveDue = false;
};

// A screen that changes something that one member has on, and returns to whichever screen opened it.
class EquipSceneBase : public MemberSceneBase {
public:
    void OnClickBackButton();

protected:
    // Reads the two arguments. For a member who is not in the club it turns back and gives false.
    bool TakeMember(const char* charaIdArg, const char* backSceneArg);

    Shared<Domain::Chara> _chara;

private:
    std::string _backScene;
};

}  // namespace Orvane::Scene
