/*
 * Checks the 2D colliders and the physics queries on nodes placed under the active root. Point
 * tests, overlaps and pushes are asked directly and see a moved or switched node without a step.
 * Contacts and spin come with Engine::Step, which compares what touches now with what touched
 * before; switching a node off ends its contacts at once. Each collider sits on a node of its own,
 * whose position, scale, rotation, layer and active state shape the answers.
 */
#include "engine/physics/colliders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/scenes.h"
#include "engine/engine.h"
#include "engine/widgets/visual.h"

namespace Orvane {
namespace {

using testing::ElementsAre;

class Colliders : public testing::Test {
protected:
    // The position's z matters too, as it decides the front to back order of point queries. The
    // reference returned is to a component its node holds, so it must not be used once the node is
    // destroyed.
    template <class T, class Shape>
    T& Add(std::string name, Vec3 position, Shape shape) {
        Node& node = Scenes::ActiveRoot().AddChild(std::move(name));
        node.SetWorldPosition(position);
        return node.Add<T>(std::move(shape));
    }

    static void ExpectCovers(const Collider2D& collider, std::vector<Vec2> inside, std::vector<Vec2> outside) {
        for (const Vec2 point : inside) EXPECT_TRUE(collider.OverlapPoint(point)) << point.x << ", " << point.y;
        for (const Vec2 point : outside) EXPECT_FALSE(collider.OverlapPoint(point)) << point.x << ", " << point.y;
    }

    // Keeps the order of the query, so ElementsAre on the names checks the order as well.
    static std::vector<std::string> Names(const std::vector<Ref<Collider2D>>& colliders) {
        std::vector<std::string> names;
        for (const auto& collider : colliders) names.push_back(collider->GetNode().Name());
        return names;
    }

