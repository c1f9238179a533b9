// The line at the top of the field that says how the game on show is played.
#pragma once

#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane::View::SoccerGame {

class DescriptionTextView : public ViewComponent {
public:
    void Build(Node& root);

    // Hides all four.
    void Init();
    void SetTextDribbleActive(bool isActive) { SetActive(_textDribble, isActive); }
    void SetTextPassActive(bool isActive) { SetActive(_textPass, isActive); }
    void SetTextShootActive(bool isActive) { SetActive(_textShoot, isActive); }
    void SetTextDefenseActive(bool isActive) { SetActive(_textDefense, isActive); }

private:
    static void SetActive(const Ref<Node>& text, bool isActive);

    Ref<Node> _textDribble, _textPass, _textShoot, _textDefense;
};

}  // namespace Orvane::View::SoccerGame
