/*
 * Builds the parts that the game fields share. Pitch lays the stripes and, if wanted, the goal
 * lines, while FlickArea creates the trail, the touch area and a hidden dot and hands all three to
 * a SoccerGameFlickView.
 */
#include "features/minigame/games/game_field.h"

#include "engine/physics/colliders.h"
#include "kit/kit.h"
#include "kit/pictures/built_in.h"

namespace Orvane::View::SoccerGame {
namespace {

void BuildDot(Node& dot, bool isSolid) {
    Place(dot).Size(24, 24).With<Image>().PassThrough()->SetSprite(
        kit::BuiltInSprite("Textures/UI/SoccerGame/ui_soccergame_dot"));
    // The radius is half the dot's 24 units, so the trigger matches the picture.
    if (isSolid) dot.Add<CircleCollider2D>(12.0f).SetIsTrigger(true);
}

}  // namespace

void Pitch(Node& root, bool hasGoalLines) {
    const auto pitch = kit::Group(root, "Pitch").Size(FieldSize.x, FieldSize.y);
    constexpr int Stripes = 8;
    for (int i = 0; i < Stripes; ++i) {
        const Color color = i % 2 == 0 ? kit::Grass : Color::Hex(0x2fa463);
        // Each stripe is 1040 / 8 = 130 wide and placed by its centre, hence the half: the first
        // lies at -520 + 65 = -455, the last at 455.
        kit::Box(pitch, fmt::format("Stripe{}", i), color)
            .Size(FieldSize.x / Stripes, FieldSize.y)
            .At(-FieldSize.x / 2 + FieldSize.x / Stripes * (i + 0.5f), 0);
    }
    if (!hasGoalLines) return;
    const Color line = kit::White.WithAlpha(0.75f);
    const ShapeStyle outline{.fill = {Colors::Clear, Colors::Clear}, .borderWidth = 5, .borderColor = line};
    // The top edges of both areas meet the field's edge at 300: 200 + 100 here and 255 + 45 for
    // the next.
    kit::Box(pitch, "PenaltyArea", outline).Size(560, 200).At(0, 200);
    kit::Box(pitch, "GoalArea", outline).Size(260, 90).At(0, 255);
    kit::Box(pitch, "HalfwayLine", line).Size(FieldSize.x, 5).At(0, -280);
    kit::Box(pitch, "Spot", line, 6).Size(12, 12).At(0, 120);
}

Ref<SoccerGameFlickView> FlickArea(Node& root, std::string dotName, bool isSolid) {
    // The trail is created before the touch area, which puts it beneath; swapping the two would
    // change what lies on top.
    const auto trail = kit::Group(root, "Trail").Fill();
    const auto area = root.AddChild("TouchArea").Fill().With<Image>().Colored(Colors::Clear);
    Node& dot = trail->Instantiate(std::move(dotName), [isSolid](Node& node) { BuildDot(node, isSolid); }).Hidden();
    const Ref<SoccerGameFlickView> flick = area.GetNode().Add<SoccerGameFlickView>();
    flick->SetUp(area, dot, trail);
    return flick;
}

}  // namespace Orvane::View::SoccerGame
