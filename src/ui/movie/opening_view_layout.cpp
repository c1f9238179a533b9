/*
 * Builds the movie's layer: a black backdrop, the picture that the player draws into, and the skip
 * button in the top right corner.
 */
#include "engine/movie/movie_player.h"
#include "kit/kit.h"
#include "ui/movie/opening_view.h"

namespace Orvane::View {

void OpeningView::Build(Node& root) {
    Canvas::AddTo(root, kit::Order::Dialog);
    // Added before the picture, so that it lies behind the movie.
    kit::Box(root, "Black", Colors::Black).Fill();
    _targetGraphic = kit::Picture(root, "Movie").Fill();
    _player = _targetGraphic->GetNode().Add<MoviePlayer>();
    _skipButton = kit::ToneButton(root, "ButtonSkip", "スキップ", kit::Tone::Navy, "skip_next")
                      .Dock(Anchor::TopRight, {160, 48}, {16, 16})
                      .OnClick({this, &OpeningView::OnSkip});
    root.SetActive(false);
}

}  // namespace Orvane::View
