// The banners at the top of the gachas' pages.
#include "content/builder/plan.h"
#include "content/steps/banner_art.h"
#include "server/banners/gacha_banners.h"

namespace Orvane::Content {
namespace {

// The tag's line is again the middle of its pill, 32 + 38 / 2 = 51. Six characters fit at the full
// 50, since 300 / 50 = 6, and seven shrink to about 43. The words may end at 24 + 300 = 324,
// beyond the band's lower corner at 320, but at the headline's line the slanted edge is still near
// 337.
constexpr BannerMeasures Measures{.size = {600, 211},
                                  .margin = 24,
                                  .wordsWidth = 300,
                                  .tagSize = 24,
                                  .tagTop = 32,
                                  .tagHeight = 38,
                                  .tagRadius = 19,
                                  .tagPadding = 32,
                                  .tagLine = 51,
                                  .largestHeadline = 50,
                                  .headlineLine = 124,
                                  .headlineShadow = {2, 3},
                                  .placeLeft = 220,
                                  .bandTop = 362,
                                  .bandBottom = 320,
                                  .rimTop = 372,
                                  .rimBottom = 330,
                                  .ball = {280, 24},
                                  .ballScale = 1.6f,
                                  .member = {470, 70},
                                  .memberScale = 0.5f};

}  // namespace

// The picture's name comes from the same record as its words, so a new entry in the list needs no
// change here.
void GachaBannersStep(const Sources&, Plan& plan) {
    for (const Server::GachaBanner& banner : Server::GachaBanners())
        plan.AddPicture(Category::Banner, banner.image,
                        DrawBanner(BannerPicture::Of(banner), Measures).Document(Measures.size), {.density = 2});
}

}  // namespace Orvane::Content
