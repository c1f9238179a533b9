// What the files that draw a member share. Everyone else uses member.h.
#pragma once

#include "content/art/member.h"

namespace Orvane::Content {

inline constexpr float LineWidth = 3.4f;

// A drawing whose shapes get the figure's outline.
inline Svg Inked() { return Svg().Outline(Palette::Ink, LineWidth); }
inline Rgb SkinShade(Rgb skin) { return Mix(skin, 0xc8605a, 0.27f); }

struct HairLayers {
    // Behind the body, behind the face, and over the face.
    Svg nape, crown, fringe;
    std::string fringeShape;
};
HairLayers DrawHair(const Look& look);
std::string FringeShape(HairStyle style);

// Everything of the head that is in front of the body.
Svg DrawHeadFront(const Look& look, const HairLayers& hair, const std::optional<Face>& face);

enum class Sleeves { Short, Long, Wide };
enum class Legwear { Kit, Shorts, Trousers, Robe };

// An outfit, ready to put on a body of build 1.
struct Garments {
    Rgb top = Palette::White;
    Sleeves sleeves = Sleeves::Long;
    Legwear legwear = Legwear::Trousers;
    Rgb bottom = Palette::Navy, shoes = 0x4a3630;
    std::optional<Rgb> sleeveColor, cuffs, stripes, gloves, socks;
    float hem = 590;
    // Behind the body; on the cloth of the torso; on all cloth of that colour; over the torso; on the head.
    Svg behind, print, fabric, front, hat;
};
Garments GarmentsOf(const Look& look, const Outfit& outfit);

}  // namespace Orvane::Content
