// Lays out one manga: pages of panels that slide in one after another. It gives the scene, the two cut tables, and
// word of the pictures and lines that these ask for.
#pragma once

#include <map>
#include <set>

#include "content/art/action.h"
#include "content/art/comic.h"
#include "content/manga/prop.h"

namespace Orvane::Content {

enum class Role { Main, Sub, Rival };

// What a balloon is for; a row of cast/manga_lines.tsv gives a speaker's words for it.
struct Speech {
    int cutNo, messageNo;
    Role role;
    std::string moment;
};

// The pictures that comics ask for.
struct PictureOrders {
    // By image path: a function that gives the SVG file, and its density.
    std::map<std::string, std::pair<std::function<std::string()>, float>> fixed;
    // By name: a stance, and whether our side and the rivals take it.
    struct Casting {
        const Stance* stance = nullptr;
        bool isOurs = false, isRivals = false;
    };
    std::map<std::string_view, Casting> stances;
};

// A player in a panel. `scale` is canvas units to one of the member drawing.
struct Figure {
    Role role;
    const Stance& stance;
    Vec2 at;
    float scale;

    // 1 for our side, which comes from the right, and -1 for the rival.
    float Side() const { return role == Role::Rival ? -1 : 1; }
    // Where the ball meets him.
    Vec2 Ball() const { return at + (stance.ball - stance.center) * Vec2(Side(), -1) * scale; }
};

class ComicBook;

// Positions are from the panel's middle, and delays from the moment at which it starts to slide in. Later calls draw
// over earlier ones; sounds and balloons lie over the frame.
class Panel {
public:
    // The numbers of the scene's SoccerMangaImage components.
    enum class Switch { None, Character, Bg, Effect, Balloon, Ground, Place };

    Panel(ComicBook& book, Prop& cut, int cutNo, const std::vector<Vec2>& corners, Vec2 from, float time);

    float At(float delay) const { return _time + delay; }

    // Backdrops.
    void Wash(Rgb color);
    // The match's place and ground, which meet at this height.
    void Field(float horizon);
    void Tone(Rgb color);
    void Focus(Vec2 at, Rgb color, float alpha = 1);
    void Speed(float degrees, Rgb color, float alpha = 1);

    Prop& Draw(const Effect& effect, Vec2 at, float scale = 1);
    Prop& Player(const Figure& figure);
    // It flies in from this far away, with a tail of that colour if it has one.
    Prop& Ball(Vec2 at, float radius, Vec2 from = {}, std::optional<Rgb> tail = {});
    // A flash, a jolt of the whole panel and a sound effect.
    void Impact(Vec2 at, float delay, int soundEffect, Rgb color = Palette::Sun);
    void Confetti(float delay);

    void Sound(std::string_view word, Rgb color, Vec2 at, float scale, float degrees, float delay);
    void PlaySe(int soundEffect, float delay = 0);
    // The narrator's box.
    void Caption(const std::string& text, Vec2 at);
    // By the player of that role who was drawn last; the tail points to his side.
    void Say(Role role, std::string moment, Vec2 at, float delay = 0.3f);

private:
    std::string NewName(std::string_view kind);
    Prop& Picture(Prop& parent, const std::string& path, Vec2 at, Vec2 size, Switch kind, Json::Object casting = {});

    ComicBook& _book;
    Prop &_cut, &_frame, &_art, &_over;
    int _cutNo, _textCount = 0, _propCount = 0;
    float _time;
    Vec2 _size;
    std::map<Role, const Prop*> _speakers;
};

class ComicBook {
public:
    explicit ComicBook(PictureOrders& orders);

    // Sweeps the last page away.
    void TurnPage(float time);
    // The corners are on the screen; `from` is how far away it starts.
    Panel AddPanel(const std::vector<Vec2>& corners, Vec2 from, float time);
    void Raise(Json event) { _events.Append(std::move(event)); }
    // Call it once, after the last panel.
    Json Scene(float length);

    const std::string& FixedTable() const { return _fixedTable; }
    const std::string& ChangeTable() const { return _changeTable; }
    const std::vector<Speech>& Speeches() const { return _speeches; }

private:
    friend class Panel;

    PictureOrders& _orders;
    Prop _root{"Root"};
    Prop &_player, &_view, &_manga;
    Prop* _page = nullptr;
    int _pageCount = 0, _cutCount = 0;
    Json _events;
    std::string _fixedTable, _changeTable;
    std::vector<Speech> _speeches;
};

// The picture in the folder "bg/place/" with the id 1 is "bg/place/bg-place-001.png".
std::string ImagePath(std::string_view folder, int id, int digits = 3);

inline constexpr Vec2 ScreenSize(1024, 576), GroundSize(1024, 400);
inline constexpr Rgb PaperColor = 0xfffcf2;

}  // namespace Orvane::Content
