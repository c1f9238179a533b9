// The definitions that the server sends in place of master tables.
#pragma once

#include "server/shared/events.h"

namespace Orvane::Server {

GameDefineResponse GameDefine();
std::vector<MasterBannerResponse> Banners(const Context& context);
// Each is "id,text,priority,rate,start,end".
std::vector<std::string> FooterTexts();

std::vector<MasterSkillSpecialResponse> SkillSpecials(const Context& context);
std::vector<MasterCostumeSpecialResponse> CostumeSpecials(const Context& context);

}  // namespace Orvane::Server
