/*
 * Builds texts by turning a TextLook into the engine's TextStyle and putting a Text on a node.
 * Label is the base for running text: FittedLabel and Paragraph add a fitter along one axis. Chip
 * and Badge instead put the text on the node that already carries their Shape, and Icon makes a
 * style of its own.
 */
#include "kit/kit.h"

namespace Orvane::kit {
namespace {

// How far a text may shrink to fit: a size of 20 goes down to 13.
constexpr float SmallestShare = 0.65f;

TextStyle StyleOf(const TextLook& look) {
    // Ink is a dark colour without an outline. Navy's channels add up to about 0.55 and Slate's to
    // 1.36, so both count; White's 3 does not.
    const bool isInk = look.color.r + look.color.g + look.color.b < 1.5f && look.outlineWidth == 0;
    return {.size = look.size,
            .bold = look.isBold,
            .alignY = TextAlign::Center,
            .minSize = look.size * SmallestShare,
            .outlineWidth = look.outlineWidth,
            .outlineColor = look.outlineColor,
            .onLight = isInk};
}

Built<Text> AddText(Node& node, const TextLook& look, std::string text) {
    return Place(node).With<Text>(StyleOf(look)).Colored(look.color).WithText(std::move(text));
}

}  // namespace

Built<Text> Label(Node& parent, std::string name, const TextLook& look, std::string text) {
    // Leaves room for one line: a size of 17 gives 23.8, rounded up to 24.
    return AddText(parent.AddChild(std::move(name)), look, std::move(text)).Size(200, std::ceil(look.size * 1.4f));
}

Built<Text> FittedLabel(Node& parent, std::string name, const TextLook& look, std::string text) {
    const auto label = Label(parent, std::move(name), look, std::move(text));
    label.With<TextFitter>(Horizontal);
    return label;
}

Built<Text> Paragraph(Node& parent, std::string name, const TextLook& look, std::string text) {
    const auto label = Label(parent, std::move(name), look, std::move(text)).Aligned(Anchor::TopLeft);
    label.With<TextFitter>(Vertical);
    return label;
}

Built<Text> Icon(Node& parent, std::string name, std::string icon, float size, Color color) {
    const TextStyle style{.size = size, .wrap = false, .richText = false, .icon = true};
    return parent.AddChild(std::move(name))
        .Size(size, size)
        .With<Text>(style)
        .Centered()
        .Colored(color)
        .WithText(std::move(icon));
}

Built<Text> Chip(Node& parent, std::string name, std::string text, Color color) {
    const auto tag = Box(parent, std::move(name), color, 6).Size(48, 24).PassThrough();
    return AddText(tag, Caption.Bold().In(White), std::move(text)).Centered();
}

Built<Text> Badge(Node& parent, std::string name, std::string text) {
    // The radius is half of the 28 set below, which makes the dot a circle.
    const auto dot = Box(parent, std::move(name), {.fill = Coral, .radii = 14, .borderWidth = 2, .borderColor = White});
    dot.Dock(Anchor::TopRight, {28, 28}, {-8, -8}).Pivot(Anchor::Center).PassThrough();
    return AddText(dot, Caption.Bold().In(White), std::move(text)).Centered();
}

Built<Text> SectionTitle(Node& parent, std::string name, std::string text) {
    const auto section = parent.AddChild(std::move(name)).Size(240, 28);
    Pill(section, "Tick", Sky).Dock(Anchor::Left, {6, 20}).PassThrough();
    // The Text is the label's but the node is the section's, so that placing moves the tick along
    // with the words.
    return {*Label(section, "Label", Strong.Sized(18), std::move(text)).Fill({14, 0, 0, 0}), section};
}

}  // namespace Orvane::kit
