// How a banner is drawn: a tag and a headline on a band of its colour, beside a member in a costume in front of a
// place. The menus' banners and the gachas' are drawn alike at their own sizes, each with its measures.
#pragma once

#include <cstdint>

#include "content/art/svg.h"

namespace Orvane::Content {

struct BannerPicture {
    const char *tag, *headline;
    uint32_t color;
    int charaId, place;
    // A word of a costume's name.
    const char* wear;

    // From a list's record, which names them alike.
    static BannerPicture Of(const auto& banner) {
        return {banner.tag, banner.headline, banner.color, banner.charaId, banner.place, banner.wear};
    }
};

struct BannerMeasures {
    Vec2 size;
    // The words' left edge, and the width that the headline shrinks to fit.
    float margin, wordsWidth;
    // The tag's letters, its pill's top, height and corners, the pill's room beside the letters, and the letters' line.
    float tagSize, tagTop, tagHeight, tagRadius, tagPadding, tagLine;
    // The headline's largest letters, its line, and the offset of its shadow.
    float largestHeadline, headlineLine;
    Vec2 headlineShadow;
    // Where the place starts; the band's right edge at the top and at the bottom, and the sun-coloured rim's.
    float placeLeft, bandTop, bandBottom, rimTop, rimBottom;
    // The faded ball and the member: where each stands and how large.
    Vec2 ball;
    float ballScale;
    Vec2 member;
    float memberScale;
};

Svg DrawBanner(const BannerPicture& banner, const BannerMeasures& measures);

}  // namespace Orvane::Content
