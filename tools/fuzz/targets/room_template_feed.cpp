// A piece of furniture's node tree as a room bundle brings it, with the room's components: loaded, grown, set up as the
// room sets up a new piece, turned, moved and taken through the editor's modes, played for a few frames with the
// room's work after each frame's animation, and drawn.
#include "engine/core/faults.h"
#include "engine/core/scenes.h"
#include "features/room/object/room_object_view.h"
#include "features/room/room_templates.h"
#include "tools/fuzz/targets/feeds.h"
#include "tools/fuzz/targets/fuzz_client.h"
#include "tools/fuzz/targets/tree_feeds.h"

namespace Orvane::Fuzz {
namespace {

using View::Room::Object::RoomObjectView;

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
    piece.SetActive(true);
    piece.SetDefaultColor();
    piece.ChangeMode(RoomObjectView::ObjectMode::Normal);
    // Tapped, then taken through the editor's modes while it is dragged, and put down again.
    piece.SetObjectModeNormalSelect();
    piece.SetObjectModeEdit();
    piece.SetTouchPos({0.5f, 1, 0});
    piece.SetObjectModeSelect();
    piece.SetObjectModeAdjustment();
    piece.SetObjectModeUpAreaParent();
    piece.SetObjectModeHide();
    piece.SetObjectModeNormal();
    piece.SetObjectModeNormalSelect();
    piece.RefreshPos();
}

// What the room's pieces do after each frame's animation: kept between the pieces before and behind them.
void AfterAnimation(RoomObjectView& piece) {
    piece.RefreshPos();
    piece.SetLimitFrontPos(-1);
    piece.SetLimitBackPos(1);
    piece.AnimationLateUpdate();
}

}  // namespace

void FeedRoomTemplate(std::string_view input) {
    Engine& engine = TheEngine();
    const std::optional<Template> tree = LoadTree(input);
    if (!tree) return;
    Node& root = Scenes::ActiveRoot();
    // Only a piece that was set up whole goes on to the frames' work.
    Ref<RoomObjectView> view;
    try {
        Node& piece = root.Instantiate("Piece", *tree);
        if (auto* found = piece.Find<RoomObjectView>()) {
            SetUp(*found);
            view = found;
        }
    } catch (const std::exception&) {
        // Some faults show only as the tree is grown or set up; what was grown goes below.
    }
    PlayAndClear(engine, root, [&] {
        if (view) AfterAnimation(*view);
    });
    if (!Faults::Logged().empty())
        Finding(fmt::format("a piece of furniture made the frame fail: {}", Faults::Logged()[0].message));
}

}  // namespace Orvane::Fuzz
