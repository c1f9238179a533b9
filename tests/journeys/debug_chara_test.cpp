// The testers' character viewer, played by taps: every costume and face of a member, the full-body picture, and the
// way back to the overlay.
#include "assets/loaders/game_asset_manager.h"
#include "config/scene_arg.h"
#include "config/scene_name.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/common/sources.h"
#include "engine/widgets/drop_down.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "features/debug/debug_chara_scene.h"
#include "features/debug/debug_menu_scene.h"
#include "master/tables/costume_tables.h"
#include "tests/support/journey/journey.h"
#include "tools/harness/game/screens.h"
#include "ui/bust_up/adv_chara_view.h"

namespace Orvane::Testing {
namespace {

using namespace testing;
using Core::OrvaneSceneManager;
using Scene::DebugCharaScene;
using Scene::DebugCharaSettingView;

// The viewer opened from the overlay must be without it, while the scene jump must bring it along,
// so the tests below check this both ways. It also serves as a plain predicate for WaitUntil.
bool HasOverlay() { return Scenes::Find<Scene::DebugMenuScene>() != nullptr; }

// Looks the scene up afresh on each call. ShowsBustUp uses the result unchecked, so wait for the
// DebugChara screen before calling either.
Ref<DebugCharaScene> Viewer() { return Scenes::Find<DebugCharaScene>(); }

// The bust-up shows that costume with that face.
bool ShowsBustUp(int costumeId, int faceId) {
    const auto* view = Viewer()->GetNode().FindInChildren<View::Adv::AdvCharaView>();
    const Node* face = Viewer()->GetNode().FindDescendant("Face");
    const Image* image = face ? face->Find<Image>() : nullptr;
    // The costume id is split into the three numbers the view compares: 10401 gives 1, 4 and 1,
    // and 10006 gives 1, 0 and 6. The face is told by its sprite's name, padded to three digits,
    // so face 6 is face_006. While a picture is still loading this is simply false, which makes it
    // fit for polling.
    return view && view->IsMatch({costumeId / 10000, costumeId % 10000 / 100, costumeId % 100}) && image &&
           image->GetSprite() && image->GetSprite()->name == fmt::format("face_{:03}", faceId);
}

// Reads the labels from left to right and top to bottom, so front and back are the page's first
// and last face. Hidden buttons are left out.
std::vector<std::string> ShownFaces() {
    std::vector<std::string> faces;
    // FaceIdColumnNumMax bounds the rows and FaceIdLineNumMax the buttons within a row.
    for (int row = 0; row < DebugCharaSettingView::FaceIdColumnNumMax; ++row)
        for (int column = 0; column < DebugCharaSettingView::FaceIdLineNumMax; ++column) {
            // The name carries no page number: the same buttons serve each page and only their
            // labels change.
            const Node* button = Scenes::FindNode(fmt::format("ButtonFace_{}_{}", row, column));
            if (button && button->IsActiveInHierarchy())
                faces.push_back(button->FindChild("Text")->Find<Text>()->GetText());
        }
    return faces;
}

void OpenViewer(Game& game) {
    game.Tap("@ButtonDebugMenuOpen");
    game.Tap("キャラビューア");
    game.WaitForScreen(SceneName::DebugChara);
}

// The arguments are page, row and column. A page spans 30 numbers and a row 10, and the six
// columns end in 0, 1, 2, 3, 4 and 6. So page 6, row 2, column 5 is 180 + 20 + 6 = 206, and column
// 5 of the first row is 6, not 5.
TEST(DebugChara, TheFacePagesOfferTheirFixedColumnsUpTo206) {
    EXPECT_EQ(DebugCharaSettingView::FaceIdOf(0, 0, 5), 6);
    EXPECT_EQ(DebugCharaSettingView::FaceIdOf(0, 2, 4), 24);
    EXPECT_EQ(DebugCharaSettingView::FaceIdOf(6, 0, 0), 180);
    EXPECT_EQ(DebugCharaSettingView::FaceIdOf(6, 2, 5), 206);
}

TEST(DebugChara, AMemberInEachCostumeAndFaceAndBackToTheMenu) {
    Journey game({.prepare = PastTheTutorial, .isDebug = true});
    game.WaitForScreen(SceneName::Clubroom);
    OpenViewer(game);
    // The check for the overlay looks just once and does not wait, so some frames run first to let
    // the change of scene settle.
    game.RunFrames(10);
    EXPECT_FALSE(HasOverlay());
    const auto costumes = Domain::Tables().MasterCostume()->FindByCharaId(1);
    // With a single costume the loop below would never see the picture change.
    ASSERT_GE(costumes.size(), 2u);
    game.WaitUntil("the first costume", [&] { return ShowsBustUp(costumes.front()->costumeId, 0); });
    EXPECT_FALSE(Viewer()->View()->FullBodyImage()->GetNode().IsActiveSelf());
    EXPECT_FALSE(game.CanTap("@ButtonArrowLeft"));
    // The labels are bare numbers, unlike the padded sprite names.
    EXPECT_THAT(ShownFaces(), ElementsAre("0", "1", "2", "3", "4", "6", "10", "11", "12", "13", "14", "16", "20", "21",
                                          "22", "23", "24", "26"));
    game.Look("debug-chara-viewer");

    for (const auto& costume : costumes) {
        game.Pick("SelectCostumeIdDropdown", fmt::format("{}:", costume->costumeId));
        game.Tap("衣装選択");
        game.WaitUntil(fmt::format("costume {}", costume->costumeId),
                       [&] { return ShowsBustUp(costume->costumeId, 0); });
    }
    // The loop above leaves this costume on the screen, so the faces are checked against it.
    const int last = costumes.back()->costumeId;
    for (int row = 0; row < DebugCharaSettingView::FaceIdColumnNumMax; ++row)
        for (int column = 0; column < DebugCharaSettingView::FaceIdLineNumMax; ++column) {
            const int face = DebugCharaSettingView::FaceIdOf(0, row, column);
            game.Tap(fmt::format("@ButtonFace_{}_{}/Button", row, column));
            // Waiting here before the next tap makes sure that each face was really shown, and
            // that it is loaded by the time the entries are counted.
            game.WaitUntil(fmt::format("face {}", face), [&] { return ShowsBustUp(last, face); });
        }
    // A combination seen before is not loaded again.
    const size_t loaded = Viewer()->View()->EntryCount();
    game.Tap("1");
    game.WaitUntil("face 1 again", [&] { return ShowsBustUp(last, 1); });
    EXPECT_EQ(Viewer()->View()->EntryCount(), loaded);

    // The last page stops at 206, and its arrow goes.
    for (int page = 0; page < DebugCharaSettingView::PageMax; ++page) game.Tap("@ButtonArrowRight");
    // PageMax is the index of the last page, not the number of pages: from page 0, that many taps
    // end exactly on it.
    EXPECT_FALSE(game.CanTap("@ButtonArrowRight"));
    EXPECT_EQ(ShownFaces().back(), "206");
    EXPECT_EQ(ShownFaces().front(), "180");

    // Another member starts in his first costume with face 0; the face page stays.
    game.Pick("SelectCharaIdDropdown", "2:");
    game.Tap("キャラ選択");
    const int sota = Domain::Tables().MasterCostume()->FindByCharaId(2).front()->costumeId;
    game.WaitUntil("the second member", [&] { return ShowsBustUp(sota, 0); });
    // The page and the chosen face are separate state: face 0 is shown although the buttons now
    // offer 180 to 206.
    EXPECT_EQ(Viewer()->Settings()->FacePage(), DebugCharaSettingView::PageMax);

    game.Tap("全身");
    // The node can be active before its picture has arrived, so both are asked for.
    game.WaitUntil("the full-body picture", [&] {
        const auto image = Viewer()->View()->FullBodyImage();
        return image->GetNode().IsActiveInHierarchy() && image->GetSprite();
    });
    EXPECT_EQ(Viewer()->View()->FullBodyImage()->GetNode().Rotation(), 90);
    // The member choice is out of reach while the full body is shown, and 上半身 brings it back.
    EXPECT_FALSE(game.CanTap("キャラ選択"));
    game.Look("debug-chara-full-body");
    game.Tap("上半身");
    EXPECT_TRUE(game.CanTap("キャラ選択"));

    game.Tap("@ButtonBack");
    game.WaitForScreen(SceneName::Clubroom);
    game.WaitUntil("the overlay", HasOverlay);
    // Leaving the viewer must also drop its scene argument. The default is false, so an argument
    // that was removed passes as well as one set to false.
    EXPECT_FALSE(OrvaneSceneManager::Instance()->GetSceneArg(SceneArg::Debug_IsCharaDebug, false));
}

TEST(DebugChara, ALateFullBodyPictureGivesWayToTheOneAskedForAfterIt) {
    constexpr int Uniform = 10000, Keeper = 10006;
    Journey game({.prepare = PastTheTutorial, .isDebug = true});
    game.WaitForScreen(SceneName::Clubroom);
    OpenViewer(game);
    const auto viewer = Viewer();
    game.WaitUntil("the uniform", [] { return ShowsBustUp(Uniform, 0); });
    // The scene is called directly here, as the race below needs two choices with no frame between
    // them. This first round loads the keeper's bust-up beside the uniform's.
    viewer->SetSelectCostume(Keeper);
    game.WaitUntil("the keeper's kit", [] { return ShowsBustUp(Keeper, 0); });
    ComeToRest(game);

    // Only the uniform's full-body picture is at hand; the keeper's has to be fetched again.
    Core::GameAssetManager::Instance()->ClearLoadedAsset();
    Shared<Sprite> uniform;
    // The numbers 1, 0, 0 are the uniform's id 10000 split as in ShowsBustUp. The callback writes
    // to a local variable, so the wait below must end before the test goes on.
    Core::GameAssetManager::Instance()->LoadCharaAlbumImage(
        1, 0, 0, {viewer.Get(), [&](Shared<Sprite> sprite) { uniform = std::move(sprite); }});
    game.WaitUntil("the uniform's picture", [&] { return static_cast<bool>(uniform); });

    // Both bust-ups are at hand, so the second choice is shown last; the keeper's picture, asked for first, comes
    // later and must not replace it.
    viewer->SetSelectCostume(Keeper);
    // No frame runs between the two calls, so the keeper's picture is still on its way when the
    // uniform is chosen.
    viewer->SetSelectCostume(Uniform);
    ComeToRest(game);
    // These frames give the late picture time to arrive. Checking sooner could pass before the
    // keeper's picture had its chance to replace the other.
    game.RunFrames(30);
    EXPECT_TRUE(ShowsBustUp(Uniform, 0));
    // Compares the sprite object itself, not its name.
    EXPECT_EQ(viewer->View()->FullBodyImage()->GetSprite(), uniform);
}

// Unlike the キャラビューア button, the scene list keeps the overlay available in the viewer.
TEST(DebugChara, TheSceneJumpOpensTheViewerWithTheOverlay) {
    Journey game({.prepare = PastTheTutorial, .isDebug = true});
    game.WaitForScreen(SceneName::Clubroom);
    game.Tap("@ButtonDebugMenuOpen");
    game.Pick("DropdownSceneList", "DebugChara");
    game.Tap("シーン移動");
    game.WaitForScreen(SceneName::DebugChara);
    game.WaitUntil("the overlay", HasOverlay);
}

}  // namespace
}  // namespace Orvane::Testing
