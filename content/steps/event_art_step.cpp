// The pictures of the event screens: a backdrop and a logo for each event, and a card for each member of a map event.
#include "content/art/member.h"
#include "content/art/places.h"
#include "content/art/props.h"
#include "content/builder/plan.h"

namespace Orvane::Content {
namespace {

using namespace Palette;

constexpr Vec2 LogoSize(520, 150), CardSize(340, 250);

// One entry yields a backdrop, a logo and a card for each of its members, all tinted with its
// colour.
struct EventArt {
    int eventId;
    Place place;
    Light light;
    const char* title;
    const char* subtitle;
    Rgb color;
    // The members of a map event, with their poses; none for other events.
    std::vector<std::pair<int, Pose>> members;
};

Svg DrawBackdrop(const EventArt& art) {
    Svg picture = DrawPlace(art.place, art.light);
    // Light enough to keep the screen's panels readable.
    picture.Box(0, 0, PlaceSize.x, PlaceSize.y, Paint::Vertical(Lighter(art.color, 0.5f), art.color, 0.35f, 0.55f));
    return picture;
}

Svg DrawEventLogo(const EventArt& art) {
    Svg logo;
    // The plate's lower edge slants from y = 126 on the left to 114 on the right, and the strip
    // for the subtitle is laid across it afterwards.
    logo.Polygon({{24, 22}, {LogoSize.x - 8, 10}, {LogoSize.x - 24, LogoSize.y - 36}, {8, LogoSize.y - 24}},
                 Paint::Vertical(Lighter(art.color, 0.25f), Darker(art.color, 0.2f)));
    // The strip spans y = 98 to 138, so the subtitle's line at 150 - 32 = 118 is its middle.
    // Moving one means moving the other.
    logo.Box(36, LogoSize.y - 52, LogoSize.x - 72, 40, Sun, 20);
    logo.Add(DrawBall(Navy), {LogoSize.x - 64, 36}, 0.45f, 20);
    const Vec2 middle(LogoSize.x / 2, 64);
    // The title is drawn twice, the dark copy first, so that it shows only as a shadow below and
    // to the right.
    logo.Text(art.title, middle + Vec2(3, 4), 56, Darker(art.color, 0.6f)).Text(art.title, middle, 56, White);
    return logo.Text(art.subtitle, {LogoSize.x / 2, LogoSize.y - 32}, 22, Navy);
}

Svg DrawMemberCard(const EventArt& art, int charaId, const Pose& pose) {
    Svg card;
    card.Box(0, 0, CardSize.x, CardSize.y, Paint::Vertical(Lighter(art.color, 0.45f), art.color), 24);
    // The place is scaled to the card's height and faded, so the event's colour shows through it
    // and the member stands out.
    card.AddFaded(Svg().Add(DrawPlace(art.place, art.light), {0, 0}, CardSize.y / PlaceSize.y), 0.35f);
    const Look look = LookOf(charaId);
    // The costume is the same on every card; only the pose comes from the event.
    card.Add(DrawMember(look, OutfitNamed("アウェイ"), Face{Expression::Happy, true}, pose), {CardSize.x / 2, 78},
             0.28f);
    return card;
}

// Event 3 still has the short form: its backdrop is ev003_bg, while that of an event 4 would be
// ev004_event_bg_01.
std::string ArtName(int eventId, const char* oldName, const char* newName) {
    // Events after the third name their pictures the longer way.
    return fmt::format("ev{:03}_{}", eventId, eventId > 3 ? newName : oldName);
}

}  // namespace

void EventArtStep(const Sources&, Plan& plan) {
    const EventArt events[] = {
        {1,
         Place::Sea,
         Light::Noon,
         "海風カップ",
         "SEA BREEZE CUP",
         Sky,
         {{1, Poses::FistPump}, {2, Poses::Explaining}}},
        {3, Place::Ground, Light::Evening, "スキルコンテスト", "晴原高校サッカー部", Grass, {}},
    };
    for (const EventArt& art : events) {
        // The backdrop covers its whole canvas and can be opaque. The logo and the cards leave
        // their corners clear, so they are not marked so.
        plan.AddPicture(Category::Banner, ArtName(art.eventId, "bg", "event_bg_01"),
                        DrawBackdrop(art).Document(PlaceSize), {.opaque = true});
        plan.AddPicture(Category::Banner, ArtName(art.eventId, "logo", "event_logo_01"),
                        DrawEventLogo(art).Document(LogoSize), {.density = 2});
        // The order of the members decides the names: the first gets button 01 and the next 02.
        // There are names for two cards only, so an event should list no more than two members.
        for (int index = 0; const auto& [charaId, pose] : art.members) {
            ++index;
            plan.AddPicture(Category::Banner,
                            ArtName(art.eventId, index == 1 ? "button01" : "button02",
                                    index == 1 ? "event_button_01" : "event_button_02"),
                            DrawMemberCard(art, charaId, pose).Document(CardSize), {.density = 2});
        }
    }
}

}  // namespace Orvane::Content
