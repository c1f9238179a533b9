// The endpoints of friends: lists, searches, requests and greetings.
#pragma once

#include "api/endpoint.h"
#include "api/records/friends.h"

namespace Orvane::WebAPI {

using FriendLoadAPI = Endpoint<FriendLoadAPIRequest>;
using FriendLoadDetailAPI = Endpoint<FriendLoadDetailAPIRequest>;
using FriendSearchViewIdAPI = Endpoint<FriendSearchViewIdAPIRequest>;
using FriendSearchCharaIdAPI = Endpoint<FriendSearchCharaIdAPIRequest>;
using FriendRequestAPI = Endpoint<FriendRequestAPIRequest>;
using FriendRequestCancelAPI = Endpoint<FriendRequestCancelAPIRequest>;
using FriendAcceptAPI = Endpoint<FriendAcceptAPIRequest>;
using FriendRejectAPI = Endpoint<FriendRejectAPIRequest>;
using FriendRemoveAPI = Endpoint<FriendRemoveAPIRequest>;
using FriendGreetAPI = Endpoint<FriendGreetAPIRequest>;
using FriendGreetAllAPI = Endpoint<FriendGreetAllAPIRequest>;

}  // namespace Orvane::WebAPI
