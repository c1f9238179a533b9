#include "features/minigame/games/game_field.h"
#include "features/minigame/games/shoot/shoot_game_view.h"
#include "kit/kit.h"
#include "kit/pictures/built_in.h"

namespace Orvane::View::SoccerGame {
namespace {

// A trigger area of the keeper, with its own icon so that the ball can tell what it met.
Ref<IconObjectView> KeeperArea(Node& root, std::string name, Vec2 size) {
    const auto area = root.AddChild(std::move(name)).Size(size.x, size.y);
    area->Add<BoxCollider2D>(size).SetIsTrigger(true);
    return area->Add<IconObjectView>();
}

}  // namespace

void ShootGoalView::Build(Node& root) {
    // The mouth of the goal, from the posts up to the bar; the ball meets it where its flight ends, short of the
    // target on the line 80 above the marked one, and the goal's whole height holds both.
    root.SetSize({640, 80});
    root.Add<BoxCollider2D>().SetIsTrigger(true);
}

void ShootIconBallView::Build(Node& root, Ref<Node> shadow, Ref<Node> targetLine) {
    root.SetSize({60, 60});
    kit::Picture(root, "Image").Fill()->SetSprite(kit::BuiltInSprite("Textures/UI/SoccerGame/ui_soccergame_ball"));
    root.Add<CircleCollider2D>(30.0f).SetIsTrigger(true);
    _thisTransform = root;
    _transformBallShadow = shadow;
    _transformTargetLine = targetLine;
    _rigitbody = root.Add<Rigidbody2D>();
}

void ShootIconEnemyView::Build(Node& root) {
    _thisTransform = root;
    _sdCharaObjectView = root.Create<SdCharaObjectView>("Chara", true).Scaled(1.2f);
    _waiteColliderView = KeeperArea(root, "WaitArea", {80, 120});
    _actionColliderView = KeeperArea(root, "ActionArea", {130, 90});
    _exQuestionImage =
        kit::Label(root, "Question", kit::Title.Outlined(kit::Sun), "!?").Size(64, 48).At(40, 70).Centered();
}

void ShootGameView::Build(Node& root) {
    Place(root).Fill().Hidden();
    Pitch(root);
    // The bar stays below the band of instructions across the top of the field.
    const auto goal = kit::Group(root, "GoalFrame").At(0, 150);
    kit::Box(goal, "Net", kit::White.WithAlpha(0.25f)).Size(640, 92);
    kit::Box(goal, "Crossbar", kit::White).Size(660, 12).At(0, 46);
    kit::Box(goal, "LeftPost", kit::White).Size(12, 100).At(-325, 0);
    kit::Box(goal, "RightPost", kit::White).Size(12, 100).At(325, 0);
    _goalView = root.Create<ShootGoalView>("Goal").At(0, 150);
    const auto targetLine = kit::Group(root, "TargetLine").Size(920, 2).At(0, 100);

    _targetCircle =
        kit::Box(root, "TargetCircle",
                 {.fill = kit::Sun.WithAlpha(0.35f), .radii = 36, .borderWidth = 4, .borderColor = kit::Sun})
            .Size(72, 72)
            .GetNode();
    _enemyView = root.Create<ShootIconEnemyView>("Keeper").At(0, 160);
    // Beside the keeper rather than over his head, where the words that tell what to do lie over the field.
    _enemyStatusText = kit::Label(root, "KeeperStatus", kit::Strong.Outlined()).Size(96, 28).At(100, 190).Centered();

    const auto shooter = kit::Group(root, "Shooter").Size(200, 120).At(-90, -200);
    _shooterObjectView = shooter->Create<SdCharaObjectView>("Chara", false);
    _playerStatusText = kit::Label(shooter, "Status", kit::Heading.Outlined()).Size(96, 32).At(-100, 10).Centered();

    _arrowObjectView = root.Create<ArrowObjectView>("Arrow").At(0, -200);
    const auto shadow = kit::Box(root, "BallShadow", kit::Navy.WithAlpha(0.3f), 30).Size(60, 60).At(0, -207);
    _ballView = root.Create<ShootIconBallView>("Ball", Ref<Node>(shadow.GetNode()), Ref<Node>(targetLine.GetNode()))
                    .At(0, -200);
    _statusView = root.Create<CharaScoreView>("StatusView").Dock(Anchor::BottomLeft, {248, 72}, {16, 16});
    _flickView = FlickArea(root);
}

}  // namespace Orvane::View::SoccerGame
