// The list of one category's bundles, with the hash and the dependencies of each. It travels as the one asset of
// the category's manifest bundle.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane {

class AssetBundleManifest {
public:
    static constexpr const char* AssetName = "AssetBundleManifest";

    struct Entry {
        // The ContentDigest of the bundle's file.
        std::string hash;
        std::vector<std::string> dependencies;
        // Whether what follows the first point of the bundle's name is a variant, such as "icons.hd".
        bool hasVariant = false;
    };

    // From the asset's text. Corrupt input throws.
    static AssetBundleManifest Parse(std::string_view text);
    // The bytes of a whole manifest bundle.
    std::string ToBundle() const;

    void Add(const std::string& bundle, Entry entry);

    bool Has(const std::string& bundle) const { return _entries.contains(bundle); }
    // Both sorted by name.
    std::vector<std::string> GetAllAssetBundles() const;
    const std::vector<std::string>& GetAllAssetBundlesWithVariant() const { return _variants; }
    // Direct and indirect ones, each once; none for an unknown bundle.
    std::vector<std::string> GetAllDependencies(const std::string& bundle) const;
    // All zeros for an unknown bundle.
    std::string GetAssetBundleHash(const std::string& bundle) const;

private:
    std::map<std::string, Entry> _entries;
    std::vector<std::string> _variants;
};

}  // namespace Orvane
