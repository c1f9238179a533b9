/*
 * Packs a small source tree in a temporary folder and compares the output with what the sources
 * call for. The sources are read into a plan, and Pack carries that out into a target tree with a
 * cache folder at its side. Tests change the sources or the target between two packs to see what
 * is written again, removed or reused. Digests of bundles, lists and whole trees serve as the
 * measure of equality.
 */
#include "base/files.h"
#include "content/builder/loose_files.h"
#include "content/builder/packer.h"
#include "content/builder/tree.h"
#include "engine/archive/digest.h"
#include "engine/archive/manifest.h"

namespace Orvane::Content {
namespace {

namespace fs = std::filesystem;
using testing::StartsWith;
using testing::ThrowsMessage;

// The attributes go on the root element, where the packer finds density, border and opacity; the
// colour only changes the picture's content.
std::string Square(std::string_view attributes, std::string_view color = "red") {
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8" {}><rect width="8" height="8" fill="{}"/></svg>)",
        attributes, color);
}

class Builder : public testing::Test {
protected:
    Builder() {
        Put("tables/m_a.tsv", "id\n1\n");
        Put("bundles/Sd/deep/pack/frame.svg", Square(R"(data-density="2" data-border="1 2 3 4")"));
        Put("bundles/Sd/deep/pack/Walk.anim.json", "{}");
        Put("bundles/Bg/sky.svg", Square(R"(data-opaque="1")"));
        Put("raw/image/mark.svg", Square(""));
        Put("pages/news/top.html", "<p>news</p>");
    }

    fs::path At(const std::string& path) const { return _folder.Path() / path; }
    void Put(const std::string& path, std::string_view text) const { WriteFile(At("source") / path, text); }
    // Reads the sources anew on each call, so edits made between two packs are seen.
    Plan Planned() const { return MakePlan(Sources(At("source")), {AddLooseFiles}); }
    // The cache is named after the tree, so a pack into a new tree cannot borrow results from an
    // earlier one.
    PackReport PackInto(const std::string& tree) const { return Pack(Planned(), At(tree), At(tree + "-cache")); }
    std::string Packed(const std::string& path) const { return ReadFile(At("tree") / path); }
    std::string DigestOf(const std::string& tree) const { return Sources(At(tree)).Digest("."); }

