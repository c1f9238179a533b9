// The figures of the touch games, each centred on its node; field units are canvas units.
#include "features/minigame/games/arrow_object_view.h"
#include "features/minigame/games/pass/pass_figures.h"
#include "features/minigame/games/sd_chara_object_view.h"
#include "kit/kit.h"
#include "kit/pictures/built_in.h"

namespace Orvane::View::SoccerGame {
namespace {

Image& FigurePart(Node& parent, std::string name, Vec2 size, Vec2 at) {
    return *kit::Picture(parent, std::move(name)).Size(size.x, size.y).At(at.x, at.y);
}

// The status over a figure's head, readable on grass.
Text& StatusLabel(Node& parent) {
    return *kit::Label(parent, "Status", kit::Strong.Outlined()).Size(96, 28).At(0, 72).Centered();
}

}  // namespace

void SdCharaObjectView::Build(Node& root, bool withAction) {
    root.SetSize({64, 112});
    Image& shadow = FigurePart(root, "Shadow", {64, 80}, {0, -16});
    Image& body = FigurePart(root, "Body", {64, 80}, {0, -16});
    Image& head = FigurePart(root, "Head", {60, 60}, {0, 26});
    Image* actionBody = withAction ? &FigurePart(root, "ActionBody", {64, 80}, {0, -16}) : nullptr;
    Image* actionHead = withAction ? &FigurePart(root, "ActionHead", {60, 60}, {0, 26}) : nullptr;
    SetUp(head, body, shadow, actionHead, actionBody);
}

void ArrowObjectView::Build(Node& root) {
    root.SetSize({160, 48});
    // The arrow grows from its tail.
    root.SetPivot({0, 0.5f});
    Image& image = *kit::Picture(root, "Arrow").Fill();
    image.SetSprite(kit::BuiltInSprite("Textures/UI/SoccerGame/ui_soccergame_arrow"));
    SetUp(image);
}

void PassIconBallView::Build(Node& root) {
    root.SetSize({40, 40});
    Image& image = *kit::Picture(root, "Ball").Fill();
    image.SetSprite(kit::BuiltInSprite("Textures/UI/SoccerGame/ui_soccergame_ball"));
    // Wide enough that a ball moving 30 a frame meets a figure on its way.
    root.Add<CircleCollider2D>(20.0f).SetIsTrigger(true);
    SetUp(root, root.Add<Rigidbody2D>());
}

void PassIconTargetView::Build(Node& root) {
    const auto figure = root.Create<SdCharaObjectView>("Chara", false);
    root.Add<BoxCollider2D>(Vec2(56, 100));
    SetUp(*figure, StatusLabel(root));
}

void PassIconEnemyView::Build(Node& root) {
    const auto figure = root.Create<SdCharaObjectView>("Chara", false);
    root.Add<BoxCollider2D>(Vec2(56, 100));
    SetUp(*figure, StatusLabel(root));
}

}  // namespace Orvane::View::SoccerGame
