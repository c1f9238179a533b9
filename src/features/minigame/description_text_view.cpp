/*
 * Switches four lines of text independently, so showing one does not hide another, and touches a
 * node only when its state changes.
 */
#include "features/minigame/description_text_view.h"

#include "engine/core/node.h"

namespace Orvane::View::SoccerGame {

void DescriptionTextView::Init() {
    for (const auto& text : {_textDribble, _textPass, _textShoot, _textDefense}) SetActive(text, false);
}

void DescriptionTextView::SetActive(const Ref<Node>& text, bool isActive) {
    if (text->IsActiveSelf() != isActive) text->SetActive(isActive);
}

}  // namespace Orvane::View::SoccerGame
