// What ThreadSanitizer lets pass in the libraries that the packer calls on several threads, and what it still reports:
// each case runs in a process of its own, which the sanitizer ends with 66 when it reports a race. Without
// ThreadSanitizer there is nothing to look at.
#include <cairo.h>

#include <thread>

#include "content/builder/library_races.h"
#include "content/builder/render.h"
#include "engine/archive/archive.h"

extern "C" const char* __tsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return Orvane::Content::DrawingLibraryRaces;
}

namespace Orvane::Content {
namespace {

using testing::ExitedWithCode;

constexpr int RaceReported = 66;

bool IsThreadChecked() {
#if __has_feature(thread_sanitizer)
    return true;
#else
    return false;
#endif
}

// Written on two threads with nothing to order the writes, one of them in a PNG writer that cairo calls.
int unguarded = 0;
std::atomic<bool> isWritten = false;

void RaceInAPngWriter() {
    std::thread other([] {
        unguarded = 1;
        // Relaxed: it tells this thread when to go on, and orders nothing.
        isWritten.store(true, std::memory_order_relaxed);
    });
    while (!isWritten.load(std::memory_order_relaxed)) std::this_thread::yield();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 2, 2);
    const auto write = [](void*, const unsigned char*, unsigned) {
        ++unguarded;
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_write_to_png_stream(surface, write, nullptr);
    cairo_surface_destroy(surface);
    other.join();
    std::exit(0);
}

// Fonts, glyphs and their caches, shared by every thread that draws text.
void DrawTextOnSeveralThreads() {
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="24">)"
                            R"(<text x="2" y="18" font-family="sans-serif" font-size="16">練習 Kick</text></svg>)";
    std::vector<std::thread> threads(4);
    for (std::thread& thread : threads)
        thread = std::thread([&] {
            for (int i = 0; i < 3; ++i) std::ignore = EncodePng(RenderSvg(svg, 2));
        });
    for (std::thread& thread : threads) thread.join();
    std::exit(0);
}

// With TZ unset, the C library reads the zone again for each entry's time and replaces its copy of the zone's name.
void WriteArchivesOnSeveralThreadsWithNoZoneSet() {
    unsetenv("TZ");
    std::vector<std::thread> threads(4);
    for (std::thread& thread : threads)
        thread = std::thread([] {
            for (int i = 0; i < 5; ++i) {
                ArchiveWriter writer;
                writer.Add("a.txt", "a");
                writer.Add("b.txt", "b");
                std::ignore = writer.Finish(Json());
            }
        });
    for (std::thread& thread : threads) thread.join();
    std::exit(0);
}

class LibraryRaces : public testing::Test {
protected:
    void SetUp() override {
        if (!IsThreadChecked()) GTEST_SKIP() << "only a ThreadSanitizer build looks for races";
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }
};

TEST_F(LibraryRaces, ARaceInThisCodeIsReportedWhereCairoCallsIt) {
    EXPECT_EXIT(RaceInAPngWriter(), ExitedWithCode(RaceReported), "data race");
}

TEST_F(LibraryRaces, ThoseOfTheLibrariesThatDrawTextPass) {
    EXPECT_EXIT(DrawTextOnSeveralThreads(), ExitedWithCode(0), "");
}

TEST_F(LibraryRaces, ArchivesAreWrittenOnSeveralThreadsWhateverTheZone) {
    EXPECT_EXIT(WriteArchivesOnSeveralThreadsWithNoZoneSet(), ExitedWithCode(0), "");
}

}  // namespace
}  // namespace Orvane::Content
