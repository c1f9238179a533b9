// The banners of the global menu and the story menu.
#include "base/strings.h"
#include "content/art/member.h"
#include "content/art/places.h"
#include "content/art/props.h"
#include "content/builder/plan.h"
#include "server/banners/sample_banners.h"

namespace Orvane::Content {
namespace {

using namespace Palette;

constexpr Vec2 Size(296, 104);
constexpr float Margin = 12, WordsWidth = 170;

Svg DrawWords(const Server::SampleBanner& banner) {
    constexpr float TagSize = 15, LargestHeadline = 30;
    const float tagWidth = TagSize * static_cast<float>(Utf8::Length(banner.tag)) + 20;
    const float size = std::min(LargestHeadline, WordsWidth / static_cast<float>(Utf8::Length(banner.headline)));
    const Vec2 middle(Margin + size * static_cast<float>(Utf8::Length(banner.headline)) / 2, 66);
    Svg words;
    words.Box(Margin, 16, tagWidth, 24, Sun, 12).Text(banner.tag, {Margin + tagWidth / 2, 28}, TagSize, Navy);
    return words.Text(banner.headline, middle + Vec2(1, 2), size, Darker(banner.color, 0.6f))
        .Text(banner.headline, middle, size, White);
}

Svg DrawBanner(const Server::SampleBanner& banner) {
    const Look look = LookOf(banner.charaId);
    Svg picture;
    picture.Add(DrawPlace(Place{banner.place}, Light::Noon), {120, 0}, Size.y / PlaceSize.y);
    picture.Polygon({{0, 0}, {214, 0}, {190, Size.y}, {0, Size.y}}, Sun);
    picture.Polygon({{0, 0}, {208, 0}, {184, Size.y}, {0, Size.y}},
                    Paint::Vertical(Lighter(banner.color, 0.2f), Darker(banner.color, 0.15f)));
    picture.AddFaded(Svg().Add(DrawBall(banner.color), {160, 16}, 0.9f, 18), 0.16f);
    picture.Add(DrawMember(look, OutfitNamed(banner.wear), Face{Expression::Happy, true}, look.pose), {246, 48}, 0.25f);
    return picture.Add(DrawWords(banner));
}

}  // namespace

void BannersStep(const Sources&, Plan& plan) {
    for (const Server::SampleBanner& banner : Server::SampleBanners())
        plan.AddPicture(Category::Banner, banner.image, DrawBanner(banner).Document(Size), {.density = 2});
}

}  // namespace Orvane::Content
