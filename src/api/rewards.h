// The endpoints of the present box, the login bonus and the challenges.
#pragma once

#include "api/endpoint.h"
#include "api/records/rewards.h"

namespace Orvane::WebAPI {

using PostLoadAPI = Endpoint<PostLoadAPIRequest>;
using PostReceiveAPI = Endpoint<PostReceiveAPIRequest>;
using PostReceiveAllAPI = Endpoint<PostReceiveAllAPIRequest>;
using PostHistoryAPI = Endpoint<PostHistoryAPIRequest>;
using LoginBonusExecuteAPI = Endpoint<LoginBonusExecuteAPIRequest>;
using ChallengeListAPI = Endpoint<ChallengeListAPIRequest>;
using ChallengeReceiveAPI = Endpoint<ChallengeReceiveAPIRequest>;
using ChallengeReceiveAllAPI = Endpoint<ChallengeReceiveAllAPIRequest>;

}  // namespace Orvane::WebAPI
