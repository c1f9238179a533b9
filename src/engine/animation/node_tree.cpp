/*
 * Turns a JSON description into a branch of nodes with components. Load wraps the JSON and a
 * sprite source in a template; when that runs on a root, Build first grows the whole branch and
 * then attaches components through readers looked up by type name, so a reader can refer to nodes
 * anywhere in it. Readers take their fields through ComponentSource, and animation clips are read
 * there too. The readers live in runtime state, to which Register adds, so a type must be
 * registered before a template using it runs.
 */
#include "engine/animation/node_tree.h"

#include "base/errors.h"
#include "engine/animation/animator.h"
#include "engine/animation/particles.h"
#include "engine/animation/sprite_player.h"
#include "engine/physics/colliders.h"
#include "engine/runtime/runtime.h"
#include "engine/text/rich_text.h"
#include "engine/widgets/camera.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace Orvane {

template <>
bool ComponentSource::Read(const Json& json) {
    return json.AsBool();
}

template <>
int ComponentSource::Read(const Json& json) {
    return json.AsInt();
}

// Bounded, so that nothing computed from a file's numbers overflows.
template <>
float ComponentSource::Read(const Json& json) {
    constexpr float Largest = 1e5f;
    if (std::abs(json.AsFloat()) > Largest) Throw("{} is out of range for a node tree", json.AsFloat());
    return json.AsFloat();
}

template <>
std::string ComponentSource::Read(const Json& json) {
    return json.AsString();
}

// A single number fills both coordinates, so a scale of 2 means (2, 2). ReadClip also relies on
// this for properties that need just one number. In an array, elements after the second are
// ignored.
template <>
Vec2 ComponentSource::Read(const Json& json) {
    if (json.IsNumber()) return Vec2(Read<float>(json));
    return {Read<float>(json.AsArray().at(0)), Read<float>(json.AsArray().at(1))};
}

template <>
Color ComponentSource::Read(const Json& json) {
    const auto color = TryParseColor(json.AsString());
    if (!color) Throw("\"{}\" is not a colour", json.AsString());
    return *color;
}

