// The kinds of practice, and the animations that the server may name for each. The content packs one animation for
// every practice type and variation listed here.
#pragma once

#include <array>

namespace Orvane::PracticeKinds {

// As sent in a practice request.
enum Status { Shoot = 1, Dribble, Pass, Defense };
inline constexpr int StatusCount = 4;

// The practice types that show each kind, by status - 1.
inline constexpr std::array<std::array<int, 2>, StatusCount> TypesOfStatus{{{1, 7}, {4, 5}, {3, 6}, {2, 8}}};
inline constexpr int TypeCount = 8;
// Every type has the variations 1 to this.
inline constexpr int VariationCount = 2;

// The kind that a practice type shows, or 0.
constexpr int StatusOfType(int practiceType) {
    for (int status = 0; status < StatusCount; ++status)
        for (const int type : TypesOfStatus[status])
            if (type == practiceType) return status + 1;
    return 0;
}

}  // namespace Orvane::PracticeKinds
