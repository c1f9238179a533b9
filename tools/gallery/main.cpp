// Shows the gallery of widgets in a window, for trying out changes to the engine and the kit by hand.
#include "engine/core/scenes.h"
#include "engine/engine.h"
#include "engine/host/host.h"
#include "tools/harness/gallery/gallery.h"

int main() try {
    using namespace Orvane;
    Engine engine;
    Host host(engine, "Orvane gallery");
    Scenes::Load(Testing::GallerySceneName, Testing::BuildGallery, SceneMode::Single);
    host.Run();
} catch (const std::exception& error) {
    fmt::print(stderr, "orvane-gallery: {}\n", error.what());
    return 1;
}
