// Friends: lists, searches, requests and greetings.
#pragma once

#include "api/records/shared.h"

namespace Orvane::WebAPI {

// The link to another user. state: 0 none, 1 friend, 2 request sent, 3 request received.
struct FriendResponse : JsonModel {
    // All numbers start at 0, so a link that nobody has filled in reads as state 0, none.
    int userId{}, friendUserId{}, state{}, newFlag{};
    int64_t createdAt{}, updatedAt{};
    JSON_FIELDS(userId, friendUserId, state, newFlag, createdAt, updatedAt)
};

// The brief profile that the lists carry. FriendUserDetailResponse repeats these six fields and
// adds three, so a change to one of the six belongs in both.
struct FriendUserResponse : JsonModel {
    int userId{}, viewId{};
    std::string name;
    int rank{}, clubroomCharaId{};
    int64_t updatedAt{};
    JSON_FIELDS(userId, viewId, name, rank, clubroomCharaId, updatedAt)
};

// The last greeting between two users.
struct GreetResponse : JsonModel {
    int userId{}, friendUserId{};
    int64_t updatedAt{};
    JSON_FIELDS(userId, friendUserId, updatedAt)
};

struct FriendLoadAPIResponse : JsonModel {
    // A link holds ids but no name or rank; those come in friendUsers, and a reader has to match
    // the two lists by user id.
    std::vector<FriendResponse> friends;
    std::vector<FriendUserResponse> friendUsers;
    std::vector<GreetResponse> greets;
    JSON_FIELDS(friends, friendUsers, greets)
};

struct FriendLoadAPIRequest : RequestTo<"friend/load", FriendLoadAPIResponse> {
    std::vector<int> showNewFlagStates;
    JSON_FIELDS(showNewFlagStates)
};

struct FriendUserDetailResponse : JsonModel {
    // Both ids are in the profile because the requests below name a user by viewId, never by
    // userId.
    int userId{}, viewId{};
    std::string name;
    int rank{}, clubroomCharaId{};
    int64_t updatedAt{};
    int costumeId{}, orvane{}, emblemId{};
    JSON_FIELDS(userId, viewId, name, rank, clubroomCharaId, updatedAt, costumeId, orvane, emblemId)
};

struct FriendLoadDetailAPIResponse : JsonModel {
    // The underscore is there because friend is a C++ keyword; the JSON key is "friend". Either
    // record may be absent, and reaching into an absent one throws, so test each before use.
    Nullable<FriendResponse> friend_;
    Nullable<FriendUserDetailResponse> friendUserDetail;
    JSON_FIELDS(friend_, friendUserDetail)
};

struct FriendLoadDetailAPIRequest : RequestTo<"friend/load_detail", FriendLoadDetailAPIResponse> {
    int viewId{};
    JSON_FIELDS(viewId)
};

struct FriendSearchViewIdAPIResponse : JsonModel {
    // ret does not stand in for the presence of the two records: Nullable looks only at its own
    // flag, so each still needs its test.
    int ret{};
    Nullable<FriendResponse> friend_;
    Nullable<FriendUserDetailResponse> friendUserDetail;
    JSON_FIELDS(ret, friend_, friendUserDetail)
};

struct FriendSearchViewIdAPIRequest : RequestTo<"friend/search_view_id", FriendSearchViewIdAPIResponse> {
    int viewId{};
    JSON_FIELDS(viewId)
};

struct FriendSearchCharaIdAPIResponse : JsonModel {
    int ret{};
    // These are profiles without links, so the state towards a user found here has to come from
    // elsewhere.
    std::vector<FriendUserResponse> friendUsers;
    JSON_FIELDS(ret, friendUsers)
};

struct FriendSearchCharaIdAPIRequest : RequestTo<"friend/search_chara_id", FriendSearchCharaIdAPIResponse> {
    int charaId{};
    JSON_FIELDS(charaId)
};

// The reply to every request that changes a link.
struct FriendChangeResponse : JsonModel {
    // Five requests share this record through aliases, which are the same type: a field added here
    // reaches all five, and no overload can tell their replies apart.
    std::string result;
    std::vector<FriendResponse> friends;
    std::vector<FriendUserResponse> friendUsers;
    JSON_FIELDS(result, friends, friendUsers)
};

using FriendRequestAPIResponse = FriendChangeResponse;

struct FriendRequestAPIRequest : RequestTo<"friend/request", FriendRequestAPIResponse> {
    // The same single field makes up the cancel, accept, reject and remove requests, so only the
    // path decides what happens to the link.
    int viewId{};
    JSON_FIELDS(viewId)
};

using FriendRequestCancelAPIResponse = FriendChangeResponse;

struct FriendRequestCancelAPIRequest : RequestTo<"friend/request_cancel", FriendRequestCancelAPIResponse> {
    int viewId{};
    JSON_FIELDS(viewId)
};

using FriendAcceptAPIResponse = FriendChangeResponse;

struct FriendAcceptAPIRequest : RequestTo<"friend/accept", FriendAcceptAPIResponse> {
    int viewId{};
    JSON_FIELDS(viewId)
};

using FriendRejectAPIResponse = FriendChangeResponse;

struct FriendRejectAPIRequest : RequestTo<"friend/reject", FriendRejectAPIResponse> {
    int viewId{};
    JSON_FIELDS(viewId)
};

using FriendRemoveAPIResponse = FriendChangeResponse;

struct FriendRemoveAPIRequest : RequestTo<"friend/remove", FriendRemoveAPIResponse> {
    int viewId{};
    JSON_FIELDS(viewId)
};

struct FriendGreetAPIResponse : JsonModel {
    Nullable<UserResponse> user;
    Nullable<GreetResponse> greet;
    JSON_FIELDS(user, greet)
};

struct FriendGreetAPIRequest : RequestTo<"friend/greet", FriendGreetAPIResponse> {
    int viewId{};
    JSON_FIELDS(viewId)
};

struct FriendGreetAllAPIResponse : JsonModel {
    // With nobody greeted the list is simply empty, whereas the single greeting above is a
    // Nullable that has to be tested.
    Nullable<UserResponse> user;
    std::vector<GreetResponse> greets;
    JSON_FIELDS(user, greets)
};

// With no JSON_FIELDS of its own it inherits the empty one of RequestParameter, so it has no
// members to send.
struct FriendGreetAllAPIRequest : RequestTo<"friend/greet_all", FriendGreetAllAPIResponse> {};

}  // namespace Orvane::WebAPI
