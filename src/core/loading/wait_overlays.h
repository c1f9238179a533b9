// The small overlays that hold taps off while the game waits. Each belongs to the active scene.
#pragma once

#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane::Core {

class WaitViewController : public ViewController {
public:
    void Build(Node& root, const char* caption);
    void Hide() { Destroy(GetNode()); }

protected:
    Ref<Image> _overlay;
};

// One for each request to the game server.
class NetworkLoadingViewController : public WaitViewController {
public:
    static Ref<NetworkLoadingViewController> Show();
};

class OfferWallLoadingViewController : public WaitViewController {
public:
    static Ref<OfferWallLoadingViewController> Show();
};

class DataLoadingViewController : public WaitViewController {
public:
    // There is one at a time: while it shows, this gives none, and that caller has nothing to hide.
    static Ref<DataLoadingViewController> Show();
    static void SetActiveRaycastTarget(bool active);
    void Hide();
};

}  // namespace Orvane::Core
