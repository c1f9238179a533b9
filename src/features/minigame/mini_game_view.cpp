#include "features/minigame/mini_game_view.h"

#include "engine/core/node.h"
#include "engine/widgets/visual.h"

namespace Orvane::View::SoccerGame {

float MiniGameView::GetCanvasGroupAlpha() const {
    const auto* group = GetNode().Find<OpacityGroup>();
    return group ? group->Alpha() : 1.0f;
}

void MiniGameView::SetCanvasGroupAlpha(float alpha) {
    auto* group = GetNode().Find<OpacityGroup>();
    if (!group) group = &GetNode().Add<OpacityGroup>();
    group->SetAlpha(alpha);
}

}  // namespace Orvane::View::SoccerGame
