/*
 * Builds the prop tree of one manga together with its tables, speeches and timed events. ComicBook
 * owns the tree; each Panel holds references into it and writes back to the book, so the book must
 * outlive its panels. A picture adds a row to one of the two tables, and effects, sound words and
 * stances are also noted in the shared PictureOrders. The calls go in order: TurnPage, AddPanel,
 * the panel's own methods, and Scene at the end, which closes the events and returns the tree.
 */
#include "content/manga/comic_book.h"

#include "base/strings.h"
#include "config/define_audio.h"
#include "content/art/places.h"

namespace Orvane::Content {
namespace {

constexpr int PaperOrder = 10, CutOrder = 20, FrontOrder = 30;
constexpr float SlideSeconds = 0.3f, TurnSeconds = 0.25f;
// No panel is on the screen for longer.
constexpr float PanelSeconds = 4;
constexpr const char* TableHeader = "CutName\tObjectName\tImagePath\n";

// Starts from the first corner, so that the origin is not drawn into the bounds. An empty list
// throws.
Rect BoundsOf(const std::vector<Vec2>& corners) {
    Rect bounds{corners.at(0), corners.at(0)};
    for (const Vec2 corner : corners) bounds = bounds.Union({corner, corner});
    return bounds;
}

// A Sub is on our side but has a relation of his own: affiliation 1 and relation 2, where a Rival
// has 2 and 4.
Json::Object CastingOf(Role role) {
    constexpr int Ours = 1, Theirs = 2, Main = 1, Sub = 2, Enemy = 4;
    return {{"affiliation", role == Role::Rival ? Theirs : Ours},
            {"relation", role == Role::Rival ? Enemy
                         : role == Role::Sub ? Sub
                                             : Main}};
}

// The stencil takes its points as shares of the bounds: with bounds from 200 to 600, a corner at
// 300 becomes 0.25. The corners must therefore span some width and some height.
Prop& AddWindow(Prop& frame, const std::vector<Vec2>& corners) {
    const Rect bounds = BoundsOf(corners);
    std::vector<Vec2> shares;
    for (const Vec2 corner : corners) shares.push_back((corner - bounds.min) / bounds.Size());
    return frame.Add("Window", {}, bounds.Size()).With("Stencil", {{"points", JsonOf(shares)}});
}

// Works on its own copy of the corners: the first is repeated to close the line, and all are moved
// to be relative to the middle, where the frame sits.
Prop& AddBorder(Prop& frame, std::vector<Vec2> corners) {
    const Vec2 center = BoundsOf(corners).Center();
    corners.push_back(corners.front());
    for (Vec2& corner : corners) corner -= center;
    return frame.Add("Border").With("Line", {{"points", JsonOf(corners)}, {"thickness", 5}}).Tinted(Palette::Ink);
}

// Scene refers to these props by name, so a new name here has to be changed there too.
Prop& AddView(Prop& player) {
    Prop& view = player.Add("View").Set("active", false);
    view.Add("BgCanvas")
        .With("Canvas", {{"order", PaperOrder}})
        .With("Image", {{"flat", true}, {"color", ColorOf(PaperColor)}, {"blocksPointer", true}});
    // The rim around the whole manga: a frame, clear within.
    view.Add("FrontCanvas")
        .With("Canvas", {{"order", FrontOrder}})
        .Add("FrontImage", {}, ScreenSize)
        .With("Image", {{"hollow", true}});
    return view;
}

}  // namespace

// The folder must end with a slash, which also becomes the dash before the number: "chara/run/"
// with id 1 and 9 digits gives "chara/run/chara-run-000000001.png".
std::string ImagePath(std::string_view folder, int id, int digits) {
    return fmt::format("{}{}{:0{}}.png", folder, ReplaceAll(folder, "/", "-"), id, digits);
}

// The members are set in the order of their declaration, so the frame exists before the window and
// the border, and the border is added over the art. The slide moves the outer prop while Impact
// shakes the inner frame, so the two movements do not disturb each other.
Panel::Panel(ComicBook& book, Prop& cut, int cutNo, const std::vector<Vec2>& corners, Vec2 from, float time)
    : _book(book),
      _cut(cut),
      _frame(cut.Add("Panel", BoundsOf(corners).Center()).SlideIn(from, time, SlideSeconds).Add("Frame")),
      _art(AddWindow(_frame, corners)),
      _over(AddBorder(_frame, corners)),
      _cutNo(cutNo),
      _time(time),
      _size(BoundsOf(corners).Size()) {}

// Balloon texts find their images by name, in the whole scene.
std::string Panel::NewName(std::string_view kind) { return fmt::format("{}{}_{}", kind, _cutNo, ++_propCount); }

// Adds the prop and the table row that ties it to its image by cut name and object name. The kind
// None goes to the fixed table, every other kind to the change table.
Prop& Panel::Picture(Prop& parent, const std::string& path, Vec2 at, Vec2 size, Switch kind, Json::Object casting) {
    casting.emplace_back("switchType", static_cast<int>(kind));
    Prop& picture = parent.Add(NewName("Image"), at, size).With("Image").With("SoccerMangaImage", std::move(casting));
    (kind == Switch::None ? _book._fixedTable : _book._changeTable) +=
        fmt::format("{}\t{}\t{}\n", _cut.Name(), picture.Name(), path);
    return picture;
}

void Panel::Wash(Rgb color) {
    _art.Add("Wash", {}, _size).With("Shape", {{"top", ColorOf(Lighter(color, 0.75f))}, {"bottom", ColorOf(color)}});
}

void Panel::Field(float horizon) {
    constexpr float PlaceHorizon = -44;
    // The place's own horizon is 44 below its middle, and the ground's top edge is 200 above its
    // middle. For a horizon of 20 the place is centred at 64 and the ground at -180, so they meet
    // at 20.
    Picture(_art, ImagePath("bg/place/", 1), {0, horizon - PlaceHorizon}, PlaceSize, Switch::Place);
    Picture(_art, ImagePath("bg/ground/", 1), {0, horizon - GroundSize.y / 2}, GroundSize, Switch::Ground);
}

// Lines up the bottom edges: a tone 400 high in a panel 300 high is centred at 50, and both end at
// -150.
void Panel::Tone(Rgb color) { Draw(Effects::Tone, {0, (Effects::Tone.size.y - _size.y) / 2}).Tinted(color, 0.55f); }

void Panel::Focus(Vec2 at, Rgb color, float alpha) {
    // The distance from `at` to the farthest corner, so that the effect's half-width covers the
    // panel wherever its centre is. In the middle of a 600 by 800 panel it is 500, and the effect
    // is drawn 1000 wide.
    const float reach = glm::length(_size / 2.0f + glm::abs(at));
    Draw(Effects::Focus, at, 2 * reach / Effects::Focus.size.x).Tinted(color, alpha).Flicker(_time, At(PanelSeconds));
}

void Panel::Speed(float degrees, Rgb color, float alpha) {
    constexpr float Beat = 0.1f;
    std::vector<Prop::Key> jumps;
    // Runs through the four mirror images, one each 0.1 seconds: (-1, -1), (1, -1), (-1, 1), (1,
    // 1). The size that covers the panel goes into Draw instead, which leaves "scale" free for the
    // flips.
    for (int i = 0; i * Beat < PanelSeconds; ++i)
        jumps.push_back({At(i * Beat), JsonOf(Vec2(i % 2 ? 1 : -1, i / 2 % 2 ? 1 : -1)), "step"});
    Draw(Effects::Speed, {}, std::max(_size.x / 800, _size.y / 420))
        .Tinted(color, alpha)
        .Turned(degrees)
        .Animate("scale", jumps);
}

Prop& Panel::Draw(const Effect& effect, Vec2 at, float scale) {
    const std::string path = fmt::format("effect/effect-{}.png", effect.name);
    // The effect is captured by value because the order is kept after this call. Drawing the same
    // effect again just replaces the entry under its path.
    _book._orders.fixed[path] = {[effect] { return effect.draw().Document(effect.size, {}, 1); }, effect.density};
    return Picture(_art, path, at, effect.size * scale, Switch::None);
}

Prop& Panel::Player(const Figure& figure) {
    const auto& [role, stance, at, scale] = figure;
    // Entries are shared by all who take the stance, and the side flags only ever get added. The
    // map keeps a pointer to the stance, which must outlive the orders.
    auto& casting = _book._orders.stances[stance.name];
    casting.stance = &stance;
    (role == Role::Rival ? casting.isRivals : casting.isOurs) = true;
    Prop& prop = Picture(_art, ImagePath(fmt::format("chara/{}/", stance.name), 1, 9), at, stance.extent * scale,
                         Switch::Character, CastingOf(role));
    // Say looks the speaker up here; a later player of the same role takes the place of an earlier
    // one.
    _speakers[role] = &prop;
    return prop;
}

Prop& Panel::Ball(Vec2 at, float radius, Vec2 from, std::optional<Rgb> tail) {
    constexpr float Flight = 0.4f, BallRadius = 50, TailHead = 250;
    const float scale = radius / BallRadius;
    if (tail) {
        // Drawn first, so that the ball lies over it, and shifted towards where the ball comes
        // from: with `from` (300, 400) and radius 25 the shift is (75, 100). With a tail, `from`
        // must not be zero, as it has no direction then.
        Draw(Effects::Trail, at + glm::normalize(from) * TailHead * scale, scale)
            .Tinted(*tail)
            .Turned(glm::degrees(std::atan2(from.y, from.x)))
            .SlideIn(from, _time, Flight);
    }
    // While the panel lasts, a ball with a tail spins by 2400 degrees and one without by 200.
    return Draw(Effects::Ball, at, scale)
        .SlideIn(from, _time, Flight)
        .Animate("rotation", {{_time, 0}, {At(PanelSeconds), tail ? 2400 : 200, "out"}});
}

void Panel::Impact(Vec2 at, float delay, int soundEffect, Rgb color) {
    Draw(Effects::Burst, at, 0.9f).Tinted(color).Pop(At(delay), 0.2f);
    // A smaller, untinted burst over the first, turned so that their points do not coincide.
    Draw(Effects::Burst, at, 0.6f).Turned(12).Pop(At(delay), 0.2f);
    _frame.Shake(At(delay), 14);
    PlaySe(soundEffect, delay);
}

void Panel::Confetti(float delay) {
    const Json colors = Json::Array{ColorOf(Palette::Sun), ColorOf(Palette::Coral), ColorOf(Palette::Sky), "white"};
    // The particles start along the whole top edge of the panel.
    _art.Add("Confetti", {0, _size.y / 2})
        .With("Particles", {{"shape", "confetti"},
                            {"colors", colors},
                            {"loop", true},
                            {"rate", 14},
                            {"area", JsonOf({_size.x, 0})},
                            {"lifetime", JsonOf({2.5f, 3.5f})},
                            {"speed", JsonOf({110, 200})},
                            {"direction", JsonOf({250, 290})}})
        .ShowAt(At(delay));
}

// The path holds the colour and the letters but not the scale or the angle, which belong to the
// prop. So one picture serves each use of a word in a colour: U+30C9 in red is
// "sound/sound-ff0000-30c9.png".
void Panel::Sound(std::string_view word, Rgb color, Vec2 at, float scale, float degrees, float delay) {
    // Bundle names are plain ASCII, so the word is spelled in code points.
    std::string path = fmt::format("sound/sound-{:06x}", color);
    for (const char32_t letter : Utf8::Decode(word)) path += fmt::format("-{:x}", static_cast<uint32_t>(letter));
    path += ".png";
    const Vec2 size = SoundWordSize(word);
    // The function outlives the caller's text, hence the copy of the word.
    _book._orders.fixed[path] = {
        [word = std::string(word), color, size] { return DrawSoundWord(word, color).Document(size, {}, 1); }, 1.5f};
    Picture(_over, path, at, size * scale, Switch::None).Turned(degrees).Pop(At(delay), 2.2f);
}

void Panel::PlaySe(int soundEffect, float delay) {
    _book.Raise(AnimationEvent(At(delay), "OnPlaySe", {{"number", soundEffect}}));
}

void Panel::Caption(const std::string& text, Vec2 at) {
    constexpr float LetterSize = 22;
    // The box grows with the number of letters: ten of them make it 252 wide.
    _over.Add("Caption", at, {Utf8::Length(text) * LetterSize + 32, 44})
        .With("Shape", {{"borderWidth", 3}, {"borderColor", ColorOf(Palette::Ink)}})
        .With("Text", {{"text", text}, {"size", LetterSize}, {"bold", true}, {"color", ColorOf(Palette::Ink)}});
}

void Panel::Say(Role role, std::string moment, Vec2 at, float delay) {
    constexpr Vec2 TextSize(112, 180);
    // Throws unless a player of this role was already drawn in this same panel.
    const Prop& speaker = *_speakers.at(role);
    Prop& speech = _over.Add(NewName("Speech"), at).Pop(At(delay), 0.4f);
    Prop& balloon = Picture(speech, ImagePath("serif/balloon/", 1), {}, BalloonSize, Switch::Balloon);
    // Mirrors the balloon when the speaker stands to its right. The text is a sibling, not a
    // child, so it stays readable.
    if (speaker.Position().x > at.x) balloon.Set("scale", JsonOf({-1, 1}));
    speech.Add("Text", {0, -8}, TextSize)
        .With("Text", {{"size", 36},
                       {"minSize", 18},
                       {"wrap", false},
                       {"align", JsonOf({0.5f, 1})},
                       {"bold", true},
                       {"lineSpacing", 0.9f}})
        .Tinted(Palette::Ink)
        .With("SoccerMangaText", {{"textNo", ++_textCount}, {"balloon", balloon.Name()}, {"speaker", speaker.Name()}});
    // The text prop holds only a number; cut number and text number together lead to the words.
    // The voice event uses the same pair, "3-2" for the second line in cut 3.
    _book._speeches.push_back({_cutNo, _textCount, role, std::move(moment)});
    _book.Raise(AnimationEvent(At(delay), "OnPlayVoice", {{"text", fmt::format("{}-{}", _cutNo, _textCount)}}));
}

ComicBook::ComicBook(PictureOrders& orders)
    : _orders(orders),
      _player(_root.Add("SoccerScene")),
      _view(AddView(_player)),
      _manga(_view.Add("Manga").Set("active", false).With("Canvas", {{"order", CutOrder}})),
      _fixedTable(TableHeader),
      _changeTable(TableHeader) {}

// The first call has no page to sweep away and only adds one.
void ComicBook::TurnPage(float time) {
    if (_page) {
        _page->Animate("x", {{time, 0}, {time + TurnSeconds, ScreenSize.x + 100, "in"}});
        // Hides the old page once its slide is over.
        _page->ShowBetween(0, time + TurnSeconds);
        Raise(AnimationEvent(time, "OnPlaySe", {{"number", DefineSE::PAGE_TRANSITION}}));
    }
    _page = &_manga.Add(fmt::format("Page{}", ++_pageCount));
}

// Needs a page, so TurnPage must have been called before. Cut numbers run on across pages, which
// keeps names and speech numbers unique in the book.
Panel ComicBook::AddPanel(const std::vector<Vec2>& corners, Vec2 from, float time) {
    ++_cutCount;
    Prop& cut = _page->Add(fmt::format("Cut{}", _cutCount)).ShowAt(time);
    cut.With("Canvas", {{"order", CutOrder}}).With("SoccerMangaCutInfo", {{"cutNo", _cutCount}});
    return {*this, cut, _cutCount, corners, from, time};
}

// A second call would raise the end event again and add the components twice.
Json ComicBook::Scene(float length) {
    Raise(AnimationEvent(length, "OnAnimEnd"));
    // The animator is given the events here, so the end event has to be raised before.
    _manga.WithAnimator(length, _events).With("SoccerMangaInfo");
    _player.With("SoccerScene", {{"view", "View"},
                                 {"manga", "Manga"},
                                 {"bgCanvas", "BgCanvas"},
                                 {"frontCanvas", "FrontCanvas"},
                                 {"frontImage", "FrontImage"}});
    return _root.Tree();
}

}  // namespace Orvane::Content
