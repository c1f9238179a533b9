// The parts that layouts are made of. Each function adds one named child to `parent` and returns it for placing:
//
//     auto card = kit::Card(list, "Row").Size(572, 90);
//     _name = kit::Label(card, "Name", kit::Heading).Box(96, 8, 240, 32);
//     kit::ToneButton(card, "ButtonDetail", "詳細", kit::Tone::Sky).Dock(Anchor::Right, {104, 48}, {16, 0});
//
// A view's header needs only engine/widgets/widgets.h. Icons go by their Material names.
#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/camera.h"
#include "engine/widgets/drop_down.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "kit/theme.h"

namespace Orvane::kit {

// Texts.

// Left-aligned, centred vertically; it wraps, and shrinks a little rather than overflow.
Built<Text> Label(Node& parent, std::string name, const TextLook& look, std::string text = {});
// As wide as its text, for rows.
Built<Text> FittedLabel(Node& parent, std::string name, const TextLook& look, std::string text = {});
// As high as its text, for columns that stretch their children.
Built<Text> Paragraph(Node& parent, std::string name, const TextLook& look, std::string text = {});
Built<Text> Icon(Node& parent, std::string name, std::string icon, float size, Color color);
// A short white word on a coloured tag: "FW", "NEW". The tag is the Shape on the same node.
Built<Text> Chip(Node& parent, std::string name, std::string text, Color color);
// A count in a red dot, on the parent's upper right corner.
Built<Text> Badge(Node& parent, std::string name, std::string text = {});
// A heading with a coloured tick before it.
Built<Text> SectionTitle(Node& parent, std::string name, std::string text);

// Surfaces. All but Group and Divider stop taps.

// Nothing but a node, stretched over its parent.
Built<Node> Group(Node& parent, std::string name);
Built<Shape> Box(Node& parent, std::string name, Color color, const CornerRadii& radii = 0);
Built<Shape> Box(Node& parent, std::string name, const ShapeStyle& style);
Built<Shape> Pill(Node& parent, std::string name, Color color);
// Paper, for a screen's main areas.
Built<Shape> Panel(Node& parent, std::string name);
// Translucent navy, for white text over a picture.
Built<Shape> DarkPanel(Node& parent, std::string name);
// White with a thin rim: a list's row or a grid's cell.
Built<Shape> Card(Node& parent, std::string name);
// The same look for a node that is already there, such as a cell's root.
Shape& MakeCard(Node& node);
// A sunken area within a panel.
Built<Shape> Well(Node& parent, std::string name);
// A rim just outside the parent, to mark it as chosen.
Built<Shape> Highlight(Node& parent, std::string name, float radius = 14);
Built<Shape> Divider(Node& parent, std::string name = "Divider");
// Marks the box or picture as a shade: what a screen lays behind a pop-up or a menu, over the rest of it, to dim or
// hide that.
Built<Shape> Shade(Built<Shape> box);
Built<Image> Shade(Built<Image> picture);
// A shade that dims the whole screen and swallows its taps.
Built<Shape> Scrim(Node& parent, std::string name = "Scrim");
// A speech balloon whose tail sticks out at one of Anchor's Left, Right, Bottom, BottomLeft or BottomRight.
Built<Node> Balloon(Node& parent, std::string name, Vec2 tail);
// A turning ring.
Built<Node> Spinner(Node& parent, std::string name, float size = 56, Color color = White);

// Pictures. They stay blank until they have a sprite, and let taps through.

// Whole and undistorted.
Built<Image> Picture(Node& parent, std::string name);
// Cut to a rounded, tinted well: members' and items' icons.
Built<Image> Thumbnail(Node& parent, std::string name, float radius = 12);
// Covers its parent.
Built<Image> Backdrop(Node& parent, std::string name = "Background");

// Screens.

// A sky-to-turf wash with soft stripes, for screens that show no place, and for beneath those that load one.
Built<Node> Wallpaper(Node& parent, std::string name = "Wallpaper");
// The navy bar along the top, with the screen's title on its left. Gives the title.
Built<Text> HeaderBar(Node& parent, std::string title);

struct DialogParts {
    // The window itself, which opening and closing scale.
    Built<Shape> body;
    // Between the title and the buttons.
    Built<Node> content;
    // A centred row: what is added to it places itself.
    Built<Node> buttons;
    // Empty for a dialog without a title.
    Ref<Text> title;
};

// Makes `root` a modal dialog that draws over the screen frame, with a window of this size.
DialogParts Dialog(Node& root, Vec2 size, std::optional<std::string> title = std::nullopt);

// Buttons. They come 160 by 52, round ones 48 by 48; keep them at least 44 each way.

Built<Button> ToneButton(Node& parent, std::string name, std::string label, Tone tone, std::string icon = {});
// The one that the player most likely wants, and the others.
Built<Button> PrimaryButton(Node& parent, std::string name, std::string label);
Built<Button> SecondaryButton(Node& parent, std::string name, std::string label);
Built<Button> IconButton(Node& parent, std::string name, std::string icon, Tone tone = Tone::Sky);
// An icon above a label, as in the club room's menu.
Built<Button> TileButton(Node& parent, std::string name, std::string icon, std::string label, Tone tone,
                         Vec2 size = {104, 88});
// A card that can be pressed as a whole.
Built<Button> CardButton(Node& parent, std::string name);
// No look of its own: put pictures in it, or lay it over them.
Built<Button> PlainButton(Node& parent, std::string name);
// The text of a button or toggle made here.
Text& LabelOf(Component& control);
// The part of a toned button that moves when it is pressed; add to this, not to the button.
Node& FaceOf(Button& button);
void SetTone(Button& button, Tone tone);

// Other controls.

// One state of a tab that stands on a panel's upper edge, filling its parent. Its text is the child "Label".
Built<Shape> TabFace(Node& parent, std::string name, std::string label, bool isSelected);
Built<Toggle> Tab(Node& parent, std::string name, std::string label, ToggleGroup& group);
Built<Toggle> Checkbox(Node& parent, std::string name, std::string label);
Built<Toggle> RadioButton(Node& parent, std::string name, std::string label, ToggleGroup& group);
// Shows a value from 0 to 1. The bar is the Shape of the child "Fill".
Built<Slider> Gauge(Node& parent, std::string name, Tone tone = Tone::Sun, Color track = Cloud);
Built<Slider> SliderBar(Node& parent, std::string name);
// A field that opens a list of options beneath it. Comes 320 by 48; the list shows up to five rows at a time.
Built<DropDown> DropDownBox(Node& parent, std::string name);
// Comes 320 by 48.
Built<InputField> TextField(Node& parent, std::string name, std::string placeholder = {}, int characterLimit = 0,
                            InputField::Content content = InputField::Content::Any);

// Arranging.

Built<StackLayout> Row(Node& parent, std::string name, float spacing = 8, Vec2 alignment = Anchor::Left);
Built<StackLayout> Column(Node& parent, std::string name, float spacing = 8, Vec2 alignment = Anchor::Top);
Built<GridLayout> Grid(Node& parent, std::string name, const GridOptions& options);
// A clipped view with a bar. Its Content() starts at the top or left and spans the other axis; give it its length.
Built<ScrollView> ScrollArea(Node& parent, std::string name, Axis axis = Vertical);
// Sets up a view of a derived class in the same way.
void MakeScrollArea(ScrollView& view, Axis axis, bool hasBar = true);
// A ScrollArea whose content stacks its children, stretches them across and grows with them.
Built<ScrollView> ScrollList(Node& parent, std::string name, Axis axis = Vertical, float spacing = 8);

// The colours of a tone.
struct ToneColors {
    Gradient face;
    Color lip, text;
};
ToneColors ColorsOf(Tone tone);

}  // namespace Orvane::kit
