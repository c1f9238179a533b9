#include "app/client.h"
#include "config/scene_name.h"
#include "engine/core/scenes.h"

namespace Orvane::App {

void RegisterFeatures() {}

}  // namespace Orvane::App
