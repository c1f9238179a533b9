// The news entries that the club room loads.
#pragma once

#include "api/records/clubroom.h"
#include "domain/common/model.h"

namespace Orvane::Domain {

class News : public Model<WebAPI::MasterNewsResponse> {
public:
    using Model::Model;

    int newsId() const { return _response.newsId; }
    std::string title() const { return _response.title; }
    int64_t openDate() const { return _response.openDate; }
    int platformId() const { return _response.platformId; }
};

class NewsList : public ModelList<News> {
public:
    using ModelList::ModelList;
    const SharedList<News>& GetNewses() const { return _models; }
};

// An entry as a plain record.
struct MasterNews : WebAPI::MasterNewsResponse {
    explicit MasterNews(const MasterNewsResponse& response) : MasterNewsResponse(response) {}
};

}  // namespace Orvane::Domain
