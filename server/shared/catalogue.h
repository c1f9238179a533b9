// The definitions that the server sends in place of master tables.
#pragma once

#include "server/context.h"

namespace Orvane::Server {

GameDefineResponse GameDefine();
std::vector<MasterBannerResponse> Banners(const Context& context);
// Each is "id,text,priority,rate,start,end".
std::vector<std::string> FooterTexts();

std::vector<MasterEventResponse> Events(const Context& context);
std::vector<MasterSkillSpecialResponse> SkillSpecials(const Context& context);
std::vector<MasterCostumeSpecialResponse> CostumeSpecials(const Context& context);
// The event whose map the client shows, or 0.
int MapEventId(const Context& context);

}  // namespace Orvane::Server
