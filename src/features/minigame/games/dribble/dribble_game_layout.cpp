/*
 * Builds the node tree of the dribble game and gives the figures the nodes they work on. The game
 * view makes the field first, then the groups for dots, items and figures inside it, and places
 * the dribbler once all the nodes he needs exist. What lies under the field group shakes with it,
 * while the edge group is moved along by the dribbler's code. Pictures, numbers and item places
 * are filled in later by Initialize.
 */
#include "engine/widgets/visual.h"
#include "features/minigame/games/dribble/dribble_game_view.h"
#include "features/minigame/games/game_field.h"
#include "kit/kit.h"
#include "kit/pictures/built_in.h"

namespace Orvane::View::SoccerGame {
namespace {

// One stretch of the course: its lines and, on the right, the goal area that ends it.
Ref<Node> FieldPicture(Node& root, std::string name, float x) {
    // The lines are 4 thick at 178 from the centre, so their outer edges meet the 180 that is half
    // the field's height.
    const auto field = kit::Group(root, std::move(name)).Size(DribbleGameView::FIELD_WIDTH, 360).At(x, 0);
    const Color line = kit::White.WithAlpha(0.7f);
    kit::Box(field, "Top", line).Size(DribbleGameView::FIELD_WIDTH, 4).At(0, 178);
    kit::Box(field, "Bottom", line).Size(DribbleGameView::FIELD_WIDTH, 4).At(0, -178);
    kit::Box(field, "GoalArea",
             {.fill = kit::Sun.WithAlpha(0.25f), .radii = 12, .borderWidth = 4, .borderColor = kit::Sun})
        .Size(90, 340)
        .At(DribbleGameView::GOAL_AREA_X + 45 - 10, 0);
    kit::Icon(field, "Flag", "flag", 48, kit::Sun).At(DribbleGameView::GOAL_AREA_X + 35, 130);
    return field;
}

// Made without a place of its own; whoever uses the marker has to position it.
Ref<Node> Marker(Node& root, std::string name) {
    return kit::Box(root, std::move(name),
                    {.fill = kit::Sky.WithAlpha(0.3f), .radii = 28, .borderWidth = 4, .borderColor = kit::White})
        .Size(56, 56)
        .GetNode();
}

// At 72 the number sits above the figure, whose touch area ends 60 above its centre.
Ref<Text> Status(Node& root, Color color) {
    return kit::Label(root, "Status", kit::Strong.Outlined(color)).Size(96, 28).At(0, 72).Centered();
}

}  // namespace

void DribbleIconPlayerView::Build(Node& root, Ref<Node> canvas, Ref<Node> trajectoryList, Ref<Node> shakeParent,
                                  Ref<Node> shakeParentEdge) {
    _thisTransform = root;
    _canvasRectTransform = canvas;
    _trajectoryList = trajectoryList;
    _shakeParent = shakeParent;
    _shakeParentEdge = shakeParentEdge;
    // The whole figure takes the touch that starts a path.
    root.SetSize({90, 120});
    root.Add<Image>().SetColor(Colors::Clear);
    // The contact box is about half the touch area each way, so he is easy to grab but is not hit
    // at the edge of his picture.
    root.Add<BoxCollider2D>(Vec2(44, 60));
    _sdObjectView = root.Create<SdCharaObjectView>("Chara", false);
    _ballTransform = kit::Picture(root, "Ball").Size(28, 28).At(-30, -46).GetNode();
    _ballTransform->Get<Image>().SetSprite(kit::BuiltInSprite("Textures/UI/SoccerGame/ui_soccergame_ball"));
    _statusText = Status(root, kit::White);
}

void DribbleIconEnemyView::Build(Node& root) {
    _thisCanvasGroup = root.Add<OpacityGroup>();
    // A contact knocks him back 90 a frame, away from the dribbler; he meets the dribbler at 10 a frame at most.
    root.Add<BoxCollider2D>(Vec2(50, 64));
    _sdObjectView = root.Create<SdCharaObjectView>("Chara", false);
    _statusText = Status(root, kit::White);
}

void DribbleIconItemView::Build(Node& root, Ref<Node>) {
    _thisTrasnform = root;
    root.SetSize({56, 56});
    _collider = root.Add<BoxCollider2D>(Vec2(48, 48));
    _collider->SetIsTrigger(true);
    _imageIcon = kit::Picture(root, "Icon").Size(56, 56);
    // The flying icon and the number are separate children, so they stay visible when HideItem
    // clears the icon on the field.
    _getItemParentObj = kit::Group(root, "GetItem").Size(56, 56).Hidden().GetNode();
    _imageGetIcon = kit::Picture(*_getItemParentObj, "Icon").Size(56, 56);
    _textItemNum = kit::Label(root, "Num", kit::Heading.Outlined(kit::Sun)).Size(96, 32).Centered();
}

void DribbleGoalView::Build(Node& root) {
    // It reaches back into the area where paths are drawn, so that a path to its edge ends in it.
    root.SetSize({120, 340});
    root.Add<BoxCollider2D>().SetIsTrigger(true);
}

void DribbleGameView::Build(Node& root) {
    Place(root).Fill().Hidden();
    Pitch(root, false);
    // Its node serves the dribbler both as the frame for touch points and as the node to shake, so
    // dots still land under the finger while the field shakes.
    const auto shake = kit::Group(root, "Field").Size(FieldSize.x, FieldSize.y);
    _backGround1 = FieldPicture(shake, "BackGround1", 0);
    // One field width to the right, so that the second stretch joins the first without a gap.
    _backGround2 = FieldPicture(shake, "BackGround2", FIELD_WIDTH);
    // 120 wide around GOAL_AREA_X + 25, the trigger starts 35 before GOAL_AREA_X, while the drawn
    // area starts 10 before it.
    _goalView = shake->Create<DribbleGoalView>("Goal").At(GOAL_AREA_X + 25, 0);
    _playerTarget1 = Marker(shake, "PlayerTarget1");
    _playerTarget2 = Marker(shake, "PlayerTarget2");
    // Trail and Figures must keep the same origin, because the dribbler takes a dot's local
    // position as his own target.
    const auto trail = kit::Group(shake, "Trail").Size(FieldSize.x, FieldSize.y);
    const auto items = kit::Group(shake, "Items").Size(FieldSize.x, FieldSize.y);
    for (int i = 0; i < ITEM_SLOTS; ++i)
        _itemViewList.at(i) = items->Create<DribbleIconItemView>(fmt::format("Item{}", i + 1), Ref<Node>());
    const auto figures = kit::Group(shake, "Figures").Size(FieldSize.x, FieldSize.y);
    for (int i = 0; i < MAX_ENENY_NUM; ++i)
        _enemyViewList.at(i) = figures->Create<DribbleIconEnemyView>(fmt::format("Enemy{}", i + 1));
    // Has to rest at the same place as Field, since a shake gives both the same position and ends
    // by setting both to Field's. It is made before the dribbler, who needs it in his Build.
    const auto edge = kit::Group(root, "FieldEdge").Size(FieldSize.x, FieldSize.y);
    _playerView = figures
                      ->Create<DribbleIconPlayerView>("Player", Ref<Node>(shake.GetNode()), Ref<Node>(trail.GetNode()),
                                                      Ref<Node>(shake.GetNode()), Ref<Node>(edge.GetNode()))
                      .At(PLAYER_START_X, 0);
    kit::Box(edge, "Board", kit::Navy.WithAlpha(0.5f)).Size(FieldSize.x, 40).At(0, -268);

    // Placed under the root instead of the field, so the score panel stays still during a shake.
    _charaStatusView = root.Create<CharaScoreView>("CharaStatus").Dock(Anchor::BottomLeft, {248, 72}, {16, 44});
}

}  // namespace Orvane::View::SoccerGame
