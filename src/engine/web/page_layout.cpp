/*
 * Lays out an HTML page with litehtml and records it as a list of items to paint, with links,
 * anchors and the URLs of the pictures and style sheets it names. LayOutPage gives litehtml a
 * Recorder, whose callbacks measure text and look up files while the page is parsed and rendered,
 * and append items while it is drawn. Nothing is fetched here: what PageFiles lacks is left out,
 * though its URL is noted. ResolveUrl makes the full URLs that serve as keys to those files.
 */
#include "engine/web/page_layout.h"

#include <litehtml/litehtml.h>

#include "base/strings.h"
#include "engine/text/line_breaks.h"
#include "engine/text/text_layout.h"

namespace Orvane {
namespace {

constexpr int DefaultFontSize = 18;

// What a browser would know without being told; litehtml brings none.
constexpr const char* DefaultStyles = R"(
html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, hr, pre, blockquote, center, address, form, figure,
figcaption, article, aside, details, summary, footer, header, main, nav, section { display: block }
head, link, meta, script, style, title, template, input, select, textarea, [hidden] { display: none }
html { width: 100%; height: 100%; position: relative }
body { margin: 16px; line-height: 1.6; color: #16294d }
p, ul, ol, dl, pre, blockquote, figure { margin: 0.8em 0 }
h1, h2, h3, h4, h5, h6 { margin: 0.7em 0 0.4em }
h1, h2, h3, h4, h5, h6, b, strong, th, dt { font-weight: bold }
h1 { font-size: 1.6em } h2 { font-size: 1.3em } h3 { font-size: 1.1em }
small, sub, sup { font-size: 0.8em } sub { vertical-align: sub } sup { vertical-align: super }
i, em { font-style: italic } u { text-decoration: underline } s, del { text-decoration: line-through }
a[href] { color: #1f6fc4; text-decoration: underline }
br { display: inline-block } img { display: inline-block } pre { white-space: pre } center { text-align: center }
hr { margin: 0.8em 0; border-top: 1px solid #ccd6e6 }
ul, ol { padding-left: 1.8em } dd, blockquote { margin-left: 1.8em }
li { display: list-item } ul { list-style-type: disc } ol { list-style-type: decimal }
table { display: table; border-collapse: separate; border-spacing: 2px } caption { display: table-caption }
thead { display: table-header-group } tbody { display: table-row-group } tfoot { display: table-footer-group }
tr { display: table-row } td, th { display: table-cell; vertical-align: middle; padding: 2px } th { text-align: center }
)";

// Page coordinates grow downwards, so `min` is the upper left corner here, unlike in a text
// layout.
Rect ToRect(const litehtml::position& box) { return {{box.left(), box.top()}, {box.right(), box.bottom()}}; }

// Packs the channels as 0xRRGGBB, so red 255 with green 128 gives 0xff8000, and brings alpha from
// 0..255 to 0..1.
Color ToColor(const litehtml::web_color& color) {
    return Color::Hex(color.red << 16 | color.green << 8 | color.blue, color.alpha / 255.0f);
}

// Takes the horizontal radius of each corner, clockwise from the upper left.
CornerRadii ToRadii(const litehtml::border_radiuses& radii) {
    const glm::vec4 each(radii.top_left_x, radii.top_right_x, radii.bottom_right_x, radii.bottom_left_x);
    return {each.x, each.y, each.z, each.w};
}

// Rests on the order of litehtml's enum, in which none and hidden come before the styles that
// show.
bool IsVisible(const litehtml::border& side) { return side.width > 0 && side.style > litehtml::border_style_hidden; }

// Answers litehtml's questions, and notes down what it draws.
class Recorder final : public litehtml::document_container {
public:
    // The page and the files are held by reference and must outlive the recorder. The viewport
    // loses its fractions, as litehtml counts in whole pixels.
    Recorder(PageLayout& page, std::string url, Vec2 viewport, const PageFiles& files)
        : _page(page), _url(std::move(url)), _viewport(viewport), _files(files) {}

    // A null or empty base means the page's own URL, or the one that set_base_url put in its
    // place.
    std::string Resolve(const char* reference, const char* base = nullptr) const {
        return ResolveUrl(base && *base ? base : _url, reference);
    }

    // The family name is ignored: size, weight, slant and decoration make the font. Rich text is
    // off, so that a "<" in the page's words is not read as a tag.
    litehtml::uint_ptr create_font(const char*, int size, int weight, litehtml::font_style style, unsigned decoration,
                                   litehtml::font_metrics* metrics) override {
        constexpr int MaxSize = 200, BoldWeight = 600;
        size = std::clamp(size, 1, MaxSize);
        _fonts.push_back({{.size = static_cast<float>(size), .bold = weight >= BoldWeight, .richText = false},
                          style == litehtml::fontStyleItalic,
                          decoration});
        // Metrics are fixed shares of the size, not read from the typeface: 16 gives ascent 16,
        // descent 4, height 20 and x-height 8.
        metrics->ascent = size;
        metrics->descent = size / 4;
        metrics->height = metrics->ascent + metrics->descent;
        metrics->x_height = size / 2;
        metrics->draw_spaces = true;
        // Taken after the push, so the first handle is 1 and 0 remains free to mean no font.
        return _fonts.size();
    }

    int text_width(const char* text, litehtml::uint_ptr font) override {
        // Each pair of font and text is laid out once and then answered from the map. This relies
        // on a handle keeping its meaning for as long as the recorder lives.
        const auto [width, isNew] = _widths.try_emplace({font, text});
        if (isNew) width->second = RoundToInt(TextLayout(text, _fonts.at(font - 1).style).Size().x);
        return width->second;
    }

    void split_text(const char* text, const std::function<void(const char*)>& onWord,
                    const std::function<void(const char*)>& onSpace) override {
        const std::u32string characters = Utf8::Decode(text);
        const std::vector<LineBreak> breaks = FindLineBreaks(characters);
        // Everything up to U+0020 counts, line feeds and tabs included; the full-width space does
        // not and is passed on as a word.
        const auto isSpace = [&](size_t i) { return characters[i] <= U' '; };
        for (size_t begin = 0, end = 1; end <= characters.size(); ++end) {
            // A piece ends where a line may break in either way, on both sides of a space, and at
            // the end of the text. "a b" gives "a", " " and "b". The size test comes first because
            // it guards the reads at `end`.
            if (end < characters.size() && breaks[end - 1] == LineBreak::None && !isSpace(end - 1) && !isSpace(end))
                continue;
            (isSpace(begin) ? onSpace : onWord)(Utf8::Encode(characters.substr(begin, end - begin)).c_str());
            begin = end;
        }
    }

    void draw_text(litehtml::uint_ptr, const char* text, litehtml::uint_ptr fontId, litehtml::web_color webColor,
                   const litehtml::position& position) override {
        const FontInfo& font = _fonts.at(fontId - 1);
        const Rect rect = ToRect(position);
        const Color color = ToColor(webColor);
        // Words that continue the latest item are merged into it, and its rules are stretched
        // along. Otherwise a new item starts, followed directly by its rules, and _lineStart and
        // _lineEnd enclose them all.
        if (!ContinueLine(text, fontId, color, rect)) {
            _lineStart = _page.items.size();
            _page.items.push_back(
                {rect, PageLayout::Words{text, font.style.size, font.style.bold, font.italic, color}});
            // The underline takes the lowest pixel row of the words' box.
            if (font.decoration & litehtml::font_decoration_underline) AddRule(rect, rect.max.y - 1, color);
            if (font.decoration & litehtml::font_decoration_linethrough) AddRule(rect, rect.Center().y, color);
            _lineEnd = _page.items.size();
            _lineFont = fontId;
        }
    }

    void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) override {
        // Any marker but a square gets a radius as large as its width, to be round.
        const float radius = marker.marker_type == litehtml::list_style_type_square ? 0 : marker.pos.width;
        _page.items.push_back({ToRect(marker.pos), PageLayout::Box{ToColor(marker.color), radius}});
    }

    void draw_background(litehtml::uint_ptr, const litehtml::background_paint& paint) override {
        const Rect clip = ToRect(paint.clip_box);
        const CornerRadii radii = ToRadii(paint.border_radius);
        // The root's colour becomes the background of the whole page instead of a box among the
        // items.
        if (paint.color.alpha > 0 && paint.is_root) {
            _page.background = ToColor(paint.color);
        } else if (paint.color.alpha > 0) {
            _page.items.push_back({clip, PageLayout::Box{ToColor(paint.color), radii}});
        }

        // Comes after the colour, so the picture is painted over it. One element may add both.
        const Shared<Texture> texture = FindPicture(paint.image.c_str(), paint.baseurl.c_str());
        const Rect whole =
            ToRect({paint.position_x, paint.position_y, paint.image_size.width, paint.image_size.height});
        const Rect shown = whole.Intersection(clip);
        // A picture of no size gives an empty intersection, so this also keeps the division below
        // from having a zero divisor.
        if (!texture || shown.IsEmpty()) return;
        const Vec2 from = (shown.min - whole.min) / whole.Size(), to = (shown.max - whole.min) / whole.Size();
        // The vertical coordinates are flipped, as the page counts down and the texture up. If
        // only the upper half of a picture shows, y runs from 0 to 0.5 on the page and from 0.5 to
        // 1 in the texture.
        _page.items.push_back({shown, PageLayout::Picture{texture, radii, {{from.x, 1 - to.y}, {to.x, 1 - from.y}}}});
    }

    void draw_borders(litehtml::uint_ptr, const litehtml::borders& borders, const litehtml::position& position,
                      bool) override {
        const Rect rect = ToRect(position);
        // Pairs each side with the strip it would fill. The strips run the full length of the box,
        // so neighbours overlap at the corners.
        const std::pair<const litehtml::border&, Rect> sides[]{
            {borders.top, {rect.min, {rect.max.x, rect.min.y + borders.top.width}}},
            {borders.bottom, {{rect.min.x, rect.max.y - borders.bottom.width}, rect.max}},
            {borders.left, {rect.min, {rect.min.x + borders.left.width, rect.max.y}}},
            {borders.right, {{rect.max.x - borders.right.width, rect.min.y}, rect.max}}};
        const Color color = ToColor(borders.top.color);
        // Four visible sides of the same width and colour can be one outlined box, which keeps the
        // rounded corners. With only a bottom border, say, the top fails the test and the strips
        // are used.
        const bool isUniform = std::ranges::all_of(sides, [&](const auto& side) {
            return IsVisible(side.first) && side.first.width == borders.top.width && ToColor(side.first.color) == color;
        });
        if (isUniform) {
            _page.items.push_back(
                {rect, PageLayout::Box{color, ToRadii(borders.radius), static_cast<float>(borders.top.width)}});
            return;
        }
        // Each side is drawn by itself, as a filled strip without radii.
        for (const auto& [side, strip] : sides) {
            if (IsVisible(side)) _page.items.push_back({strip, PageLayout::Box{ToColor(side.color)}});
        }
    }

    void load_image(const char* source, const char* base, bool) override {
        // An empty source is skipped because it would resolve to the URL of the page itself.
        if (*source) _page.pictureUrls.insert(Resolve(source, base));
    }

    void get_image_size(const char* source, const char* base, litehtml::size& size) override {
        const Shared<Texture> texture = FindPicture(source, base);
        // A picture that is not at hand measures 0 by 0, so the page is laid out as if it took no
        // room.
        const glm::ivec2 pixels = texture ? texture->Size() : Vec2(0);
        size.width = pixels.x;
        size.height = pixels.y;
    }

    void import_css(std::string& text, const std::string& reference, std::string& base) override {
        // `base` goes in as the URL to resolve against and comes out as the sheet's own, so that
        // references inside the sheet are resolved from there.
        base = Resolve(reference.c_str(), base.c_str());
        // Each sheet is given once, which also ends a ring of imports.
        if (!_page.styleSheetUrls.insert(base).second) return;
        // A sheet that is not at hand leaves `text` as it came; its URL has already been noted
        // above.
        if (const auto sheet = _files.styleSheets.find(base); sheet != _files.styleSheets.end()) text = sheet->second;
    }

    void set_base_url(const char* base) override {
        // The new base is itself resolved against the old one, and from then on applies to links
        // and files alike.
        if (base) _url = Resolve(base);
    }

    void get_client_rect(litehtml::position& client) const override { client = {0, 0, _viewport.x, _viewport.y}; }

    void get_media_features(litehtml::media_features& media) const override {
        media = {};
        media.type = litehtml::media_type_screen;
        media.width = media.device_width = _viewport.x;
        media.height = media.device_height = _viewport.y;
    }

    void get_language(std::string& language, std::string&) const override { language = "ja"; }
    // CSS has 96 pixels and 72 points to the inch: 12 points are 16 pixels. Integer division
    // rounds down, so 10 points give 13.
    int pt_to_px(int points) const override { return points * 4 / 3; }
    int get_default_font_size() const override { return DefaultFontSize; }
    const char* get_default_font_name() const override { return "sans-serif"; }

    // Fonts stay until the recorder goes, since erasing one would shift the indices behind the
    // other handles.
    void delete_font(litehtml::uint_ptr) override {}
    void set_caption(const char*) override {}
    void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
    void on_anchor_click(const char*, const litehtml::element::ptr&) override {}
    void set_cursor(const char*) override {}
    void transform_text(std::string&, litehtml::text_transform) override {}
    void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool, bool) override {}
    void del_clip() override {}
    litehtml::element::ptr create_element(const char*, const litehtml::string_map&,
                                          const litehtml::document::ptr&) override {
        // Null leaves the making of the element to litehtml.
        return nullptr;
    }

private:
    // Italic and decoration stand beside the style because TextStyle has no place for them.
    struct FontInfo {
        TextStyle style;
        bool italic;
        unsigned decoration;
    };

    Shared<Texture> FindPicture(const char* source, const char* base) const {
        // An empty source finds nothing, rather than being resolved to the page's URL.
        const auto found = *source ? _files.pictures.find(Resolve(source, base)) : _files.pictures.end();
        return found == _files.pictures.end() ? nullptr : found->second;
    }

    void AddRule(const Rect& words, float y, Color color) {
        // One pixel high and as wide as the words so far; ContinueLine widens it as more words
        // join.
        _page.items.push_back({{{words.min.x, y}, {words.max.x, y + 1}}, PageLayout::Box{color}});
    }

    // litehtml draws word by word, which in Japanese is nearly character by character.
    bool ContinueLine(const char* text, litehtml::uint_ptr font, Color color, const Rect& rect) {
        // Anything recorded since the latest words ends their run, so nothing is moved in the
        // painting order. Before the first words _lineFont is 0, which matches no handle, so the
        // items are not touched while there are none.
        if (font != _lineFont || _lineEnd != _page.items.size()) return false;
        PageLayout::Item& line = _page.items[_lineStart];
        auto& words = std::get<PageLayout::Words>(line.content);
        // The word must start exactly at the right end of the run and at the same top. The
        // coordinates come from whole pixels, so comparing them for equality is exact.
        if (words.color != color || rect.min != Vec2(line.rect.max.x, line.rect.min.y)) return false;
        words.text += text;
        // Widens the words and their rules together, so an underline runs on without gaps.
        for (size_t i = _lineStart; i < _lineEnd; ++i) _page.items[i].rect.max.x = rect.max.x;
        return true;
    }

    PageLayout& _page;
    std::string _url;
    glm::ivec2 _viewport;
    const PageFiles& _files;
    // A font's handle is its index plus one.
    std::vector<FontInfo> _fonts;
    std::map<std::pair<litehtml::uint_ptr, std::string>, int> _widths;
    // The items of the latest words: themselves and their rules.
    size_t _lineStart = 0, _lineEnd = 0;
    litehtml::uint_ptr _lineFont = 0;
};

// The room that an element takes: its own box, or for an inline one that of its contents, line by line.
void CollectAreas(litehtml::element& element, std::vector<Rect>& areas) {
    if (!element.is_visible()) return;
    // An inline element may be spread over several lines, so its area is put together from its
    // children, recursively.
    if (element.get_display() == litehtml::display_inline) {
        for (size_t i = 0; i < element.get_children_count(); ++i) {
            CollectAreas(*element.get_child(static_cast<int>(i)), areas);
        }
        return;
    }
    // The placement is the content box; adding paddings and borders grows it to the outer edge of
    // the border.
    litehtml::position box = element.get_placement();
    box += element.get_paddings();
    box += element.get_borders();
    const Rect area = ToRect(box);
    if (area.IsEmpty()) return;
    // Joins a box that starts at or beyond the right edge of the last area and overlaps it in
    // height. After x 10 to 40, a box from 40 to 90 on the same line gives 10 to 90; one that
    // starts at 0 on the next line begins a new area.
    if (!areas.empty() && area.min.x >= areas.back().max.x && area.min.y < areas.back().max.y) {
        areas.back() = areas.back().Union(area);
    } else {
        areas.push_back(area);
    }
}

void CollectLinks(litehtml::element& root, const Recorder& recorder, PageLayout& page) {
    for (const litehtml::element::ptr& element : root.select_all("a[href]")) {
        std::vector<Rect> areas;
        CollectAreas(*element, areas);
        // A link that wraps gets one entry for each area, all with the same URL.
        for (const Rect& area : areas) page.links.push_back({area, recorder.Resolve(element->get_attr("href"))});
    }
    for (const litehtml::element::ptr& element : root.select_all("[id]")) {
        std::vector<Rect> areas;
        CollectAreas(*element, areas);
        // An element without an area, such as an empty anchor, is still a target through its
        // placement. When an id is repeated, the last element holds.
        page.anchors[element->get_attr("id")] = areas.empty() ? element->get_placement().y : areas.front().min.y;
    }
}

}  // namespace

PageLayout LayOutPage(const std::string& html, const std::string& url, Vec2 viewport, const PageFiles& files) {
    PageLayout page;
    // The recorder and the context are declared before the document, so they are destroyed after
    // it; the document calls its container even while it is being destroyed.
    Recorder recorder(page, url, viewport, files);
    litehtml::context context;
    context.load_master_stylesheet(DefaultStyles);
    const litehtml::document::ptr document = litehtml::document::createFromUTF8(html.c_str(), &recorder, &context);
    // A page that yields no document comes back without items and with its initial height.
    if (!document || !document->root()) return page;

    // Rendering places the elements, so the height, the drawing and the link areas all have to
    // wait for it.
    document->render(static_cast<int>(viewport.x));
    page.height = document->height();
    // The clip covers the whole document, not just the viewport, so that the parts below the first
    // screen are recorded too.
    const litehtml::position everything(0, 0, document->width(), document->height());
    document->draw(0, 0, 0, &everything);
    CollectLinks(*document->root(), recorder, page);
    return page;
}

std::string ResolveUrl(const std::string& base, const std::string& reference) {
    constexpr size_t None = std::string::npos;
    // A colon before any "/", "?" or "#" ends a scheme, so "data:x" is complete as it is, while
    // "a/b:c" is a relative path.
    const size_t firstDelimiter = reference.find_first_of(":/?#");
    if (firstDelimiter != None && reference[firstDelimiter] == ':') return reference;
    // Takes only the scheme of the base, up to and including its colon.
    if (reference.starts_with("//")) return base.substr(0, base.find(':') + 1) + reference;
    // A fragment replaces the one of the base; an empty reference gives the base without its
    // fragment.
    if (reference.empty() || reference[0] == '#') return base.substr(0, base.find('#')) + reference;

    const std::string path = base.substr(0, base.find_first_of("?#"));
    if (reference[0] == '?') return path + reference;
    // The HTTP client removes the dot segments.
    const size_t root = path.find('/', path.find("//") + 2);
    // `root` is the first slash after the host. From a page at /a/b.html, "/c.png" gives /c.png on
    // the same host and "c.png" gives /a/c.png.
    if (reference[0] == '/') return path.substr(0, root) + reference;
    // A base of only a scheme and host has no file name to cut off, and searching for the last
    // slash would hit the two before the host.
    return (root == None ? path : path.substr(0, path.rfind('/'))) + "/" + reference;
}

}  // namespace Orvane
