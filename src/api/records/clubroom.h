// What the club room loads: banners, news and footer texts.
#pragma once

#include "api/records/shared.h"

namespace Orvane::WebAPI {

struct MasterNewsResponse : JsonModel {
    int newsId{};
    std::string title;
    int64_t openDate{};
    int platformId{};
    JSON_FIELDS(newsId, title, openDate, platformId)
};

struct ClubroomLoadAPIResponse : JsonModel {
    // Any other codeResult is a refusal.
    static constexpr int NoCode = -1, CodeAccepted = 0;

    std::vector<MasterNewsResponse> masterNewses;
    std::vector<MasterBannerResponse> masterBanners;
    std::vector<std::string> footerBarTexts;
    std::vector<ChallengeResponse> challenges;
    int showStoreReview{}, codeResult{};
    std::string codeMessage;
    std::vector<RewardObjectResponse> codeRewardObjects;
    std::vector<EmblemResponse> emblems;
    JSON_FIELDS(masterNewses, masterBanners, footerBarTexts, challenges, showStoreReview, codeResult, codeMessage,
                codeRewardObjects, emblems)
};

// Carries the code of a launch link, if there is a new one.
struct ClubroomLoadAPIRequest : RequestTo<"clubroom/load", ClubroomLoadAPIResponse> {
    int codeId = -1;
    std::string code;
    JSON_FIELDS(codeId, code)
};

struct EventBannerTapAPIResponse : JsonModel {
    int status{};
    JSON_FIELDS(status)
};

struct EventBannerTapAPIRequest : RequestTo<"banner/event_banner_tap", EventBannerTapAPIResponse> {};

struct NewsLoadAPIResponse : JsonModel {
    std::vector<MasterNewsResponse> masterNewsResponses;
    JSON_FIELDS(masterNewsResponses)
};

struct NewsLoadAPIRequest : RequestTo<"news/load_news", NewsLoadAPIResponse> {
    int platformId{};
    JSON_FIELDS(platformId)
};

}  // namespace Orvane::WebAPI
