// The cut-in of every technique: the member's eyes in a band, a flash, and then his move under its name.
#include "config/define_audio.h"
#include "content/builder/plan.h"
#include "content/manga/comic_book.h"

namespace Orvane::Content {
namespace {

using Palette::Ink;
using Palette::White;

constexpr const char* SharedBundle = "waza-effects";
constexpr int SortingOrder = 40;
// All tracks and events of the scene are set on these times, and sums such as Flash + 0.2 lie
// between them, so they must keep their order. The eyes end and the move begins at Flash, the hit
// falls on Strike, and the move ends at Close.
constexpr float Flash = 0.85f, Strike = 1.15f, Close = 2.6f, End = 2.8f, Slant = 7;
constexpr Vec2 EyesSize(640, 200);
// Covers the screen even while it shakes.
constexpr Vec2 SheetSize(1072, 624);

// The stance is a reference to one of the shared stances and not a copy, because AddMove tells
// stances apart by their address.
struct Technique {
    int id;
    std::string name;
    Look look;
    Outfit outfit;
    const Stance& stance;

    Rgb Color() const { return look.color; }
};

// Takes a technique from a row of the table. The member is not in a column of his own but is part
// of the id: 1203 / 100 gives member 12.
Technique ReadTechnique(const SourceRow& row) {
    // Columns count from 0, and those between the named ones are not read.
    enum Column { Id, Name, TargetStatus = 3, Position = 6 };
    constexpr int Keeper = 1, Dribble = 2, Defense = 4, TechniquesPerMember = 100;
    const bool isKeeper = row.Int(Position) == Keeper, isPunch = row.Text(Name).find("パンチ") != std::string::npos;
    const int status = row.Int(TargetStatus);
    // Both choices are made here, but the keeper's position decides at the end which one counts.
    // The operands are lvalues, so the references bind to the shared stances themselves.
    const Stance& saving = isPunch ? Stances::Punch : Stances::Dive;
    const Stance& playing = status == Dribble ? Stances::Run : status == Defense ? Stances::Slide : Stances::Kick;
    return {row.Int(Id),
            row.Text(Name),
            LookOf(row.Int(Id) / TechniquesPerMember),
            {isKeeper ? Wear::Keeper : Wear::Uniform},
            isKeeper ? saving : playing};
}

// Returns the new prop, so that the caller can chain animations to it. The sprite is given by
// name, so an asset with that name has to be in the plan.
Prop& AddSprite(Prop& parent, std::string name, std::string_view sprite, Vec2 at, Vec2 size) {
    return parent.Add(std::move(name), at, size).With("Image", {{"sprite", std::string(sprite)}});
}

Prop& AddEffect(Prop& parent, std::string name, const Effect& effect, Vec2 at, float scale) {
    return AddSprite(parent, std::move(name), effect.name, at, effect.size * scale);
}

// A rounded shape has smooth edges when it is turned.
Prop& AddSheet(Prop& parent, std::string name, Vec2 size, Rgb top, Rgb bottom) {
    return parent.Add(std::move(name), {}, size)
        .With("Shape", {{"top", ColorOf(top)}, {"bottom", ColorOf(bottom)}, {"radius", 1}});
}

// The first part of the cut-in, which is gone at Flash. What hangs on the band shares its slant
// and its opening.
void AddEyes(Prop& cut, const Technique& technique) {
    Prop& stage = cut.Add("Eyes").ShowBetween(0, Flash);
    AddSheet(stage, "Dim", SheetSize, Ink, Ink).Animate("alpha", {{0, 0}, {0.15f, 0.85f}});
    Prop& band = stage.Add("Band").Turned(Slant);
    // The band opens from a height of 0 to its full one in 0.2, then keeps growing slowly until
    // the flash.
    band.Animate("scale", {{0, JsonOf({1, 0})}, {0.2f, 1, "outBack"}, {Flash, 1.08f}});
    // The rim is 16 higher than the coloured band, so 8 of white show above and below. At a width
    // of 1200 the slanted ends lie outside the sheet behind, which reaches 536 to either side.
    AddSheet(band, "Rim", {1200, EyesSize.y + 16}, White, White);
    AddSheet(band, "Color", {1200, EyesSize.y}, Lighter(technique.Color()), Darker(technique.Color()));
    // Half of 1800 less the shift of 380 still leaves 520 of streaks on the trailing side.
    AddSprite(band, "Speed", Effects::Speed.name, {}, {1800, EyesSize.y}).Animate("x", {{0, -380}, {Flash, 380}});
    AddSprite(band, "Face", "eyes", {}, EyesSize).SlideIn({360, 0}, 0, 0.35f, {-80, 0});
    AddEffect(band, "Glint", Effects::Glint, {150, 20}, 1.6f)
        .Pop(0.45f, 0)
        .Animate("rotation", {{0.45f, 0}, {Flash, 90}});
}

void AddMotifs(Prop& stage, const Technique& technique) {
    // Must be even, since large and small motifs alternate around the ring.
    constexpr int Count = 10;
    const Effect& motif = MotifOf(technique.name);
    const Rgb light = Lighter(technique.Color(), 0.8f);
    AddEffect(stage, "Emblem", motif, {60, 30}, 5.4f).Tinted(light, 0.55f).Pop(Flash, 0.2f);
    // Only the ring is animated, and its motifs go round with it.
    Prop& ring = stage.Add("Ring", {60, 30}).Animate("rotation", {{Flash, 0}, {End, 70, "out"}});
    ring.Animate("scale", {{Flash, 0.3f}, {Strike + 0.2f, 1, "out"}, {End, 1.15f}});
    // The motifs stand 36 degrees apart at a distance of 360, each turned by its own angle so that
    // all face outwards alike. Number 3 is at 108 degrees and is a small one.
    for (int i = 0; i < Count; ++i)
        AddEffect(ring, fmt::format("Motif{}", i), motif, Polar(360.0f * i / Count, 360), i % 2 ? 0.8f : 1.2f)
            .Turned(360.0f * i / Count);
}

// Props added later lie in front: the shadow and the bursts are behind the figure, and the ball is
// before it.
void AddMove(Prop& stage, const Technique& technique) {
    const Stance& stance = technique.stance;
    // A runner's ball is at his feet, which the banner would hide.
    const bool isRunning = &stance == &Stances::Run;
    // The smaller ratio wins, so the figure fits both limits and keeps its proportions. An extent
    // of 400 by 800 gives min(2, 0.8), so 320 by 640; a runner would get 0.6.
    const float scale = std::min(800 / stance.extent.x, (isRunning ? 480 : 640) / stance.extent.y);
    const Vec2 at(120, isRunning ? 64 : &stance == &Stances::Slide ? 40 : &stance == &Stances::Punch ? -50 : -10);
    // Worked out from the same place and scale as the figure's sprite, so the bursts, the sparks
    // and the ball stay on the drawn ball when either changes.
    const Vec2 ball = Figure{Role::Main, stance, at, scale}.Ball();
    // The figure's own sprite, tinted black. It takes 0.45 to slide in where the figure takes 0.3,
    // so it trails behind.
    AddSprite(stage, "Shadow", "figure", at + Vec2(22, -10), stance.extent * scale)
        .Tinted(0, 0.35f)
        .SlideIn({760, -60}, Flash, 0.45f, {10, 0});
    AddEffect(stage, "Burst", Effects::Burst, ball, 1.1f).Tinted(Palette::Sun).Pop(Strike, 0.1f);
    AddEffect(stage, "Core", Effects::Burst, ball, 0.7f).Turned(12).Pop(Strike, 0.1f);
    stage.Add("Sparks", ball)
        .With("Particles", {{"sprite", std::string(MotifOf(technique.name).name)},
                            {"burst", 18},
                            {"rate", 16},
                            {"duration", 1.4f},
                            {"size", JsonOf({24, 60})},
                            {"speed", JsonOf({260, 700})},
                            {"colors", Json::Array{"white", ColorOf(Palette::Sun)}}})
        .ShowAt(Strike);
    AddSprite(stage, "Figure", "figure", at, stance.extent * scale).SlideIn({640, -60}, Flash, 0.3f, {-20, 0});
    // Nearly four turns between Flash and End.
    AddEffect(stage, "Ball", Effects::Ball, ball, 1).Animate("rotation", {{Flash, 0}, {End, 1400}});
}

void AddName(Prop& stage, const Technique& technique) {
    // The start at (-1200, -74) lies on a slope of about 3.5 degrees, the same as the banner's
    // turn, so it slides along its own length. A change of the slant needs a new start.
    Prop& banner = stage.Add("Banner", {0, -216}).Turned(Slant / 2).SlideIn({-1200, -74}, Strike - 0.1f, 0.25f);
    AddSheet(banner, "Rim", {1200, 108}, Palette::Sun, Palette::Sun);
    AddSheet(banner, "Band", {1200, 96}, Ink, Darker(technique.Color(), 0.6f));
    banner.Add("Name", {}, {900, 96})
        .With("Text", {{"text", technique.name},
                       {"size", 68},
                       {"minSize", 40},
                       {"bold", true},
                       {"outlineWidth", 5},
                       {"outlineColor", ColorOf(Darker(technique.Color(), 0.4f))}})
        .Pop(Strike + 0.1f, 2.6f);
}

// Builds the whole scene as one tree. The order of the calls is the order of the layers: the eyes,
// then the move with the name on top, and last the white flash over both.
Json SceneOf(const Technique& technique) {
    Prop root("Root");
    Prop& manga = root.Add("SoccerWazaScene").With("SoccerWazaScene", {{"manga", "Manga"}}).Add("Manga");
    manga.Set("active", false).With("Canvas", {{"order", SortingOrder}});
    AddEyes(manga, technique);

    Prop& stage = manga.Add("Move").ShowBetween(Flash, Close).Shake(Strike, 20);
    AddSheet(stage, "Color", SheetSize, technique.Color(), Lighter(technique.Color(), 0.55f));
    AddEffect(stage, "Tone", Effects::Tone, {0, -116}, 1.05f).Tinted(technique.Color(), 0.7f);
    // The same lines are used twice, once dark and flickering and once white. The second is
    // smaller and half turned, so that the two don't coincide.
    AddEffect(stage, "Ink", Effects::Focus, {40, 20}, 1.9f).Tinted(Ink, 0.8f).Flicker(Flash, Close);
    AddEffect(stage, "Focus", Effects::Focus, {40, 20}, 1.55f).Tinted(White, 0.8f).Turned(180);
    AddMotifs(stage, technique);
    AddMove(stage, technique);
    AddName(stage, technique);
    // Fully white exactly at Flash and at Close, which hides the change from the eyes to the move
    // and the move's end. The key at 2.45 keeps the sheet clear until just before Close.
    AddSheet(manga, "Flash", SheetSize, White, White)
        .Animate("alpha", {{Flash - 0.1f, 0}, {Flash, 1}, {Flash + 0.2f, 0}, {Close - 0.15f, 0}, {Close, 1}, {End, 0}});

    const Json events =
        Json::Array{AnimationEvent(0, "OnPlaySe", {{"number", DefineSE::COSTUME_WAZA_INVOKE_CUTIN}}),
                    AnimationEvent(Flash, "OnPlayVoice"),
                    AnimationEvent(Strike, "OnPlaySe", {{"number", DefineSE::COSTUME_WAZA_INVOKE_ROAR}})};
    manga.WithAnimator(End, events).With("SoccerMangaWazaInfo");
    return root.Tree();
}

// The file is named after the effect, which is also the name that AddEffect gives to the sprite.
Asset EffectAsset(const Effect& effect) {
    return PictureAsset(fmt::format("{}.png", effect.name), effect.draw().Document(effect.size, {}, 1),
                        {.density = effect.density});
}

// Fills one bundle per technique: the scene, its motif, and the pictures "figure" and "eyes" that
// the scene names.
void AddTechnique(Plan& plan, const Technique& technique) {
    // The size and the zoom of the figure's picture shrink by the same 0.62, so the whole figure
    // stays in it. The eyes' 640 by 200 at 2.1 show about 305 by 95 units of the head.
    constexpr float FigureResolution = 0.62f, EyesZoom = 2.1f;
    // The id is padded to eight digits: 1203 becomes "waza_00001203".
    const std::string name = fmt::format("waza_{:08}", technique.id);
    const Plan::BareName bundle{"soccer-manga-" + name};
    const Svg figure = DrawStance(technique.look, technique.outfit, technique.stance, Heading::Left);
    const Svg head = DrawHead(technique.look, {Expression::Determined});
    // Taken by value, because the elements of a braced list are const and could not be moved from.
    for (Asset asset :
         {JsonAsset(name, AssetKind::Scene, SceneOf(technique)), EffectAsset(MotifOf(technique.name)),
          PictureAsset("figure.png", figure.Document(technique.stance.extent * FigureResolution, {}, FigureResolution),
                       {.density = 1}),
          PictureAsset("eyes.png", head.Document(EyesSize, {0, 18}, EyesZoom), {.density = 1.25f})})
        plan.AddAsset(Category::Manga, bundle, std::move(asset));
    // The scene also names sprites of the shared bundle, which are not in its own.
    plan.AddDependency(Category::Manga, bundle, SharedBundle);
}

}  // namespace

void WazaStep(const Sources& sources, Plan& plan) {
    using namespace Effects;
    // These are the effects that the scenes name besides the motif. A scene that uses a further
    // one needs it here too.
    for (const Effect* effect : {&Focus, &Speed, &Tone, &Burst, &Glint, &Ball})
        plan.AddAsset(Category::Manga, SharedBundle, EffectAsset(*effect));
    for (const SourceRow& row : sources.Rows("tables/m_waza.tsv")) AddTechnique(plan, ReadTechnique(row));
}

}  // namespace Orvane::Content
