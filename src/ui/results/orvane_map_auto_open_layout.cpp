/*
 * Lays out the opened squares' window, a titled list, and its row: two icons on the left, a title
 * over a body in the middle and the map button on the right.
 */
#include "kit/kit.h"
#include "ui/results/orvane_map_auto_open_pop_up_window.h"

namespace Orvane::View {

void OrvaneMapAutoOpenPopUpWindow::Build(Node& root) { BuildList(root, 872, "オルヴァネマップのマスが開放されました"); }

void OrvaneMapAutoOpenContent::Build(Node& root) {
    _windowImage = Place(root).Size(832, 88).With<Shape>(ShapeStyle{.radii = 12});
    // Starts at 152, past the second icon's end at 78 + 64 = 142, so the row's tint shows behind
    // both icons and as an edge of 3 around the rest.
    kit::Box(root, "Face", kit::White.WithAlpha(0.88f), {10}).Fill({152, 3, 3, 3});
    _charaIcon = kit::Thumbnail(root, "Member", 10).Dock(Anchor::Left, {64, 64}, {10, 0});
    _targetIcon = kit::Thumbnail(root, "Target", 10).Dock(Anchor::Left, {64, 64}, {78, 0});

    const auto texts = kit::Column(root, "Texts", 2, Anchor::Left).Fill({168, 0, 160, 0});
    texts->Options().stretchesChildren = true;
    _textTitle = kit::Label(texts, "Title", kit::Strong);
    _textBody = kit::Label(texts, "Body", kit::Small);

    _buttonOrvaneMap =
        kit::ToneButton(root, "ButtonOrvaneMap", "マップへ", kit::Tone::Sky).Dock(Anchor::Right, {136, 52}, {16, 0});
    _encountObject =
        kit::Chip(root, "Encount", "ライバル遭遇中", kit::Coral).Dock(Anchor::TopRight, {120, 22}, {24, 5}).Hidden();
}

}  // namespace Orvane::View
