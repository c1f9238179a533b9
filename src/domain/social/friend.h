// The user's friend relations, the profiles of the users they concern, and the greetings sent. Only the server changes
// a relation.
#pragma once

#include "api/records/friends.h"
#include "domain/common/model.h"
#include "domain/common/rules.h"

namespace Orvane::Domain {

enum class FriendState { None, Friend, RequestTo, RequestFrom };

class Friend : public Model<WebAPI::FriendResponse> {
public:
    using Model::Model;

    int UserId() const { return _response.userId; }
    int FriendUserId() const { return _response.friendUserId; }
    FriendState State() const { return FriendState{_response.state}; }
    bool IsFriend() const { return State() == FriendState::Friend; }
    bool IsRequestTo() const { return State() == FriendState::RequestTo; }
    bool IsRequestFrom() const { return State() == FriendState::RequestFrom; }
    // A friend who has not been greeted today.
    bool CanGreet() const;

    bool NewFlag() const { return _response.newFlag == 1; }
    // A row clears this to hide its new mark; the server never hears of it.
    bool IsShowNewFlag() const { return _isShowNew; }
    void SetShowNewFlag(bool isShown) { _isShowNew = isShown; }

private:
    bool _isShowNew = true;
};

class FriendList : public ModelList<Friend, &Friend::Record::userId, &Friend::Record::friendUserId> {
public:
    using ModelList::ModelList;
    explicit FriendList(const WebAPI::Nullable<Record>& response);

    Shared<Friend> GetByFriendUserId(int friendUserId) const;
    std::vector<int> ExtractFriendUserIdsByFriendState(FriendState friendState) const;
    int GetFriendCount() const { return Count(FriendState::Friend); }
    int GetRequestToCount() const { return Count(FriendState::RequestTo); }
    int GetRequestFromCount() const { return Count(FriendState::RequestFrom); }
    int GetFriendAndRequestToCount() const { return GetFriendCount() + GetRequestToCount(); }
    int GetNewFlagCount(FriendState friendState) const;
    bool ExistCanGreetFriend() const;

    // By the user's rank; 0 for a rank that the table lacks.
    static int GetFriendLimit();
    // Whether a request may be sent or accepted.
    bool CanAddFriend() const { return GetFriendAndRequestToCount() < GetFriendLimit(); }
    // Whether the tab of that state is marked as full.
    bool IsFull(FriendState friendState) const;

    // Adds no relation.
    void UpdateResponse(const std::vector<Record>& responses) { RefreshAll(responses); }

private:
    int Count(FriendState friendState) const;
};

// Another user's public profile.
template <class ProfileRecord>
class FriendProfile : public Model<ProfileRecord> {
public:
    using Model<ProfileRecord>::Model;

    int UserId() const { return this->_response.userId; }
    int ViewId() const { return this->_response.viewId; }
    std::string Name() const { return this->_response.name; }
    int Rank() const { return this->_response.rank; }
    int ClubroomCharaId() const { return this->_response.clubroomCharaId; }
    // When they last played.
    int64_t UpdatedAt() const { return this->_response.updatedAt; }
};

class FriendUser : public FriendProfile<WebAPI::FriendUserResponse> {
public:
    using FriendProfile::FriendProfile;
};

class FriendUserDetail : public FriendProfile<WebAPI::FriendUserDetailResponse> {
public:
    using FriendProfile::FriendProfile;

    int CostumeId() const { return _response.costumeId; }
    int Orvane() const { return _response.orvane; }
    int EmblemId() const { return _response.emblemId; }
};

class FriendUserList : public ModelList<FriendUser, &FriendUser::Record::userId> {
public:
    using ModelList::ModelList;
    explicit FriendUserList(const WebAPI::Nullable<Record>& response);

    const SharedList<FriendUser>& GetAll() const { return _models; }
    // In this list's order.
    SharedList<FriendUser> ExtractFriendUsersByUserIds(const std::vector<int>& userIds) const;
    // Adds no user.
    void UpdateResponse(const std::vector<Record>& responses) { RefreshAll(responses); }
};

// The last greeting sent to one friend.
class Greet : public Model<WebAPI::GreetResponse> {
public:
    // Where the greeting day begins, one second before the game day.
    static constexpr const char* RESET_TIME_INTERVAL = LastSecondOfDay;

    using Model::Model;

    int UserId() const { return _response.userId; }
    int FriendUserId() const { return _response.friendUserId; }
    int64_t UpdatedAt() const { return _response.updatedAt; }
    bool IsGreetToday() const;
};

class GreetList : public ModelList<Greet, &Greet::Record::userId, &Greet::Record::friendUserId> {
public:
    using ModelList::ModelList;

    Shared<Greet> GetByFriendUserId(int friendUserId) const;
    void UpdateResponse(const Record& response);
    void UpdateResponse(const std::vector<Record>& responses);
};

// The badges on the friend screen's tabs. A marker in the preference store hides one from the moment its tab is seen
// until the next load tells the server so.
namespace FriendBadge {

// 0 when the badge is hidden.
int GetCount(FriendState friendState);
void MarkSeen(FriendState friendState);
// Clears every marker, and gives the states that had one for the load request.
std::vector<int> TakeSeenStates();
// After an action that changed the tab, lets its badge count again.
void ClearSeen(FriendState friendState);

}  // namespace FriendBadge
}  // namespace Orvane::Domain
