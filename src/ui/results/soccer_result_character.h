// The cells of the result screen's last panel: a member with his costume's gauge and bond, and a filler player.
#pragma once

#include <optional>

#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"
#include "ui/widgets/result_motions.h"

namespace Orvane::Domain {
class Costume;
class ResultCharacter;
}  // namespace Orvane::Domain

namespace Orvane::View {

class SoccerResultCharacter : public ViewComponent {
public:
    void Build(Node& root);
    // Gives the loading of its icon.
    RoutineHandle Initialize(const Domain::ResultCharacter& resultData);
    // One frame of the gauge. True from a second after it has arrived.
    bool UpdateCharacter();

private:
    void InitializeCostumeLevel(const Domain::Costume& costume, const Domain::ResultCharacter& before);
    void InitializeOrvane(const Domain::Costume& costume, const Domain::ResultCharacter& before);

    Ref<Image> _charaIconImage;
    Ref<Node> _lvUpImage;
    Ref<Text> _costumeNameText, _costumeLvText, _orvaneCostumeNameText, _afterOrvaneText;
    Ref<Slider> _costumeSlider;
    std::optional<SliderLevelUp> _sliderLevelUp;
    int _moveSecondCounter = 30;
};

class SoccerResultMob : public Component {
public:
    void Build(Node& root);
    // Gives the loading of its icon.
    RoutineHandle Initialize(int charaId);

private:
    Ref<Image> _charaIconImage;
    Ref<Text> _nameText;
};

}  // namespace Orvane::View
