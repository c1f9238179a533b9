// The bubble over a member in his room with the line he says when tapped. It follows him while it shows, ten frames
// for each character of the line, and a second tap does not replace it.
#pragma once

#include "engine/widgets/text.h"
#include "foundation/view_component.h"

namespace Orvane::View::SdCharaRoom {

class SdCharaSerifView : public ViewComponent {
public:
    // Of the panel for a line alone; each further line adds half as much.
    static constexpr float BASE_FKDS_HEIGHT = 40;
    static constexpr float LineHeight = 20;
    static constexpr int FramesPerCharacter = 10;

    void Build(Node& root);
    void Display(const std::string& serif, Ref<Node> target);
    void Hide();
    void SetFkdsPos(float x, float y, float z);

    bool IsShown() const { return _fkdsTransform && _fkdsTransform->IsActiveSelf(); }
    const std::string& NowSerifText() const { return _nowSerifText; }
    // The number of frames a line shows for: its UTF-16 length times ten.
    static int DisplayFrames(const std::string& serif);

private:
    Routine WaitRoutine(int frames);

    Ref<Node> _fkdsTransform;
    Ref<Text> _serifText;
    Ref<Node> _targetTransform;
    Ref<Node> _fkdsRectTransform;
    std::string _nowSerifText;
    RoutineHandle _wait;
};

}  // namespace Orvane::View::SdCharaRoom
