// Archives and what is made of them: a bundle with its assets, a bundle manifest and a bare archive's index.
#include "engine/archive/bundle.h"
#include "engine/archive/manifest.h"
#include "tools/fuzz/targets/feeds.h"

namespace Orvane::Fuzz {
namespace {

template <class Work>
void Tolerating(Work work) {
    try {
        work();
    } catch (const std::exception&) {
        // Corrupt input throws, which the loaders turn into their retry dialog.
    }
}

}  // namespace

void FeedArchive(std::string_view input) {
    Tolerating([&] {
        const Bundle bundle = Bundle::FromBytes(std::string(input));
        for (const AssetInfo& asset : bundle.Assets()) {
            Tolerating([&] {
                const std::string bytes = bundle.Read(asset);
                if (asset.kind == AssetKind::Manifest) AssetBundleManifest::Parse(bytes);
            });
        }
    });
    Tolerating([&] {
        const Archive archive = Archive::FromBytes(std::string(input));
        archive.Index();
        archive.Has("index.json");
    });
    Tolerating([&] {
        const auto manifest = AssetBundleManifest::Parse(input);
        for (const std::string& bundle : manifest.GetAllAssetBundles()) manifest.GetAllDependencies(bundle);
    });
}

}  // namespace Orvane::Fuzz
