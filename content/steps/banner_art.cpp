/*
 * Paints a banner in layers from back to front: the place, a rim and a band over its left part, a
 * faded ball, the member and finally the words. Later layers cover earlier ones, so the order of
 * the calls matters. Positions and sizes come from the measures, while the words, colours and
 * figures come from the picture.
 */
#include "content/steps/banner_art.h"

#include "base/strings.h"
#include "content/art/member.h"
#include "content/art/places.h"
#include "content/art/props.h"

namespace Orvane::Content {
namespace {

using namespace Palette;

constexpr float BallDegrees = 18;

Svg DrawWords(const BannerPicture& banner, const BannerMeasures& m) {
    const float tagWidth = m.tagSize * static_cast<float>(Utf8::Length(banner.tag)) + m.tagPadding;
    // Each character is taken to be as wide as the letters' size: 10 characters in a width of 170
    // are set at 17, while a short headline stops at the largest size.
    const float size = std::min(m.largestHeadline, m.wordsWidth / static_cast<float>(Utf8::Length(banner.headline)));
    const Vec2 middle(m.margin + size * static_cast<float>(Utf8::Length(banner.headline)) / 2, m.headlineLine);
    Svg words;
    words.Box(m.margin, m.tagTop, tagWidth, m.tagHeight, Sun, m.tagRadius)
        .Text(banner.tag, {m.margin + tagWidth / 2, m.tagLine}, m.tagSize, Navy);
    return words.Text(banner.headline, middle + m.headlineShadow, size, Darker(banner.color, 0.6f))
        .Text(banner.headline, middle, size, White);
}

}  // namespace

Svg DrawBanner(const BannerPicture& banner, const BannerMeasures& m) {
    const Look look = LookOf(banner.charaId);
    const Vec2 size = m.size;
    Svg picture;
    picture.Add(DrawPlace(Place{banner.place}, Light::Noon), {m.placeLeft, 0}, size.y / PlaceSize.y);
    // The rim goes under the band, which then hides all of it but a strip along the slanted edge.
    picture.Polygon({{0, 0}, {m.rimTop, 0}, {m.rimBottom, size.y}, {0, size.y}}, Sun);
    picture.Polygon({{0, 0}, {m.bandTop, 0}, {m.bandBottom, size.y}, {0, size.y}},
                    Paint::Vertical(Lighter(banner.color, 0.2f), Darker(banner.color, 0.15f)));
    picture.AddFaded(Svg().Add(DrawBall(banner.color), m.ball, m.ballScale, BallDegrees), 0.16f);
    picture.Add(DrawMember(look, OutfitNamed(banner.wear), Face{Expression::Happy, true}, look.pose), m.member,
                m.memberScale);
    return picture.Add(DrawWords(banner, m));
}

}  // namespace Orvane::Content
