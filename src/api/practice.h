// The endpoints of practice, gifts, and a member's costume and skills.
#pragma once

#include "api/endpoint.h"
#include "api/records/practice.h"

namespace Orvane::WebAPI {

using PracticeExecute2API = Endpoint<PracticeExecute2APIRequest>;
using PracticeExecuteAPI = Endpoint<PracticeExecuteAPIRequest>;
using PracticeLittlePresentAPI = Endpoint<PracticeLittlePresentAPIRequest>;
using PracticeLittlePresent2API = Endpoint<PracticeLittlePresent2APIRequest>;
using CharaChangeCostumeAPI = Endpoint<CharaChangeCostumeAPIRequest>;
using CharaChangeLeaderSkillAPI = Endpoint<CharaChangeLeaderSkillAPIRequest>;

}  // namespace Orvane::WebAPI
