// Fills the placeholders in the descriptions of skills and special moves.
#pragma once

#include <string>
#include <string_view>

namespace Orvane::TextReplacer {

// "#VALUE#".
std::string SkillDescription(std::string_view text, float param);
// "#PERCENT#".
std::string WazaDescriotion(std::string_view text, int param);
std::string WazaDescriotionRemovalTag(std::string_view text, int param);

}  // namespace Orvane::TextReplacer
