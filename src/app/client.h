// Puts the game together. This layer alone knows every feature.
#pragma once

#include <string>

namespace Orvane::App {

// A scene with nothing but the BootLoader. Starting there downloads and signs in without the title.
inline constexpr const char* LaunchSceneName = "Launch";

// Debug builds (dev and sanitized) can carry the testers' overlay; a release build never does.
#ifdef NDEBUG
inline constexpr bool IsDebugBuild = false;
#else
inline constexpr bool IsDebugBuild = true;
#endif

// Registers the scenes, plugs the layers together and loads the first scene. The current Runtime must already have the
// platform's services: Settings, Folders, Preferences, ProtectedStorage, Device, AddressOpener and HttpClient. With the
// debug menu, every scene but the character viewer gets the overlay.
void StartClient(const std::string& firstScene, bool hasDebugMenu = IsDebugBuild);

// Each feature's scenes, and what it supplies to the layers beneath it.
void RegisterFeatures();
// The overlay and the character viewer, which are no ordinary screens.
void RegisterDebugScenes();

}  // namespace Orvane::App
