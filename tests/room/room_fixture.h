// A room without its screen: a square floor bordered by walls, the two walls above it, and pieces made in code with
// the parts that the furniture's templates give them.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "config/layers.h"
#include "engine/animation/sprite_player.h"
#include "engine/core/scenes.h"
#include "engine/engine.h"
#include "features/room/room_object_manager.h"

namespace Orvane::View::Room::Testing {

using Object::RoomObjectColliderController;
using Object::RoomObjectInfo;
using Object::RoomObjectView;

// Item ids by their kind.
inline constexpr int FloorPiece = 10000001, WallPiece = 20000001, Rug = 70000001;

inline std::vector<Vec2> Square(float half) { return {{-half, -half}, {half, -half}, {half, half}, {-half, half}}; }

struct PieceOptions {
    int itemId = FloorPiece;
    // Each footprint collider's path, in fiftieths of a unit around the piece's position.
    std::vector<std::vector<Vec2>> feet{Square(25)};
    // The box of the front and back marks, in units.
    Vec2 half{0.5f, 0.5f};
    std::vector<Vec2> upArea;
};

class RoomFixture : public testing::Test {
protected:
    using PieceOptions = Testing::PieceOptions;

    RoomFixture() {
        Node& room = Scenes::ActiveRoot().AddChild("Room");
        // The floor is 0 to 10 both ways; bands of wall lie around it.
        Area(room, Layer::CollectionRoomFloorArea, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
        Area(room, Layer::AnimationWall, {{-1, 0}, {0, 0}, {0, 10}, {-1, 10}});
        Area(room, Layer::AnimationWall, {{0, 10}, {10, 10}, {10, 11}, {0, 11}});
        // The walls above: the left one from 0 to 5 across, the right one from 5 to 10, both 12 to 16 high, with a
        // band above them.
        Area(room, Layer::CollectionRoomWallAreaLeft, {{0, 12}, {5, 12}, {5, 16}, {0, 16}});
        Area(room, Layer::CollectionRoomWallAreaRight, {{5, 12}, {10, 12}, {10, 16}, {5, 16}});
        Area(room, Layer::CollectionRoomWallAreaOver, {{0, 16}, {10, 16}, {10, 17}, {0, 17}});

        Node& lattice = room.AddChild("Lattice");
        _space = &lattice.Add<RoomSpaceDataManager>(Mark(lattice, {0, 0}), Mark(lattice, {9.5f, 0}),
                                                    Mark(lattice, {9.5f, 9.5f}));
        Node& info = room.AddChild("InstallInfo");
        Node& ng = info.AddChild("Ng");
        Node& ok = info.AddChild("Ok");
        _ng = &ng.Add<Text>();
        _installInfo = &info.Add<SelectObjectInstallInfo>(_ng, Ref<Node>(&ok));
        Node& manager = room.AddChild("Manager");
        _manager = &manager.Add<RoomObjectManager>(
            RoomObjectManager::Links{.installInfo = _installInfo, .spaceDataManager = _space});
    }

    Ref<RoomObjectView> Piece(Vec2 at, PieceOptions options = {}) {
        Node& node = _manager->GetNode().AddChild("Piece");
        Node& root = node.AddChild("Root");
        auto& player = root.Add<SpritePlayer>();
        Node& colliders = node.AddChild("Colliders");
        colliders.SetLocalScale(RoomObjectColliderController::PathScale);
        std::vector<Ref<Collider2D>> feet;
        for (size_t i = 0; i < options.feet.size(); ++i) {
            Node& foot = colliders.AddChild(fmt::format("Foot{}", i));
            feet.emplace_back(&foot.Add<PolygonCollider2D>(options.feet[i]));
        }
        Ref<Node> upArea;
        if (!options.upArea.empty()) {
            Node& area = colliders.AddChild("UpArea");
            area.SetLayer(Layer::CollectionRoomUpArea);
            area.Add<PolygonCollider2D>(options.upArea);
            upArea = &area;
        }
        auto& controller =
            colliders.Add<RoomObjectColliderController>(feet, std::vector<Ref<ColliderMesh>>{}, nullptr, upArea);
        node.Add<RoomObjectInfo>(Mark(node, {0, 0}), Mark(node, {-options.half.x, options.half.y}),
                                 Mark(node, {options.half.x, -options.half.y}), &controller);
        auto& view = node.Add<RoomObjectView>(&player);
        const int baseType = options.itemId / 10'000'000, installType = baseType == 7   ? 1
                                                                        : baseType == 6 ? 2
                                                                                        : baseType;
        view.Init(options.itemId, "", "", 0, baseType, installType, 0, 0, 0);
        view.SetPos({at, 0});
        return &view;
    }

    // Enters the piece as part of the room as saved.
    Ref<RoomObjectView> Placed(Vec2 at, PieceOptions options = {}) {
        const auto piece = Piece(at, std::move(options));
        _manager->EntryObject(piece, true, false);
        return piece;
    }

    // Picks the piece up, as dragging it from its place does, and runs one frame of the check.
    void Check(const Ref<RoomObjectView>& piece) {
        _manager->SelectObject(*piece, false);
        _manager->AnimationLateUpdate();
    }

    Engine _engine;
    Ref<RoomSpaceDataManager> _space;
    Ref<Text> _ng;
    Ref<SelectObjectInstallInfo> _installInfo;
    Ref<RoomObjectManager> _manager;

private:
    static void Area(Node& room, int layer, std::vector<Vec2> outline) {
        Node& node = room.AddChild("Area");
        node.SetLayer(layer);
        node.Add<PolygonCollider2D>(std::move(outline));
    }
    static Ref<Node> Mark(Node& parent, Vec2 at) {
        Node& node = parent.AddChild("Mark");
        node.SetLocalPosition({at, 0});
        return &node;
    }
};

}  // namespace Orvane::View::Room::Testing
