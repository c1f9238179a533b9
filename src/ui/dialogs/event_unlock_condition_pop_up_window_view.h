// Tells which main story has to be cleared before the player may join an event.
#pragma once

#include "ui/dialogs/pop_up_window.h"

namespace Orvane::View {

class EventUnlockConditionPopUpWindowView : public PopUpWindow {
public:
    // It comes hidden.
    void Build(Node& root);
    // The id's digits are the part, then two each for the chapter and the episode.
    void Show(int storyId);
};

}  // namespace Orvane::View
