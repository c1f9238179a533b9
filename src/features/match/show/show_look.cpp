/*
 * Supplies the shared look of the show: each parameter's name, icon and colour, the slanted slab
 * and the large outlined word.
 */
#include "features/match/show/show_look.h"

#include "ui/objects/object_marks.h"

namespace Orvane::View::Match {

// The entries follow IndexOf. The table is static, so the returned reference stays valid after the
// call.
const ParamLook& LookOf(ParamType paramType) {
    static constexpr std::array<ParamLook, AllParams.size()> Looks{{
        {StatusLooks[0].name, "sports_soccer", StatusLooks[0].color},
        {StatusLooks[1].name, "directions_run", StatusLooks[1].color},
        {StatusLooks[2].name, "swap_horiz", StatusLooks[2].color},
        {StatusLooks[3].name, "security", StatusLooks[3].color},
        {"総合力", "star", kit::Violet},
    }};
    return Looks.at(IndexOf(paramType));
}

Built<Polygon> Slab(Node& parent, std::string name, Vec2 size, float lean, const Gradient& fill) {
    const float top = std::max(lean, 0.0f) / size.x, bottom = std::max(-lean, 0.0f) / size.x;
    const std::vector<Vec2> corners{{bottom, 0}, {1 - top, 0}, {1 - bottom, 1}, {top, 1}};
    return parent.AddChild(std::move(name)).Size(size.x, size.y).With<Polygon>(corners, fill);
}

Built<Text> Shout(Node& parent, std::string name, float size, Color color, std::string text) {
    constexpr float RoomInCharacters = 12;
    return kit::Label(parent, std::move(name), kit::Display.Sized(size).Outlined(color), std::move(text))
        .Size(size * RoomInCharacters, size * 1.5f)
        .Centered();
}

}  // namespace Orvane::View::Match
