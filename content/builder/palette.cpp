/*
 * Finds at most 256 colours that stand for all pixels of a picture, or gives up if the loss is too
 * great. CountColors tallies the distinct colours, ClustersOf keeps splitting the cluster with the
 * largest error, and each final cluster becomes one palette entry at its mean. The clusters are
 * spans over one shared vector of tallies, which must stay in place until ReduceToPalette has read
 * them. Distances are measured on premultiplied channels, alpha included.
 */
#include "content/builder/palette.h"

#include <algorithm>
#include <glm/glm.hpp>
#include <span>
#include <unordered_map>

namespace Orvane::Content {
namespace {

// Indexes are stored in a uint8_t, so the palette cannot grow beyond this.
constexpr size_t MaxColors = 256;
// The mean squared distance, in levels of 255, by which the visible pixels may move.
constexpr double MaxError = 14;

struct Tally {
    uint32_t argb;
    double count;

    glm::dvec4 Rgba() const { return {argb >> 16 & 255, argb >> 8 & 255, argb & 255, argb >> 24}; }
};

// Colours that will become one.
struct Cluster {
    std::span<Tally> colors;
    glm::dvec4 mean{0}, spread{0};

    // Needs at least one member, as the mean divides by the pixel count.
    explicit Cluster(std::span<Tally> members) : colors(members) {
        double count = 0;
        for (const Tally& color : colors) {
            mean += color.Rgba() * color.count;
            count += color.count;
        }
        mean /= count;
        for (const Tally& color : colors) spread += (color.Rgba() - mean) * (color.Rgba() - mean) * color.count;
    }

    double Error() const { return spread.r + spread.g + spread.b + spread.a; }

    // At the mean of the channel that varies most.
    std::pair<Cluster, Cluster> Split() const {
        // With two or more distinct colours, the widest channel has values on both sides of its
        // mean, so neither half is empty. The partition reorders the shared tallies, but just
        // within this cluster.
        int channel = 0;
        for (int other = 1; other < 4; ++other)
            if (spread[other] > spread[channel]) channel = other;
        const auto upper =
            std::ranges::partition(colors, [&](const Tally& color) { return color.Rgba()[channel] < mean[channel]; });
        return {Cluster(colors.first(colors.size() - upper.size())), Cluster(colors.last(upper.size()))};
    }
};

// Sorted, and so by alpha first.
std::vector<Tally> CountColors(const std::vector<uint32_t>& argb) {
    std::unordered_map<uint32_t, int64_t> counts;
    for (auto run = argb.begin(); run != argb.end();) {
        const auto end = std::find_if(run, argb.end(), [&](uint32_t pixel) { return pixel != *run; });
        counts[*run] += end - run;
        run = end;
    }
    std::vector<Tally> colors;
    for (const auto& [color, count] : counts) colors.push_back({color, static_cast<double>(count)});
    // The map's order is unspecified. Sorting lets ClustersOf search by alpha and makes the result
    // the same for the same pixels.
    std::ranges::sort(colors, {}, &Tally::argb);
    return colors;
}

std::vector<Cluster> ClustersOf(std::vector<Tally>& colors) {
    // Clear, translucent and opaque colours start in separate clusters. Splitting never joins
    // them, so an opaque pixel cannot take on a mean with lower alpha.
    const auto translucent = std::ranges::lower_bound(colors, 0x01000000u, {}, &Tally::argb);
    const auto opaque = std::ranges::lower_bound(colors, 0xff000000u, {}, &Tally::argb);
    std::vector<Cluster> clusters;
    for (const auto part :
         {std::span(colors.begin(), translucent), std::span(translucent, opaque), std::span(opaque, colors.end())})
        if (!part.empty()) clusters.emplace_back(part);
    while (clusters.size() < MaxColors) {
        Cluster& worst = *std::ranges::max_element(clusters, {}, &Cluster::Error);
        // A single colour has no error. If that is the worst, every cluster holds one colour and
        // the palette is exact.
        if (worst.colors.size() == 1) break;
        const auto [lower, upper] = worst.Split();
        // Has to come before push_back, which may move the vector's elements and leave the
        // reference dangling.
        worst = lower;
        clusters.push_back(upper);
    }
    return clusters;
}

std::array<uint8_t, 4> Unpremultiplied(glm::dvec4 color) {
    // A channel of 40 at alpha 51 becomes 200. The lower bound of 1 avoids dividing by zero for
    // the clear cluster.
    const glm::dvec4 straight = glm::round(glm::dvec4(glm::dvec3(color) * 255.0 / std::max(color.a, 1.0), color.a));
    const glm::u8vec4 bytes(glm::min(straight, 255.0));
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

}  // namespace

std::optional<IndexedPixels> ReduceToPalette(const std::vector<uint32_t>& argb) {
    if (argb.empty()) return std::nullopt;
    std::vector<Tally> colors = CountColors(argb);
    IndexedPixels indexed;
    std::unordered_map<uint32_t, uint8_t> indexOf;
    double error = 0;
    for (const Cluster& cluster : ClustersOf(colors)) {
        for (const Tally& color : cluster.colors) indexOf[color.argb] = static_cast<uint8_t>(indexed.palette.size());
        indexed.palette.push_back(Unpremultiplied(cluster.mean));
        error += cluster.Error();
    }
    // Clear pixels are left out of the mean, or a large empty margin would hide damage to a small
    // drawing. With 1000 visible pixels the summed error may reach 14000.
    if (error > MaxError * static_cast<double>(argb.size() - std::ranges::count(argb, 0u))) return std::nullopt;

    indexed.indexes.resize(argb.size());
    // Flat art has long runs of one colour, and a pixel equal to the last one skips the map
    // lookup.
    for (size_t at = 0; at < argb.size(); ++at)
        indexed.indexes[at] = at > 0 && argb[at] == argb[at - 1] ? indexed.indexes[at - 1] : indexOf[argb[at]];
    return indexed;
}

}  // namespace Orvane::Content
