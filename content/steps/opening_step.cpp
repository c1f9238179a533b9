// The opening movie: the sea, the three school years, a shot at the camera and the logo, each for one bar of its music.
#include "content/art/logo.h"
#include "content/art/member.h"
#include "content/art/places.h"
#include "content/art/props.h"
#include "content/builder/plan.h"
#include "content/movie/encoder.h"
#include "content/movie/film.h"
#include "content/synth/notation.h"

namespace Orvane::Content {
namespace {

using Layers = std::vector<FilmLayer>;

constexpr float Shot = 1.5f;
// Six shots follow one another: the sea, three school years, the kick and the logo. The extra
// second goes to the logo, which runs from 7.5 to 10 seconds. Adding a school year means raising
// the 6.
constexpr float Length = 6 * Shot + 1;
constexpr MovieFormat Format{
    .width = 1024, .height = 576, .framesPerSecond = 30, .frameCount = static_cast<int>(Length * 30)};

// The members are a run of ids with both ends included. Each id in it needs a row in m_chara.tsv,
// because AddSchoolYear looks the name up with at(), which throws when it is missing.
struct SchoolYear {
    int firstMember, lastMember;
    Place place;
    Light light;
    Expression expression;
    const char* caption;
};
constexpr SchoolYear SchoolYears[]{
    {1, 6, Place::SchoolGate, Light::Noon, Expression::Happy, "走り出した一年生"},
    {7, 12, Place::Ground, Light::Noon, Expression::Smug, "個性だらけの二年生"},
    {13, 17, Place::RiverBeach, Light::Evening, Expression::Determined, "最後の夏に挑む三年生"},
};

// Drawn larger than the picture, so that it can drift.
FilmLayer Backdrop(Place place, Light light, float from, float to, float drift) {
    // Canvas and drawing grow together, which leaves a margin of a sixteenth of PlaceSize on each
    // side. A drift wider than that margin would bring the edge of the drawing into view.
    constexpr float Zoom = 1.125f;
    return {DrawPlace(place, light).Document(PlaceSize * Zoom, PlaceSize / 2.0f, Zoom),
            {{from, {-drift, 0}}, {to, {drift, 0}}}};
}

// The text slides in from 60 units to the right while it fades in over 0.4 seconds, then stands at
// `at` until `to`. The shot must therefore last longer than 0.4 seconds, or the keys would be out
// of order.
FilmLayer Caption(std::string_view text, Vec2 at, float from, float to) {
    return {Svg().Outline(Palette::Navy, 6).Text(text, {0, 0}, 48, Palette::White).Document({800, 80}, {0, 0}, 1),
            {{.seconds = from, .at = at + Vec2(60, 0), .opacity = 0},
             {.seconds = from + 0.4f, .at = at, .settles = true},
             {to, at}}};
}

// A flat colour over the whole picture, with its opacity at these times.
FilmLayer Veil(Rgb color, std::initializer_list<std::pair<float, float>> opacities) {
    FilmLayer veil{Svg().Box(0, 0, PlaceSize.x, PlaceSize.y, color).Document(PlaceSize)};
    for (const auto& [seconds, opacity] : opacities) veil.keys.push_back({.seconds = seconds, .opacity = opacity});
    return veil;
}

void AddSchoolYear(Layers& layers, const SchoolYear& year, const std::map<int, std::string>& names, float start) {
    const float end = start + Shot;
    const auto count = static_cast<float>(year.lastMember - year.firstMember + 1);
    layers.push_back(Backdrop(year.place, year.light, start, end, 30));
    // The name plates are collected apart and appended after the last figure, so that no
    // neighbour's figure covers a name.
    Layers plates;
    for (int id = year.firstMember; id <= year.lastMember; ++id) {
        const Look look = LookOf(id);
        const auto index = static_cast<float>(id - year.firstMember);
        // Spreads the members evenly around the middle of a width of 960. Six members stand 160
        // apart, from -400 to 400; five stand 192 apart, from -384 to 384. Each enters 0.05
        // seconds after the one before.
        const float x = (index - (count - 1) / 2) * 960 / count, entrance = start + 0.05f * index;
        // Figure and plate share this movement, so a name rises together with its member: from 480
        // units below, in 0.35 seconds. The sixth member starts at 0.25 and stands at 0.6 seconds,
        // well within the shot.
        const auto rising = [&](float y) -> std::vector<FilmLayer::Key> {
            return {
                {entrance, {x, y + 480}}, {.seconds = entrance + 0.35f, .at = {x, y}, .settles = true}, {end, {x, y}}};
        };
        // The keepers are told by their shirt numbers, 1 and 12, not by their ids.
        const bool isKeeper = look.shirtNumber == 1 || look.shirtNumber == 12;
        const Outfit outfit{isKeeper ? Wear::Keeper : Wear::Uniform};
        // Mixes the faces by id so that a row does not look alike: odd ids wear the expression of
        // the year, even ids the normal one, and every third id, from 1 on, sets the second field
        // of Face.
        const Face face{id % 2 == 1 ? year.expression : Expression::Normal, id % 3 == 1};
        layers.push_back({DrawMember(look, outfit, face, look.pose).Document({400, 500}, {0, 240}, 0.5f), rising(50)});

        Svg plate;
        plate.Outline(Palette::White, 3).Box(-68, -19, 136, 38, Palette::Navy, 19).Outline(0, 0);
        plates.push_back(
            {plate.Text(names.at(id), {0, 0}, 24, Palette::White).Document({150, 50}, {0, 0}, 1), rising(240)});
    }
    layers.insert(layers.end(), plates.begin(), plates.end());
    layers.push_back(Caption(year.caption, {0, -232}, start, end));
}

void AddKick(Layers& layers, float start) {
    // With a start of 6 seconds the kick falls at 6.75 and the shot ends at 7.5. The ball's keys
    // are set relative to the kick, so they move along with it.
    const float kick = start + Shot / 2, end = start + Shot;
    layers.push_back(Backdrop(Place::Stadium, Light::Noon, start, end, -60));
    const auto striker = [](const Pose& pose) {
        return DrawMember(LookOf(1), {}, Face{Expression::Determined, true}, pose)
            .Document({600, 620}, {0, 500}, 0.36f);
    };
    // The run ends at the very time and place where the next layer's kicking pose begins, (-130,
    // 0) at `kick`. Change both together, or the striker jumps.
    layers.push_back({striker(Poses::Running), {{start, {-480, 0}, 0.8f}, {kick, {-130, 0}}}});
    layers.push_back({striker(Poses::Kicking),
                      {{kick, {-130, 0}}, {.seconds = end, .at = {-160, 0}, .scale = 1.03f, .settles = true}}});
    // Drawn large and shown small until it flies at the camera.
    layers.push_back({DrawBall().Document({440, 440}, {0, 0}, 4),
                      {{start, {-150, 230}, 0.17f},
                       {kick - 0.3f, {40, 225}, 0.18f, 180},
                       {kick, {140, 75}, 0.19f, 300},
                       {kick + 0.4f, {200, 0}, 0.7f, 480},
                       {end, {0, 0}, 3.2f, 640}}});
}

// Lasts until Length and not for one Shot, so the logo takes up what is left of the movie.
void AddLogo(Layers& layers, float start) {
    layers.push_back(Backdrop(Place::Rooftop, Light::Noon, start, Length, 20));
    // A steady white veil of 0.3 pales the rooftop. It is added before the sparkles and the logo,
    // so it does not pale them.
    layers.push_back(Veil(Palette::White, {{start, 0.3f}, {Length, 0.3f}}));
    layers.push_back({DrawSparkles(PlaceSize, 28, Palette::White).Document(PlaceSize),
                      {{start}, {.seconds = Length, .scale = 1.15f}}});
    layers.push_back(
        {DrawLogo().Document(LogoSize, {0, 0}, 1),
         {{start, {0, -20}, 1.6f}, {.seconds = start + 0.45f, .at = {0, -20}, .settles = true}, {Length, {0, -20}}}});
}

// Builds the movie from back to front, with later layers lying over earlier ones. That is why the
// veils that cover the cuts come last. The shots start at 0, 1.5, 3, 4.5, 6 and 7.5 seconds.
Layers Storyboard(const Sources& sources) {
    std::map<int, std::string> names;
    for (const SourceRow& row : sources.Rows("tables/m_chara.tsv")) names[row.Int(0)] = row.Text(1);

    Layers layers{Backdrop(Place::Sea, Light::Noon, 0, Shot, 30),
                  Caption("海辺の町の、小さなサッカー部", {0, -110}, 0.2f, Shot)};
    float start = Shot;
    for (const SchoolYear& year : SchoolYears) {
        AddSchoolYear(layers, year, names, start);
        start += Shot;
    }
    AddKick(layers, start);
    start += Shot;
    AddLogo(layers, start);
    // A white flash hides the cut to the logo: it rises 0.15 seconds before the cut, is full at
    // the cut and fades within the next 0.35 seconds.
    layers.push_back(Veil(Palette::White, {{start - 0.15f, 0}, {start, 1}, {start + 0.35f, 0}}));
    layers.push_back(Veil(0, {{0, 1}, {0.4f, 0}}));
    // Black is full 0.05 seconds before the end. The last frame, number 299, is drawn at 9.97
    // seconds and so is fully black, although no frame falls on 10 seconds itself.
    layers.push_back(Veil(0, {{Length - 0.6f, 0}, {Length - 0.05f, 1}, {Length, 1}}));
    return layers;
}

}  // namespace

void OpeningStep(const Sources& sources, Plan& plan) {
    const char *instruments = "sound/instruments.txt", *music = "sound/opening.txt";
    const Score score =
        ReadScores(sources.Read(music), music, ReadInstruments(sources.Read(instruments), instruments)).at(1);
    const Layers layers = Storyboard(sources);

    // Gathers what the movie depends on: the digests of the code and the music, and the drawing of
    // each layer. Key times are not added by themselves; a change to them shows in the digest of
    // this step's own source.
    std::string inputs;
    for (const char* source : {"steps/opening_step.cpp", "movie", "synth", instruments, music})
        inputs += sources.Digest(source);
    for (const FilmLayer& layer : layers) inputs += layer.svg;
    // Holds copies of the layers and the score, so the function still works after OpeningStep has
    // returned. `draw` may refer to `film`, because EncodeMovie uses it while both are alive.
    const auto encode = [layers, score] {
        const Film film(Format.width, Format.height, layers);
        const auto draw = [&](int frame) { return film.FrameAt(static_cast<float>(frame) / Format.framesPerSecond); };
        return EncodeMovie(Format, draw, Synthesise(score));
    };
    plan.AddFile("movie/Android/orvane_opening.usm", {inputs, encode}, FileList::Movie);
}

}  // namespace Orvane::Content