    TemporaryFolder _folder;
};

TEST_F(Builder, LooseFilesLandWhereTheClientAsksForThemWithTheirHashes) {
    PackInto("tree");
    // The folders below the category become the bundle's path: deep/pack/ turns into
    // deep/pack.bundle, with its files as assets.
    const std::string bytes = Packed("resources/assetbundles/550/chara_sd/SdAndroid/deep/pack.bundle");
    const Bundle bundle = Bundle::FromBytes(bytes);
    EXPECT_EQ(bundle.Find("frame"), (AssetInfo{"frame.png", AssetKind::Picture, 2, {1, 2, 3, 4}}));
    EXPECT_TRUE(bundle.Find("Walk", AssetKind::SpriteAnimation));
    // FF D8 opens a JPEG file: data-opaque makes the packer give up transparency and PNG.
    EXPECT_THAT(Bundle::FromBytes(Packed(BundlePath(Category::Bg, "sky.bundle"))).Read("sky"), StartsWith("\xFF\xD8"));

    const Bundle manifest = Bundle::FromBytes(Packed("resources/assetbundles/550/chara_sd/SdAndroid/SdAndroid"));
    EXPECT_EQ(AssetBundleManifest::Parse(manifest.Read("AssetBundleManifest")).GetAssetBundleHash("deep/pack.bundle"),
              ContentDigest(bytes));
    // The list holds the raw files and tables, each with its digest, in order of path. Bundles and
    // pages are not in it.
    EXPECT_EQ(Packed("resources/initial_download.txt"),
              fmt::format("image/mark.png,{}\nmaster/m_a.tsv,{}\n", ContentDigest(Packed("resources/image/mark.png")),
                          ContentDigest("id\n1\n")));
    EXPECT_EQ(Packed("pages/news/top.html"), "<p>news</p>");
}

TEST_F(Builder, RepackingWritesOnlyWhatChangedAndEndsLikeAFreshPack) {
    PackInto("tree");
    EXPECT_EQ(PackInto("tree").written, 0);

    Put("bundles/Bg/sky.svg", Square("", "blue"));
    fs::remove(At("source/pages/news/top.html"));
    // A file lost from the target must be noticed although its source is unchanged.
    fs::remove(At("tree/resources/master/m_a.tsv"));
    const PackReport report = PackInto("tree");
    EXPECT_EQ(report.written, 3);  // The bundle, its manifest and the lost table.
    // The page whose source was deleted above.
    EXPECT_EQ(report.removed, 1);

    PackInto("fresh");
    EXPECT_EQ(DigestOf("tree"), DigestOf("fresh"));
}

TEST_F(Builder, AFailedPackLeavesNothingThatPassesForCurrent) {
    PackInto("tree");
    // This pack may write the changed table before it reaches the broken picture. The source then
    // returns to its first state, so trusting the records of the first pack would leave id 2 in
    // the tree.
    Put("tables/m_a.tsv", "id\n2\n");
    Put("bundles/Bg/broken.svg", "<svg");
    EXPECT_ANY_THROW(PackInto("tree"));
    Put("tables/m_a.tsv", "id\n1\n");
    fs::remove(At("source/bundles/Bg/broken.svg"));
    PackInto("tree");
    EXPECT_EQ(Packed("resources/master/m_a.tsv"), "id\n1\n");
}

TEST_F(Builder, SlowRecipesAreCachedAndDerivedFilesQuoteTheirHashes) {
    int runs = 0;
    Plan plan;
    // Added before the song it quotes: the hash is looked up during Pack, so the order of adding
    // does not matter.
    plan.AddDerivedFile("cues.tsv", [](const Plan::HashOf& hashOf) { return hashOf("song"); }, FileList::PreDownload);
    // The counter gives away a second run. Both trees share one cache, so the second must also
    // receive take 1; another run would produce take 2.
    plan.AddFile("song", {"notes", [&] { return fmt::format("take {}", ++runs); }});
    Pack(plan, At("other"), At("cache"));
    Pack(plan, At("tree"), At("cache"));
    EXPECT_EQ(Packed("resources/cues.tsv"), ContentDigest("take 1"));
    EXPECT_THAT(Packed("resources/pre_download.txt"), StartsWith("cues.tsv,"));

    // Adding a second file under the same path is accepted here, and the clash is reported by
    // Pack.
    plan.AddFile("song", std::string("another"));
    EXPECT_ANY_THROW(Pack(plan, At("tree"), At("cache")));
}

TEST_F(Builder, ABrokenSourceIsNamedWithItsLine) {
    const std::tuple<std::string, std::string, int> cases[]{
        {"bundles/Cg/a.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\">\n<g>\n</svg>", 3},
        {"bundles/Cg/b.svg", "<svg\ndata-border=\"1 2\"/>", 2},
        {"bundles/Cg/c.json", "{\n\"a\": 1,\n\n}", 4},
        {"bundles/Nowhere/d.txt", "", 1},
    };
    for (const auto& [path, text, line] : cases) {
        Put(path, text);
        EXPECT_THAT([&] { PackInto("tree"); },
                    ThrowsMessage<SourceError>(StartsWith(fmt::format("{}:{}: ", path, line))));
        // Removed so that the next case fails for its own error and not for this one.
        fs::remove(At("source") / path);
    }
    Put("tables/m_a.tsv", "id\n1\n\nx\n");
    EXPECT_THAT([&] { Sources(At("source")).Rows("tables/m_a.tsv").at(1).Int(0); },
                ThrowsMessage<SourceError>(StartsWith("tables/m_a.tsv:4: ")));
}

}  // namespace
}  // namespace Orvane::Content
