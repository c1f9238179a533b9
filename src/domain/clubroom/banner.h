// The banners of the club room's story menu and of the global menu.
#pragma once

#include "api/records/shared.h"
#include "domain/common/model.h"

namespace Orvane::Domain {

class MasterBanner : public Model<WebAPI::MasterBannerResponse> {
public:
    // What a tap opens, and what Param then holds. Other types do nothing.
    enum Type : int {
        OpenScene = 1,   // the scene's name and ids, joined by ","
        OpenAddress,     // a web address
        OpenEventStory,  // a list joined by ",", whose second and third items are the event and the chapter
        OpenWebView,     // an address for the in-game web view
        OpenHtmlPage,    // a path on the HTML server
    };

    using Model::Model;

    int BannerId() const { return _response.bannerId; }
    std::string ImagePath() const { return _response.imagePath; }
    int BannerType() const { return _response.bannerType; }
    std::string Param() const { return _response.param; }
    int Sort() const { return _response.sort; }
    int64_t StartTime() const { return _response.startTime; }
    int64_t EndTime() const { return _response.endTime; }
};

class MasterBannerList : public ModelList<MasterBanner> {
public:
    using ModelList::ModelList;

    // Replaces all banners, unless there are no new ones.
    void UpdateResponses(const std::vector<Record>& responses);
    int GetCount() const { return static_cast<int>(_models.size()); }
    SharedList<MasterBanner> GetSortedMasterBanners() const;
    // Those that have not ended, even if they have yet to start.
    SharedList<MasterBanner> GetSortedMasterBanners(int64_t nowTime) const;
};

}  // namespace Orvane::Domain
