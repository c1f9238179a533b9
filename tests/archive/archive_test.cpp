/*
 * Writes bundles and manifests in memory, reads them back and checks that the contents survive and
 * that damage is noticed. The bundle tests share two small assets, a manifest travels inside a
 * bundle of its own, and the last test writes first archives from several threads in new
 * processes.
 */
#include "engine/archive/bundle.h"
#include "engine/archive/digest.h"
#include "engine/archive/manifest.h"

#include <atomic>
#include <cstdlib>
#include <thread>
#include <vector>

namespace Orvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Without case and extension both names are "frame", so only the kind tells the two apart.
const AssetInfo Frame{"Frame.png", AssetKind::Picture, 1.5f, {1, 2, 3, 4}};
const AssetInfo Script{"frame.txt", AssetKind::Text};

std::string SampleBundle() { return BundleWriter().Add(Frame, "pixels").Add(Script, std::string(500, 'x')).Finish(); }

TEST(Bundle, FindsAssetsWhateverTheCaseAndWithoutTheirExtension) {
    const Bundle bundle = Bundle::FromBytes(SampleBundle());
    EXPECT_EQ(bundle.Find("frame", AssetKind::Picture), Frame);
    EXPECT_EQ(bundle.Find("frame", AssetKind::Text), Script);
    EXPECT_EQ(bundle.Read("FRAME.PNG"), "pixels");
    // A name given with its extension has to match in full; "frame.txt" is not found through it.
    EXPECT_FALSE(bundle.Find("frame.png", AssetKind::Text));
    EXPECT_ANY_THROW(bundle.Read("fram"));
}

TEST(Bundle, BytesDoNotDependOnTheOrderOfAdding) {
    EXPECT_EQ(BundleWriter().Add(Script, std::string(500, 'x')).Add(Frame, "pixels").Finish(), SampleBundle());
    EXPECT_ANY_THROW(BundleWriter().Add(Frame, "a").Add(Frame, "b"));
}

TEST(Bundle, DamageThrowsAndNeverGivesOtherContents) {
    const std::string intact = SampleBundle();
    // Covers every shorter length, including none, and a change to every single byte.
    for (size_t at = 0; at < intact.size(); ++at) {
        EXPECT_ANY_THROW(Bundle::FromBytes(intact.substr(0, at))) << at;
        std::string damaged = intact;
        damaged[at] ^= 0x15;
        // Damage may show on opening or on reading, or may touch nothing that matters. Wrong
        // contents fail the test, and so does an exception of another type.
        try {
            const Bundle bundle = Bundle::FromBytes(damaged);
            EXPECT_EQ(bundle.Read(Frame), "pixels") << at;
            EXPECT_EQ(bundle.Read(Script), std::string(500, 'x')) << at;
        } catch (const std::runtime_error&) {
        }
    }
}

TEST(Manifest, SurvivesItsBundleAndFollowsDependenciesThroughACycle) {
    AssetBundleManifest written;
    written.Add("a.bundle", {ContentDigest("abc"), {"b.bundle"}});
    // Closes the cycle back to a, which must not appear among its own dependencies.
    written.Add("b.bundle", {ContentDigest("b"), {"c.hd", "a.bundle"}});
    written.Add("c.hd", {ContentDigest("c"), {}, true});
    const auto manifest = AssetBundleManifest::Parse(Bundle::FromBytes(written.ToBundle()).Read("AssetBundleManifest"));

    // The first 32 hex digits of the SHA-256 of "abc".
    EXPECT_EQ(manifest.GetAssetBundleHash("a.bundle"), "ba7816bf8f01cfea414140de5dae2223");
    EXPECT_THAT(manifest.GetAllDependencies("a.bundle"), ElementsAre("b.bundle", "c.hd"));
    EXPECT_THAT(manifest.GetAllDependencies("unknown"), IsEmpty());
    EXPECT_THAT(manifest.GetAllAssetBundlesWithVariant(), ElementsAre("c.hd"));
    EXPECT_ANY_THROW(AssetBundleManifest::Parse(R"({"bundles": [{"name": "a", "hash": "../../x"}]})"));
}

// Each try runs in a fresh process: only the first archives a process makes can meet.
TEST(Archive, TheFirstArchivesOfAProcessCanBeWrittenInManyThreadsAtOnce) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto writeAtOnce = [] {
        constexpr int Threads = 8;
        std::atomic<int> waiting = Threads, failures = 0;
        std::vector<std::thread> threads;
        for (int index = 0; index < Threads; ++index)
            threads.emplace_back([&] {
                // Holds each thread until all eight have started, so that their first archives
                // meet.
                --waiting;
                while (waiting > 0) std::this_thread::yield();
                try {
                    const std::string bytes = BundleWriter().Add(Frame, "pixels").Finish();
                    if (Bundle::FromBytes(bytes).Read(Frame) != "pixels") ++failures;
                } catch (const std::exception&) {
                    // An exception leaving a thread would terminate the process, so it is counted
                    // instead.
                    ++failures;
                }
            });
        for (std::thread& thread : threads) thread.join();
        // The count becomes the exit status, and 0 means that each thread read its own bytes back.
        std::_Exit(failures);
    };
    // A race may stay hidden in a single run.
    for (int run = 0; run < 60; ++run) EXPECT_EXIT(writeAtOnce(), testing::ExitedWithCode(0), "") << run;
}

}  // namespace
}  // namespace Orvane
