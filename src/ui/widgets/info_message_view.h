// Big announcements that fade in, stay a while and fade out, sliding or shrinking as they do.
#pragma once

#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane::View {

class InfoMessageView : public ViewComponent {
public:
    enum class MoveType { None, Slide, Scale };
    static constexpr int NoSound = -1;

    void Build(Node& root);

    // The match announces none of these at present.
    void DisplaySoccerStart() {}
    void DisplayHalfTime() {}
    void DisplaySoccerResult() {}

    Ref<Text> MessageText() const { return _messageText; }
    Ref<Text> ResultText() const { return _resultText; }
    Ref<Text> ScoreText() const { return _scoreText; }

    // Times are in frames. It ends as the fade-out begins, which slides for any move but None.
    Routine FadeIn(MoveType moveInType, MoveType moveOutType, Ref<Text> text, int seNo, int displayWait, int hideTime);

private:
    Routine FadeOut(MoveType moveType, Ref<Text> text, int hideTime);

    Ref<Text> _messageText, _resultText, _scoreText;
};

}  // namespace Orvane::View
