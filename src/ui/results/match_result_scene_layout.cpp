/*
 * Stacks the wallpaper, the backdrop and two translucent full-size tints under the given screen
 * node; both tints start hidden.
 */
#include "kit/kit.h"
#include "ui/results/match_result_scene.h"

namespace Orvane::View {

void MatchResultScene::BuildStage(Node& screen) {
    kit::Wallpaper(screen);
    _bgImage = kit::Backdrop(screen);
    _gloom = kit::Box(screen, "Gloom", kit::Navy.WithAlpha(0.55f)).Fill().Hidden();
    _celebration = kit::Box(screen, "Celebration", kit::Sky.WithAlpha(0.35f)).Fill().Hidden();
}

}  // namespace Orvane::View
