// The banners of the global menu and the story menu.
#include "content/builder/plan.h"
#include "content/steps/banner_art.h"
#include "server/banners/sample_banners.h"

namespace Orvane::Content {
namespace {

// The numbers depend on one another. The tag's line is the middle of its pill, 16 + 24 / 2 = 28,
// and the corners are half the height, which makes the ends round. The words end by 12 + 170 =
// 182, just inside the band's narrowest point at 184. A headline of five characters keeps the full
// 30, and one of six shrinks to 170 / 6, about 28.
constexpr BannerMeasures Measures{.size = {296, 104},
                                  .margin = 12,
                                  .wordsWidth = 170,
                                  .tagSize = 15,
                                  .tagTop = 16,
                                  .tagHeight = 24,
                                  .tagRadius = 12,
                                  .tagPadding = 20,
                                  .tagLine = 28,
                                  .largestHeadline = 30,
                                  .headlineLine = 66,
                                  .headlineShadow = {1, 2},
                                  .placeLeft = 120,
                                  .bandTop = 208,
                                  .bandBottom = 184,
                                  .rimTop = 214,
                                  .rimBottom = 190,
                                  .ball = {160, 16},
                                  .ballScale = 0.9f,
                                  .member = {246, 48},
                                  .memberScale = 0.25f};

}  // namespace

// The canvas takes its size from the same measures as the drawing, so the band and the place reach
// its edges.
void BannersStep(const Sources&, Plan& plan) {
    for (const Server::SampleBanner& banner : Server::SampleBanners())
        plan.AddPicture(Category::Banner, banner.image,
                        DrawBanner(BannerPicture::Of(banner), Measures).Document(Measures.size), {.density = 2});
}

}  // namespace Orvane::Content
