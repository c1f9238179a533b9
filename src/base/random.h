// A seeded random source that gives the same sequence on every platform.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Orvane {

// Ranges are half-open, and an empty one gives its lower bound. One source serves one thread.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 0) : _state(seed) {}

    // SplitMix64.
    uint64_t Next() {
        uint64_t mixed = _state += 0x9E3779B97F4A7C15;
        mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
        mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
        return mixed ^ mixed >> 31;
    }
    int Range(int from, int to) {
        if (to <= from) return from;
        return static_cast<int>(from + static_cast<int64_t>(Next() % static_cast<uint64_t>(int64_t{to} - from)));
    }
    float Range(float from, float to) {
        return to <= from ? from : std::min(from + Value() * (to - from), std::nextafter(to, from));
    }
    // From 0 up to 1.
    float Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }

private:
    uint64_t _state;
};

}  // namespace Orvane
