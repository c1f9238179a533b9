// The banners at the top of the gachas' pages.
#include "base/strings.h"
#include "content/art/member.h"
#include "content/art/places.h"
#include "content/art/props.h"
#include "content/builder/plan.h"
#include "server/banners/gacha_banners.h"

namespace Orvane::Content {
namespace {

using namespace Palette;

constexpr Vec2 Size(600, 211);
constexpr float Margin = 24, WordsWidth = 300;

Svg DrawWords(const Server::GachaBanner& banner) {
    constexpr float TagSize = 24, LargestHeadline = 50;
    const float tagWidth = TagSize * static_cast<float>(Utf8::Length(banner.tag)) + 32;
    const float size = std::min(LargestHeadline, WordsWidth / static_cast<float>(Utf8::Length(banner.headline)));
    const Vec2 middle(Margin + size * static_cast<float>(Utf8::Length(banner.headline)) / 2, 124);
    Svg words;
    words.Box(Margin, 32, tagWidth, 38, Sun, 19).Text(banner.tag, {Margin + tagWidth / 2, 51}, TagSize, Navy);
    return words.Text(banner.headline, middle + Vec2(2, 3), size, Darker(banner.color, 0.6f))
        .Text(banner.headline, middle, size, White);
}

Svg DrawBanner(const Server::GachaBanner& banner) {
    const Look look = LookOf(banner.charaId);
    Svg picture;
    picture.Add(DrawPlace(Place{banner.place}, Light::Noon), {220, 0}, Size.y / PlaceSize.y);
    picture.Polygon({{0, 0}, {372, 0}, {330, Size.y}, {0, Size.y}}, Sun);
    picture.Polygon({{0, 0}, {362, 0}, {320, Size.y}, {0, Size.y}},
                    Paint::Vertical(Lighter(banner.color, 0.2f), Darker(banner.color, 0.15f)));
    picture.AddFaded(Svg().Add(DrawBall(banner.color), {280, 24}, 1.6f, 18), 0.16f);
    picture.Add(DrawMember(look, OutfitNamed(banner.wear), Face{Expression::Happy, true}, look.pose), {470, 70}, 0.5f);
    return picture.Add(DrawWords(banner));
}

}  // namespace

void GachaBannersStep(const Sources&, Plan& plan) {
    for (const Server::GachaBanner& banner : Server::GachaBanners())
        plan.AddPicture(Category::Banner, banner.image, DrawBanner(banner).Document(Size), {.density = 2});
}

}  // namespace Orvane::Content
