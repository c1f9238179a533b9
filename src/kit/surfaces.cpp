/*
 * Builds the plain parts of screens out of nodes, shapes, polygons and images. Functions here
 * typically add one child to the given parent, fit it with its component and return a handle on
 * which the caller goes on placing. Box is the base of the pills, panels, cards and rims, and
 * larger parts such as Dialog, Balloon and HeaderBar are put together from the smaller ones.
 * Within a part the order of adding matters, since later children are drawn over earlier ones.
 */
#include "kit/kit.h"

#include "engine/widgets/shade.h"

namespace Orvane::kit {
namespace {

constexpr float Round = 1000, PanelRadius = 16;
constexpr float DialogTitleHeight = 48, DialogButtonsHeight = 56, DialogMargin = 20;

constexpr ShapeStyle CardStyle{.radii = 12, .borderWidth = 2, .borderColor = Mist};

// Takes a fixed step of 12 degrees, so a turn is 30 updates long however much time lies between
// them. The remainder keeps the angle from growing without end.
class Turning : public Component {
    void OnUpdate() override { GetNode().SetRotation(std::fmod(GetNode().Rotation() - 12, 360.0f)); }
};

// Adds a band whose top edge lies 24 further right than its bottom edge. The node is widened by
// that lean and the corners are shares of it: a width of 10 gives a node 34 wide, with the bottom
// edge from 0 to 10 and the top edge from 24 to 34.
void Slant(Node& parent, std::string name, float left, float width, const Gradient& fill) {
    constexpr float Lean = 24;
    const float lean = Lean / (width + Lean);
    const std::vector<Vec2> corners{{0, 0}, {1 - lean, 0}, {1, 1}, {lean, 1}};
    parent.AddChild(std::move(name)).FillLeft(width + Lean, {left, 0, 0, 0}).With<Polygon>(corners, fill);
}

}  // namespace

Built<Node> Group(Node& parent, std::string name) { return parent.AddChild(std::move(name)).Fill(); }

Built<Shape> Box(Node& parent, std::string name, const ShapeStyle& style) {
    return parent.AddChild(std::move(name)).With<Shape>(style);
}

Built<Shape> Box(Node& parent, std::string name, Color color, const CornerRadii& radii) {
    return Box(parent, std::move(name), {.radii = radii}).Colored(color);
}

Built<Shape> Pill(Node& parent, std::string name, Color color) { return Box(parent, std::move(name), color, Round); }

Built<Shape> Panel(Node& parent, std::string name) {
    return Box(
        parent, std::move(name),
        {.fill = Paper, .radii = PanelRadius, .shadowDrop = 3, .shadowBlur = 6, .shadowColor = Navy.WithAlpha(0.22f)});
}

Built<Shape> DarkPanel(Node& parent, std::string name) {
    return Box(parent, std::move(name), {.fill = Navy.WithAlpha(0.88f), .radii = PanelRadius});
}

Built<Shape> Card(Node& parent, std::string name) { return Box(parent, std::move(name), CardStyle); }

Shape& MakeCard(Node& node) { return node.Add<Shape>(CardStyle); }

Built<Shape> Well(Node& parent, std::string name) { return Box(parent, std::move(name), Lerp(Cloud, Paper, 0.3f), 12); }

// The negative inset lets the rim reach 2 beyond the parent on each side. With a clear fill and no
// hold on taps, the parent stays visible and usable beneath it.
Built<Shape> Highlight(Node& parent, std::string name, float radius) {
    const ShapeStyle rim{.fill = Colors::Clear, .radii = radius, .borderWidth = 4, .borderColor = Sun};
    return Box(parent, std::move(name), rim).Fill(-2).PassThrough();
}

Built<Shape> Divider(Node& parent, std::string name) {
    return Box(parent, std::move(name), Mist).Size(200, 2).PassThrough();
}

Built<Shape> Shade(Built<Shape> box) {
    // Within kit the bare name Shade means these functions, so the component needs its namespace.
    box.GetNode().Add<Orvane::Shade>();
    return box;
}

Built<Image> Shade(Built<Image> picture) {
    picture.GetNode().Add<Orvane::Shade>();
    return picture;
}

// Oversized, so that it covers the screen wherever its parent lies.
Built<Shape> Scrim(Node& parent, std::string name) {
    return Shade(Box(parent, std::move(name), Night.WithAlpha(0.6f))).Size(3 * CanvasSize.x, 3 * CanvasSize.y);
}

// The tail is drawn in navy behind the balloon and in white over its rim, which leaves one unbroken outline.
Built<Node> Balloon(Node& parent, std::string name, Vec2 tail) {
    const auto balloon = parent.AddChild(std::move(name)).Size(280, 88);
    const bool isBeneath = tail.y == 0;
    // Tails are drawn pointing down and then turned: Left, with x 0, gives -90 degrees and Right,
    // with x 1, gives 90.
    const float turn = isBeneath ? 0 : tail.y == 1 ? 180 : (tail.x - 0.5f) * 180;
    const auto addTail = [&](std::string part, float length, float breadth, Color color) {
        // Beneath the balloon the tip leans outward, to -0.3 of the breadth at the left corner,
        // 0.5 in the middle and 1.3 at the right. The 6 of sunk length reach into the balloon, so
        // that the white tail covers the rim at its root.
        const float tip = isBeneath ? 1.6f * tail.x - 0.3f : 0.5f, sunk = 6;
        const auto node = balloon.GetNode().AddChild(std::move(part)).Dock(tail, {breadth, length + sunk});
        // Puts the pivot on the balloon's edge, with the tip `length` away on one side and the
        // sunk part on the other. The turn below then keeps the root in place.
        node->SetPivot({0.5f, length / (length + sunk)});
        // A tail at a bottom corner moves 36 inward, clear of the rounding.
        node.At(isBeneath ? (0.5f - tail.x) * 72 : 0, 0).Rotated(turn);
        node.With<Polygon>(std::vector<Vec2>{{0, 1}, {tip, 0}, {1, 1}}, color);
    };
    addTail("TailRim", 22, 34, Navy);
    Box(balloon, "Body", {.radii = 14, .borderWidth = 2.5f, .borderColor = Navy}).Fill();
    addTail("Tail", 16, 27, White);
    return balloon;
}

Built<Node> Spinner(Node& parent, std::string name, float size, Color color) {
    constexpr int Dots = 8;
    const auto spinner = parent.AddChild(std::move(name)).Size(size, size);
    spinner.With<Turning>();
    for (int i = 0; i < Dots; ++i) {
        // The first dot is opaque and 0.22 of the size across, the last has an eighth of the alpha
        // and is 0.115 across. On a circle of radius 0.38 the largest reaches 0.49, so the ring
        // stays within its size.
        const float fade = 1 - static_cast<float>(i) / Dots, dot = size * (0.1f + 0.12f * fade);
        const Vec2 at = Affine::From({0, 0}, 360.0f * i / Dots, {1, 1}) * Vec2(0, size * 0.38f);
        Pill(spinner, "Dot", color.WithAlpha(color.a * fade)).Size(dot, dot).At(at.x, at.y).PassThrough();
    }
    return spinner;
}

Built<Image> Picture(Node& parent, std::string name) {
    const auto picture = parent.AddChild(std::move(name)).With<Image>().PassThrough();
    picture->SetFit(Image::Fit::Contain);
    picture->SetBlankWithoutSprite(true);
    return picture;
}

// Shape and Image share one node: the tinted shape shows while there is no sprite, and the picture
// is rounded by the same radius to match it.
Built<Image> Thumbnail(Node& parent, std::string name, float radius) {
    const auto picture =
        Box(parent, std::move(name), Ice, radius).Size(72, 72).PassThrough().With<Image>().PassThrough();
    picture->SetFit(Image::Fit::Cover);
    picture->SetCornerRadii(radius);
    picture->SetBlankWithoutSprite(true);
    return picture;
}

Built<Image> Backdrop(Node& parent, std::string name) {
    const auto picture = Picture(parent, std::move(name)).Fill();
    picture->SetFit(Image::Fit::Cover);
    return picture;
}

Built<Node> Wallpaper(Node& parent, std::string name) {
    const auto wallpaper = Group(parent, std::move(name));
    Box(wallpaper, "Sky", {.fill = {Color::Hex(0x4fa6ee), Color::Hex(0xc4e6fb)}}).Fill().PassThrough();
    const auto stripe = [&](std::vector<Vec2> corners, const Gradient& fill) {
        Group(wallpaper, "Stripe").With<Polygon>(std::move(corners), fill);
    };
    // Corners are shares of the wallpaper with y running upward. The first stripe starts left of
    // the screen and the last ends right of it, so the pattern seems to run on past both sides.
    for (const float x : {-0.2f, 0.14f, 0.48f, 0.82f})
        stripe({{x, 0}, {x + 0.14f, 0}, {x + 0.38f, 1}, {x + 0.24f, 1}}, White.WithAlpha(0.1f));
    // The turf goes a hundredth past the edges, so that no sky shows there. The white line below
    // follows its slope: both rise by 0.14 from left to right.
    stripe({{-0.01f, -0.01f}, {1.01f, -0.01f}, {1.01f, 0.3f}, {-0.01f, 0.16f}},
           {Color::Hex(0x7fd07f), Color::Hex(0x2f9e5c)});
    stripe({{-0.01f, 0.12f}, {1.01f, 0.26f}, {1.01f, 0.267f}, {-0.01f, 0.127f}}, White.WithAlpha(0.6f));
    return wallpaper;
}

Built<Text> HeaderBar(Node& parent, std::string title) {
    const auto bar = Box(parent, "HeaderBar", Navy.WithAlpha(0.94f)).FillTop(HeaderHeight);
    Slant(bar, "Band", -24, 256, Sky);
    Slant(bar, "Accent", 240, 10, Sun);
    // Pairs the title's Text with the bar's node, so that further placing moves the whole bar and
    // not the title within it.
    return {*Label(bar, "Title", Heading.In(White), std::move(title)).FillLeft(208, {24, 0, 0, 0}), bar};
}

DialogParts Dialog(Node& root, Vec2 size, std::optional<std::string> title) {
    const Canvas* around = root.FindInParents<Canvas>();
    // On a screen at order 0 the dialog gets a canvas of its own at 200. Beneath an alert's canvas
    // at 1000 it gets none, as 200 would put it lower than what it belongs to. A canvas already on
    // the root is kept with its order.
    if (!around || (around->SortingOrder() < Order::Dialog && !root.Find<Canvas>())) Canvas::AddTo(root, Order::Dialog);
    Scrim(root);
    const ShapeStyle window{
        .fill = Paper, .radii = PanelRadius, .shadowDrop = 6, .shadowBlur = 10, .shadowColor = Night.WithAlpha(0.4f)};
    const auto body = Box(root, "Window", window).Size(size.x, size.y);

    Ref<Text> heading;
    if (title) {
        // One unit larger and shifted out by one, so that no paper shows around the bar while its
        // lower edge stays at 48.
        const auto bar = Box(body, "TitleBar", Navy, {PanelRadius, 0}).FillTop(DialogTitleHeight + 1, -1);
        Box(bar, "Accent", Sun).FillBottom(4, {0, 0, 0, -3});
        heading = Label(bar, "Title", Strong.In(White), std::move(*title)).Fill({DialogMargin, 0}).Centered();
    }
    // With a title the content starts at 48 + 16 = 64, without one at 20, and it ends 20 + 56 + 8
    // = 84 above the window's bottom. A titled window of 600 by 400 leaves 560 by 252.
    const float top = (title ? DialogTitleHeight : 4) + 16, bottom = DialogMargin + DialogButtonsHeight + 8;
    const auto content = Group(body, "Content").Fill({DialogMargin, top, DialogMargin, bottom});
    const auto buttons = Row(body, "Buttons", 16, Anchor::Center).FillBottom(DialogButtonsHeight, DialogMargin);
    return {body, content, Place(buttons), heading};
}

// The layout sits on the new node itself, so whatever is added to that node gets arranged. Its
// size is left to the caller.
Built<StackLayout> Row(Node& parent, std::string name, float spacing, Vec2 alignment) {
    return parent.AddChild(std::move(name))
        .With<StackLayout>(Horizontal, StackOptions{.spacing = spacing, .alignment = alignment});
}

Built<StackLayout> Column(Node& parent, std::string name, float spacing, Vec2 alignment) {
    return parent.AddChild(std::move(name))
        .With<StackLayout>(Vertical, StackOptions{.spacing = spacing, .alignment = alignment});
}

Built<GridLayout> Grid(Node& parent, std::string name, const GridOptions& options) {
    return parent.AddChild(std::move(name)).With<GridLayout>(options);
}

}  // namespace Orvane::kit
