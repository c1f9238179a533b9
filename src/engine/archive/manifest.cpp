/*
 * Holds the hash, the variant flag and the direct dependencies of each bundle, and converts them
 * from JSON text and into a bundle. Parse sends each entry through Add, so the checks there cover
 * manifests that are read as well as those built in code. Indirect dependencies are worked out on
 * each request.
 */
#include "engine/archive/manifest.h"

#include <set>

#include "base/errors.h"
#include "engine/archive/bundle.h"
#include "engine/archive/digest.h"

namespace Orvane {

AssetBundleManifest AssetBundleManifest::Parse(std::string_view text) {
    AssetBundleManifest manifest;
    const Json json = Json::Parse(text);
    for (const Json& bundle : json.At("bundles").AsArray()) {
        Entry entry{.hash = bundle.At("hash").AsString(), .hasVariant = bundle["variant"] == Json(true)};
        for (const Json& dependency : bundle["dependencies"].AsArray())
            entry.dependencies.push_back(dependency.AsString());
        manifest.Add(bundle.At("name").AsString(), std::move(entry));
    }
    return manifest;
}

std::string AssetBundleManifest::ToBundle() const {
    Json::Array bundles;
    for (const auto& [name, entry] : _entries) {
        Json& bundle = bundles.emplace_back(Json::Object{{"name", name}, {"hash", entry.hash}});
        if (entry.hasVariant) bundle.Set("variant", true);
        if (!entry.dependencies.empty())
            bundle.Set("dependencies", Json::Array(entry.dependencies.begin(), entry.dependencies.end()));
    }
    const Json json = Json::Object{{"bundles", std::move(bundles)}};
    // The result is a whole bundle, whereas Parse takes the JSON text of the asset inside it.
    return BundleWriter().Add({AssetName, AssetKind::Manifest}, json.Dump()).Finish();
}

void AssetBundleManifest::Add(const std::string& bundle, Entry entry) {
    // Both checks come before any change, so a refused entry leaves the manifest as it was.
    if (!IsContentDigest(entry.hash)) Throw("The bundle \"{}\" has the malformed hash \"{}\"", bundle, entry.hash);
    if (Has(bundle)) Throw("The manifest lists \"{}\" twice", bundle);
    // Inserting at the upper bound keeps the variants sorted. The entry is moved from only
    // afterwards.
    if (entry.hasVariant) _variants.insert(std::ranges::upper_bound(_variants, bundle), bundle);
    _entries.emplace(bundle, std::move(entry));
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : _entries) names.push_back(name);
    return names;
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(const std::string& bundle) const {
    std::vector<std::string> reached{bundle};
    std::set<std::string> seen{bundle};
    // The list is both queue and result, and it grows during the loop, hence the index. If A needs
    // B and C, and B needs C and A, it becomes A, B, C and the answer is B, C; the set of seen
    // names is what ends such cycles.
    for (size_t next = 0; next < reached.size(); ++next) {
        const auto found = _entries.find(reached[next]);
        // A dependency that the manifest does not list stays in the answer but leads no further.
        if (found == _entries.end()) continue;
        for (const std::string& dependency : found->second.dependencies)
            if (seen.insert(dependency).second) reached.push_back(dependency);
    }
    reached.erase(reached.begin());
    return reached;
}

std::string AssetBundleManifest::GetAssetBundleHash(const std::string& bundle) const {
    const auto found = _entries.find(bundle);
    return found == _entries.end() ? std::string(32, '0') : found->second.hash;
}

}  // namespace Orvane
