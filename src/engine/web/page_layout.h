// Lays an HTML page out into boxes, pictures, lines of text and links. Lengths are CSS pixels, and rectangles count
// from the page's upper left, downwards.
#pragma once

#include <map>
#include <set>
#include <variant>

#include "engine/graphics/mesh.h"

namespace Orvane {

// What has arrived of the files that a page refers to, by address.
struct PageFiles {
    std::map<std::string, std::string> styleSheets;
    std::map<std::string, Shared<Texture>> pictures;
};

struct PageLayout {
    struct Box {
        Color color;
        CornerRadii radii;
        // 0 fills the box.
        float border = 0;
    };
    struct Picture {
        Shared<Texture> texture;
        CornerRadii radii;
        // The part that shows, in shares of the picture, with (0, 0) at its lower left.
        Rect cut;
    };
    // As much of a line as has one look.
    struct Words {
        std::string text;
        float size = 0;
        bool bold = false, italic = false;
        Color color;
    };
    struct Item {
        Rect rect;
        std::variant<Box, Picture, Words> content;
    };
    // A link that wraps has one of these on each line.
    struct Link {
        Rect rect;
        std::string url;
    };

    // Back to front.
    std::vector<Item> items;
    std::vector<Link> links;
    // How far down the elements with an id lie.
    std::map<std::string, float> anchors;
    float height = 0;
    Color background = Colors::White;
    // Every file that the page refers to. It is laid out without those that are not there yet.
    std::set<std::string> styleSheetUrls, pictureUrls;
};

// The page is UTF-8. Scripts and forms are left out.
PageLayout LayOutPage(const std::string& html, const std::string& url, Vec2 viewport, const PageFiles& files);

// The address that a reference means on the page at `base`.
std::string ResolveUrl(const std::string& base, const std::string& reference);

}  // namespace Orvane
