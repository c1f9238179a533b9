// What the present box, the challenge and the item screens share.
#pragma once

#include "ui/frame/framed_scene.h"

namespace Orvane::Scene {

using RewardSceneBase = View::FramedScene;

}  // namespace Orvane::Scene
