// The client's copy of the present box, and the history of what was received from it.
#pragma once

#include "api/records/rewards.h"
#include "domain/common/model.h"
#include "domain/reward/reward_object.h"
#include "engine/core/routine.h"

namespace Orvane::Domain {

class Post : public Model<WebAPI::PostResponse> {
public:
    static constexpr int POST_MAX = 200;
    static constexpr int POST_RECEIVE_MAX = 100;
    static constexpr int POST_HISTORY_MAX = 200;
    static constexpr int POST_EXPIRED_DAY = 60;

    using Model::Model;
    // From a compact string; throws on an unreadable one.
    explicit Post(std::string_view response) : Model({}) { _response.SetFromStrResponse(response); }
    void Constructor(const Record& response) { UpdateResponse(response); }

    int No() const { return _response.no; }
    Orvane::ObjectType ObjectType() const { return Orvane::ObjectType{_response.objectType}; }
    int ObjectId() const { return _response.objectId; }
    int ObjectNum() const { return _response.objectNum; }
    Domain::RewardObject RewardObject() const { return {ObjectType(), ObjectId(), ObjectNum()}; }
    // With its line breaks resolved.
    std::string Message() const;
    int IsPaySStarBuy() const { return _response.isPaySStarBuy; }
    // 1 for a present that is shown without a deadline.
    int IsRetentionLimit() const { return _response.isRetentionLimit; }
    int64_t LimitTime() const { return _response.limitTime; }
};

// In order of arrival; built and merged from compact strings.
class PostList : public ModelList<Post, &Post::Record::no>, public std::enable_shared_from_this<PostList> {
public:
    explicit PostList(const std::vector<std::string>& responses);

    Shared<Post> GetPost(int postNo) const { return Find(postNo); }
    const SharedList<Post>& GetPosts() const { return _models; }
    // The number of presents, unless it was overwritten since the list last grew or shrank.
    int GetNewCount() const { return _newPostNum; }
    void SetNewCount(int num) { _newPostNum = num; }

    void UpdatePost(std::string_view response);
    void UpdatePosts(const std::vector<std::string>& responses);
    void RemovePost(int postNo);

    // Brings the copy up to date with the server's box.
    Routine CoroutinePostLoadAPI();

private:
    void Recount() { _newPostNum = static_cast<int>(_models.size()); }

    int _newPostNum = 0;
};

class PostHistory : public Model<WebAPI::PostHistoryResponse> {
public:
    using Model::Model;
    void Constructor(const Record& response) { UpdateResponse(response); }

    int UserId() const { return _response.userId; }
    int HistoryId() const { return _response.historyId; }
    Orvane::ObjectType ObjectType() const { return Orvane::ObjectType{_response.objectType}; }
    int ObjectId() const { return _response.objectId; }
    int ObjectNum() const { return _response.objectNum; }
    std::string Message() const { return _response.message; }
    int IsPaySStarBuy() const { return _response.isPaySStarBuy; }
    int64_t PostTime() const { return _response.postTime; }
    int64_t ReceiveTime() const { return _response.receiveTime; }
};

class PostHistoryList : public ModelList<PostHistory, &PostHistory::Record::historyId>,
                        public std::enable_shared_from_this<PostHistoryList> {
public:
    using ModelList::ModelList;

    Shared<PostHistory> GetPostHistory(int historyId) const { return Find(historyId); }
    const SharedList<PostHistory>& GetPostHistories() const { return _models; }
    void UpdatePostHistory(const Record& response);
    void UpdatePostHistory(Shared<PostHistory> newPostHistory);
    void RemovePostHistory(int historyId);

    // Whether the whole history was fetched; until then the list holds only this run's receipts.
    bool AllLoaded() const { return _allLoaded; }
    void SetAllLoaded(bool isLoaded) { _allLoaded = isLoaded; }
    Routine CoroutinePostHistoryAPI();

private:
    bool _allLoaded = false;
};

}  // namespace Orvane::Domain
