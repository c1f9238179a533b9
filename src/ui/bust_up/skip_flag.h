// Tells a timed animation whether the reader wants it over with. The default one is never set.
#pragma once

#include "engine/core/routine.h"

namespace Orvane::View::Adv {

class SkipFlag {
public:
    SkipFlag() = default;
    explicit SkipFlag(bool (*isSet)()) : _isSet(isSet) {}

    bool IsSet() const { return _isSet && _isSet(); }
    // One frame, or none while the flag is set.
    Wait Step() const { return Frames(IsSet() ? 0 : 1); }

private:
    bool (*_isSet)() = nullptr;
};

}  // namespace Orvane::View::Adv
