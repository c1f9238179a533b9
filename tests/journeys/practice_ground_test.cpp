// The practice ground by taps: figures that land, wander and talk; dragging them into the ground area; walls; the
// line-up; member changes; and the encounter list's clock.
#include "assets/pictures.h"
#include "config/preference_key.h"
#include "config/sd_chara_animation_info.h"
#include "domain/chara/chara.h"
#include "domain/common/sources.h"
#include "domain/global_data.h"
#include "domain/match/encounter.h"
#include "engine/graphics/canvas_space.h"
#include "engine/runtime/runtime.h"
#include "engine/widgets/camera.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input.h"
#include "engine/widgets/stage.h"
#include "features/practice/practice_scene.h"
#include "features/practice/results/practice_status_view.h"
#include "foundation/preference_store.h"
#include "kit/theme.h"
#include "master/master_data_manager.h"
#include "master/tables/chara_tables.h"
#include "master/tables/practice_tables.h"
#include "tests/support/journey/journey.h"
#include "tools/harness/game/ground_touches.h"

namespace Orvane::Testing {
namespace {

namespace No = SdCharaAnimationInfo::No;
using Domain::Store;
using testing::Contains;
using View::SdChara::SdCharaController;
using View::SdChara::SdCharaView;
using View::SdChara::Ai::WhatOfState;

constexpr int MostOnTheGround = 14;
// Held above this place, a member is judged on the strip of ground wall along the top of the ground area, which is
// 20 units above his feet.
constexpr Vec2 OnTheAreasEdge{450, -62};

SdCharaController& Ground() { return *Scenes::Find<Scene::PracticeScene>()->SdController(); }

WhatOfState StateOf(const SdCharaView& view) { return view.Figure()->Ai()->State(); }

const Image& PanelPicture() {
    return *Scenes::ActiveRoot().FindDescendant("CharaStatus")->Get<View::Practice::PracticeStatusView>().CharaImage();
}

void WaitForGround(Journey& game, int figures) {
    game.WaitForScreen("Practice");
    game.WaitUntil("the figures", [&] { return Ground().CharaViewNum() >= figures; });
}

TEST(PracticeGround, FiguresLandOneByOneWanderInsideTheWallsAndTalkInPairs) {
    Journey game({.scene = "Practice"});
    game.WaitForScreen("Practice");
    std::vector<int> counts;
    game.WaitUntil("every figure", [&] {
        const int count = Scenes::Find<Scene::PracticeScene>()->SdController() ? Ground().CharaViewNum() : 0;
        if (counts.empty() || counts.back() != count) counts.push_back(count);
        return count >= MostOnTheGround;
    });
    // One at a time, each in its own look.
    EXPECT_EQ(counts.back(), MostOnTheGround);
    EXPECT_GE(counts.size(), 10u);
    std::set<int> shown;
    for (const auto& view : Ground().CharaViewList()) shown.insert(view->CharaId());
    EXPECT_EQ(shown.size(), 14u);

    bool hasTalked = false;
    int outside = 0;
    for (int frame = 0; frame < 1800; ++frame) {
        game.RunFrames(1);
        for (const auto& view : Ground().CharaViewList()) {
            const auto state = StateOf(*view);
            if (state == WhatOfState::Talking && view->Figure()->IsApproach()) hasTalked = true;
            // A free figure's feet stay off the walls, which hold them back.
            const Vec3 world = view->GetNode().WorldPosition();
            bool isOnArea = false, isOnWall = false, isOnGroundWall = false;
            Ground().CheckWallSdChara(world.x, world.y - 0.25f, isOnArea, isOnWall, isOnGroundWall);
            if ((state == WhatOfState::Walking || state == WhatOfState::ApproachWalk) && (isOnWall || isOnArea))
                ++outside;
        }
    }
    EXPECT_TRUE(hasTalked);
    EXPECT_EQ(outside, 0);
    game.Look("practice-ground");
}

TEST(PracticeGround, ADragIntoTheGroundAreaPosesTheMemberAndHeIsThereAgainOnReturn) {
    Journey game({.scene = "Practice"});
    WaitForGround(game, MostOnTheGround);
    game.RunFrames(60);
    const SdCharaView& view = *Ground().GetCharaView(0);
    const int charaId = view.CharaId();
    game.Sounds().clear();
    game.Drag(HeadOf(view), HoldAbove(view, AreaPlaces[1]), 12);
    EXPECT_THAT(game.Sounds(), Contains("SE 8"));
    EXPECT_THAT(game.Sounds(), Contains("SE 58"));
    game.RunFrames(40);
    EXPECT_TRUE(view.IsInGroundArea());
    EXPECT_EQ(StateOf(view), WhatOfState::Pickup);
    EXPECT_EQ(view.Root()->AnimationNumber(), 2 * charaId - 1);
    EXPECT_TRUE(game.Shows("消費CP 1"));
    // The dropped member's panel shows his costume's picture.
    ASSERT_TRUE(Scenes::Find<Scene::PracticeScene>()->IsShowCharaStatus());
    // It is drawn over the figures that walk past behind it.
    const int panelOrder = PanelPicture().GetNode().FindInParents<Canvas>()->SortingOrder();
    for (int index = 0; index < Ground().CharaViewNum(); ++index) {
        EXPECT_LT(Ground().GetCharaView(index)->GetNode().FindInParents<Canvas>()->SortingOrder(), panelOrder);
    }
    game.WaitUntil("his picture on the panel",
                   [] { return PanelPicture().GetSprite() && !Core::Pictures::IsMissing(PanelPicture()); });
    game.Look("practice-ground-area");

    const std::string saved = PreferenceStore::GetString(PreferenceKey::PRACTICE_CHARA_GROUND_MEMBER);
    EXPECT_TRUE(saved.starts_with(fmt::format("|{},", charaId))) << saved;
    game.Tap("@ButtonClubroom");
    game.WaitForScreen("Clubroom");
    game.Goto("Practice");
    WaitForGround(game, MostOnTheGround);
    game.RunFrames(60);
    const SdCharaView& again = *Ground().GetCharaView(Ground().GetCharaIndex(charaId));
    EXPECT_TRUE(again.IsInGroundArea());
    EXPECT_EQ(again.Root()->AnimationNumber(), 2 * charaId - 1);
    EXPECT_EQ(Ground().GetCharaNumInGroundArea(), 1);
}

TEST(PracticeGround, AFigureDroppedOnAWallRunsBackAndOneDroppedOnTheGroundWallJoinsTheArea) {
    Journey game({.scene = "Practice"});
    WaitForGround(game, MostOnTheGround);
    game.RunFrames(60);
    const SdCharaView& wall = *Ground().GetCharaView(1);
    game.Drag(HeadOf(wall), HoldAbove(wall, {-700, -100}), 12);
    game.RunFrames(20);
    EXPECT_EQ(StateOf(wall), WhatOfState::ReturnNow);
    game.WaitUntil("the walk back", [&] { return StateOf(wall) != WhatOfState::ReturnNow; });
    EXPECT_FALSE(wall.IsInGroundArea());

    // The drop that ended the first drag showed that member's panel; the next touch only closes it.
    const auto practice = Scenes::Find<Scene::PracticeScene>();
    if (practice->IsShowCharaStatus()) {
        game.Tap({0, 200});
        game.WaitUntil("the panel to close", [&] { return !practice->IsShowCharaStatus(); });
    }
    // One that nobody stands in front of, so that the touch takes him and not a neighbour.
    const auto headAt = [](const SdCharaView& view) { return *HeadOf(view).position; };
    const auto isApart = [&](const SdCharaView& view) {
        for (int index = 0; index < Ground().CharaViewNum(); ++index) {
            const SdCharaView& other = *Ground().GetCharaView(index);
            if (&other != &view && glm::distance(headAt(other), headAt(view)) < 150) return false;
        }
        return StateOf(view) == WhatOfState::FreeTime || StateOf(view) == WhatOfState::Walking;
    };
    const SdCharaView* apart = nullptr;
    game.WaitUntil("a member standing apart", [&] {
        for (int index = 2; index < Ground().CharaViewNum() && !apart; ++index)
            if (isApart(*Ground().GetCharaView(index))) apart = &*Ground().GetCharaView(index);
        return apart != nullptr;
    });
    const SdCharaView& groundWall = *apart;
    game.Drag(HeadOf(groundWall), HoldAbove(groundWall, OnTheAreasEdge), 12);
    EXPECT_TRUE(groundWall.IsInGroundArea());
    game.WaitUntil("the pose", [&] {
        return StateOf(groundWall) == WhatOfState::Pickup &&
               groundWall.Root()->AnimationNumber() == 2 * groundWall.CharaId() - 1;
    });
    EXPECT_EQ(Ground().GetCharaNumInGroundArea(), 1);
}

// What the screen shows of a carried member and of the ground area's frame, in screen units.
std::vector<StagedGraphic> DrawnParts(const SdCharaView& view) {
    const Node& root = view.Root()->GetNode();
    std::vector<StagedGraphic> parts;
    for (const StagedGraphic& staged : Stage::Collect()) {
        for (const Node* up = &staged.graphic->GetNode(); up; up = up->Parent())
            if (up == &root) parts.push_back(staged);
    }
    return parts;
}

// The lowest drawn point of his figure, his shadow aside.
float DrawnFeet(const SdCharaView& view) {
    float lowest = std::numeric_limits<float>::max();
    for (const StagedGraphic& staged : DrawnParts(view))
        if (staged.graphic->GetNode().Name() != "Shadow") lowest = std::min(lowest, staged.VisibleBounds().min.y);
    return lowest;
}

std::optional<Rect> DrawnPart(const SdCharaView& view, const std::string& name) {
    for (const StagedGraphic& staged : DrawnParts(view))
        if (staged.graphic->GetNode().Name() == name) return staged.VisibleBounds();
    return std::nullopt;
}

std::optional<Rect> DrawnFrame() {
    for (const StagedGraphic& staged : Stage::Collect())
        if (staged.graphic->GetNode().Name() == "PracticeArea") return staged.VisibleBounds();
    return std::nullopt;
}

// Through the window's own input, at two sizes of window: on every frame of a drag the carried member's origin is
// 1.1 world units below the finger, and he hangs from it by the top of his head.
TEST(PracticeGround, ACarriedMemberHangsFromTheFingerOnEveryFrameOfTheDrag) {
    for (const Vec2 window : {Vec2(1024, 576), Vec2(1280, 800)}) {
        SCOPED_TRACE(window.x);
        Journey game({.scene = "Practice"});
        Runtime::State<ScreenPixels>().size = window;
        WaitForGround(game, MostOnTheGround);
        game.RunFrames(60);
        const SdCharaView& view = *Ground().GetCharaView(0);
        Vec2 pointer = *HeadOf(view).position;
        Input::Press(pointer);
        game.RunFrames(1);
        ASSERT_EQ(StateOf(view), WhatOfState::Pickup);
        for (int frame = 0; frame < 24; ++frame) {
            pointer += window / Vec2(1024, 576) * Vec2(frame < 12 ? 9 : -4, frame < 12 ? -5 : 6);
            Input::Move(pointer);
            game.RunFrames(1);
            const Vec2 finger = Camera::Main().ScreenToWorld(pointer);
            const Vec3 origin = view.GetNode().WorldPosition();
            EXPECT_NEAR(origin.x, finger.x, 0.01f) << frame;
            EXPECT_NEAR(origin.y, finger.y - SdCharaController::CORRECTION_TO_HEAD_Y, 0.01f) << frame;
            const std::optional<Rect> head = DrawnPart(view, "Head");
            ASSERT_TRUE(head);
            EXPECT_TRUE(head->Contains(pointer)) << frame << ": " << pointer.y << " beside " << head->min.y << " to "
                                                 << head->max.y << ", feet at " << DrawnFeet(view);
        }
        Input::Release(pointer);
        game.RunFrames(2);
        EXPECT_NE(StateOf(view), WhatOfState::Pickup);
    }
}

// Through the window's own input, at two sizes of window: a carried member is judged where his feet are drawn. One let
// go with his drawn feet inside the drawn frame is in the area, and one with his feet outside it is not, at the
// frame's top, middle and bottom; and he lands where he was let go.
TEST(PracticeGround, AMemberLetGoWithHisDrawnFeetInsideTheDrawnFrameIsInTheArea) {
    struct Drop {
        const char* where;
        // Where his feet go: a share of the frame's height from its bottom, and a few units further up.
        float share, beyond;
        bool isIn;
    };
    constexpr float Margin = 6;
    constexpr Drop Drops[] = {{"above the top", 1, Margin, false},
                              {"below the top", 1, -Margin, true},
                              {"in the middle", 0.5f, 0, true},
                              {"above the bottom", 0, Margin, true},
                              {"below the bottom", 0, -Margin, false}};
    for (const Vec2 window : {Vec2(1024, 576), Vec2(1280, 800)}) {
        SCOPED_TRACE(window.x);
        Journey game({.scene = "Practice"});
        Runtime::State<ScreenPixels>().size = window;
        WaitForGround(game, MostOnTheGround);
        game.RunFrames(60);
        for (const Drop& drop : Drops) {
            SCOPED_TRACE(drop.where);
            // A member standing free, whose head no panel covers.
            const SdCharaView* taken = nullptr;
            game.WaitUntil("a member to take", [&] {
                for (const auto& view : Ground().CharaViewList()) {
                    const auto state = StateOf(*view);
                    if (!view->IsInGroundArea() && !Stage::IsWidgetAt(*HeadOf(*view).position) &&
                        (state == WhatOfState::FreeTime || state == WhatOfState::Walking))
                        taken = &*view;
                }
                return taken != nullptr;
            });
            Vec2 finger = *HeadOf(*taken).position;
            Input::Press(finger);
            game.RunFrames(1);
            const auto held = std::ranges::find_if(Ground().CharaViewList(), [](const auto& view) {
                return StateOf(*view) == WhatOfState::Pickup && !view->IsInGroundArea();
            });
            ASSERT_NE(held, Ground().CharaViewList().end());
            const SdCharaView& view = **held;
            const std::optional<Rect> frame = DrawnFrame();
            ASSERT_TRUE(frame);
            const float goal = frame->min.y + frame->Height() * drop.share + drop.beyond;
            // Carried towards the place, and then on until his feet are drawn there in the held pose.
            for (int leg = 0; leg < 2; ++leg) {
                const Vec2 start = finger;
                const Vec2 target(frame->Center().x, finger.y + goal - DrawnFeet(view));
                for (int step = 1; step <= 8; ++step) {
                    finger = start + (target - start) * (static_cast<float>(step) / 8);
                    Input::Move(finger);
                    game.RunFrames(1);
                }
            }
            // What the player sees as he lets go.
            const float feet = DrawnFeet(view);
            EXPECT_EQ(frame->min.y < feet && feet < frame->max.y, drop.isIn) << feet;
            if (drop.share == 0.5f && window.x == 1024) game.Look("practice-carry");
            Input::Release(finger);
            game.RunFrames(1);
            EXPECT_EQ(view.IsInGroundArea(), drop.isIn) << feet << " in " << frame->min.y << " to " << frame->max.y;
            game.WaitUntil("the landing", [&] { return StateOf(view) != WhatOfState::PickupEnd; });
            EXPECT_NEAR(DrawnFeet(view), feet - 29, 8);
            if (drop.share == 0.5f && window.x == 1024) game.Look("practice-drop");
        }
    }
}

// A member dropped on the ground area's edge counts as in the area at once and walks back to one of its two return
// points; wherever within their spread he ends, he stands in the area and inside its drawn frame, in his pose.
TEST(PracticeGround, AWalkBackFromTheAreasEdgeEndsInsideTheDrawnFrameInThePose) {
    Journey game({.scene = "Practice"});
    WaitForGround(game, MostOnTheGround);
    game.RunFrames(60);
    const SdCharaView& view = *Ground().GetCharaView(0);
    const Node& ground = *view.GetNode().Parent()->Parent();
    const auto screenOf = [&](Vec2 local) { return Camera::Main().WorldToScreen(ground.ToWorld() * local); };
    const auto isOnTheArea = [&](Vec2 feet) {
        bool isOnArea = false, isOnWall = false, isOnGroundWall = false;
        const Vec2 origin = ground.ToWorld() * (feet + Vec2(0, SdCharaController::CORRECTION_TO_FEET_LOCAL_Y));
        Ground().CheckWallSdChara(origin.x, origin.y, isOnArea, isOnWall, isOnGroundWall);
        return isOnArea;
    };
    // The frame is drawn while a member is held.
    Input::Press(*HeadOf(view).position);
    game.RunFrames(1);
    const std::optional<Rect> frame = DrawnFrame();
    Input::Release(*HeadOf(view).position);
    game.RunFrames(2);
    ASSERT_TRUE(frame);
    // Both return points, at the edge of their spread all round.
    for (const Vec2 base : Ground().GroundReturnBasePos()) {
        for (int step = 0; step < 16; ++step) {
            const float angle = glm::radians(22.5f * static_cast<float>(step));
            const Vec2 feet = base + SdCharaController::POINT_SPREAD * Vec2(std::cos(angle), std::sin(angle));
            EXPECT_TRUE(isOnTheArea(feet)) << feet.x << "," << feet.y;
            EXPECT_TRUE(frame->Contains(screenOf(feet))) << feet.x << "," << feet.y;
        }
    }
    // The two points take turns; each walk back ends in the pose, counted and inside the drawn frame.
    for (int drop = 0; drop < 2; ++drop) {
        SCOPED_TRACE(drop);
        game.Drag(HeadOf(view), HoldAbove(view, OnTheAreasEdge), 12);
        ASSERT_TRUE(view.IsOverArea());
        EXPECT_TRUE(view.IsInGroundArea());
        game.WaitUntil("the walk back", [&] { return StateOf(view) == WhatOfState::ReturnNow; });
        game.WaitUntil("its end", [&] { return StateOf(view) != WhatOfState::ReturnNow; });
        game.RunFrames(10);
        const Vec2 feet = Vec2(view.LocalPosition()) - Vec2(0, SdCharaController::CORRECTION_TO_FEET_LOCAL_Y);
        EXPECT_TRUE(isOnTheArea(feet));
        EXPECT_TRUE(frame->Contains(screenOf(feet))) << feet.x << "," << feet.y;
        EXPECT_TRUE(view.IsInGroundArea());
        EXPECT_EQ(StateOf(view), WhatOfState::Pickup);
        EXPECT_EQ(view.Root()->AnimationNumber(), 2 * view.CharaId() - 1);
        EXPECT_EQ(Ground().GetCharaNumInGroundArea(), 1);
        EXPECT_TRUE(game.Shows("消費CP 1"));
        if (drop == 0) game.Look("practice-walked-back");
        // A touch on nobody closes his panel before the next drag.
        game.Tap({-400, 150});
        game.RunFrames(10);
    }
}

// The seven main buttons stand in one row along the bottom, left of the ground area's frame, with the practice's CP
// beside the practice button; the result chain comes up where the practice button stood.
TEST(PracticeGround, TheMainButtonsStandInOneRowAlongTheBottomBesideTheGroundArea) {
    Journey game({.scene = "Practice"});
    WaitForGround(game, 1);
    const auto boundsOf = [](const std::string& name) {
        const Node* node = Scenes::ActiveRoot().FindDescendant(name);
        EXPECT_TRUE(node) << name;
        const Rect world = node ? node->WorldBounds() : Rect{};
        return Rect{world.min * UnitsPerWorldUnit, world.max * UnitsPerWorldUnit};
    };
    const Rect frame = boundsOf("PracticeArea");
    const Rect practice = boundsOf("ButtonPractice");
    std::vector<Rect> row;
    for (const char* name : {"ButtonClubroom", "ButtonPractice", "ButtonLittlePresent", "ButtonParade",
                             "ButtonChangeMember", "ButtonMemberOrvane", "ButtonSoccerGame", "ConsumeCp"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(game.CanTap(std::string("@") + name) || std::string(name) == "ConsumeCp");
        const Rect bounds = boundsOf(name);
        EXPECT_NEAR(bounds.Center().y, practice.Center().y, 0.5f) << "in one row";
        EXPECT_GE(bounds.min.y, CanvasRect.min.y + kit::FooterHeight) << "above the footer";
        EXPECT_LT(bounds.min.y, CanvasRect.min.y + kit::FooterHeight + 16) << "along the bottom";
        EXPECT_GE(bounds.min.x, CanvasRect.min.x);
        EXPECT_LT(bounds.max.x, frame.min.x) << "left of the ground area's frame";
        row.push_back(bounds);
    }
    std::ranges::sort(row, {}, [](const Rect& bounds) { return bounds.min.x; });
    for (size_t index = 1; index < row.size(); ++index) EXPECT_GE(row[index].min.x, row[index - 1].max.x);
    // The CP comes straight after the practice button.
    const Rect cp = boundsOf("ConsumeCp");
    EXPECT_EQ(row.back().min.x, cp.min.x) << "the CP ends the row";
    EXPECT_EQ(row[row.size() - 2].min.x, practice.min.x) << "the practice button comes just before it";
    EXPECT_LT(cp.min.x - practice.max.x, 12);
    for (const char* name :
         {"ButtonPracticeEnd", "ButtonPracticeStatus", "ButtonPracticeOrvane", "ButtonPracticeUserStatus"}) {
        EXPECT_TRUE(boundsOf(name).Contains(practice.Center())) << name;
    }
    const Rect close = boundsOf("ButtonLittlePresentClose");
    EXPECT_GT(close.min.y, frame.max.y) << "gift mode's close button stands clear of the row and the area";
}

// Figures turned either way show their shirt numbers the right way round.
TEST(PracticeGround, MirroredFiguresReadTheirNumbersTheRightWayRound) {
    Journey game({.scene = "Practice"});
    WaitForGround(game, MostOnTheGround);
    std::set<bool> facings;
    for (int frame = 0; frame < 300; frame += 30) {
        game.RunFrames(30);
        for (const auto& view : Ground().CharaViewList()) {
            const Node& figure = *view->Root()->GetNode().Parent();
            const Node* number = view->Root()->FindPart("Number");
            ASSERT_TRUE(number);
            const auto rightward = [](const Node& node) {
                return (node.ToWorld() * Vec2(1, 0)).x - (node.ToWorld() * Vec2(0, 0)).x;
            };
            facings.insert(rightward(figure) < 0);
            EXPECT_GT(rightward(*number), 0) << view->CharaId();
        }
    }
    // Both ways were seen.
    EXPECT_EQ(facings.size(), 2u);
}

TEST(PracticeGround, TheLineUpStandsEveryoneInRowsOfThree) {
    Journey game({.scene = "Practice"});
    WaitForGround(game, MostOnTheGround);
    game.RunFrames(30);
    game.Sounds().clear();
    game.Tap("整列");
    EXPECT_THAT(game.Sounds(), Contains("SE 65"));
    game.WaitUntil("the line-up", [&] {
        return std::ranges::all_of(Ground().CharaViewList(),
                                   [](const auto& view) { return StateOf(*view) == WhatOfState::AlignmentWait; });
    });
    // Each stands near one slot of its own.
    std::set<size_t> slots;
    for (const auto& view : Ground().CharaViewList()) {
        const Vec2 at = view->LocalPosition();
        const auto& places = Ground().AlignmentPosArray();
        const auto nearest = std::ranges::min_element(places, {}, [&](Vec2 place) { return glm::distance(place, at); });
        EXPECT_LT(glm::distance(*nearest, at), 40) << view->CharaId();
        slots.insert(static_cast<size_t>(nearest - places.begin()));
    }
    EXPECT_EQ(slots.size(), 14u);
    game.Look("practice-line-up");
}

std::string NameOf(int charaId) { return Domain::Tables().MasterChara()->Find(charaId)->Name; }

// Figures of the member that are on the ground and shown.
int ShownFigures(int charaId) {
    return static_cast<int>(std::ranges::count_if(Ground().CharaViewList(), [&](const auto& view) {
        return view->CharaId() == charaId && !view->IsHide() && view->GetNode().IsActiveSelf();
    }));
}

TEST(PracticeGround, MemberChangesKeepTheChoiceOverARestartAndAnAddTakenBackLeavesNoFigure) {
    Journey game({.scene = "Practice"});
    WaitForGround(game, MostOnTheGround);
    const int first = Ground().GetCharaId(0), second = Ground().GetCharaId(1);
    game.Tap("部員変更");
    game.WaitForText("部室は満員です");
    game.Look("practice-change-member");
    game.Tap(NameOf(first));
    game.RunFrames(6);
    EXPECT_TRUE(game.Shows("部室に入れる人数 : あと1人"));
    game.Tap("閉じる");
    game.RunFrames(10);
    EXPECT_EQ(ShownFigures(first), 0);
    EXPECT_NE(PreferenceStore::GetString(PreferenceKey::PRACTICE_CHARA_LIST).find(fmt::format("|{},0|", first)),
              std::string::npos);

    // A place in the ground area kept from long ago does not draw him there when he comes back.
    PreferenceStore::SetString(PreferenceKey::PRACTICE_CHARA_GROUND_MEMBER, fmt::format("|{},470,-95|", first));
    game.Restart();
    game.Goto("Practice");
    WaitForGround(game, 1);
    game.WaitUntil("the figures", [] { return Scenes::Find<Scene::PracticeScene>()->IsLoadEndAllSdTexture(); });
    EXPECT_EQ(Ground().GetCharaIndex(first), -1);
    EXPECT_NE(Ground().GetCharaIndex(second), -1);

    // Taking one off makes room; adding the first back and taking him off again at once leaves nobody behind.
    game.Tap("部員変更");
    game.RunFrames(40);
    if (game.Shows("部室は満員です")) {
        game.Tap(NameOf(second));
        game.RunFrames(6);
    }
    game.Tap(NameOf(first));
    game.RunFrames(6);
    game.Tap(NameOf(first));
    game.RunFrames(60);
    EXPECT_EQ(ShownFigures(first), 0);
    game.Tap(NameOf(first));
    game.WaitUntil("his figure", [&] { return ShownFigures(first) == 1; });
    const SdCharaView& back = *Ground().GetCharaView(Ground().GetCharaIndex(first));
    EXPECT_GT(glm::distance(Vec2(back.LocalPosition()), Vec2(470, -95)), 50);
    game.RunFrames(60);
    EXPECT_EQ(ShownFigures(first), 1);
    EXPECT_FALSE(back.IsInGroundArea());
}

TEST(PracticeGround, TheLastMemberCannotBeTakenOff) {
    Journey game({.scene = "Clubroom"});
    // Everyone but member 1 is kept off the ground.
    std::string choice = "|1,1";
    for (const auto& chara : Store().CharaList()->GetCharas())
        if (chara->CharaId() != 1) choice += fmt::format("|{},0", chara->CharaId());
    PreferenceStore::SetString(PreferenceKey::PRACTICE_CHARA_LIST, choice + "|");
    game.Goto("Practice");
    WaitForGround(game, 1);
    game.Tap("部員変更");
    game.WaitForText("部室に入れる人数 : あと13人");
    game.Tap(NameOf(1));
    game.WaitForText("部室を無人にはできません。");
    game.Look("practice-last-member");
    game.Tap("閉じる");
    game.RunFrames(10);
    EXPECT_FALSE(Ground().GetCharaView(0)->IsHide());
    EXPECT_TRUE(game.Shows("部室に入れる人数 : あと13人"));
}

// Where every figure stands and what it does, every few frames of a long run. Run under ThreadSanitizer, it is also
// the check that workers and frames share nothing unguarded.
std::vector<std::string> TraceOfARun(uint64_t seed) {
    Journey game({.scene = "Practice", .seed = seed});
    WaitForGround(game, MostOnTheGround);
    std::vector<std::string> trace;
    for (int frame = 0; frame < 3000; frame += 50) {
        game.RunFrames(50);
        std::string line;
        for (const auto& view : Ground().CharaViewList()) {
            const Vec3 at = view->LocalPosition();
            line += fmt::format("{}:{:.2f},{:.2f},{} ", view->CharaId(), at.x, at.y, static_cast<int>(StateOf(*view)));
        }
        trace.push_back(std::move(line));
    }
    return trace;
}

TEST(PracticeGround, ThreeThousandFramesReplayExactlyFromASeed) {
    const auto first = TraceOfARun(11);
    EXPECT_EQ(TraceOfARun(11), first);
    EXPECT_NE(TraceOfARun(12), first);
}

TEST(PracticeGround, TheEncounterListCountsItsTimeDownHere) {
    Journey game({.scene = "Practice"});
    WaitForGround(game, 1);
    const int enemyId =
        Master::MasterDataManager::Instance()->MasterSoccerGameEnemyTeam()->FindAll().at(0)->EnemyTeamId;
    Store().UpdateEncounterList(
        {{.manId = 1, .encounterEnemyId = enemyId, .soccerGameLimitTime = static_cast<int>(game.Now()) + 20}});
    Scenes::Find<Scene::PracticeScene>()->UpdateSoccerGameEncounter();
    game.Tap("練習試合");
    game.RunFrames(30);
    const auto before = game.Texts();
    game.RunFrames(21 * Time::FramesPerSecond);
    EXPECT_NE(game.Texts(), before);
}

}  // namespace
}  // namespace Orvane::Testing
