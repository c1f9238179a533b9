/*
 * Builds the kit's controls out of nodes, shapes and labels. Raised makes a button's Lip and Face;
 * its callers put icon and label on the face and set the tone last, because Toned finds the parts
 * by name and colours only those already there. Toggles, sliders, fields and the drop-down build
 * their parts and hand them to the component that runs them. Scroll views share MakeScrollArea, to
 * which ScrollList adds a stacking layout.
 */
#include "base/errors.h"
#include "kit/kit.h"

namespace Orvane::kit {
namespace {

constexpr float ButtonRadius = 14, Lip = 4;
constexpr Vec2 ButtonSize{160, 52}, RoundButtonSize{48, 48};

// Paints a raised button in its tone, or in grey while it cannot be pressed.
class Toned : public Component {
public:
    void SetTone(Tone tone) {
        // Tone and lit state are kept apart, so a tone given to a greyed button shows once it can
        // be pressed again.
        _tone = tone;
        Paint();
    }
    void SetLit(bool isLit) {
        _isLit = isLit;
        Paint();
    }

private:
    void Paint() const {
        const ToneColors colors =
            _isLit ? ColorsOf(_tone) : ToneColors{{Mist, Lerp(Mist, Steel, 0.5f)}, Steel, Lerp(Slate, Steel, 0.4f)};
        const bool isPaper = _isLit && _tone == Tone::Paper;
        // Face and Lip must exist by now, as neither is checked; Label and Icon may be missing.
        Node& face = *GetNode().FindChild("Face");
        face.Get<Shape>().SetStyle(
            {.fill = colors.face, .radii = ButtonRadius, .borderWidth = 2, .borderColor = isPaper ? Mist : White});
        GetNode().FindChild("Lip")->Get<Shape>().SetColor(colors.lip);
        if (Node* label = face.FindChild("Label")) label->Get<Text>().SetColor(colors.text);
        if (Node* icon = face.FindChild("Icon")) icon->Get<Text>().SetColor(isPaper ? Sky : colors.text);
    }

