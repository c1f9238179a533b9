#include "config/text_replacer.h"

#include <fmt/format.h>

#include "base/strings.h"
#include "util/string_utility.h"

namespace Orvane::TextReplacer {

std::string SkillDescription(std::string_view text, float param) {
    // Seven digits are what a float holds; more would show the noise of a sum as "1.3000001".
    return ReplaceAll(text, "#VALUE#", fmt::format("{:.7g}", param));
}

std::string WazaDescriotion(std::string_view text, int param) {
    return ReplaceAll(text, "#PERCENT#", std::to_string(param));
}

std::string WazaDescriotionRemovalTag(std::string_view text, int param) {
    return Halvery::StringUtility::removalTag(WazaDescriotion(text, param));
}

}  // namespace Orvane::TextReplacer
