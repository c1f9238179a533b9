// How the manga's scenes come out of their bundles.
#include "assets/bundles/asset_bundle_manager.h"
#include "base/errors.h"
#include "engine/animation/node_tree.h"
#include "engine/widgets/camera.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "features/manga/soccer_scene.h"
#include "features/manga/soccer_waza_scene.h"

namespace Orvane::View::Manga {
namespace {

using Source = ComponentSource;

// The key holds a path to another node rather than the node itself, so each link costs one lookup
// in the tree that is being read.
Node& Linked(const Source& source, std::string_view key) { return source.NodeAt(source[key].AsString()); }

// A missing index means the first player, as the indexes of SoccerManga::CharaId count from 1.
void ReadImage(const Source& source) {
    const SoccerMangaImage::Casting casting{SoccerMangaImage::SwitchType{source.Get<int>("switchType")},
                                            Affiliation{source.Get<int>("affiliation")},
                                            RelationType{source.Get<int>("relation")}, source.Get("index", 1)};
    source.GetNode().Add<SoccerMangaImage>(casting).entryMyImage(source.GetNode().Get<Image>());
}

void ReadText(const Source& source) {
    source.GetNode()
        .Add<SoccerMangaText>(source.Get("textNo", 1), Linked(source, "balloon").Get<SoccerMangaImage>(),
                              Linked(source, "speaker").Get<SoccerMangaImage>())
        .entryMyText(source.GetNode().Get<Text>());
}

void ReadScene(const Source& source) {
    source.GetNode().Add<SoccerScene>(
        SoccerScene::Parts{Linked(source, "view"), Linked(source, "manga"), Linked(source, "bgCanvas").Get<Canvas>(),
                           Linked(source, "frontCanvas").Get<Canvas>(), Linked(source, "frontImage").Get<Image>()});
}

template <class Controller>
Routine LoadScene(std::string sceneName, Callback<Controller&> onLoaded) {
    // Registered before the load begins, since the scene's tree names these components and they
    // are looked up while it is built.
    RegisterComponents();
    // The lambda holds its own copy of the callback, since it runs only once the scene has
    // arrived.
    const auto find = [onLoaded](Node& root) {
        Controller* controller = root.FindInChildren<Controller>();
        // A scene without its controller cannot be driven, so this stops with the scene's name
        // instead of calling back with nothing.
        if (!controller) Throw("the scene {} has no {}", root.Name(), SimpleTypeName(typeid(Controller)));
        onLoaded(*controller);
    };
    co_await AssetBundles::MangaAssetBundleManager->LoadLevelWithRetry(SceneBundleName(sceneName), sceneName, true,
                                                                       {Owner::None(), find});
}

}  // namespace

void RegisterComponents() {
    using NodeTree::Register;
    // SoccerScene takes the SoccerMangaInfo from its `manga` node as it is constructed, so that
    // component must already be there.
    Register("SoccerScene", ReadScene);
    // Gathering at once finds only the cuts that exist by now, so the cuts must be read before the
    // comic above them.
    Register("SoccerMangaInfo", [](const Source& s) { s.GetNode().Add<SoccerMangaInfo>().Gather(); });
    Register("SoccerMangaCutInfo",
             [](const Source& s) { s.GetNode().Add<SoccerMangaCutInfo>(s.Get<int>("cutNo")).Gather(); });
    Register("SoccerMangaImage", ReadImage);
    Register("SoccerMangaText", ReadText);
    Register("SoccerWazaScene", [](const Source& s) { s.GetNode().Add<SoccerWazaScene>(Linked(s, "manga")); });
    Register("SoccerMangaWazaInfo", [](const Source& s) { s.GetNode().Add<SoccerMangaWazaInfo>(); });
}

Routine LoadMangaScene(std::string sceneName, Callback<SoccerScene&> onLoaded) {
    // The callback's parameter type picks the controller to search for, here SoccerScene.
    return LoadScene(std::move(sceneName), std::move(onLoaded));
}

Routine LoadWazaScene(int wazaId, Callback<SoccerWazaScene&> onLoaded) {
    return LoadScene(WazaSceneName(wazaId), std::move(onLoaded));
}

}  // namespace Orvane::View::Manga
