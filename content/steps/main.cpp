// orvane-content: packs the content folder into the tree that the local server serves.
#include <CLI/CLI.hpp>

#include "base/files.h"
#include "content/builder/contact_sheet.h"
#include "content/builder/library_races.h"
#include "content/builder/packer.h"
#include "content/steps/all_steps.h"

// The libraries that draw SVG text keep their font caches until the process ends.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:libfontconfig\nleak:libglib\nleak:libpango\nleak:libcairo\nleak:libpixman\nleak:librsvg\n";
}
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}  // NOLINT(bugprone-reserved-identifier)

// Under ThreadSanitizer, only what the drawing libraries do themselves is let pass.
extern "C" const char* __tsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return Orvane::Content::DrawingLibraryRaces;
}

namespace Orvane::Content {
namespace {

struct Options {
    std::string source = "content", output, cache, sheet, pattern;
    int columns = 0;
    bool quiet = false;
};

void Run(const Options& options) {
    if (!std::filesystem::is_directory(options.source)) throw std::runtime_error("No such folder: " + options.source);
    const Plan plan = MakePlan(Sources(options.source), AllSteps());
    if (!options.sheet.empty())
        return WriteFile(options.sheet, ContactSheet(plan, options.pattern, options.columns, options.cache));
    const PackReport report = Pack(plan, options.output, options.cache);
    if (!options.quiet)
        fmt::print("{} files, {:.1f} MB; {} written, {} removed\n", report.files, report.bytes / 1e6, report.written,
                   report.removed);
}

}  // namespace
}  // namespace Orvane::Content

int main(int argc, char** argv) try {
    // The program lies in build/<preset>/bin, and packs where the server of the same build serves.
    const auto packed = Orvane::PackedContentFolder();
    Orvane::Content::Options options{.output = packed, .cache = packed.parent_path().parent_path() / "content-cache"};

    CLI::App app("Packs Orvane's sample content into the tree that the local server serves.");
    app.option_defaults()->always_capture_default();
    app.add_option("--source", options.source, "The content folder");
    app.add_option("--output", options.output, "Where the tree goes");
    app.add_option("--cache", options.cache, "Where rendered results are kept")->envname("ORVANE_CONTENT_CACHE");
    app.add_flag("--quiet", options.quiet, "Print only errors");
    auto* sheet =
        app.add_option("--sheet", options.sheet, "Instead of packing, write a contact sheet to this PNG file");
    app.add_option("--match", options.pattern, "The sheet's pictures: a regular expression over bundle/asset")
        ->needs(sheet);
    app.add_option("--columns", options.columns, "The sheet's columns")->needs(sheet);
    CLI11_PARSE(app, argc, argv);

    Orvane::Content::Run(options);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
