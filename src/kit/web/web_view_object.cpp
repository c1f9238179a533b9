/*
 * Shows a web page as the kit's own nodes: the words, boxes and pictures that a PageLoad has laid
 * out become texts, shapes and images in a scroll area, and links become buttons. LoadURL starts a
 * load, OnUpdate drives it and has ShowPage rebuild the nodes when there is a layout to show, and
 * a tapped link goes to Follow, which may start the next load. Build has to come before LoadURL,
 * which uses the nodes made there, and so does Init, whose user agent is read as the load starts.
 */
#include "kit/web/web_view_object.h"

#include "base/strings.h"
#include "engine/runtime/runtime.h"
#include "engine/text/text_layout.h"
#include "engine/web/page_load.h"
#include "kit/kit.h"
#include "platform/opener/address_opener.h"

namespace Orvane::kit {
namespace {

constexpr std::string_view MessageScheme = "orvane:";

// Without a '#' the search gives npos, and the whole address is returned.
std::string_view WithoutFragment(std::string_view url) { return url.substr(0, url.find('#')); }

Built<Node> AddAt(Node& parent, std::string name, const Rect& rect) {
    return parent.AddChild(std::move(name)).Box(rect.min.x, rect.min.y, rect.Width(), rect.Height());
}

void AddContent(Node& parent, const Rect& rect, const PageLayout::Box& box) {
    // A box with a border is drawn as the rim alone; its inside stays clear.
    const Color fill = box.border > 0 ? box.color.WithAlpha(0) : box.color;
    AddAt(parent, "Box", rect)
        .With<Shape>(ShapeStyle{.fill = fill, .radii = box.radii, .borderWidth = box.border, .borderColor = box.color})
        .PassThrough();
}

void AddContent(Node& parent, const Rect& rect, const PageLayout::Picture& picture) {
    const auto image = AddAt(parent, "Picture", rect).With<Image>().PassThrough();
    image->SetSprite(Sprite::Of(picture.texture));
    image->SetUvCut(picture.cut);
    image->SetCornerRadii(picture.radii);
}

void AddContent(Node& parent, Rect rect, const PageLayout::Words& words) {
    if (Trim(words.text).empty()) return;
    // Italics come only by tag, and a page's own brackets must not be taken for one.
    const bool isTagged = words.italic && words.text.find('<') == std::string::npos;
    const std::string text = isTagged ? "<i>" + words.text + "</i>" : words.text;
    const TextStyle style{
        .size = words.size, .bold = words.bold, .alignY = TextAlign::Center, .wrap = false, .richText = isTagged};
    // The page was measured in whole pixels, which can come out a little short.
    rect.max = glm::max(rect.max, rect.min + TextLayout(text, style).Size());
    AddAt(parent, "Words", rect).With<Text>(style).Colored(words.color).WithText(text);
}

// A line of small print is too narrow for a finger: a link answers touches a little around its words.
Rect TouchAreaOf(Rect words) {
    constexpr float SmallestTouch = 44;
    // Words of 60 by 20 grow by 0 and 12 on each side, to 60 by 44. Sides that are long enough
    // stay as they are.
    const Vec2 grow = glm::max(Vec2(SmallestTouch) - words.Size(), Vec2(0)) / 2.0f;
    return {words.min - grow, words.max + grow};
}

// A link is a button that holds its words.
void BuildPage(Node& root, const PageLayout& page, const Callback<const std::string&>& follow) {
    const auto content = Group(root, "Items");
    std::vector<Built<Button>> buttons;
    std::vector<Rect> areas;
    for (const auto& [rect, url] : page.links) {
        areas.push_back(TouchAreaOf(rect));
        buttons.push_back(AddAt(root, "Link", areas.back()).With<HitArea>().With<Button>());
        // Copies the address, because following a link can replace the PageLoad that owns the
        // layout.
        buttons.back().OnClick({root, [follow, url] { follow(url); }});
    }
    for (const PageLayout::Item& item : page.items) {
        // An item belongs to the first link that holds its centre. Only words move into the
        // button; a linked picture or box stays in "Items", beneath the button's touch area.
        const auto link =
            std::ranges::find_if(page.links, [&](const auto& each) { return each.rect.Contains(item.rect.Center()); });
        const bool isLinked = link != page.links.end() && std::holds_alternative<PageLayout::Words>(item.content);
        Node& parent = isLinked ? buttons[link - page.links.begin()].GetNode() : content.GetNode();
        // Goes from the page's coordinates to the button's: for words of 60 by 20 at (100, 200)
        // the area starts at (100, 188), so they land at (0, 12).
        const Rect rect = isLinked ? item.rect.Moved(-areas[link - page.links.begin()].min) : item.rect;
        std::visit([&](const auto& each) { AddContent(parent, rect, each); }, item.content);
    }
}

// Switching the node off first hides it at once, whenever its destruction takes effect. An empty
// reference is fine, as before the first page.
void Discard(const Ref<Node>& node) {
    if (!node) return;
    node->SetActive(false);
    Destroy(*node);
}

}  // namespace

// Defined here, where PageLoad is a complete type, as destroying it through a unique_ptr requires.
WebViewObject::WebViewObject() = default;
WebViewObject::~WebViewObject() = default;

void WebViewObject::Build(Node& root) {
    Place(root).Fill().Hidden();
    _background = Box(root, "Background", White).Fill();
    _scroll = ScrollArea(root, "Scroll").Fill();
    _spinner = Spinner(root, "Spinner", 56, Sky).Hidden();
    _failure = Group(root, "Failure").Hidden();
    Icon(*_failure, "Icon", "cloud_off", 56, Steel).At(0, 72);
    Label(*_failure, "Text", Body, "ページを読み込めませんでした。").Size(400, 32).At(0, 16).Centered();
    SecondaryButton(*_failure, "ButtonReload", "再読み込み").At(0, -48).OnClick({this, [this] { LoadURL(_url); }});
}

void WebViewObject::Init(Callback<const std::string&> onMessage, bool isTransparent, std::string userAgent) {
    _onMessage = std::move(onMessage);
    _isTransparent = isTransparent;
    _userAgent = std::move(userAgent);
}

// Takes the address by value, so that the reload button can pass _url itself. The fragment is kept
// in _url for ScrollToFragment but left out of the request.
void WebViewObject::LoadURL(std::string url) {
    _url = std::move(url);
    _load = std::make_unique<PageLoad>(std::string(WithoutFragment(_url)), _userAgent);
    // An empty _page keeps the spinner turning and tells ShowPage that the next layout is the
    // first of this load.
    Discard(std::exchange(_page, nullptr));
    _scroll->Content().SetSizeDelta({0, 0});
    _scroll->ScrollToTop();
    _background->SetColor(_isTransparent ? Colors::Clear : White);
    _spinner->SetActive(true);
    _failure->SetActive(false);
}

// A changed size reaches the page at the next OnUpdate, which hands it to the load.
void WebViewObject::SetMargins(float left, float top, float right, float bottom) {
    Place(GetNode()).Fill({left, top, right, bottom});
}

void WebViewObject::OnUpdate() {
    if (!_load) return;
    if (_load->Advance(glm::round(GetNode().Size()))) ShowPage();
    _failure->SetActive(_load->HasFailed());
    _spinner->SetActive(!_page && !_load->HasFailed());
}

void WebViewObject::ShowPage() {
    const PageLayout& layout = _load->Layout();
    // Only the first layout of a load jumps to the fragment; a later rebuild must not pull the
    // reader away from where they have scrolled.
    const bool isFirstSight = !_page;
    Discard(_page);
    _page = Group(_scroll->Content(), "Page");
    BuildPage(*_page, layout, {this, &WebViewObject::Follow});
    // The content already spans the view's width, so only the height is given.
    _scroll->Content().SetSizeDelta({0, layout.height});
    if (!_isTransparent) _background->SetColor(layout.background.WithAlpha(1));
    if (isFirstSight) ScrollToFragment();
}

void WebViewObject::Follow(const std::string& url) {
    // Lower case makes "ORVANE:close" work like "orvane:close"; both send "close" to the callback.
    // Without a colon, npos + 1 wraps to 0 and the scheme is empty.
    const std::string scheme = ToLower(url.substr(0, url.find(':') + 1));
    if (scheme == MessageScheme) {
        _onMessage(url.substr(scheme.size()));
    } else if (scheme == "mailto:") {
        Runtime::Service<Platform::AddressOpener>().Open(url);
    } else if (url != WithoutFragment(url) && WithoutFragment(url) == WithoutFragment(_url)) {
        // A fragment of the page on show only scrolls. This case has to precede the one for http,
        // which would load the page anew.
        _url = url;
        ScrollToFragment();
    } else if (scheme == "http:" || scheme == "https:") {
        LoadURL(url);
    }
}

// A missing or unknown fragment means the top. Position 1 is the top and 0 the bottom: with a page
// 2000 high in a view of 500, an anchor at 600 gives 1 - 600 / 1500 = 0.6.
void WebViewObject::ScrollToFragment() {
    const PageLayout& layout = _load->Layout();
    const size_t mark = _url.find('#');
    const auto anchor = mark == std::string::npos ? layout.anchors.end() : layout.anchors.find(_url.substr(mark + 1));
    const float depth = anchor == layout.anchors.end() ? 0 : anchor->second;
    _scroll->SetNormalizedPosition(Vertical,
                                   1 - InverseLerp(0, std::max(layout.height - GetNode().Size().y, 0.0f), depth));
}

}  // namespace Orvane::kit
