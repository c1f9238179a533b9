#include "features/minigame/games/defense/defense_game_view.h"
#include "features/minigame/games/game_field.h"
#include "kit/kit.h"
#include "kit/pictures/built_in.h"

namespace Orvane::View::SoccerGame {

void DefenseEnemyView::Build(Node& root) {
    _shooterObjectView = root.Create<SdCharaObjectView>("Chara", true);
    _statusText = kit::Label(root, "Status", kit::Strong.Outlined()).Size(96, 28).At(0, 72).Centered();
}

void DefenseBallView::Build(Node& root, Ref<Node> shadow) {
    root.SetSize({80, 80});
    kit::Picture(root, "Image").Fill()->SetSprite(kit::BuiltInSprite("Textures/UI/SoccerGame/ui_soccergame_ball"));
    // A trigger as large as the picture: at its fastest the ball moves some 60 units a frame, and a swipe's dots
    // stand 50 apart.
    root.Add<CircleCollider2D>(40.0f).SetIsTrigger(true);
    _thisTransform = root;
    _transformShadow = shadow;
    _rigitbody = root.Add<Rigidbody2D>();
}

void DefenseGameView::Build(Node& root) {
    Place(root).Fill().Hidden();
    Pitch(root);
    // The goal the player keeps, in the foreground.
    const auto goal = kit::Group(root, "Goal").Fill();
    kit::Box(goal, "Crossbar", kit::White).Size(1000, 14).At(0, 250);
    kit::Box(goal, "LeftPost", kit::White).Size(14, 560).At(-500, -20);
    kit::Box(goal, "RightPost", kit::White).Size(14, 560).At(500, -20);

    _defenseEnemyView = root.Create<DefenseEnemyView>("Forward").At(DefenseEnemyView::REST_POSITION.x,
                                                                    DefenseEnemyView::REST_POSITION.y);
    const auto shadow = kit::Box(root, "BallShadow", kit::Navy.WithAlpha(0.3f), 40).Size(80, 80).At(0, -8);
    _defenseBallView = root.Create<DefenseBallView>("Ball", Ref<Node>(shadow.GetNode()));

    const auto arrowHolder = kit::Group(root, "ArrowHolder").Size(80, 24).Rotated(45);
    _arrowObjectView = arrowHolder->Create<ArrowObjectView>("Arrow").Scaled(0.5f);

    _charaStatusView = root.Create<CharaScoreView>("CharaStatus").Dock(Anchor::BottomLeft, {248, 72}, {16, 16});
    _playerStatusText = kit::Label(root, "PlayerStatus", kit::Heading.Outlined(kit::Sun)).Size(140, 32).At(-380, -160);

    _flickView = FlickArea(root, DefenseBallView::DotPrefix, true);
    // The swipe bar stretches from where the swipe began toward where it ended.
    const auto bar =
        kit::Box(root, DefenseBallView::BarPrefix, kit::White.WithAlpha(0.35f), 20).Size(40, 100).Pivot({0.5f, 0});
    bar->GetNode().Add<BoxCollider2D>().SetIsTrigger(true);
    _flickColliderTransform = bar.GetNode();
    _flickCollider = bar->GetNode().Get<BoxCollider2D>();
    // Beneath the touch area, so that it never takes a touch.
    bar->GetNode().SetSiblingIndex(_flickView->GetNode().SiblingIndex());
}

}  // namespace Orvane::View::SoccerGame