    Tone _tone = Tone::Sun;
    bool _isLit = true;
};

// The face stands a lip's height above the button's lower edge, and sinks onto it when pressed.
Built<Button> Raised(Node& parent, std::string name, Vec2 size) {
    const auto button = parent.AddChild(std::move(name)).Size(size.x, size.y).With<HitArea>().With<Button>();
    Box(button, "Lip", White, ButtonRadius).Fill({0, Lip, 0, 0});
    const Ref<Node> face = Box(button, "Face", White, ButtonRadius).Fill({0, 0, 0, Lip});
    // Toned greys the button itself, and a white tint adds nothing to that.
    button->SetTints({.disabled = White});
    button->OnInteractableChanged().Add({&*button.With<Toned>(), &Toned::SetLit});
    // At rest, 2 is where the fill already puts the face, as its lower inset of 4 lifts the centre
    // by half of that. Pressed, it goes 3 units down to -1 and leaves 1 unit of the lip showing.
    button->OnPressedChanged().Add(
        {face, [face](bool isPressed) { Place(*face).At(0, isPressed ? -Lip / 4 : Lip / 2); }});
    return button;
}

Built<Toggle> MarkedToggle(Node& parent, std::string name, std::string label, const char* onIcon, const char* offIcon) {
    const auto toggle = parent.AddChild(std::move(name)).Size(160, 44).With<HitArea>().With<Toggle>();
    toggle->SetLooks(Icon(toggle, "On", onIcon, 30, Sky).Dock(Anchor::Left, {30, 30}),
                     Icon(toggle, "Off", offIcon, 30, Steel).Dock(Anchor::Left, {30, 30}));
    Label(toggle, "Label", Body, std::move(label)).Fill({38, 0, 0, 0});
    return toggle;
}

void AddScrollbar(ScrollView& view, Axis axis) {
    constexpr float Thickness = 6;
    // Hangs on the view and not on its content, so it stays in place while that scrolls.
    const auto bar = view.GetNode().AddChild("Scrollbar");
    axis == Vertical ? bar.FillRight(Thickness, {0, 4, 1, 4}) : bar.FillBottom(Thickness, {4, 0, 4, 1});
    const auto handle = Pill(bar, "Handle", Steel).Fill().Hidden();
    view.SetScrollbar(axis, *bar.With<Scrollbar>(axis, handle));
}

}  // namespace

ToneColors ColorsOf(Tone tone) {
    const auto colors = [](uint32_t top, uint32_t bottom, uint32_t lip, Color text) {
        return ToneColors{{Color::Hex(top), Color::Hex(bottom)}, Color::Hex(lip), text};
    };
    switch (tone) {
        case Tone::Sun: return colors(0xffdc6b, 0xffb420, 0xc98600, Navy);
        case Tone::Sky: return colors(0x4aa8f5, 0x2277d4, 0x175aa6, White);
        case Tone::Grass: return colors(0x55cf8a, 0x27a262, 0x1b7a49, White);
        case Tone::Coral: return colors(0xff7d6e, 0xe8463f, 0xb02f2a, White);
        case Tone::Pink: return colors(0xff93c2, 0xe9559b, 0xb23572, White);
        case Tone::Paper: return colors(0xffffff, 0xe3ecf8, 0x9fb4d4, Navy);
        case Tone::Navy: return colors(0x33507f, 0x1b3159, 0x0b1730, White);
    }
    Throw("unknown tone");
}

Text& LabelOf(Component& control) {
    // Searches below the direct children too, since a raised button has its label inside the face.
    // An IconButton is made without one and ends in the throw.
    Node* label = control.GetNode().FindDescendant("Label");
    if (!label) Throw("{} has no label", control.GetNode().Path());
    return label->Get<Text>();
}

// What is put on a raised button belongs on the face, so that it sinks along with it. A
// PlainButton is made without a face and stands in for it itself.
Node& FaceOf(Button& button) {
    Node* face = button.GetNode().FindChild("Face");
    return face ? *face : button.GetNode();
}

// Meant for the buttons that Raised makes, as the other makers here add no Toned.
void SetTone(Button& button, Tone tone) { button.GetNode().Get<Toned>().SetTone(tone); }

Built<Button> ToneButton(Node& parent, std::string name, std::string label, Tone tone, std::string icon) {
    const auto button = Raised(parent, std::move(name), ButtonSize);
    // Worked out before the icon string is moved from. With an icon, the label's room starts at 36
    // instead of 8, and the text centres in what remains.
    const float indent = icon.empty() ? 0 : 28;
    if (!icon.empty()) Icon(FaceOf(*button), "Icon", std::move(icon), 26, White).Dock(Anchor::Left, {26, 26}, {12, 0});
    const auto text = Label(FaceOf(*button), "Label", Strong.In(ColorsOf(tone).text), std::move(label));
    text.Fill({8 + indent, 2, 8, 2}).Centered();
    SetTone(*button, tone);
    return button;
}

Built<Button> PrimaryButton(Node& parent, std::string name, std::string label) {
    return ToneButton(parent, std::move(name), std::move(label), Tone::Sun);
}

Built<Button> SecondaryButton(Node& parent, std::string name, std::string label) {
    return ToneButton(parent, std::move(name), std::move(label), Tone::Paper);
}

Built<Button> IconButton(Node& parent, std::string name, std::string icon, Tone tone) {
    const auto button = Raised(parent, std::move(name), RoundButtonSize);
    Icon(FaceOf(*button), "Icon", std::move(icon), 28, White);
    SetTone(*button, tone);
    return button;
}

Built<Button> TileButton(Node& parent, std::string name, std::string icon, std::string label, Tone tone, Vec2 size) {
    const auto button = Raised(parent, std::move(name), size);
    Node& face = FaceOf(*button);
    // A tile 100 high gets text of 18, an icon of 46 and a label strip 25.2 high. At a height of
    // 60 the text would be 11 and is held at 14; at 150 it would be 27 and is held at 24.
    const float textSize = std::clamp(std::round(size.y * 0.18f), 14.0f, 24.0f);
    Icon(face, "Icon", std::move(icon), std::round(size.y * 0.46f), White).At(0, std::round(size.y * 0.14f));
    Label(face, "Label", Strong.Sized(textSize), std::move(label))
        .FillBottom(textSize * 1.4f, {4, size.y * 0.08f})
        .Centered();
    SetTone(*button, tone);
    return button;
}

Built<Button> CardButton(Node& parent, std::string name) { return Card(parent, std::move(name)).With<Button>(); }

Built<Button> PlainButton(Node& parent, std::string name) {
    return parent.AddChild(std::move(name)).Size(RoundButtonSize.x, RoundButtonSize.y).With<HitArea>().With<Button>();
}

Built<Shape> TabFace(Node& parent, std::string name, std::string label, bool isSelected) {
    const auto face = Box(parent, std::move(name), isSelected ? Paper : Steel, {12, 0}).Fill();
    Label(face, "Label", Strong, std::move(label)).Fill({6, 0}).Centered();
    return face;
}

Built<Toggle> Tab(Node& parent, std::string name, std::string label, ToggleGroup& group) {
    const auto tab = parent.AddChild(std::move(name)).Size(124, 44).With<Toggle>();
    // The label is copied, as each look carries its own. A later change of wording has to reach
    // both, while LabelOf returns a single one.
    tab->SetLooks(TabFace(tab, "On", label, true), TabFace(tab, "Off", label, false));
    tab->SetGroup(group);
    return tab;
}

Built<Toggle> Checkbox(Node& parent, std::string name, std::string label) {
    return MarkedToggle(parent, std::move(name), std::move(label), "check_box", "check_box_outline_blank");
}

Built<Toggle> RadioButton(Node& parent, std::string name, std::string label, ToggleGroup& group) {
    const auto toggle =
        MarkedToggle(parent, std::move(name), std::move(label), "radio_button_checked", "radio_button_unchecked");
    toggle->SetGroup(group);
    return toggle;
}

Built<Slider> Gauge(Node& parent, std::string name, Tone tone, Color track) {
    // Track and fill let touches through and there is no handle, so the slider serves to show a
    // value.
    const auto gauge = Pill(parent, std::move(name), track).Size(200, 12).PassThrough().With<Slider>();
    gauge->SetParts(Box(gauge, "Fill", {.fill = ColorsOf(tone).face, .radii = 100}).Fill().PassThrough());
    return gauge;
}

Built<Slider> SliderBar(Node& parent, std::string name) {
    constexpr float Knob = 28;
    const auto slider = parent.AddChild(std::move(name)).Size(280, 44).With<HitArea>().With<Slider>();
    // Half a knob stays free at each side, which keeps the handle inside the slider at both ends:
    // 280 - 28 leaves a track of 252. Stretched between two side anchors, the track has no height
    // of its own, and -5 above and below gives it 10.
    const auto track = Pill(slider, "Track", Mist).Stretch({Anchor::Left, Anchor::Right}, {Knob / 2, -5});
    const auto fill = Box(track, "Fill", {.fill = ColorsOf(Tone::Sky).face, .radii = 100}).Fill();
    const ShapeStyle knob{
        .radii = Knob, .borderWidth = 3, .borderColor = Sky, .shadowDrop = 2, .shadowColor = Navy.WithAlpha(0.2f)};
    slider->SetParts(fill, Box(track, "Handle", knob).Size(Knob, Knob));
    return slider;
}

Built<InputField> TextField(Node& parent, std::string name, std::string placeholder, int characterLimit,
                            InputField::Content content) {
    // SetStyle takes a whole style, so both looks come from here and differ only in the border
    // colour.
    const auto frameStyle = [](bool isFocused) {
        return ShapeStyle{.radii = 10, .borderWidth = 2, .borderColor = isFocused ? Sky : Steel};
    };
    const auto frame = Box(parent, std::move(name), frameStyle(false)).Size(320, 48);
    const auto field = frame.With<InputField>();
    const auto view = Group(field, "View").Fill({12, 2}).With<Clip>();
    const auto hint = Label(view, "Placeholder", Body.In(Steel), std::move(placeholder)).Fill();
    const auto text = Label(view, "Text", Body);
    field->SetParts({text, hint, Box(text, "Caret", Sky), Box(text, "Underline", Navy),
                     Box(text, "Selection", Sky.WithAlpha(0.3f))});
    field->SetCharacterLimit(characterLimit);
    field->SetContent(content);
    field->SetTints({.pressed = White});
    const Ref<Shape> shape = frame;
    // Captures by value, since the locals are gone by the time the focus changes.
    field->OnFocusChanged().Add({shape, [=](bool isFocused) { shape->SetStyle(frameStyle(isFocused)); }});
    return field;
}

Built<DropDown> DropDownBox(Node& parent, std::string name) {
    constexpr float RowHeight = 44;
    const auto frame =
        Box(parent, std::move(name), {.radii = 10, .borderWidth = 2, .borderColor = Steel}).Size(320, 48);
    const auto dropDown = frame.With<DropDown>();
    dropDown->SetTints({.pressed = Ice});
    // The arrow covers 8 to 38 units from the right, so the inset of 44 keeps a long caption 6
    // units clear of it.
    const auto caption = Label(frame, "Label", Body).Fill({12, 2, 44, 2});
    Icon(frame, "Arrow", "expand_more", 30, Sky).Dock(Anchor::Right, {30, 30}, {8, 0});

    const auto list = Group(frame, "List");
    list.GetNode().Add<Canvas>();
    // Reaches one and a half canvases each way from its centre, so it covers the whole canvas
    // wherever on it the box stands. It is made before the panel so as to lie beneath the rows.
    const auto blocker = list.GetNode().AddChild("Blocker").Size(3 * CanvasSize.x, 3 * CanvasSize.y).With<HitArea>();
    const ShapeStyle window{.fill = Paper,
                            .radii = 10,
                            .borderWidth = 2,
                            .borderColor = Steel,
                            .shadowDrop = 4,
                            .shadowBlur = 8,
                            .shadowColor = Night.WithAlpha(0.35f)};
    const auto panel = Box(list, "Panel", window);
    const auto view = ScrollList(panel, "Options", Vertical, 0).Fill({4, 4, 4, 4});
    const auto row = [](Node& content) -> Ref<Text> {
        // The width of 0 is only a start, as the list's layout stretches its children.
        const auto cell = content.AddChild("Option").Size(0, RowHeight).With<HitArea>();
        Divider(cell).FillBottom(1, {8, 0});
        return Label(cell, "Label", Body).Fill({12, 0, 12, 0});
    };
    // The padding of 8 is the view's 4 above and 4 below, and must change with them, as the row
    // height must with the cells. Five rows take 5 * 44 + 8 = 228 units.
    dropDown->SetParts({.caption = caption,
                        .list = list,
                        .blocker = blocker,
                        .panel = panel,
                        .view = view,
                        .rowHeight = RowHeight,
                        .padding = 8,
                        .visibleRows = 5},
                       row);
    return dropDown;
}

void MakeScrollArea(ScrollView& view, Axis axis, bool hasBar) {
    Place(view.GetNode()).With<HitArea>().With<Clip>();
    const auto content = view.GetNode().AddChild("Content");
    // Starts without length along the axis. ScrollList has its layout fit it to the items; with a
    // plain ScrollArea the caller has to see to that.
    axis == Vertical ? content.FillTop(0) : content.FillLeft(0);
    // With the pivot at the top left, the content grows downwards or to the right while its start
    // stays put.
    view.SetContent(content.Pivot(Anchor::TopLeft));
    view.SetScrolls(axis == Vertical ? Horizontal : Vertical, false);
    if (hasBar) AddScrollbar(view, axis);
}

Built<ScrollView> ScrollArea(Node& parent, std::string name, Axis axis) {
    const auto view = parent.AddChild(std::move(name)).With<ScrollView>();
    MakeScrollArea(*view, axis);
    return view;
}

Built<ScrollView> ScrollList(Node& parent, std::string name, Axis axis, float spacing) {
    constexpr float BarRoom = 12;
    const auto view = ScrollArea(parent, std::move(name), axis);
    // The scrollbar covers 1 to 7 units from the edge, so a padding of 12 leaves a gap of 5
    // between it and the items.
    const Insets padding = axis == Vertical ? Insets(0, 0, BarRoom, 0) : Insets(0, 0, 0, BarRoom);
    view->Content().Add<StackLayout>(
        axis, StackOptions{.spacing = spacing, .padding = padding, .fitsLength = true, .stretchesChildren = true});
    return view;
}

}  // namespace Orvane::kit