    Engine _engine;
};

TEST_F(Colliders, ShapesFollowOffsetMirroringScaleAndRotation) {
    // Offset 1 and half width 1 span x 0 to 2 on the node. A scale of -2 mirrors and doubles that
    // to -4 to 0, which from x 10 is 6 to 10. The edge at 10 itself counts as inside.
    auto& box = Add<BoxCollider2D>("Box", {10, 0, 0}, Vec2(2, 1));
    box.SetOffset({1, 0});
    box.GetNode().SetLocalScale({-2, 1, 0});
    ExpectCovers(box, {{6.01f, 0.49f}, {10, 0}}, {{10.01f, 0}, {5.99f, 0}, {8, 0.51f}});
    // The turn is counterclockwise about the node, not about the box's centre, so the box now runs
    // down and to the left from (10, 0).
    box.GetNode().SetRotation(45);
    ExpectCovers(box, {{8, -2}}, {{8, 0}, {9.5f, -2.5f}});

    auto& circle = Add<CircleCollider2D>("Circle", {0, 0, 0}, 1.0f);
    // The larger scale without its sign sets the radius, here 2, and the circle stays round: (1.4,
    // 1.4) is 1.98 from the centre and (1.42, 1.42) is 2.01.
    circle.GetNode().SetLocalScale({1, -2, 1});
    ExpectCovers(circle, {{1.99f, 0}, {1.4f, 1.4f}}, {{1.42f, 1.42f}});

    auto& capsule = Add<CapsuleCollider2D>("Capsule", {0, 0, 0}, Vec2(2, 3));
    // The size becomes 2 by 6, with round ends of radius 1 centred at y 2 and -2. The point (0.8,
    // 2.8) would lie in a box of that size but is 1.13 from the upper centre.
    capsule.GetNode().SetLocalScale({1, 2, 1});
    ExpectCovers(capsule, {{0.99f, 2}, {0, -2.99f}}, {{0.8f, 2.8f}, {1.01f, 0}, {0, 3.01f}});

    // Given no size of its own, the box takes the node's rectangle, pivot included.
    const auto cell = Scenes::ActiveRoot().AddChild("Cell").With<BoxCollider2D>().Size(4, 2).Pivot({0, 0});
    EXPECT_EQ(cell->WorldBounds(), cell.GetNode().WorldBounds());
}

TEST_F(Colliders, AConcaveOutlineKeepsItsNotchesWhereverItStartsAndEitherWayRound) {
    // Three teeth on a bar. The point (2, 0) lies on a straight edge and (4, 1) comes twice;
    // neither may upset the shape.
    std::vector<Vec2> comb{{0, 0}, {2, 0}, {5, 0}, {5, 3}, {4, 3}, {4, 1}, {4, 1},
                           {3, 1}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    // Fourteen turns start the outline at each point in one direction, and the fourteen after the
    // reversal do so in the other.
    for (size_t turn = 0; turn < 2 * comb.size(); ++turn) {
        std::rotate(comb.begin(), comb.begin() + 1, comb.end());
        if (turn == comb.size()) std::ranges::reverse(comb);
        const auto& polygon = Add<PolygonCollider2D>("Comb", {0, 0, 0}, comb);
        for (float x = -0.25f; x < 5.5f; x += 0.5f) {
            for (float y = -0.25f; y < 3.5f; y += 0.5f) {
                // Below y 1 the bar is solid; above it the teeth stand where the whole part of x
                // is even. So (2.25, 1.25) is inside and (1.25, 1.25) is in a notch. Probes sit at
                // quarters, never on an edge.
                const bool isInside = x > 0 && x < 5 && y > 0 && y < 3 && (y < 1 || static_cast<int>(x) % 2 == 0);
                ASSERT_EQ(polygon.OverlapPoint({x, y}), isInside) << turn << ": " << x << ", " << y;
            }
        }
    }
    // Points on one line enclose no area.
    EXPECT_THROW(PolygonCollider2D({{0, 0}, {1, 1}, {2, 2}}), std::runtime_error);
    // The first and third edges cross at (0.8, 0.8), so the outline has no clear inside.
    EXPECT_THROW(PolygonCollider2D({{0, 0}, {4, 4}, {4, 0}, {0, 1}}), std::runtime_error);
}

TEST_F(Colliders, PointQueriesGoFrontToBackOverTheLiveCollidersOfTheMask) {
    // Added in an order that differs from their depth, so the expected order can only come from z,
    // lowest first.
    auto& back = Add<CircleCollider2D>("Back", {0, 0, 5}, 1.0f);
    auto& front = Add<CircleCollider2D>("Front", {0, 0, -1}, 1.0f);
    auto& middle = Add<CircleCollider2D>("Middle", {0, 0, 0}, 1.0f);
    back.GetNode().SetLayer(31);
    EXPECT_THAT(Names(Physics2D::OverlapPointAll({0, 0})), ElementsAre("Front", "Middle", "Back"));
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, 1u << 31).Get(), &back);
    EXPECT_FALSE(Physics2D::OverlapPoint({0, 0}, 0));

