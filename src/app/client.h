// Puts the game together. This layer alone knows every feature.
#pragma once

#include <string>

namespace Orvane::App {

// A scene with nothing but the BootLoader. Starting there downloads and signs in without the title.
inline constexpr const char* LaunchSceneName = "Launch";

// Registers the scenes, plugs the layers together and loads the first scene. The current Runtime must already have the
// platform's services: Settings, Folders, Preferences, ProtectedStorage, Device, AddressOpener and HttpClient.
void StartClient(const std::string& firstScene);

// Each feature's scenes, and what it supplies to the layers beneath it.
void RegisterFeatures();

}  // namespace Orvane::App
