/*
 * Replaces the banner list as a whole and gives out sorted copies of it.
 */
#include "domain/clubroom/banner.h"

#include "util/array_extensions.h"

namespace Orvane::Domain {

void MasterBannerList::UpdateResponses(const std::vector<Record>& responses) {
    if (!responses.empty()) *this = MasterBannerList(responses);
}

SharedList<MasterBanner> MasterBannerList::GetSortedMasterBanners() const {
    // Sorting a copy leaves the stored order alone.
    auto banners = _models;
    Halvery::ArrayExtensions::Sort(banners, &MasterBanner::Sort);
    return banners;
}

SharedList<MasterBanner> MasterBannerList::GetSortedMasterBanners(int64_t nowTime) const {
    auto banners = GetSortedMasterBanners();
    // A banner ending exactly at nowTime is still kept.
    std::erase_if(banners, [=](const auto& banner) { return banner->EndTime() < nowTime; });
    return banners;
}

}  // namespace Orvane::Domain
