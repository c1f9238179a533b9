// The "status" of the replies that start an episode, as a story or as a match. Any other value counts as Started.
#pragma once

namespace Orvane::WebAPI::StartStatus {

inline constexpr int Ignored = 0, Started = 1, CpShort = 2;

}  // namespace Orvane::WebAPI::StartStatus
