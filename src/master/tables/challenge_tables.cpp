#include "master/tables/challenge_tables.h"

namespace Orvane::Master {

std::string MasterChallengeTextRecord::WithValue(std::string_view text, int value) {
    constexpr std::string_view Mark = "○";
    std::string replaced;
    for (size_t at = 0; at < text.size();) {
        if (!text.substr(at).starts_with(Mark)) {
            replaced += text[at++];
            continue;
        }
        while (text.substr(at).starts_with(Mark)) at += Mark.size();
        replaced += std::to_string(value);
    }
    return replaced;
}

}  // namespace Orvane::Master
