/*
 * Creates the nodes of the pass game under one root and keeps references to the parts that the
 * game drives later. Build has to come before Initialize, which uses these references without a
 * check. The whole tree starts hidden.
 */
#include "features/minigame/games/game_field.h"
#include "features/minigame/games/pass/pass_game_view.h"
#include "kit/kit.h"

namespace Orvane::View::SoccerGame {

void PassGameView::Build(Node& root) {
    Place(root).Fill().Hidden();
    Pitch(root);
    _arrowTarget1 = root.Create<ArrowObjectView>("ArrowTarget1").At(0, -200);
    _arrowTarget2 = root.Create<ArrowObjectView>("ArrowTarget2").At(0, -200);
    _target1View = root.Create<PassIconTargetView>("Target1");
    _target2View = root.Create<PassIconTargetView>("Target2");
    // Node names count from one: index 0 becomes Enemy1, index 1 becomes Enemy2.
    for (size_t i = 0; i < _enemyViews.size(); ++i)
        _enemyViews[i] = root.Create<PassIconEnemyView>(fmt::format("Enemy{}", i + 1));

    const auto passer = kit::Group(root, "PassPlayer").Size(200, 120).At(-70, -226);
    _passPlayerObjectView = passer->Create<SdCharaObjectView>("Chara", false);
    _passPlayerStatusText = kit::Label(passer, "Status", kit::Heading.Outlined()).Size(96, 32).At(-100, 10).Centered();
    _ballView = root.Create<PassIconBallView>("Ball").At(0, -200);
    _statusView = root.Create<CharaScoreView>("StatusView").Dock(Anchor::BottomLeft, {248, 72}, {16, 16});
    _flickView = FlickArea(root);
}

}  // namespace Orvane::View::SoccerGame
