// A piece of furniture comes as a node tree like this, its root being the piece:
//
//     {"components": [{"type": "RoomObjectInfo", "pivot": "Pivot", "front": "Front", "back": "Back",
//                      "colliders": "Colliders"},
//                     {"type": "RoomObjectView", "root": "Root"}],
//      "children": [{"name": "Root", "components": [{"type": "SpritePlayer"}], "children": [...]},
//                   {"name": "Colliders", "scale": 0.01, "components": [{"type": "RoomObjectColliderController",
//                     "colliders": ["Foot"], "hitAreas": ["Foot"], "touchArea": "Touch", "upArea": "UpArea"}],
//                    "children": [...]}, ...]}
#include "features/room/room_templates.h"

#include "engine/animation/node_tree.h"
#include "engine/animation/sprite_player.h"
#include "features/room/object/room_object_view.h"

namespace Orvane::View::Room {
namespace {

using namespace Object;

Ref<Node> Optional(const ComponentSource& source, std::string_view key) {
    return source[key].IsNull() ? nullptr : &source.NodeAt(source[key].AsString());
}

template <class T>
std::vector<Ref<T>> Each(const ComponentSource& source, std::string_view key) {
    std::vector<Ref<T>> found;
    for (const Json& path : source[key].AsArray()) found.emplace_back(&source.NodeAt(path.AsString()).Get<T>());
    return found;
}

void ReadColliderController(const ComponentSource& source) {
    source.GetNode().Add<RoomObjectColliderController>(Each<Collider2D>(source, "colliders"),
                                                       Each<ColliderMesh>(source, "hitAreas"),
                                                       Optional(source, "touchArea"), Optional(source, "upArea"));
}

void ReadObjectInfo(const ComponentSource& source) {
    const auto mark = [&](std::string_view key) -> Ref<Node> { return &source.NodeAt(source[key].AsString()); };
    source.GetNode().Add<RoomObjectInfo>(mark("pivot"), mark("front"), mark("back"),
                                         &mark("colliders")->Get<RoomObjectColliderController>());
}

void ReadObjectView(const ComponentSource& source) {
    source.GetNode().Add<RoomObjectView>(&source.NodeAt(source["root"].AsString()).Get<SpritePlayer>());
}

}  // namespace

void RegisterRoomComponents() {
    NodeTree::Register("RoomObjectColliderController", ReadColliderController);
    NodeTree::Register("RoomObjectInfo", ReadObjectInfo);
    NodeTree::Register("RoomObjectView", ReadObjectView);
}

}  // namespace Orvane::View::Room
