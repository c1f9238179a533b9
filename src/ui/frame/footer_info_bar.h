// The ticker along the foot of a screen: its line rushes in from the right, slows down, and then scrolls round and
// round.
#pragma once

#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane::View {

class FooterInfoBar : public ViewComponent {
public:
    void Build(Node& root);
    // Starts the ticker with the scene's fixed text; most scenes have none.
    void Initialize(std::string_view scene);
    // The new line starts at the right edge.
    void SetInfoText(std::string text);
    void SetInfoTextColor(Color color);
    // The width that the message would take in the ticker.
    int CalculateLengthOfMessage(const std::string& message) const;

private:
    void OnUpdate() override;
    float NextStep();
    void MoveTo(float x);

    Ref<Text> _infoText;
    float _infoTextLength = 0;
    bool _initialize = false;
    int _moveTime = 0;
    float _startSpeed = 0;
};

}  // namespace Orvane::View
