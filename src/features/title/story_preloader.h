// How the title has the opening story loaded during the first download. An optional service of the Runtime.
#pragma once

#include "engine/core/component.h"

namespace Orvane::Scene {

class StoryPreloader {
public:
    virtual ~StoryPreloader() = default;

    // Ends when the scenario's script, pictures and sounds are there. It is run on `owner`, as are its own routines.
    virtual Routine StartDataLoad(Ref<Component> owner, int scriptNo) = 0;
};

}  // namespace Orvane::Scene
