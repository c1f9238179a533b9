// A piece of furniture's node tree as a room bundle brings it, with the room's components: loaded, grown, set up as the
// room sets up a new piece, turned, moved and shown in each mode, played for a few frames and drawn.
#include "engine/animation/node_tree.h"
#include "engine/core/faults.h"
#include "engine/core/scenes.h"
#include "engine/graphics/canvas_space.h"
#include "engine/graphics/draw_list.h"
#include "features/room/object/room_object_view.h"
#include "features/room/room_templates.h"
#include "tools/fuzz/targets/feeds.h"
#include "tools/fuzz/targets/fuzz_client.h"

namespace Orvane::Fuzz {
namespace {

using View::Room::Object::RoomObjectView;

constexpr int Frames = 4;

Engine& TheEngine() {
    static Engine& engine = []() -> Engine& {
        Engine& client = FuzzClient::Get().GetEngine();
        View::Room::RegisterRoomComponents();
        return client;
    }();
    return engine;
}

void SetUp(RoomObjectView& piece) {
    constexpr int Item = 100000101, Surface = 1, Base = 1, Install = 1, Reverse = 1, Serial = 7, NoParent = 0;
    piece.Init(Item, "つくえ", "木の机", Surface, Base, Install, Reverse, Serial, NoParent);
    piece.SetHitAreaMaterial(MakeShared<SharedColor>());
    piece.GetNode().SetLocalScale(0.5f);
    piece.SetPos({1.5f, -0.5f, 0});
    piece.SetReverse(true);
    piece.SetDefaultColor();
    for (const auto mode : {RoomObjectView::ObjectMode::Edit, RoomObjectView::ObjectMode::Select,
                            RoomObjectView::ObjectMode::Adjustment, RoomObjectView::ObjectMode::Normal})
        piece.ChangeMode(mode);
    piece.RefreshPos();
}

}  // namespace

void FeedRoomTemplate(std::string_view input) {
    Engine& engine = TheEngine();
    Template tree;
    try {
        tree = NodeTree::Load(Json::Parse(input), {});
    } catch (const std::exception&) {
        return;  // A malformed tree throws, and its loader's dialog follows.
    }
    Node& root = Scenes::ActiveRoot();
    try {
        Node& piece = root.Instantiate("Piece", tree);
        if (auto* view = piece.Find<RoomObjectView>()) SetUp(*view);
    } catch (const std::exception&) {
        // Some faults show only as the tree is grown or set up; what was grown goes below.
    }
    DrawList list;
    for (int frame = 0; frame < Frames; ++frame) {
        engine.Step();
        list.Begin(Letterbox({640, 360}).pixelScale);
        engine.Draw(list);
    }
    DestroyChildren(root);
    engine.Step();
    if (!Faults::Logged().empty())
        Finding(fmt::format("a piece of furniture made the frame fail: {}", Faults::Logged()[0].message));
}

}  // namespace Orvane::Fuzz
