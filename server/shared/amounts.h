// Arithmetic on amounts that may come from a request.
#pragma once

#include "server/context.h"

namespace Orvane::Server {

inline void RequireAmount(int amount) { Require(amount >= 0, "数量が正しくありません"); }

// Adds as much as fits under the cap, and gives how much that was.
inline int AddUpTo(int& value, int amount, int cap = std::numeric_limits<int>::max()) {
    RequireAmount(amount);
    const int added = static_cast<int>(std::clamp<int64_t>(int64_t{cap} - value, 0, amount));
    value += added;
    return added;
}

}  // namespace Orvane::Server