namespace {

using Source = ComponentSource;

// The enumerator at the name's place in the list.
template <class Enum>
Enum Named(const Json& json, std::initializer_list<std::string_view> names) {
    // A missing value becomes the enumerator with value 0, which is the first name in the list.
    // The names must follow the enum's order, because the position is cast: "scale" stands at
    // index 3 among the track properties and so becomes Keyed::Scale.
    if (json.IsNull()) return {};
    const auto found = std::ranges::find(names, json.AsString());
    if (found == names.end()) Throw("\"{}\" is none of {}", json.AsString(), fmt::join(names, ", "));
    return static_cast<Enum>(found - names.begin());
}

template <class T>
std::vector<T> ListOf(const Json& json) {
    std::vector<T> list;
    for (const Json& element : json.AsArray()) list.push_back(Source::Read<T>(element));
    return list;
}

// Takes two pairs in Rect's own order. Numbers after the fourth are ignored.
Rect RectOf(const Json& json) {
    const auto sides = ListOf<float>(json);
    return {{sides.at(0), sides.at(1)}, {sides.at(2), sides.at(3)}};
}

// Every graphic built here goes through this, so the fields below work alike for images, texts,
// shapes, particles and the rest. `args` go to the graphic's constructor.
template <class T, class... Args>
T& AddGraphic(const Source& source, Args... args) {
    T& graphic = source.GetNode().Add<T>(std::move(args)...);
    graphic.SetColor(source.Get<Color>("color"));
    graphic.SetBlend(Named<Blend>(source["blend"], {"normal", "additive", "neutralGray"}));
    graphic.SetSortingOrder(source.Get<int>("order"));
    graphic.SetBlocksPointer(source.Get<bool>("blocksPointer"));
    return graphic;
}

void ReadImage(const Source& source) {
    auto& image = AddGraphic<Image>(source);
    image.SetSprite(source.SpriteNamed(source.Get<std::string>("sprite")));
    image.SetFit(Named<Image::Fit>(source["fit"], {"stretch", "contain", "cover"}));
    // The flag is inverted: `flat` turns off being blank without a sprite.
    image.SetBlankWithoutSprite(!source.Get<bool>("flat"));
    image.SetHollow(source.Get<bool>("hollow"));
    // Without `cut` the image keeps its own default, and RectOf could not make four numbers from
    // nothing.
    if (!source["cut"].IsNull()) image.SetUvCut(RectOf(source["cut"]));
    // Tests for presence and not for zero, because 0 is itself a slot number.
    if (!source["slot"].IsNull()) source.GetNode().Add<TextureSlot>(source.Get<int>("slot"));
}

void ReadShape(const Source& source) {
    AddGraphic<Shape>(source, ShapeStyle{.fill = {source.Get<Color>("top"), source.Get<Color>("bottom")},
                                         .radii = source.Get<float>("radius"),
                                         .borderWidth = source.Get<float>("borderWidth"),
                                         .borderColor = source.Get("borderColor", Colors::Black)});
}

void ReadText(const Source& source) {
    // A fallback also decides the type that is read: writing 20 instead of 20.0f would read the
    // size as an int.
    auto& text = AddGraphic<Text>(source, TextStyle{.size = source.Get("size", 20.0f),
                                                    .bold = source.Get<bool>("bold"),
                                                    .lineSpacing = source.Get("lineSpacing", 1.0f),
                                                    .wrap = source.Get("wrap", true),
                                                    .vertical = source.Get<bool>("vertical"),
                                                    .minSize = source.Get<float>("minSize"),
                                                    .outlineWidth = source.Get<float>("outlineWidth"),
                                                    .outlineColor = source.Get("outlineColor", Colors::Black)});
    text.SetAlignment(source.Get("align", Anchor::Center));
    text.SetText(source.Get<std::string>("text"));
}

void ReadAnimator(const Source& source) {
    auto& animator = source.GetNode().Add<Animator>();
    // The animator starts in the first state added, so the order in which this loop meets the
    // names decides which one that is.
    for (const auto& [name, clip] : source["states"].AsObject()) animator.AddState(name, source.ReadClip(clip));
    for (const Json& json : source["transitions"].AsArray()) {
        // Missing names become empty strings, which Animator::IsDue takes as no condition. A
        // transition with only `to` "Out" and `atEnd` true thus leads from any other state to
        // "Out" once its clip has run through.
        const auto text = [&](std::string_view key) { return json.Has(key) ? json[key].AsString() : ""; };
        animator.AddTransition({text("from"), text("to"), text("trigger"), text("whenTrue"), text("whenFalse"),
                                json.Has("atEnd") && json["atEnd"].AsBool()});
    }
}

void ReadSpritePlayer(const Source& source) {
    auto& player = source.GetNode().Add<SpritePlayer>();
    for (const Json& clip : source["animations"].AsArray()) player.AddAnimation(source.ReadClip(clip));
    // A texture's slot is its place in the list, counted from 0, so reordering the list reassigns
    // the slots.
    int slot = 0;
    for (const std::string& name : ListOf<std::string>(source["textures"]))
        player.SetTexture(slot++, source.SpriteNamed(name));
}

void ReadParticles(const Source& source) {
    ParticleOptions options;
    // The field's present value serves as the fallback, so a key left out keeps the default of
    // ParticleOptions, and the field's type picks how the key is read.
    const auto read = [&](std::string_view key, auto& field) { field = source.Get(key, field); };
    // Shape and colours are guarded separately: Named would turn a missing shape into the first
    // one, and an empty list would wipe out the default colours.
    if (!source["shape"].IsNull()) options.shape = Named<ParticleShape>(source["shape"], {"dot", "star", "confetti"});
    if (!source["colors"].AsArray().empty()) options.colors = ListOf<Color>(source["colors"]);
    options.sprite = source.SpriteNamed(source.Get<std::string>("sprite"));
    read("duration", options.duration);
    read("loop", options.isLooping);
    read("burst", options.burst);
    read("rate", options.rate);
    read("area", options.area);
    read("lifetime", options.lifetime);
    read("size", options.size);
    read("speed", options.speed);
    read("direction", options.direction);
    read("spin", options.spin);
    read("gravity", options.gravity);
    read("drag", options.drag);
    AddGraphic<ParticleEmitter>(source, std::move(options));
}

// Both kinds take `offset` and `trigger`; a box without `size` covers its node's rectangle.
void ReadCollider(const Source& source, Collider2D& collider) {
    collider.SetOffset(source.Get("offset", Vec2(0)));
    collider.SetIsTrigger(source.Get<bool>("trigger"));
}

void ReadBoxCollider(const Source& source) {
    auto& box = source["size"].IsNull() ? source.GetNode().Add<BoxCollider2D>()
                                        : source.GetNode().Add<BoxCollider2D>(source.Get<Vec2>("size"));
    ReadCollider(source, box);
}

void ReadPolygonCollider(const Source& source) {
    ReadCollider(source, source.GetNode().Add<PolygonCollider2D>(ListOf<Vec2>(source["points"])));
}

// Maps the `type` of a component description to the function that adds it. "Canvas" is also known
// by name to Build, which attaches that type in a pass of its own.
struct Registry {
    std::map<std::string, NodeTree::Reader> readers{
        {"Canvas", [](const Source& s) { Canvas::AddTo(s.GetNode(), s.Get<int>("order")); }},
        {"Clip", [](const Source& s) { s.GetNode().Add<Clip>(); }},
        {"Stencil", [](const Source& s) { s.GetNode().Add<Stencil>(ListOf<Vec2>(s["points"])); }},
        {"OpacityGroup", [](const Source& s) { s.GetNode().Add<OpacityGroup>().SetAlpha(s.Get("alpha", 1.0f)); }},
        {"Polygon", [](const Source& s) { AddGraphic<Polygon>(s, ListOf<Vec2>(s["points"])); }},
        {"Line", [](const Source& s) { AddGraphic<Line>(s, ListOf<Vec2>(s["points"]), s.Get("thickness", 2.0f)); }},
        {"Image", ReadImage},
        {"Shape", ReadShape},
        {"Text", ReadText},
        {"Animator", ReadAnimator},
        {"SpritePlayer", ReadSpritePlayer},
        {"Particles", ReadParticles},
        {"BoxCollider", ReadBoxCollider},
        {"PolygonCollider", ReadPolygonCollider},
        {"ColliderMesh", [](const Source& s) { AddGraphic<ColliderMesh>(s); }},
        {"ColorOverlay", [](const Source& s) { s.GetNode().Add<ColorOverlay>(); }},
    };
};

using Described = std::vector<std::pair<Node*, const Json*>>;

// Lists the nodes with their descriptions, children before their parents.
void Grow(Node& node, const Json& json, Described& described) {
    // Placement fields need neither sprites nor other nodes, so an empty sprite source and the
    // node as its own root are enough here.
    const SpriteSource none;
    const Source source(node, node, json, none);
    Placement placement;
    if (json.Has("anchors")) {
        placement.anchorMin = RectOf(json["anchors"]).min;
        placement.anchorMax = RectOf(json["anchors"]).max;
    }
    placement.pivot = source.Get("pivot", placement.pivot);
    placement.anchoredPosition = source.Get("position", Vec2(0));
    placement.sizeDelta = source.Get("size", Vec2(0));
    placement.z = source.Get<float>("z");
    placement.scale = Vec3(source.Get("scale", Vec2(1)), 1);
    placement.rotation = source.Get<float>("rotation");
    node.SetPlacement(placement);
    // Without `layer` the node keeps the layer it already has.
    node.SetLayer(source.Get("layer", node.Layer()));
    // Set before Build attaches anything, so the components of a node described as inactive are
    // added while it is inactive.
    node.SetActive(source.Get("active", true));
    for (const Json& child : json["children"].AsArray())
        Grow(node.AddChild(child.At("name").AsString()), child, described);
    // Added after its children: a root with children A and C, where A holds B, is listed as B, A,
    // C, root. The pointers lead into the JSON, which must outlive the list.
    described.emplace_back(&node, &json);
}

void Build(Node& root, const Json& tree, const SpriteSource& sprites) {
    Described described;
    Grow(root, tree, described);

    // Canvases come first and from the outside in: each has to know whether it is the outermost.
    const auto& readers = Runtime::State<Registry>().readers;
    // Goes over the nodes in the given order and attaches either canvases alone or everything but
    // canvases. Components of one node keep their order in the JSON.
    const auto attach = [&](const auto& nodes, bool canvases) {
        for (const auto& [node, json] : nodes) {
            for (const Json& component : (*json)["components"].AsArray()) {
                const std::string& type = component.At("type").AsString();
                // Checked before the filter, so an unknown type already throws in the canvas pass,
                // before any other kind of component is attached. The nodes have been grown by
                // then.
                if (!readers.contains(type)) Throw("{} has the unknown component \"{}\"", node->Path(), type);
                if ((type == "Canvas") == canvases) readers.at(type)(Source(root, *node, component, sprites));
            }
        }
    };
    // Reversing the list puts each parent ahead of its children, as in root, C, A, B.
    attach(Described(described.rbegin(), described.rend()), true);
    // Children come first because an active Animator poses its branch as soon as its first state
    // is added, and the images and graphics that its tracks change must be there by then. On a
    // single node, an Animator that animates its own graphic therefore belongs after it in
    // `components`.
    attach(described, false);
}

}  // namespace