    // Three ways to drop out: a disabled collider, an inactive node and a destroyed one. The step
    // is there for the destroyed one.
    back.SetEnabled(false);
    middle.SetActive(false);
    Destroy(front.GetNode());
    _engine.Step();
    EXPECT_FALSE(Physics2D::OverlapPoint({0, 0}));
    middle.SetActive(true);
    EXPECT_THAT(Names(Physics2D::OverlapPointAll({0, 0})), ElementsAre("Middle"));
}

TEST_F(Colliders, PushOutUndoesOnlyTheMoveIntoAWallSoACircleSlidesAlongIt) {
    // The wall's top is at y 0, so a circle of radius 0.5 rests on it with its centre at y 0.5.
    auto& wall = Add<BoxCollider2D>("Wall", {0, -1, 0}, Vec2(20, 2));
    wall.GetNode().SetLayer(3);
    auto& other = Add<BoxCollider2D>("OtherLayer", {0, 5, 0}, Vec2(20, 2));
    other.GetNode().SetLayer(4);
    const uint32_t mask = 1u << 3;

    // A move down and to the right into the floor keeps its sideways part.
    const Vec2 slid = Physics2D::PushOut({3, 0.2f}, 0.5f, mask);
    EXPECT_NEAR(slid.x, 3, 1e-4f);
    EXPECT_NEAR(slid.y, 0.5f, 1e-3f);
    // A centre that went inside leaves by the nearest side.
    const Vec2 inside = Physics2D::PushOut({-2, -0.3f}, 0.5f, mask);
    EXPECT_NEAR(inside.x, -2, 1e-4f);
    EXPECT_NEAR(inside.y, 0.5f, 1e-3f);
    // Clear of the wall, or on a layer not asked about: it stays, and the walls never move.
    EXPECT_EQ(Physics2D::PushOut({0, 2}, 0.5f, mask), Vec2(0, 2));
    // The other box spans y 4 to 6 and holds this centre, but its layer 4 is not in the mask.
    EXPECT_EQ(Physics2D::PushOut({0, 4.2f}, 0.5f, mask), Vec2(0, 4.2f));
    EXPECT_EQ(wall.GetNode().WorldPosition(), Vec3(0, -1, 0));

    // Into a corner: out of both walls.
    auto& side = Add<BoxCollider2D>("Side", {5, 2, 0}, Vec2(2, 6));
    side.GetNode().SetLayer(3);
    // The side wall's face is at x 4. Starting from (3.8, 0.1) the circle overlaps both walls, and
    // clearing one alone would leave it inside the other.
    const Vec2 corner = Physics2D::PushOut({3.8f, 0.1f}, 0.5f, mask);
    EXPECT_NEAR(corner.x, 3.5f, 1e-3f);
    EXPECT_NEAR(corner.y, 0.5f, 1e-3f);
}

TEST_F(Colliders, ACollidersClippedAwayPartAnswersNoQuery) {
    Node& viewport = Scenes::ActiveRoot().AddChild("Viewport");
    viewport.SetSize({4, 4});
    viewport.Add<Clip>();
    Node& cell = viewport.AddChild("Cell");
    cell.SetLocalPosition({0, 3, 0});
    cell.Add<BoxCollider2D>(Vec2(2, 2));
    _engine.Step();
    // The cell reaches from y 2 to 4, and the viewport shows up to y 2 only.
    EXPECT_FALSE(Physics2D::OverlapPoint({0, 3}));
    // The one line shared by the cell and the viewport, y 2, still answers.
    EXPECT_TRUE(Physics2D::OverlapPoint({0, 2}));
    cell.SetLocalPosition({0, 0, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0})->GetNode().Name(), "Cell");
}

TEST_F(Colliders, OverlapsGoByShapeAndLeaveOutTheAsker) {
    // The wall's corner is at (1, 1). From (1.8, 1.8) it is 1.13 away, beyond the radius, though
    // the bounding boxes overlap; from (1.7, 1.7) it is 0.99 away.
    auto& ball = Add<CircleCollider2D>("Ball", {1.8f, 1.8f, 0}, 1.0f);
    Add<BoxCollider2D>("Wall", {0, 0, 0}, Vec2(2, 2));
    Add<BoxCollider2D>("Floor", {0, 0, 0}, Vec2(20, 20)).GetNode().SetLayer(3);
    EXPECT_THAT(Names(Physics2D::OverlapCollider(ball)), ElementsAre("Floor"));
    ball.GetNode().SetWorldPosition({1.7f, 1.7f, 0});
    // Mask 1 is layer 0, where the wall was left, so the floor on layer 3 drops out.
    EXPECT_THAT(Names(Physics2D::OverlapCollider(ball, 1)), ElementsAre("Wall"));
    ball.SetEnabled(false);
    EXPECT_FALSE(Physics2D::IsTouchingLayers(ball, Physics2D::AllLayers));
}

// Writes what its node's collider hears as "Begin Ball/Wall".
class Heard : public Component, public ContactListener {
public:
    // The log is held by reference, so listeners on several nodes can write into one list and the
    // order between them shows.
    explicit Heard(std::vector<std::string>& log) : _log(log) {}

    void OnContactBegin(Collider2D& own, Collider2D& other) override { Write("Begin", own, other); }
    void OnContactStay(Collider2D& own, Collider2D& other) override { Write("Stay", own, other); }
    void OnContactEnd(Collider2D& own, Collider2D& other) override { Write("End", own, other); }

private:
    void Write(std::string_view what, Collider2D& own, Collider2D& other) {
        _log.push_back(fmt::format("{} {}/{}", what, own.GetNode().Name(), other.GetNode().Name()));
    }

    std::vector<std::string>& _log;
};

