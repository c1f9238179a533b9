// What the API client needs of the layers above it. Each is a service of the Runtime, which the app installs.
#pragma once

#include <string>

#include "engine/core/callback.h"

namespace Orvane::WebAPI {

// Where the error dialogs lead.
class SceneAccess {
public:
    virtual ~SceneAccess() = default;

    virtual std::string GetSceneName() const = 0;
    virtual void AddSceneArg(const std::string& key, int value) = 0;
    virtual void LoadScene(const std::string& name, bool forceSceneLoad) = 0;
};

// Takes what the common block of every good reply says about the user. Optional.
class CommonReceiver {
public:
    virtual ~CommonReceiver() = default;

    // A pending 1 must outlast a later 0.
    virtual void UpdateClubroomUpdateFlag(int flag) = 0;
    // A compact GlobalMenuResponse whose challenge count is a change.
    virtual void UpdateGlobalMenu(const std::string& globalMenuData) = 0;
};

// Covers the screen while a request is out. Optional.
class WaitOverlay {
public:
    virtual ~WaitOverlay() = default;

    // Shows one more overlay, and gives what hides that one.
    virtual Callback<> Show() = 0;
};

}  // namespace Orvane::WebAPI
