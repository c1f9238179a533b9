// The rooms' furniture and interiors: for each room item its picture, also mirrored where it has a picture of its
// own for the other side, and for each piece of furniture the node tree that the room builds it from.
#include "base/json.h"
#include "config/layers.h"
#include "content/art/furniture.h"
#include "content/builder/plan.h"

namespace Orvane::Content {
namespace {

using Array = Json::Array;
using Object = Json::Object;

constexpr size_t NameColumn = 2, ReverseTypeColumn = 8;
constexpr int Floor = 3, WallOrWindow = 4;
// Drawing units to the units of a piece's own space, which the room shows at twice the size.
constexpr float ToPiece = 0.01f;
const PictureOptions Sharp{.density = 2.5f};

Json Pair(Vec2 pair) { return Array{pair.x, pair.y}; }

Json Points(const std::vector<Vec2>& points) {
    Array list;
    for (const Vec2 point : points) list.push_back(Pair(point));
    return list;
}

// In the collider holder's units, y up.
Vec2 Up(Vec2 drawn) { return {drawn.x, -drawn.y}; }

// The front and back marks span the box around the footprint, the front one at its upper left and the back one at
// its lower right: what stands above the box stays behind the piece, what stands below it stays in front.
struct Outline {
    std::vector<Vec2> footprint, touch, top;
    Vec2 front{0}, back{0};
};

Outline OutlineOf(const FurnitureArt& art) {
    Outline outline;
    if (art.wallSize.x > 0) {
        const Vec2 half = art.wallSize / 2.0f;
        const auto at = [&](float x, float y) { return Up({x, y + x / 2}); };
        outline.footprint = {at(-half.x, half.y), at(half.x, half.y), at(half.x, -half.y), at(-half.x, -half.y)};
        outline.touch = outline.footprint;
        outline.front = {-half.x, half.y + half.x / 2};
        outline.back = {half.x, -half.y - half.x / 2};
        return outline;
    }
    const Vec2 right = Vec2(FloorEdge, -FloorEdge / 2) * art.footprint.alongRight,
               left = Vec2(-FloorEdge, -FloorEdge / 2) * art.footprint.alongLeft;
    const auto at = [&](float r, float l, float h) { return Up(right * r + left * l - Vec2(0, h)); };
    outline.footprint = {at(-1, -1, 0), at(1, -1, 0), at(1, 1, 0), at(-1, 1, 0)};
    const float h = std::max(art.height, 8.0f);
    outline.touch = {at(-1, 1, 0), at(-1, -1, 0), at(1, -1, 0), at(1, -1, h), at(1, 1, h), at(-1, 1, h)};
    if (art.upAreaHeight > 0) {
        const float top = art.upAreaHeight, inset = 0.85f;
        outline.top = {at(-inset, -inset, top), at(inset, -inset, top), at(inset, inset, top), at(-inset, inset, top)};
    }
    const float halfWidth = (art.footprint.alongRight + art.footprint.alongLeft) * FloorEdge;
    outline.front = {-halfWidth, halfWidth / 2};
    outline.back = {halfWidth, -halfWidth / 2};
    return outline;
}

Json Node(std::string name, Object fields = {}) {
    fields.insert(fields.begin(), {"name", std::move(name)});
    return fields;
}

Json Polygon(const std::vector<Vec2>& points, bool isTrigger) {
    return Object{{"type", "PolygonCollider"}, {"points", Points(points)}, {"trigger", isTrigger}};
}

Json TemplateOf(const FurnitureArt& art) {
    const Outline outline = OutlineOf(art);
    const Vec2 size = art.extent.Size();
    // The picture's pivot is the piece's own: the middle of its footprint.
    const Vec2 pivot{-art.extent.min.x / size.x, art.extent.max.y / size.y};
    const Json picture = Node("Picture", {{"size", Pair(size * ToPiece)},
                                          {"pivot", Pair(pivot)},
                                          {"components", Array{Object{{"type", "Image"}, {"slot", 0}}}}});
    Array colliders{
        Node("Foot", {{"components", Array{Polygon(outline.footprint, false), Object{{"type", "ColliderMesh"}}}}}),
        Node("Touch",
             {{"layer", int(Layer::CollectionRoomTouch)}, {"components", Array{Polygon(outline.touch, true)}}})};
    Object controller{{"type", "RoomObjectColliderController"},
                      {"colliders", Array{"Foot"}},
                      {"hitAreas", Array{"Foot"}},
                      {"touchArea", "Touch"}};
    if (!outline.top.empty()) {
        colliders.push_back(Node("UpArea", {{"layer", int(Layer::CollectionRoomUpArea)},
                                            {"components", Array{Polygon(outline.top, true)}}}));
        controller.emplace_back("upArea", "UpArea");
    }
    return Object{
        {"components", Array{Object{{"type", "RoomObjectInfo"},
                                    {"pivot", "Pivot"},
                                    {"front", "Front"},
                                    {"back", "Back"},
                                    {"colliders", "Colliders"}},
                             Object{{"type", "RoomObjectView"}, {"root", "Root"}}}},
        {"children",
         Array{Node("Root", {{"components", Array{Object{{"type", "SpritePlayer"}}}}, {"children", Array{picture}}}),
               Node("Pivot"), Node("Front", {{"position", Pair(outline.front * ToPiece)}}),
               Node("Back", {{"position", Pair(outline.back * ToPiece)}}),
               // Just in front of the picture, so that the hit area shows over the piece's foot.
               Node("Colliders", {{"scale", 0.01},
                                  {"z", -0.02},
                                  {"components", Array{Json(controller)}},
                                  {"children", std::move(colliders)}})}}};
}

void AddTexture(Plan& plan, const std::string& digits, const std::string& suffix, const Svg& picture, Vec2 size,
                Vec2 center) {
    plan.AddAsset(Category::Room, "texture_" + digits,
                  PictureAsset(digits + suffix + ".png", picture.Document(size, center, 1), Sharp));
}

void AddFurniture(Plan& plan, const std::string& digits, const std::string& name, bool hasMirror) {
    const FurnitureArt art = DrawFurniture(name, false);
    AddTexture(plan, digits, "", art.picture, art.extent.Size(), art.extent.Center());
    if (hasMirror) {
        const FurnitureArt mirrored = DrawFurniture(name, true);
        AddTexture(plan, digits, "_r", mirrored.picture, mirrored.extent.Size(), mirrored.extent.Center());
    }
    plan.AddAsset(Category::Room, "objectview_" + digits,
                  JsonAsset("ObjectView_" + digits + ".json", AssetKind::NodeTree, TemplateOf(art)));
}

}  // namespace

void RoomStep(const Sources& sources, Plan& plan) {
    for (const SourceRow& row : sources.Rows("tables/m_room_item.tsv")) {
        const int id = row.Int(0), baseType = id / 10'000'000;
        const std::string digits = fmt::format("{:09}", id), &name = row.Text(NameColumn);
        if (baseType == Floor) {
            AddTexture(plan, digits, "", DrawRoomFloor(name), FloorPictureSize, FloorPictureSize / 2.0f);
        } else if (baseType == WallOrWindow && name.find("窓") != std::string::npos) {
            AddTexture(plan, digits, "", DrawRoomWindow(name), WindowPictureSize, WindowPictureSize / 2.0f);
        } else if (baseType == WallOrWindow) {
            AddTexture(plan, digits, "", DrawRoomWalls(name), WallPictureSize, WallPictureSize / 2.0f);
        } else {
            AddFurniture(plan, digits, name, row.Int(ReverseTypeColumn) != 0);
        }
    }
}

}  // namespace Orvane::Content
