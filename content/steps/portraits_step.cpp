// The finished pictures of members that lists, cards and detail screens show, and the backdrops of rare costumes.
#include "content/art/places.h"
#include "content/art/props.h"
#include "content/builder/plan.h"
#include "content/steps/costumes.h"

namespace Orvane::Content {
namespace {

// The size of a picture in canvas units, and which part of the member drawing it shows.
struct Framing {
    // `center` is the point of the drawing that lands in the middle of the picture. Dividing
    // `size` by `scale` gives the part shown: Card shows 320 / 0.41, or about 780 units of the
    // drawing each way.
    Vec2 size, center;
    float scale, density;
};
constexpr Framing Icon{{96, 96}, {0, 4}, 0.3f, 2};
constexpr Framing Head{{96, 96}, {0, -18}, 0.228f, 2};
constexpr Framing BustUp{{256, 320}, {0, 98}, 0.48f, 1.5f};
constexpr Framing Card{{320, 320}, {0, 150}, 0.41f, 1.5f};
constexpr Framing SmallCard{{96, 96}, {0, 86}, 0.175f, 2};
// Screens magnify it 1.8 times.
constexpr Framing Album{{260, 560}, {0, 498}, 0.368f, 2.4f};

void AddPortrait(Plan& plan, const std::string& name, const Svg& drawing, const Framing& framing) {
    plan.AddPicture(Category::Chara, name, drawing.Document(framing.size, framing.center, framing.scale),
                    {.density = framing.density});
}

// Called for basic costumes alone, because these pictures carry just the member's id in their
// names and do not vary by costume.
void AddPortraitsOfPerson(Plan& plan, const DrawnCostume& basic) {
    const Look& look = basic.look;
    const Svg figure = DrawMember(look, basic.outfit, Face{}, Poses::Standing);
    // The tile fits Icon exactly: 320 units at scale 0.3 make 96, and its middle, at y = 4, is
    // Icon's center. Change them together.
    const std::string tile = Shape::Box(-160, -156, 320, 320, 44);
    const Svg backdrop = Svg().Path(tile, Paint::Vertical(Lighter(look.color, 0.82f), Lighter(look.color, 0.45f)));
    // Draws on a copy of the backdrop and keeps the figure within the rounded tile. The other two
    // pictures have no tile behind them.
    AddPortrait(plan, fmt::format("chara_icon_{:05}", basic.charaId), Svg(backdrop).AddInside(tile, figure), Icon);
    AddPortrait(plan, fmt::format("chara_bustup_{:05}", basic.charaId), figure, BustUp);
    AddPortrait(plan, fmt::format("chara_sdhead_{:05}", basic.charaId), DrawHead(look, {Expression::Happy}), Head);
}

// The rarer the costume, the brighter the face.
Face FaceFor(const DrawnCostume& costume) {
    // Comes before the rarity, so a keeper looks determined in a costume of any rarity.
    if (costume.outfit.wear == Wear::Keeper) return {Expression::Determined};
    return {costume.rarity >= 4 ? Expression::Happy : Expression::Normal, costume.rarity >= 3};
}

void AddPortraitsOfCostume(Plan& plan, const DrawnCostume& costume) {
    const std::string suffix = fmt::format("{:05}_{:02}_{:02}", costume.charaId, costume.month, costume.no);
    // A copy, so that the tilt below does not reach the costume. From rarity 3 on, odd ids tilt by
    // 5 and even ids by -5.
    Pose pose = costume.look.pose;
    if (costume.rarity >= 3) pose.headTilt = costume.charaId % 2 ? 5 : -5;
    const Svg figure = DrawMember(costume.look, costume.outfit, FaceFor(costume), pose);
    AddPortrait(plan, "chara_costume_" + suffix, figure, Card);
    AddPortrait(plan, "chara_costume_s_" + suffix, figure, SmallCard);
    // A costume that cannot be collected gets the two cards and no picture for the home screen or
    // the album.
    if (!costume.isCollectable) return;
    AddPortrait(plan, "chara_mypage_" + suffix, figure, Card);
    AddPortrait(plan, "chara_album_" + suffix, figure, Album);
}

// A backdrop's number is that of a place, plus 100 for evening or 200 for night.
void AddCostumeBackdrops(const Sources& sources, Plan& plan) {
    constexpr size_t BgColumn = 17;
    const std::vector<Place> places = AllPlaces();
    // Starts with 0 so that costumes with backdrop number 0 are passed over. The same set drops
    // repeats, so costumes that share a backdrop add it once.
    std::set<int> added{0};
    for (const SourceRow& row : sources.Rows("tables/m_costume.tsv")) {
        const int bg = row.Int(BgColumn);
        if (!added.insert(bg).second) continue;
        // 205 is place 5 at night. The casts check nothing themselves; the test below rejects an
        // unknown place or a light beyond Night, such as in 300.
        const auto place = static_cast<Place>(bg % 100);
        const auto light = static_cast<Light>(bg / 100);
        if (!std::ranges::count(places, place) || light > Light::Night)
            row.Fail("the backdrop is no place in any light");
        const Svg backdrop = DrawPlace(place, light).Add(DrawSparkles(PlaceSize, 90, Palette::White, bg));
        // The scale fits the full height of the place into the height of a card, and what is too
        // wide is cut off equally on both sides.
        plan.AddPicture(Category::Bg, fmt::format("bg_costume_{:05}", bg),
                        backdrop.Document(Card.size, PlaceSize / 2.0f, Card.size.y / PlaceSize.y), {.opaque = true});
    }
}

}  // namespace

// Basic costumes also bring the pictures of the person; every costume brings its own. The
// backdrops come from m_costume.tsv directly and not from the drawn costumes.
void PortraitsStep(const Sources& sources, Plan& plan) {
    for (const DrawnCostume& costume : ReadCostumes(sources)) {
        if (costume.IsBasic()) AddPortraitsOfPerson(plan, costume);
        AddPortraitsOfCostume(plan, costume);
    }
    AddCostumeBackdrops(sources, plan);
}

}  // namespace Orvane::Content
