// The manga of every row of m_manga_performance: scenes, cut tables, text tables and the pictures that they name.
#include "base/strings.h"
#include "config/define.h"
#include "content/art/places.h"
#include "content/art/props.h"
#include "content/builder/plan.h"
#include "content/manga/lines.h"
#include "content/manga/plays.h"
#include "content/steps/costumes.h"

namespace Orvane::Content {
namespace {

// The last two digits of a rival's id are his number in the team: 10204 % 100 is 4, a keeper.
constexpr int FirstRivalId = 10100, RivalCaptainNo = 1, RivalKeeperNo = 4;

// Only the file's name without its extension is kept, so two paths that differ just in their
// folders would end up with the same asset name.
void AddImage(Plan& plan, const std::string& path, std::string svg, const PictureOptions& options) {
    plan.AddPicture(Category::Manga, "image/" + std::filesystem::path(path).stem().string(), std::move(svg), options);
}

// DrawPlay fills the book, so it has to run before the book's tables and speeches are read. What
// the drawing orders gathers in orders, which all rows share and MangaStep draws afterwards.
void AddManga(Plan& plan, PictureOrders& orders, const MangaLines& lines, const SourceRow& row,
              std::set<std::string>& textTables) {
    const int type = row.Int(0);
    // Column 1 holds 0 for a win; anything else counts as a loss.
    const bool isWon = row.Int(1) == 0;
    const std::string name = fmt::format("{}_{}{}{}", PlayName(type), row.Int(1), row.Int(2), row.Int(3));
    ComicBook book(orders);
    plan.AddAsset(Category::Manga, Plan::BareName{"soccer-manga-" + ToLower(name)},
                  JsonAsset(name, AssetKind::Scene, DrawPlay(book, type, isWon)));
    for (const auto& [suffix, text] :
         {std::pair("fixed", book.FixedTable()), std::pair("change", book.ChangeTable())}) {
        const std::string table = fmt::format("m_manga_{}_{}", ToLower(name), suffix);
        plan.AddAsset(Category::Manga, "table/" + table, TextAsset(table + ".txt", text));
    }
    // The name leaves out columns 2 and 3, so several rows can share one text table. The insertion
    // succeeds only for the first of them, and that row's speeches fill the table.
    const std::string texts = fmt::format("m_soccer_manga_text_{}{}.tsv", ToLower(PlayName(type)), isWon ? "" : "_ng");
    if (textTables.insert(texts).second) plan.AddTable(texts, lines.Table(book.Speeches()));
}

// The stance's extent times its resolution is already the size in pixels, hence a density of 1.
void AddFigure(Plan& plan, const Stance& stance, int imageId, const Look& look, const Outfit& outfit, Heading heading) {
    AddImage(
        plan, ImagePath(fmt::format("chara/{}/", stance.name), imageId, 9),
        DrawStance(look, outfit, stance, heading).Document(stance.extent * stance.resolution, {}, stance.resolution),
        {.density = 1});
}

// Anyone of ours may be in goal, so each comes in both kits. Our mobs also stand in for rivals in the debug menu.
void AddFigures(Plan& plan, const PictureOrders::Casting& casting, const DrawnCostume& player) {
    const Stance& stance = *casting.stance;
    const int id = player.charaId;
    const Outfit field{Wear::Uniform, player.outfit.kit}, keeper{Wear::Keeper, player.outfit.kit};
    if (id >= FirstRivalId) {
        // Id 10101 passes as a captain and 10104 as a keeper, each in the one kit he needs; 10102
        // gets no picture.
        const bool isKeeper = id % 100 == RivalKeeperNo;
        // A manga has one rival, who is the captain or the keeper.
        if (casting.isRivals && (isKeeper || id % 100 == RivalCaptainNo))
            AddFigure(plan, stance, id, player.look, isKeeper ? keeper : field, Heading::Right);
    } else if (casting.isOurs) {
        AddFigure(plan, stance, id, player.look, field, Heading::Left);
        // The keeper's kit goes under an id shifted by the constant, so that it doesn't take the
        // name of the field kit's picture above.
        AddFigure(plan, stance, id + Define::MANGA_KEEPER_CHARACTER_START_ID, player.look, keeper, Heading::Left);
    } else if (id >= Define::MOB_CHARACTER_START_ID) {
        // Reached only when the stance isn't one of ours, so this mob faces right, as the rivals
        // do.
        AddFigure(plan, stance, id, player.look, field, Heading::Right);
    }
}

Svg DrawGround(Rgb color) {
    Svg ground = Svg().Box(0, 0, GroundSize.x, GroundSize.y, Paint::Vertical(Lighter(color, 0.45f), color));
    // Each stripe is followed by a gap of its own depth, and y moves on before the depth grows.
    // The stripes start at 4, 16 and 36.4, with depths 6, 10.2 and 17.34, so they widen towards
    // the viewer.
    for (float y = 4, depth = 6; y < GroundSize.y; y += 2 * depth, depth *= 1.7f)
        ground.Box(0, y, GroundSize.x, depth, {Palette::White, 0.16f});
    return ground.Polygon({{0, 70}, {1024, 34}, {1024, 39}, {0, 78}}, {Palette::White, 0.85f});
}

// The fields that the story tables' MangaFieldId counts from 1. They are pale, so that the players stand out.
void AddFields(Plan& plan) {
    constexpr std::pair<Place, Rgb> Fields[]{
        {Place::Ground, 0x6cbf6c}, {Place::Stadium, 0x45b070}, {Place::RivalGround, 0x8fb860}};
    // Raised in the first call of each round and reused in the second, so a place and its ground
    // share a number. The order of Fields therefore decides the ids: Stadium is 2.
    int id = 0;
    for (const auto& [place, turf] : Fields) {
        const Svg pale = DrawPlace(place, Light::Noon).Recolored([](Rgb color) { return Lighter(color, 0.3f); });
        AddImage(plan, ImagePath("bg/place/", ++id), pale.Document(PlaceSize), {.density = 1, .opaque = true});
        AddImage(plan, ImagePath("bg/ground/", id), DrawGround(turf).Document(GroundSize),
                 {.density = 1, .opaque = true});
    }
}

// The page's margin, which hides the panels' edges as they come and go: a tile of its corners and sides, which the
// page stretches around the screen with its middle left out.
constexpr float MarginTile = 24, MarginSlice = 8;
// Half of a stroke lies outside its path, so 5 of the 10 units show inside the tile, within the 8
// that MarginSlice keeps from stretching.
Svg DrawMargin() { return Svg().Stroke(Shape::Box(0, 0, MarginTile, MarginTile), Palette::Ink, 10); }

// What the screens drop over themselves before a manga.
Svg DrawCover() {
    // The origin is the middle of the picture, so x runs from -512 to 512 and y from -288 to 288.
    Svg cover = Svg().Box(-512, -288, 1024, 576, Paint::Vertical(Palette::Sky, Palette::Navy));
    cover.AddFaded(Svg().Add(Effects::Tone.draw(), {0, 108}), 0.16f);
    cover.AddFaded(Svg().Add(Effects::Focus.draw(), {}, 1.2f), 0.55f);
    cover.Polygon({{-512, -40}, {512, -150}, {512, 40}, {-512, 150}}, Palette::Ink);
    // The same band as the dark one, 12 units further in at the top and bottom, which leaves an
    // outline.
    cover.Polygon({{-512, -28}, {512, -138}, {512, 28}, {-512, 138}}, Palette::Coral);
    cover.Add(Effects::Burst.draw().Recolored([](Rgb) { return Palette::Sun; }), {-340, 36}, 1.05f);
    return cover.Add(DrawBall(), {-340, 36}, 1.7f, 14)
        .Add(DrawSoundWord("ハイライト", Palette::Sun), {120, -14}, 1.35f, -6);
}

}  // namespace

// The rows come first: they fill orders with the pictures and stances that the scenes use, and the
// loops below draw just those.
void MangaStep(const Sources& sources, Plan& plan) {
    const MangaLines lines(sources);
    PictureOrders orders;
    std::set<std::string> textTables;
    for (const SourceRow& row : sources.Rows("tables/m_manga_performance.tsv"))
        AddManga(plan, orders, lines, row, textTables);

    // The picture's first half is a function that draws it, called only now; the second is its
    // density.
    for (const auto& [path, picture] : orders.fixed) AddImage(plan, path, picture.first(), {.density = picture.second});
    for (const DrawnCostume& player : ReadCostumes(sources)) {
        const bool isPlayer = player.isCollectable || player.charaId >= Define::MOB_CHARACTER_START_ID;
        // A figure is drawn once for each character, in the basic costume, however many costumes
        // he has.
        if (!isPlayer || !player.IsBasic()) continue;
        for (const auto& [name, casting] : orders.stances) AddFigures(plan, casting, player);
    }
    for (const Balloon balloon : {Balloon::Speech, Balloon::Shout, Balloon::Murmur})
        AddImage(plan, ImagePath("serif/balloon/", static_cast<int>(balloon)),
                 DrawBalloon(balloon).Document(BalloonSize, {}, 1), {.density = 2});
    AddFields(plan);
    AddImage(plan, ImagePath("panel/main/", 0), DrawMargin().Document({MarginTile, MarginTile}),
             {.density = 1, .border = MarginSlice});
    // A density of 1.25 makes the picture a quarter larger each way than ScreenSize.
    plan.AddFile("image/soccer_load/soccer_cut.png",
                 Rendered(DrawCover().Document(ScreenSize, {}, 1), {.density = 1.25f}), FileList::InitialDownload);
}

}  // namespace Orvane::Content
