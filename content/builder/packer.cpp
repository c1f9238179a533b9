/*
 * Brings an output folder in line with a plan while rewriting as little as it can. Pack runs four
 * stages through one Tree: files and bundles, derived files, manifests, then file lists. Later
 * stages embed hashes of what earlier ones wrote, so each list of outputs is built after the stage
 * before it has finished. Tree compares keys with the ledger of the last pack, makes outdated
 * outputs in parallel, and in Finish removes files that are no longer planned.
 */
#include "content/builder/packer.h"

#include "base/errors.h"
#include "base/files.h"
#include "base/strings.h"
#include "content/builder/parallel.h"
#include "content/builder/tree.h"
#include "engine/archive/digest.h"
#include "engine/archive/manifest.h"

namespace Orvane::Content {
namespace {

namespace fs = std::filesystem;

// What the last pack wrote: path, key, hash and size on each line.
constexpr const char* LedgerFile = "packed.tsv";
// Raise it when the same assets make another bundle file.
constexpr int BundleVersion = 1;

// A file whose list is FileList::None matches no row here and so appears in no list.
constexpr std::pair<FileList, const char*> FileListNames[]{{FileList::PreDownload, "pre_download.txt"},
                                                           {FileList::InitialDownload, "initial_download.txt"},
                                                           {FileList::Movie, "movie_download_android.txt"}};

struct Output {
    std::string path;
    // Equal keys make equal bytes.
    std::string key;
    // Called on a worker thread, and just for an output that is outdated.
    std::function<std::string()> make;
};

// For bytes that are at hand already: their digest is the key, so unchanged contents leave the
// file alone.
Output OutputOf(std::string path, std::string bytes) {
    return {std::move(path), ContentDigest(bytes), [bytes] { return bytes; }};
}

// The output folder and its ledger.
class Tree {
public:
    explicit Tree(fs::path folder) : _folder(std::move(folder)) {
        // No ledger, as on a first pack, reads as an empty one, and everything counts as outdated.
        for (const std::string& line : Split(TryReadFile(_folder / LedgerFile).value_or(""), '\n')) {
            // Finish deletes paths that it finds in the ledger, so a path that could lead out of
            // the folder must not get in.
            const auto cells = Split(line, '\t');
            if (cells.size() == 4 && IsSafeRelativePath(cells[0]))
                _before[cells[0]] = {cells[1], cells[2], static_cast<uintmax_t>(TryParseLong(cells[3]).value_or(0))};
        }
    }

    // Can be called several times before Finish. _now gathers the outputs of all calls, so a path
    // that two stages declare is caught too.
    void Write(const std::vector<Output>& outputs) {
        std::vector<const Output*> outdated;
        for (const Output& output : outputs) {
            if (!IsSafeRelativePath(output.path)) Throw("{} lies outside the tree", output.path);
            const bool isCurrent = IsCurrent(output);
            // An outdated output gets an empty entry now, and Make fills it later. The threads
            // then assign to separate existing entries and never change the shape of the map.
            if (!_now.emplace(output.path, isCurrent ? _before[output.path] : Entry{}).second)
                Throw("{} is declared twice", output.path);
            if (!isCurrent) outdated.push_back(&output);
        }
        if (outdated.empty()) return;

        // Should this pack fail half-way, the next one must not trust what it may have overwritten.
        for (const Output* output : outdated) _before[output->path] = {};
        // Must reach the disk before the first file is touched. _before keeps these blanks in
        // later stages as well, since new hashes go to _now alone; a failure in a later stage
        // therefore makes the next pack redo this one too.
        WriteLedger(_before);
        ForEachInParallel(outdated.size(), [&](size_t index) { Make(*outdated[index]); });
        _report.written += static_cast<int>(outdated.size());
    }

    // Good for outputs of a Write that has returned; during Write an outdated one still has an
    // empty hash. The reference stays valid, as nothing is erased from _now.
    const std::string& Hash(const std::string& path) const {
        const auto found = _now.find(path);
        if (found == _now.end()) Throw("{} is referred to, but no step makes it", path);
        return found->second.hash;
    }

    // To be called after the last Write: any path of the old ledger that is not in _now by then is
    // deleted.
    PackReport Finish() {
        // The remove function gives false for a file that is already gone, so the report counts
        // real deletions.
        for (const auto& [path, entry] : _before)
            if (!_now.contains(path) && fs::remove(_folder / path)) ++_report.removed;
        WriteLedger(_now);
        _report.files = static_cast<int>(_now.size());
        for (const auto& [path, entry] : _now) _report.bytes += entry.size;
        return _report;
    }

private:
    struct Entry {
        std::string key, hash;
        uintmax_t size = 0;
    };
    using Ledger = std::map<std::string, Entry>;

    // Needs the same key and a file of the recorded size; the contents are not read again.
    bool IsCurrent(const Output& output) const {
        const auto found = _before.find(output.path);
        std::error_code missing;
        // For a missing file, file_size sets the error code and returns the largest uintmax_t
        // instead of throwing, which does not match the recorded size.
        return found != _before.end() && found->second.key == output.key &&
               fs::file_size(_folder / output.path, missing) == found->second.size;
    }

