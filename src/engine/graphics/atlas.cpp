#include "engine/graphics/atlas.h"

#include "engine/runtime/runtime.h"

namespace Orvane {
namespace {

// Pages grow from a sixteenth of the full size, 256 KiB here and 1 MiB in the renderer: the title's texts fit the
// first, and a window that shows only them holds no more.
constexpr int FirstPageSide = 512, PageSide = 2048;
// When the pages hold more than a full one, those shown least lately are let go. A screen's texts fit one page with
// room to spare; the page being filled, and those that meshes still draw from, stay whatever they add up to.
constexpr double MostPixels = 1.0 * PageSide * PageSide;
// The masks kept aside at fresh starts, one byte a pixel: as much as a full page holds, in main memory alone.
constexpr double MostKeptBytes = MostPixels;
// How long a page that masks made ahead went on is kept: what a screen prepares, it shows within moments.
constexpr int AheadFrames = 90;
constexpr int ShelfStep = 8;
constexpr int LargestMask = PageSide - 4 * ShelfStep;
// Keeps filtering from reaching a neighbour.
constexpr int Gap = 2;
constexpr int WhiteSide = 4;

}  // namespace

Atlas& Atlas::Current() { return Runtime::State<Atlas>(); }

size_t Atlas::KeyHash::operator()(const Key& key) const {
    size_t hash = static_cast<size_t>(key.kind);
    for (const int value : key.values) hash = hash * 1000003 + value;
    return hash;
}

void Atlas::BeginFrame(float pixelScale) {
    if (pixelScale != _pixelScale) {
        const int generation = _generation + 1;
        *this = {};
        _pixelScale = pixelScale;
        _generation = generation;
    }
    const int shownLast = _frame++;
    const auto pixels = [&] {
        double sum = 0;
        for (const Page& page : _pages) sum += page.texture->Size().x * page.texture->Size().y;
        return sum;
    };
    while (pixels() > MostPixels && LetGoOfOnePage(shownLast)) {
    }
}

void Atlas::StartAfresh() {
    if (_pages.empty()) return;
    Atlas fresh;
    fresh._pixelScale = _pixelScale;
    fresh._generation = _generation + 1;
    fresh._frame = _frame;
    fresh._masksMade = _masksMade;
    fresh._starts = _starts + 1;
    fresh._kept = std::move(_kept);
    fresh._keptBytes = _keptBytes;
    // Copied, not taken: the meshes of the scene that is going still hold the pages till they are freed.
    for (const auto& [key, entry] : _entries) {
        Mask mask{.size = glm::ivec2(entry.size), .offset = glm::ivec2(entry.offset)};
        if (entry.page) {
            const std::span<const uint8_t> coverage = entry.page->CoverageBytes();
            const int width = static_cast<int>(entry.page->Size().x);
            const glm::ivec2 at(entry.position);
            for (int y = 0; y < mask.size.y; ++y) {
                const auto row = coverage.subspan(static_cast<size_t>(at.y + y) * width + at.x, mask.size.x);
                mask.coverage.insert(mask.coverage.end(), row.begin(), row.end());
            }
        }
        auto [kept, isNew] = fresh._kept.try_emplace(key);
        if (!isNew) fresh._keptBytes -= kept->second.mask.coverage.size();
        fresh._keptBytes += mask.coverage.size();
        kept->second = {std::move(mask), fresh._starts};
    }
    // The oldest go first, but not those of the scene that is going.
    while (fresh._keptBytes > MostKeptBytes) {
        int oldest = fresh._starts;
        for (const auto& [key, kept] : fresh._kept) oldest = std::min(oldest, kept.start);
        if (oldest == fresh._starts) break;
        std::erase_if(fresh._kept, [&](const auto& kept) {
            if (kept.second.start != oldest) return false;
            fresh._keptBytes -= kept.second.mask.coverage.size();
            return true;
        });
    }
    *this = std::move(fresh);
}

void Atlas::Drawn(const Texture& texture) {
    for (Page& page : _pages) {
        if (&*page.texture == &texture) {
            page.lastDrawn = _frame;
            return;
        }
    }
}

// Pages are let go between frames only, so that an entry found in this one stays valid till its end. A page that the
// last frame showed is kept: its meshes hold it anyway, and letting it go would only have its masks made again.
bool Atlas::LetGoOfOnePage(int shownLast) {
    auto page = _pages.end();
    for (auto candidate = _pages.begin(); candidate != _pages.end(); ++candidate) {
        const bool isKept =
            candidate->texture == _page || candidate->lastDrawn >= shownLast || candidate->keptUntil >= _frame;
        if (!isKept && (page == _pages.end() || candidate->lastDrawn < page->lastDrawn)) page = candidate;
    }
    if (page == _pages.end()) return false;
    std::erase_if(_entries, [&](const auto& entry) { return entry.second.page == page->texture; });
    // Its coverage is kept for the next page when nothing is drawn from it any more, but not the renderer's copy,
    // which would stay as large as four of it while unused. One is enough: pages are let go only when a new one has
    // just been made.
    if (page->texture->Size().x == PageSide && page->texture.Pointer().use_count() == 1)
        _spare = Texture::Coverage(PageSide, PageSide, page->texture->TakeCoverage());
    _pages.erase(page);
    return true;
}

const Atlas::Entry& Atlas::Find(const Key& key, const std::function<Mask()>& rasterize) {
    if (const auto found = _entries.find(key); found != _entries.end()) return found->second;
    if (const auto kept = _kept.find(key); kept != _kept.end())
        return _entries.emplace(key, Place(kept->second.mask)).first->second;
    ++_masksMade;
    return _entries.emplace(key, Place(rasterize())).first->second;
}

const Atlas::Entry& Atlas::White() {
    if (!_page) AddPage();
    return _white;
}

void Atlas::AddPage(int largest) {
    _side = _page ? std::min(_side * 2, PageSide) : FirstPageSide;
    while (_side < PageSide && largest > _side - 4 * ShelfStep) _side *= 2;
    // A page that was let go is written over rather than cleared: each mask clears the gap around it, and nothing
    // samples further from a mask than that.
    if (_side == PageSide && _spare) {
        _page = std::exchange(_spare, nullptr);
    } else {
        _page = Texture::Coverage(_side, _side);
    }
    _pages.push_back({_page, _frame});
    _shelves.clear();
    _usedHeight = Gap;
    _white = Place({.size = glm::ivec2(WhiteSide), .coverage = std::vector<uint8_t>(WhiteSide * WhiteSide, 255)});
}

Atlas::Entry Atlas::Place(const Mask& mask) {
    if (mask.coverage.empty() || std::max(mask.size.x, mask.size.y) > LargestMask) return {};
    const int largest = std::max(mask.size.x, mask.size.y);
    if (!_page || largest > _side - 4 * ShelfStep) AddPage(largest);

    // A mask may take a somewhat taller shelf that has room: large glyphs of one size differ much in height, and a
    // shelf opened for each would fill the pages with empty rows.
    const int needed = (mask.size.y + Gap + ShelfStep - 1) / ShelfStep * ShelfStep;
    const int tallest = needed + std::max(ShelfStep, needed / 3);
    auto shelf = _shelves.end();
    for (auto candidate = _shelves.lower_bound(needed); candidate != _shelves.end() && candidate->first <= tallest;
         ++candidate) {
        if (candidate->second.x + mask.size.x + Gap <= _side) {
            shelf = candidate;
            break;
        }
    }
    if (shelf == _shelves.end()) {
        // Somewhat taller than this mask, so that the taller ones of its size join it.
        const int height = std::min(needed + needed / 4 / ShelfStep * ShelfStep, _side - Gap);
        if (_usedHeight + height > _side) AddPage(largest);
        shelf = _shelves.insert_or_assign(height, glm::ivec2{Gap, _usedHeight}).first;
        _usedHeight += height;
    }
    const glm::ivec2 position = shelf->second;
    shelf->second.x += mask.size.x + Gap;

    // With the gap around it, which no other mask takes: a page written over may hold older masks there.
    const glm::ivec2 from = glm::max(position - Gap, 0), to = glm::min(position + mask.size + Gap, glm::ivec2(_side));
    const glm::ivec2 block = to - from;
    std::vector<uint8_t> alpha(static_cast<size_t>(block.x) * block.y, 0);
    for (int y = 0; y < mask.size.y; ++y) {
        const int row = (position.y - from.y + y) * block.x + position.x - from.x;
        std::copy_n(&mask.coverage[static_cast<size_t>(y) * mask.size.x], mask.size.x, &alpha[row]);
    }
    _page->UpdateCoverage(from.x, from.y, block.x, block.y, alpha);
    if (_ahead > 0) _pages.back().keptUntil = _frame + AheadFrames;
    return {_page, position, mask.size, mask.offset};
}

}  // namespace Orvane