// Looks below the component's own node before searching from the root, so where both hold a match,
// the nearer branch wins.
Node& ComponentSource::NodeAt(const std::string& path) const {
    Node* found = _node.FindChild(path);
    if (!found) found = _root.FindDescendant(path);
    if (!found) Throw("{} refers to the missing node \"{}\"", _node.Path(), path);
    return *found;
}

// Builds a clip from `length`, `loop`, `tracks`, `events` and `labels`. Tracks are added in file
// order, and since Pose applies them in that order, a later track overrides an earlier one on the
// same property of the same node.
AnimationClip ComponentSource::ReadClip(const Json& json) const {
    AnimationClip clip(Read<float>(json.At("length")));
    clip.Looping(json.Has("loop") && json["loop"].AsBool());
    for (const Json& track : json["tracks"].AsArray()) {
        const auto property = Named<Keyed>(track.At("property"), {"position", "x", "y", "scale", "size", "rotation",
                                                                  "color", "alpha", "fill", "active", "sprite"});
        const auto value = [&](const Json& given) -> KeyValue {
            // The bool becomes 1 or 0 in the key's numbers, and Apply shows the node for anything
            // but 0.
            if (property == Keyed::Active) return given.AsBool();
            if (property == Keyed::Sprite) return SpriteNamed(given.AsString());
            if (property == Keyed::Color) return Read<Color>(given);
            // A lone number lands in both x and y: an alpha of 1 is stored as (1, 1), of which
            // Apply reads x, while a scale uses both.
            return Read<Vec2>(given);
        };
        std::vector<Key> keys;
        for (const Json& key : track["keys"].AsArray()) {
            const Json::Array& parts = key.AsArray();
            // A key is [time, value, ease] with the ease optional; without it, the null passed
            // here makes Named return Linear. For a scale track, [0.3, 1, "outBack"] becomes time
            // 0.3, value (1, 1) and OutBack.
            const auto ease =
                Named<Ease>(parts.size() > 2 ? parts[2] : Json(), {"linear", "step", "in", "out", "inOut", "outBack"});
            keys.push_back({Read<float>(parts.at(0)), value(parts.at(1)), ease});
        }
        // Without `path` the track acts on the animated node itself.
        clip.Animate(track.Has("path") ? track["path"].AsString() : "", property, std::move(keys));
    }
    for (const Json& event : json["events"].AsArray()) {
        // Wrapping the event in a source of its own gives its optional fields the same typed
        // reading as those of components.
        const Source fields(_root, _node, event, _sprites);
        clip.Raise({fields.Get<float>("time"), event.At("name").AsString(), fields.Get<int>("number"),
                    fields.Get<std::string>("text")});
    }
    for (const auto& [name, time] : json["labels"].AsObject()) clip.Label(name, Read<float>(time));
    return clip;
}

void NodeTree::Register(std::string type, Reader reader) {
    // Assignment replaces any reader already under that name, including those listed in Registry.
    // Build looks readers up when a template runs, so registering after Load still takes effect.
    Runtime::State<Registry>().readers[std::move(type)] = std::move(reader);
}

// The JSON is held by shared pointer, so copies of the template share one tree instead of
// duplicating it, and it stays alive for the pointers used in Build. The description is not
// examined until the template runs, so its errors are thrown then and not by Load.
Template NodeTree::Load(Json tree, SpriteSource sprites) {
    return [tree = MakeShared<Json>(std::move(tree)), sprites = std::move(sprites)](Node& root) {
        Build(root, *tree, sprites);
    };
}

}  // namespace Orvane
