// The endpoints of the debug commands for the story, the album, the bond maps, events, the login bonus, rooms, skills,
// the coach's rank and all data at once.
#pragma once

#include "api/endpoint.h"
#include "api/records/debug_progress.h"

namespace Orvane::WebAPI {

using DebugAddAllDataAPI = Endpoint<DebugAddAllDataAPIRequest>;
using DebugClearStoryApi = Endpoint<DebugClearStoryApiRequest>;
using DebugDeleteCGAPI = Endpoint<DebugDeleteCGAPIRequest>;
using DebugReleaseCGAPI = Endpoint<DebugReleaseCGAPIRequest>;
using DebugOpenScenarioAPI = Endpoint<DebugOpenScenarioAPIRequest>;
using DebugOrvaneMapCharaOpenAPI = Endpoint<DebugOrvaneMapCharaOpenAPIRequest>;
using DebugOrvaneMapCostumeOpenAPI = Endpoint<DebugOrvaneMapCostumeOpenAPIRequest>;
using DebugAddEMPAPI = Endpoint<DebugAddEMPAPIRequest>;
using DebugLoadLoginBonusAPI = Endpoint<DebugLoadLoginBonusAPIRequest>;
using DebugDeleteLoginBonusAPI = Endpoint<DebugDeleteLoginBonusAPIRequest>;
using DebugReceiveAgainLoginBonusAPI = Endpoint<DebugReceiveAgainLoginBonusAPIRequest>;
using DebugRoomItemAddAPI = Endpoint<DebugRoomItemAddAPIRequest>;
using DebugRoomItemAddFullAPI = Endpoint<DebugRoomItemAddFullAPIRequest>;
using DebugAddSkillAPI = Endpoint<DebugAddSkillAPIRequest>;
using DebugSetUserRankAPI = Endpoint<DebugSetUserRankAPIRequest>;

}  // namespace Orvane::WebAPI