    void Make(const Output& output) try {
        const std::string bytes = output.make();
        WriteFile(_folder / output.path, bytes);
        _now.at(output.path) = {output.key, ContentDigest(bytes), bytes.size()};
    } catch (const SourceError&) {
        // It names its source file already, so the output path is added to other errors only.
        throw;
    } catch (const std::exception& error) {
        Throw("{}: {}", output.path, error.what());
    }

    void WriteLedger(const Ledger& ledger) const {
        std::string text;
        for (const auto& [path, entry] : ledger)
            text += fmt::format("{}\t{}\t{}\t{}\n", path, entry.key, entry.hash, entry.size);
        WriteFile(_folder / LedgerFile, text);
    }

    fs::path _folder;
    Ledger _before, _now;
    PackReport _report;
};

// The key covers the version, each asset's details and its recipe's key, in order. It is known
// without making a single asset, so an unchanged bundle costs no drawing; a field added to the
// asset's details must join it here.
Output BundleOutput(std::string path, const std::vector<Asset>& assets, const fs::path& cache) {
    std::string inputs = std::to_string(BundleVersion);
    for (const auto& [info, recipe] : assets) {
        const Insets& border = info.border;
        inputs += fmt::format("\n{} {} {} {} {} {} {} {}", info.name, static_cast<int>(info.kind), info.density,
                              border.left, border.top, border.right, border.bottom, recipe.Key());
    }
    // Holds references to the plan's assets and to the cache path, so both must outlive the Write
    // call; Pack's own parameters do.
    return {std::move(path), ContentDigest(inputs), [&assets, &cache] {
                BundleWriter writer;
                for (const Asset& asset : assets) writer.Add(asset.info, asset.recipe.Make(cache));
                return writer.Finish();
            }};
}

// Files come first: sounds and the movie take longest, and should not be left for one core at the end.
std::vector<Output> FilesAndBundles(const Plan& plan, const fs::path& cache) {
    std::vector<Output> outputs;
    for (const Plan::PlannedFile& file : plan.Files())
        if (const Recipe* recipe = std::get_if<Recipe>(&file.contents))
            outputs.push_back({file.path, recipe->Key(), [recipe, &cache] { return recipe->Make(cache); }});
    for (const auto& [id, bundle] : plan.Bundles())
        outputs.push_back(BundleOutput(BundlePath(id.first, id.second), bundle.assets, cache));
    return outputs;
}

// Derivers run here, at once, because their bytes serve as the key. They can ask for the hash of a
// planned file or bundle, but not of another derived file, which the tree does not know yet.
std::vector<Output> DerivedFiles(const Plan& plan, const Tree& tree) {
    const Plan::HashOf hashOf = [&](const std::string& path) { return tree.Hash(ResourcesFolder + path); };
    std::vector<Output> outputs;
    for (const Plan::PlannedFile& file : plan.Files())
        if (const auto* derive = std::get_if<Plan::Deriver>(&file.contents))
            outputs.push_back(OutputOf(file.path, (*derive)(hashOf)));
    return outputs;
}

// Gives one manifest per category, even for a category without bundles.
std::vector<Output> Manifests(const Plan& plan, const Tree& tree) {
    std::array<AssetBundleManifest, CategoryWords.size()> manifests;
    for (const auto& [id, bundle] : plan.Bundles()) {
        const auto& [category, name] = id;
        // Dependencies are looked up in the bundle's own category, so one that names a bundle of
        // another category fails.
        for (const std::string& dependency : bundle.dependencies)
            if (!plan.Bundles().contains({category, dependency}))
                Throw("{} needs {}, which no step makes", name, dependency);
        manifests.at(static_cast<size_t>(category))
            .Add(name, {tree.Hash(BundlePath(category, name)), bundle.dependencies});
    }
    std::vector<Output> outputs;
    for (size_t index = 0; index < manifests.size(); ++index)
        outputs.push_back(OutputOf(ManifestPath(static_cast<Category>(index)), manifests[index].ToBundle()));
    return outputs;
}

std::vector<Output> FileLists(const Plan& plan, const Tree& tree) {
    const std::string root = ResourcesFolder;
    std::vector<Output> outputs;
    for (const auto& [list, name] : FileListNames) {
        // The set sorts the lines, so the order in which steps added the files does not change the
        // list or its key.
        std::set<std::string> lines;
        for (const Plan::PlannedFile& file : plan.Files())
            if (file.list == list)
                lines.insert(fmt::format("{},{}\n", file.path.substr(root.size()), tree.Hash(file.path)));
        outputs.push_back(OutputOf(root + name, fmt::format("{}", fmt::join(lines, ""))));
    }
    return outputs;
}

}  // namespace

PackReport Pack(const Plan& plan, const fs::path& output, const fs::path& cache) {
    Tree tree(output);
    tree.Write(FilesAndBundles(plan, cache));
    tree.Write(DerivedFiles(plan, tree));
    tree.Write(Manifests(plan, tree));
    tree.Write(FileLists(plan, tree));
    return tree.Finish();
}

}  // namespace Orvane::Content
