// What the story menu needs of the scene in which it lives. The club room derives from this.
#pragma once

#include "core/scene/scene_base.h"

namespace Orvane::View::Clubroom {

class StoryMenuHost : public Core::SceneBase {
public:
    // The parent of the menu's web view and dialogs.
    virtual Node& Canvas() const = 0;
    // The menu holds its notices back until the scene's own dialogs are over, and a new member has been introduced.
    virtual bool IsReady() const = 0;
    virtual bool IsMemberJoin() const = 0;
};

}  // namespace Orvane::View::Clubroom