TEST_F(Colliders, ContactsBeginStayAndEndOnceAStepOnBothSidesTriggersIncluded) {
    std::vector<std::string> log;
    auto& ball = Add<CircleCollider2D>("Ball", {-3, 0, 0}, 0.5f);
    ball.GetNode().Add<Heard>(log);
    auto& wall = Add<BoxCollider2D>("Wall", {0, 0, 0}, Vec2(2, 2));
    wall.SetIsTrigger(true);
    wall.GetNode().Add<Heard>(log);
    Add<BoxCollider2D>("Far", {0, 10, 0}, Vec2(2, 2));

    std::vector<std::vector<std::string>> steps;
    // The ball's radius is 0.5 and the wall's left side is at x -1, so -1.2 touches while -3 and 3
    // are clear. The second 3 shows that an end is not reported twice.
    for (const float x : {-3.0f, -1.2f, 0.0f, 3.0f, 3.0f}) {
        ball.GetNode().SetWorldPosition({x, 0, 0});
        _engine.Step();
        // Takes the step's lines and leaves the log empty for the next one.
        steps.push_back(std::exchange(log, {}));
    }
    EXPECT_THAT(steps[0], ElementsAre());
    EXPECT_THAT(steps[1], ElementsAre("Begin Ball/Wall", "Begin Wall/Ball"));
    EXPECT_THAT(steps[2], ElementsAre("Stay Ball/Wall", "Stay Wall/Ball"));
    EXPECT_THAT(steps[3], ElementsAre("End Ball/Wall", "End Wall/Ball"));
    EXPECT_THAT(steps[4], ElementsAre());
}

TEST_F(Colliders, AContactEndsAtOnceWhenEitherSideIsSwitchedOffOrDestroyedAndBeginsAgainWhenBack) {
    std::vector<std::string> log;
    auto& ball = Add<CircleCollider2D>("Ball", {0, 0, 0}, 1.0f);
    ball.GetNode().Add<Heard>(log);
    auto& keeper = Add<CircleCollider2D>("Keeper", {1, 0, 0}, 1.0f);
    auto& post = Add<CircleCollider2D>("Post", {-1, 0, 0}, 1.0f);
    _engine.Step();
    // The order in which two contacts begin within one step is left open.
    EXPECT_THAT(log, testing::UnorderedElementsAre("Begin Ball/Keeper", "Begin Ball/Post"));

    log.clear();
    keeper.GetNode().SetActive(false);
    // Heard before another step has run.
    EXPECT_THAT(log, ElementsAre("End Ball/Keeper"));
    _engine.Step();
    // The log was not cleared, so the single End line also shows that the step did not repeat it.
    EXPECT_THAT(log, ElementsAre("End Ball/Keeper", "Stay Ball/Post"));

    log.clear();
    keeper.GetNode().SetActive(true);
    Destroy(post.GetNode());
    _engine.Step();
    // Destruction comes at the end of the step, after its contacts.
    EXPECT_THAT(log, ElementsAre("Stay Ball/Post", "Begin Ball/Keeper", "End Ball/Post"));

    // A listener that is itself switched off hears nothing, and its contacts end unheard.
    log.clear();
    // Switches off the listener alone; the ball's collider stays live.
    ball.GetNode().Get<Heard>().SetEnabled(false);
    _engine.Step();
    EXPECT_THAT(log, ElementsAre());
}

TEST_F(Colliders, ASpinTurnsItsNodeOnceAStepByTheAngularVelocity) {
    auto& ball = Add<CircleCollider2D>("Ball", {0, 0, 0}, 1.0f);
    auto& body = ball.GetNode().Add<Rigidbody2D>();
    body.SetAngularVelocity(90);
    for (int i = 0; i < 3; ++i) _engine.Step();
    // 90 degrees a second over three steps gives 9, or 3 degrees a step at thirty steps a second.
    EXPECT_FLOAT_EQ(ball.GetNode().Rotation(), 9);
    body.SetAngularVelocity(0);
    _engine.Step();
    // A zero velocity stops the turning and keeps the angle reached.
    EXPECT_FLOAT_EQ(ball.GetNode().Rotation(), 9);
}

}  // namespace
}  // namespace Orvane
