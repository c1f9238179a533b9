/*
 * Lays out the soccer loading scene and its speech balloons. One shared routine builds a balloon's
 * picture, vertical text and speaker's face, and two views use it, one directly and one inside a
 * body scaled to world units. The controller adds four anchor nodes and a fixed pool of balloons,
 * and the scene puts that controller, a clock and the info messages on its stage.
 */
#include "features/match/legacy/soccer_load_scene.h"
#include "kit/kit.h"
#include "ui/widgets/info_message_view.h"

namespace Orvane::View::Match {
namespace {

// In the pixels of the balloons' pictures, of which there are two to a canvas unit.
constexpr Vec2 BalloonSize{272, 336};

}  // namespace

// The opacity group sits on the view's own node, not on body, so one alpha covers the balloon even
// when a scaled Body lies between.
void FkdsView::BuildBalloon(Node& body) {
    _group = Place(GetNode()).Hidden().With<OpacityGroup>();
    _fkdsImage = kit::Picture(body, "Balloon").Size(BalloonSize.x, BalloonSize.y);
    _contents = body.AddChild("Contents");
    const TextStyle style{.size = 20,
                          .bold = true,
                          .lineSpacing = 0.85f,
                          .alignX = TextAlign::Center,
                          .alignY = TextAlign::Center,
                          .wrap = false,
                          .vertical = true};
    _messageText = kit::Group(*_contents, "Message").With<Text>(style).Colored(Colors::Black);
    _speakerImage = kit::Picture(*_contents, "Speaker").Dock(Anchor::BottomLeft, {64, 64}, {-44, -40});
}

void SoccerLoadFkdsView::Build(Node& root) { BuildBalloon(root); }

void SoccerFkdsView::Build(Node& root) { BuildBalloon(root.AddChild("Body").Scaled(1 / UnitsPerWorldUnit)); }

void SoccerLoadFkdsController::Build(Node& root) {
    // As many as the two rows have places.
    constexpr int BalloonCount = 11;
    // Free offsets are percentages of the way to these anchors: a width of 50 lies 196 units right
    // of the centre, and a height of -100 lies 136 below it.
    constexpr Vec2 Reach{392, 136};
    _basePosL = root.AddChild("BasePosL").At(-Reach.x, 0);
    _basePosR = root.AddChild("BasePosR").At(Reach.x, 0);
    _basePosT = root.AddChild("BasePosT").At(0, Reach.y);
    _basePosD = root.AddChild("BasePosD").At(0, -Reach.y);
    // A balloon's scale grows with the area of its picture, so the doubled pictures count twice over.
    const auto balloons = root.AddChild("Balloons").Scaled(0.25f);
    for (int i = 0; i < BalloonCount; ++i)
        _fkdsViewList.push_back(balloons->Create<SoccerLoadFkdsView>(fmt::format("Fkds{}", i)));
}

}  // namespace Orvane::View::Match

namespace Orvane::Scene {

void SoccerLoadScene::Build(Node& root) {
    Node& viewLoad = BuildStage(root);
    BuildClock(viewLoad.AddChild("Clock"));
    _fkdsController = viewLoad.Create<View::Match::SoccerLoadFkdsController>("Fkds");
    _infoMessageView = viewLoad.Create<View::InfoMessageView>("InfoMessage");
}

// The clock starts at alpha 0 with the first half's texts. ShowClock brings it in, UpdateClock
// rewrites the texts for the second half, and ReadFiles supplies the sprites of face and needle.
void SoccerLoadScene::BuildClock(Node& root) {
    _clockGroup = root.Add<OpacityGroup>();
    _clockGroup->SetAlpha(0);
    _clockImage = kit::Picture(root, "Face").Size(320, 320);
    _clockTimeStateText = kit::Label(root, "Half", kit::Heading, "前半").Size(72, 32).At(-64, 24).Centered();
    _clockTimeText = kit::Label(root, "Minute", kit::Title.Sized(40), "00").Size(72, 52).At(-64, -16).Centered();
    _clockNeedleImage = kit::Picture(root, "Needle").Size(40, 240);
}

}  // namespace Orvane::Scene
