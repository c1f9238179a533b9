/*
 * Paints the indoor places onto a Stage, in room coordinates where x runs to the right, y upward
 * from the floor and z away from the viewer. Each painter sets the camera first, then has Shell
 * build the view outside, walls, floor and lamps from a Room, and then adds the furniture. There
 * is no depth test, so the order of calls decides what hides what: furniture goes in roughly from
 * back to front. Random colours come from the generator the stage holds, so adding or removing a
 * draw shifts those that follow. IndoorPlaces hands out the table that ties places to painters.
 */
#include "content/art/props.h"
#include "content/art/stage.h"

namespace Orvane::Content {
namespace {

using namespace Palette;

constexpr Rgb Cream = 0xf8f0de, Wood = 0xdcae74, DarkWood = 0xa87448, Metal = 0x9aa8c0, Frame = 0xe8eef6;
// The walls start this near, which is outside the picture.
constexpr float Near = 1;

// Painters name just the fields that differ from these defaults, and designated initializers must
// keep the order of declaration. The defaults give a room 8 wide. A window is 1.7 wide from its
// start, so starts need to be at least that far apart and end before the wall does.
struct Room {
    float halfWidth = 4, depth = 7, height = 3.1f;
    Rgb wall = Cream, wainscot = 0xa8c8dc, floor = Wood;
    // Tiled, or else boards.
    bool isTiled = false;
    // Where windows start along the left wall, and along the back wall.
    std::vector<float> sideWindows, backWindows;
};

// Lays the base colour, then a pattern of tiles or boards over it. Cells are gathered into two
// path strings first, so that the whole floor takes a few fills and strokes instead of one for
// each cell.
void Floor(Stage& stage, const Room& room) {
    const Span across{-room.halfWidth, room.halfWidth}, along{Near, room.depth};
    stage.Fill(stage.Level(across, 0, along), room.floor);
    // Rounding makes a whole number of columns fit each half of the room, so none is cut at a
    // wall. With a half width of 4, tiles get 4 / 6 = 0.667 and boards 4 / 12 = 0.333. A half
    // width below 0.35 would round to zero tiles and divide by zero.
    const float width = room.isTiled ? room.halfWidth / std::round(room.halfWidth / 0.7f)
                                     : room.halfWidth / std::round(room.halfWidth / 0.33f);
    const float length = room.isTiled ? width : 2;
    std::string light, dark;
    // Testing the middle of the column rather than its edge keeps rounding errors from adding a
    // sliver at the right wall or dropping the last column.
    for (int column = 0; across.from + (column + 0.5f) * width < across.to; ++column) {
        // Board joints are offset by 0, 0.66 or 1.32 in turn so that they don't line up. The
        // offset pushes the first board behind the back wall, and the min and max below trim it.
        // It has to stay under the board length of 2, or that board would lie wholly outside the
        // room.
        const float x = across.from + column * width, stagger = room.isTiled ? 0 : column % 3 * 0.66f;
        for (int row = 0; room.depth + stagger - row * length > Near; ++row) {
            const float far = room.depth + stagger - row * length;
            // Tiles alternate like a chessboard, while boards are light or dark by chance. Only
            // boards draw from the generator, so switching a room to tiles also changes the random
            // colours of its furniture.
            const bool isLight = room.isTiled ? (row + column) % 2 == 0 : stage.Random().Value() < 0.5f;
            (isLight ? light : dark) +=
                stage.Level({x, x + width}, 0, {std::max(Near, far - length), std::min(far, room.depth)});
        }
    }
    // Only the light cells get a wash of white; the dark ones keep the base colour. Both lists are
    // needed for the joints.
    stage.Fill(light, {White, room.isTiled ? 0.2f : 0.1f}).Stroke(light + dark, {Darker(room.floor, 0.5f), 0.16f}, 1);
    // A shadow over the last quarter of the floor, strongest at the back wall and fading towards
    // the viewer. In a room 8 deep it starts at 6.
    stage.Fill(stage.Level(across, 0, {room.depth * 0.75f, room.depth}), Paint::Vertical(Navy, Navy, 0.14f, 0));
}

// The view outside, and walls, floor and ceiling around it.
void Shell(Stage& stage, const Room& room) {
    constexpr float WindowWidth = 1.7f;
    const float right = room.halfWidth, left = -right;
    // Window glass runs from 1.05 up to 0.45 below the ceiling, 2.65 in a room of the default
    // height. A room with windows must therefore be higher than 1.5.
    const Span across{left, right}, along{Near, room.depth}, tall{0, room.height}, glass{1.05f, room.height - 0.45f};
    std::string holes, sashes, sunlight;
    // Each window adds to three paths: the opening, its bars and the patch of light on the floor.
    // The half-width pane puts a bar down the middle, and the strip 0.45 high puts one across the
    // top.
    for (const float z : room.sideWindows) {
        holes += stage.Side(left, glass, {z, z + WindowWidth});
        sashes += stage.Side(left, glass, {z, z + WindowWidth / 2}) +
                  stage.Side(left, {glass.to - 0.45f, glass.to}, {z, z + WindowWidth});
        // The patch starts 0.6 from the wall and slants towards the viewer, down to z - 0.6. A
        // side window should start well beyond 0.6 so that the patch stays in front of the camera.
        sunlight += Shape::Polygon({stage.At(left + 0.6f, 0, z), stage.At(left + 0.6f, 0, z + 1.5f),
                                    stage.At(left + 2.6f, 0, z + 0.9f), stage.At(left + 2.6f, 0, z - 0.6f)});
    }
    for (const float x : room.backWindows) {
        holes += stage.Front({x, x + WindowWidth}, glass, room.depth);
        sashes += stage.Front({x, x + WindowWidth / 2}, glass, room.depth);
        sunlight +=
            Shape::Polygon({stage.At(x, 0, room.depth - 1), stage.At(x + 1.6f, 0, room.depth - 1),
                            stage.At(x + 2.1f, 0, room.depth - 2.8f), stage.At(x + 0.5f, 0, room.depth - 2.8f)});
    }
    // Rooms without windows skip the view altogether, as the walls would cover it.
    if (!holes.empty()) {
        // Whatever the camera, the horizon should cross the windows.
        Stage outside = stage;
        // The camera is changed on a copy, so the room keeps its own. The height 1.5 lies between
        // the lower edge of the glass, 1.05, and its upper edge in every room with windows here.
        outside.SetCamera(stage.At(0, 1.5f, room.depth).y, 1.6f);
        PaintView(outside);
        stage.Shine(outside.Picture());
    }
    // Comes after the view outside has been added and before anything that belongs to the room.
    stage.GoIndoors();

    // Starts from a box over the whole picture. The bands below cover the side and back walls
    // only, so this gradient is what remains visible as the ceiling.
    Svg walls =
        Svg().Box(0, 0, PlaceSize.x, PlaceSize.y, Paint::Vertical(Darker(room.wall, 0.07f), Darker(room.wall, 0.3f)));
    // Paints one horizontal stripe round the three walls. The left wall is darkest, the right one
    // a little lighter and the back wall has the plain colour, which sets the corners off without
    // drawing lines.
    const auto band = [&](Span y, Rgb color) {
        walls.Path(stage.Side(left, y, along), Darker(color, 0.1f))
            .Path(stage.Side(right, y, along), Darker(color, 0.05f));
        walls.Path(stage.Front(across, y, room.depth), color);
    };
    // The stripes overlap, so their order matters: the wall first, then the panelling up to 0.9,
    // the rail from 0.88 that hides its upper edge, the skirting and finally the strip below the
    // ceiling.
    band(tall, room.wall);
    band({0, 0.9f}, room.wainscot);
    band({0.88f, 0.94f}, Lighter(room.wainscot, 0.5f));
    band({0, 0.1f}, Darker(room.wainscot, 0.3f));
    band({room.height - 0.1f, room.height}, Darker(room.wall, 0.12f));
    // AddOutside leaves the openings unpainted so that the view shows through. The bars come next,
    // and the frames cover their ends. The dark stroke of 8 under the light one of 5 leaves a rim
    // of 1.5 on either side.
    stage.Add(Svg().AddOutside(holes, walls))
        .Stroke(sashes, Frame, 3)
        .Stroke(holes, Darker(Frame), 8)
        .Stroke(holes, Frame, 5);

    // Has to follow the walls, whose full-size box would otherwise cover the floor. The sunlight
    // in turn must follow the floor.
    Floor(stage, room);
    if (!stage.IsNight()) stage.Fill(sunlight, {0xfffbe0, 0.3f});
    // Lamps hang in two rows, from the back towards the viewer. A room 7 deep has them at 5.6 and
    // 3.2.
    Repeat(room.depth - 1.4f, 2.5f, -2.4f, [&](float z) {
        for (const float x : {left / 2, right / 2}) {
            // Dividing by z shrinks the glow with distance as perspective does: 200 wide at 3.2,
            // but about 114 at 5.6.
            stage.Shine(Svg().Oval(stage.At(x, room.height, z), Vec2(640, 190) / z, Paint::Glow(0xfffbe8, 0.4f)));
            stage.Shine(Svg().Path(stage.Level({x - 0.5f, x + 0.5f}, room.height, {z, z + 0.25f}), 0xfffef4));
        }
    });
}

// Draws the shadow, the far legs, the near legs and then the top, so that each hides what lies
// behind it. The legs end 0.03 below the surface, within the top's thickness of 0.06. Benches and
// chair seats are made with it too, by giving a smaller height.
void Table(Stage& stage, Span x, float height, Span z, Rgb top, Rgb legs = Metal) {
    stage.Fill(stage.Level(x, 0, z), {Navy, 0.13f});
    // Leg width is divided by the depth, so the far pair comes out thinner than the near one.
    for (const float depth : {z.to - 0.05f, z.from + 0.03f})
        for (const float side : {x.from + 0.05f, x.to - 0.05f})
            stage.Line({side, 0, depth}, {side, height - 0.03f, depth}, Darker(legs), 22 / depth);
    stage.Block(x, {height - 0.06f, height}, z, top);
}

// Against a side wall, with their doors at `x`.
void Lockers(Stage& stage, float x, Span z, Rgb color) {
    // The sign of `x` tells which wall the lockers stand against, and the body extends 0.6 from
    // the doors towards it. To touch the wall, `x` must be the half width less 0.6: 3.8 in a room
    // of 4.4.
    stage.Block(x < 0 ? Span{x - 0.6f, x} : Span{x, x + 0.6f}, {0, 2}, z, color);
    // The limit of z.to - 0.5 leaves room for one more door. From 3.4 to 6.15 that gives five, the
    // last ending at 6.11.
    Repeat(z.from, z.to - 0.5f, 0.55f, [&](float at) {
        stage.Stroke(stage.Side(x, {0.08f, 1.94f}, {at + 0.04f, at + 0.51f}), Darker(color, 0.4f), 1.3f)
            .Fill(stage.Side(x, {1.35f, 1.45f}, {at + 0.15f, at + 0.4f}), White);
        for (const float y : {1.66f, 1.73f, 1.8f})
            stage.Line({x, y, at + 0.14f}, {x, y, at + 0.41f}, Darker(color, 0.4f), 1.6f);
        stage.Line({x, 0.95f, at + 0.12f}, {x, 1.1f, at + 0.12f}, Frame, 3);
    });
}

// Facing the viewer, stocked with what `goods` draws: each stands on its origin, 100 tall.
void Shelves(Stage& stage, Span x, float height, float z, const std::function<Svg(int shelf)>& goods) {
    constexpr float Pitch = 0.52f;
    stage.Block(x, {0, height}, {z, z + 0.3f}, Wood)
        .Fill(stage.Front({x.from + 0.06f, x.to - 0.06f}, {0.1f, height - 0.06f}, z), Darker(DarkWood, 0.15f));
    // Counts from the bottom, since y rises. A height of 2.25 gives shelves at 0.14, 0.66, 1.18
    // and 1.70, so `goods` is called with 0 to 3.
    int shelf = 0;
    Repeat(0.14f, height - Pitch + 0.06f, Pitch, [&](float y) {
        // `goods` is called anew for each item, which is why neighbours on a shelf can differ in
        // colour. The board's front edge is drawn after them and closes off the shelf below.
        Repeat(x.from + 0.3f, x.to - 0.25f, 0.42f, [&](float at) { stage.Stand(goods(shelf), {at, y, z}, 0.36f); });
        stage.Fill(stage.Front(x, {y - 0.06f, y}, z), Wood);
        ++shelf;
    });
}

// The board is as wide as the caller says and is not fitted to the text, so a longer text needs a
// larger `width`. The inner border lies 5 inside each edge, so the width must exceed 10.
Svg Sign(std::string_view text, float width, Rgb color, Rgb letters = White) {
    return Svg()
        .Box(-width / 2, -26, width, 52, color, 10)
        .Stroke(Shape::Box(5 - width / 2, -21, width - 10, 42, 7), {letters, 0.6f}, 1.6f)
        .Text(text, {}, 30, letters);
}

Svg Poster(Rgb color, const Svg& motif) {
    return Svg()
        .Box(-35, -48, 74, 100, {Navy, 0.15f})
        .Box(-37, -50, 74, 100, color)
        .Add(motif, {0, -12}, 0.5f)
        .Stroke("M-24 28H24M-24 38H10", White, 4);
}

// `x` is the left edge of a cart 0.9 wide. The mesh goes over the balls so that they seem to lie
// inside, and since it ends at 0.66 the top ball, centred at 0.76, rises above it.
void BallCart(Stage& stage, float x, float z) {
    for (const Vec2 at : {Vec2(0.18f, 0.3f), Vec2(0.45f, 0.3f), Vec2(0.72f, 0.3f), Vec2(0.3f, 0.54f), Vec2(0.6f, 0.54f),
                          Vec2(0.44f, 0.76f)})
        stage.Stand(DrawBall(), {x + at.x, at.y, z}, 0.29f);
    Repeat(x, x + 0.8f, 0.15f,
           [&](float at) { stage.Stroke(stage.Front({at, at + 0.15f}, {0.14f, 0.66f}, z), 0x5470a8, 2); });
    // A radius of 50 at scale 0.12 comes to 0.06, the height of the centre, so the wheels touch
    // the floor.
    for (const float at : {x + 0.1f, x + 0.8f}) stage.Stand(Svg().Disc({}, 50, Navy), {at, 0.06f, z}, 0.12f);
}

// Shared by Clubroom and PracticeRoom. It does not set the camera, and points are projected as
// they are drawn, so the caller has to set it beforehand.
void ClubroomWalls(Stage& stage) {
    Shell(stage, {.halfWidth = 4.4f, .depth = 6.4f, .backWindows = {-2.9f, -1.1f}});
    stage.Stand(DrawTacticsBoard(), {2.2f, 1.75f, 6.4f}, 1.05f).Stand(DrawClock(), {3.85f, 2.55f, 6.4f}, 0.42f);
    stage.Stand(Sign("めざせ全国！", 220, Navy, Sun), {2.2f, 2.7f, 6.4f}, 0.8f)
        .Stand(DrawShirt(Sky), {-3.55f, 2.1f, 6.4f}, 0.85f);
    stage.Block({-2.6f, 0.3f}, {0, 0.72f}, {6, 6.4f}, Wood);
    // Four compartments, 0.62 wide at a spacing of 0.7, leave 0.08 of wood between them. They
    // start at -2.52 and end at 0.2, inside the cabinet's 0.3. The trophies that follow stand on
    // its top at 0.72.
    Repeat(-2.52f, 0, 0.7f, [&](float x) {
        stage.Fill(stage.Front({x, x + 0.62f}, {0.08f, 0.64f}, 6), Darker(DarkWood))
            .Stand(DrawBoot(AnyBright(stage.Random())), {x + 0.31f, 0.23f, 6}, 0.46f);
    });
    stage.Stand(DrawTrophy(), {-2.2f, 0.72f, 6.1f}, 0.55f)
        .Stand(DrawTrophy(0xd4dcec), {-1.6f, 0.72f, 6.1f}, 0.42f)
        .Stand(DrawPottedPlant(), {-0.1f, 0.72f, 6.1f}, 0.55f);
    Lockers(stage, -3.8f, {3.4f, 6.15f}, 0x6c9cd4);
    stage.Fill(stage.Side(4.4f, {0, 2.25f}, {4.7f, 5.8f}), DarkWood)
        .Fill(stage.Side(4.4f, {1.3f, 2}, {4.95f, 5.55f}), 0xd0e8f4);
    BallCart(stage, 2.9f, 5.7f);
    stage.Stand(DrawCone(), {2.4f, 0, 5.9f}, 0.55f);
}

void Clubroom(Stage& stage) {
    stage.SetCamera(250, 1.6f);
    ClubroomWalls(stage);
    Table(stage, {1.1f, 2.9f}, 0.45f, {2.6f, 3}, Sky);
    stage.Block({1.3f, 1.65f}, {0.45f, 0.52f}, {2.68f, 2.9f}, Paper).Stand(DrawBall(), {2.1f, 0.57f, 2.8f}, 0.25f);
}

// From higher up, leaving the floor to the small figures.
void PracticeRoom(Stage& stage) {
    // The eye height of 2.9 must stay below the ceiling, which is at 3.1 in this room.
    stage.SetCamera(30, 2.9f);
    ClubroomWalls(stage);
}

void LockerRoom(Stage& stage) {
    stage.SetCamera(260, 1.6f);
    Shell(stage, {.depth = 6.6f, .wall = 0xe4ecf4, .wainscot = 0x5c84c0, .floor = 0x8ca0b8, .isTiled = true});
    // Six open cubicles side by side from -3 to 3, which leaves the space at both sides to the
    // lockers.
    Repeat(-3, 2.1f, 1, [&](float x) {
        stage.Block({x, x + 1}, {0, 2.3f}, {6.2f, 6.6f}, Wood)
            .Fill(stage.Front({x + 0.06f, x + 0.94f}, {0.55f, 2.2f}, 6.2f), DarkWood);
        // Only the first cubicle, at x -3, passes the test, so one shirt stands out among those of
        // the team.
        stage.Stand(DrawShirt(x < -2.5f ? Sun : Sky), {x + 0.5f, 1.62f, 6.2f}, 0.8f)
            .Stand(DrawBoot(AnyBright(stage.Random())), {x + 0.5f, 0.69f, 6.2f}, 0.42f);
    });
    stage.Stand(Sign("一蹴入魂", 190, Navy), {0, 2.66f, 6.6f}, 0.85f);
    for (const float x : {-3.4f, 3.4f}) Lockers(stage, x, {2.7f, 6}, Metal);
    for (const float x : {-2.3f, 1.8f}) Table(stage, {x, x + 0.5f}, 0.45f, {3.2f, 5.2f}, Wood);
}

void Corridor(Stage& stage) {
    stage.SetCamera(270, 1.6f);
    // Side windows repeat every 2, leaving 0.3 of wall between them. The last ends at 15.4, before
    // the back wall at 16.
    Shell(stage, {.halfWidth = 2.1f,
                  .depth = 16,
                  .wainscot = 0xb4d4c4,
                  .floor = 0xb8ccc4,
                  .isTiled = true,
                  .sideWindows = {1.7f, 3.7f, 5.7f, 7.7f, 9.7f, 11.7f, 13.7f},
                  .backWindows = {-0.85f}});
    stage.Fill(stage.Level({-0.04f, 0.04f}, 0, {Near, 16}), {White, 0.7f});
    int number = 4;
    // Doors are drawn from the far end at 12.4, 8.2 and 4, and since `number` is lowered before
    // use they read 1-3, 1-2 and 1-1, the nearest being 1-1. The limit is 3.9 rather than 4 so
    // that rounding can't lose the last door.
    Repeat(12.4f, 3.9f, -4.2f, [&](float z) {
        stage.Fill(stage.Side(2.1f, {0, 2.2f}, {z, z + 1.3f}), Wood)
            .Stroke(stage.Side(2.1f, {0, 2.2f}, {z, z + 0.65f}), DarkWood, 2);
        for (const float at : {z + 0.12f, z + 0.77f})
            stage.Fill(stage.Side(2.1f, {1.25f, 1.95f}, {at, at + 0.4f}), 0xd0e8f4);
        stage.Fill(stage.Side(2.1f, {1.15f, 2.2f}, {z - 1.9f, z - 0.4f}), 0x5c9c78);
        Repeat(z - 1.8f, z - 0.8f, 0.46f, [&](float at) {
            stage.Fill(stage.Side(2.1f, {1.35f, 2.02f}, {at, at + 0.34f}), Lighter(AnyBright(stage.Random()), 0.6f));
        });
        stage.Stand(Sign(fmt::format("1-{}", --number), 90, White, Navy), {1.8f, 2.5f, z}, 0.6f);
    });
}

void Classroom(Stage& stage) {
    stage.SetCamera(240, 1.7f);
    Shell(stage, {.halfWidth = 4.2f,
                  .depth = 8,
                  .height = 3.3f,
                  .wainscot = 0xb4d4c4,
                  .floor = 0xb88c64,
                  .sideWindows = {2.3f, 4.2f, 6.1f}});
    // The blackboard is composed flat in its own units, centred on the origin, and then placed as
    // one figure. At scale 1, 100 units equal 1 in the room, so it is 4.4 wide.
    Svg board = Svg()
                    .Box(-220, -72, 440, 144, DarkWood, 3)
                    .Box(-213, -65, 426, 130, Paint::Vertical(0x3c7860, 0x2e6450))
                    .Box(-220, 68, 440, 7, Wood);
    board.Stroke("M-180 36H-90L-120-30zM-60-30H60M-60-6H30M-60 18H50", {White, 0.6f}, 2.4f)
        .Stroke(Shape::Disc({110, 4}, 28), {Sun, 0.7f}, 2.4f);
    board.Text("日", {186, -36}, 20, {White, 0.8f}).Text("直", {186, -12}, 20, {White, 0.8f});
    stage.Stand(board, {0, 1.78f, 8}, 1).Stand(DrawClock(), {0, 2.87f, 8}, 0.46f);
    stage.Stand(Poster(Sky, DrawBall()), {3.2f, 1.9f, 8}, 1)
        .Stand(Poster(0xf5a0b8, Svg().Path(Shape::Star({}, 50), White)), {-3.2f, 1.9f, 8}, 1);
    stage.Fill(stage.Side(4.2f, {0, 2.25f}, {6, 7.5f}), Wood).Fill(stage.Side(4.2f, {1.3f, 2}, {6.2f, 7.3f}), 0xd0e8f4);
    stage.Block({-0.6f, 0.6f}, {0, 1}, {6.8f, 7.3f}, DarkWood);
    // Three rows from the back to the front, at 5.8, 4.4 and 3, so that nearer desks hide farther
    // ones.
    Repeat(5.8f, 2.9f, -1.4f, [&](float z) {
        // Within a row the outermost desks come first and the middle ones last. Seen from the
        // middle of the room, an inner desk can cover part of an outer one but not the reverse.
        for (const float x : {-3.5f, 2.75f, -2.2f, 1.45f, -0.95f, 0.2f}) {
            Table(stage, {x, x + 0.75f}, 0.74f, {z, z + 0.5f}, 0xf4d098);
            // The chair stands on the viewer's side of its desk, so the seat, posts and backrest
            // follow the desk, the nearest part last.
            Table(stage, {x + 0.15f, x + 0.6f}, 0.43f, {z - 0.4f, z - 0.02f}, Wood);
            for (const float post : {x + 0.2f, x + 0.55f})
                stage.Line({post, 0.4f, z - 0.38f}, {post, 0.7f, z - 0.38f}, Darker(Metal), 22 / z);
            stage.Block({x + 0.15f, x + 0.6f}, {0.62f, 0.82f}, {z - 0.42f, z - 0.39f}, Wood);
        }
    });
}

void Gym(Stage& stage) {
    stage.SetCamera(320, 1.7f);
    Shell(stage, {.halfWidth = 10,
                  .depth = 16,
                  .height = 8,
                  .wainscot = DarkWood,
                  .floor = 0xeab870,
                  .sideWindows = {9.5f, 11.7f, 13.9f}});
    stage.Block({-6.4f, 6.4f}, {0, 6.6f}, {15.8f, 16}, Wood)
        .Fill(stage.Front({-5.8f, 5.8f}, {1.1f, 6.1f}, 15.8f), 0x4a3c58);
    // Four folds of curtain on the right, each mirrored to the left by negating and swapping its
    // limits. The remainder by 1.2 alternates between 1.0 and 0.4 for x of 3.4, 4.0, 4.6 and 5.2,
    // which gives neighbouring folds different shades.
    Repeat(3.4f, 5.3f, 0.6f, [&](float x) {
        stage.Fill(stage.Front({x, x + 0.6f}, {1.1f, 6}, 15.8f) + stage.Front({-x - 0.6f, -x}, {1.1f, 6}, 15.8f),
                   Mix(0xb83448, 0x8c2440, std::fmod(x, 1.2f)));
    });
    // The valance is laid over the curtains and hides their upper ends.
    stage.Fill(stage.Front({-5.8f, 5.8f}, {5.2f, 6.1f}, 15.8f), 0xa02c44)
        .Line({-5.8f, 5.2f, 15.8f}, {5.8f, 5.2f, 15.8f}, Sun, 3);
    stage.Block({-0.8f, 0.8f}, {1.1f, 2.2f}, {15.6f, 15.8f}, DarkWood)
        .Stand(Sign("文武両道", 180, Paper, Navy), {0, 4, 15.8f}, 2);
    const Svg hoop = Svg()
                         .Box(-50, -34, 100, 68, White, 4)
                         .Stroke(Shape::Box(-46, -30, 92, 60) + Shape::Box(-16, -4, 32, 24), Coral, 3)
                         .Stroke("M-13 24L-8 50H8L13 24M0 24V50", Metal, 2)
                         .Line({-16, 24}, {16, 24}, 0xff7a30, 5);
    for (const float x : {-8.2f, 8.2f}) stage.Stand(hoop, {x, 3.8f, 15.5f}, 2);
    stage.Stroke(stage.Level({-8, 8}, 0, {4.6f, 14}) + stage.Level({-2.4f, 2.4f}, 0, {8, 14}), {White, 0.8f}, 3)
        .Stroke(stage.Level({-5, 5}, 0, {2, 11}), {Grass, 0.7f}, 3);
    BallCart(stage, 6.6f, 9.5f);
}

// `z` is the front of the counter, which is 0.7 deep. The till is measured from the right end, so
// a counter should be wider than 0.8.
void Counter(Stage& stage, Span x, float z, Rgb color) {
    stage.Block(x, {0, 0.95f}, {z, z + 0.7f}, color).Fill(stage.Front(x, {0.55f, 0.7f}, z), {White, 0.8f});
    stage.Block({x.from - 0.05f, x.to + 0.05f}, {0.95f, 1.02f}, {z - 0.05f, z + 0.7f}, Cream);
    stage.Block({x.to - 0.8f, x.to - 0.25f}, {1.02f, 1.2f}, {z + 0.1f, z + 0.5f}, Metal)
        .Block({x.to - 0.72f, x.to - 0.35f}, {1.2f, 1.45f}, {z + 0.3f, z + 0.36f}, Navy);
}

Svg Bun() {
    return Svg()
        .Outline(0x8a5428, 2)
        .Shaded(Shape::Oval({0, -28}, {50, 28}), 0xf0b860, 8,
                Svg().Stroke("M-26-42l8 16M-4-46l8 18M18-44l8 16", 0xfff0c8, 5));
}

void Shop(Stage& stage) {
    stage.SetCamera(260, 1.6f);
    Shell(stage, {.depth = 6, .wainscot = 0xf0c890, .floor = 0xd8ccb4, .isTiled = true, .sideWindows = {3.9f}});
    // Shelf 2 holds buns, odd shelves bottles and the lowest one boxes. The colour is drawn before
    // the test, so the bun shelf uses up random numbers as well, and changing that would alter the
    // colours of later goods.
    const auto goods = [&](int shelf) {
        const Rgb color = AnyBright(stage.Random());
        if (shelf == 2) return Bun();
        return shelf % 2
                   ? Svg().AddPair(
                         Svg().Box(6, -70, 38, 70, color, 8).Box(16, -92, 18, 24, White, 4).Box(6, -48, 38, 22, White))
                   : Svg().Box(-42, -90, 84, 90, color, 6).Disc({0, -46}, 22, {White, 0.8f});
    };
    for (const float x : {-3.6f, -1.15f, 1.3f}) Shelves(stage, {x, x + 2.3f}, 2.25f, 5.7f, goods);
    stage.Stand(Sign("購買部", 200, 0xff9640), {0, 2.64f, 6}, 1);
    Counter(stage, {0.5f, 3.3f}, 3.9f, Grass);
    Table(stage, {-3, -1.2f}, 0.75f, {3.7f, 4.4f}, Wood);
    // The back row of buns comes first so that the front row overlaps it.
    for (const float z : {4.25f, 3.85f})
        Repeat(-2.7f, -1.4f, 0.4f, [&](float x) { stage.Stand(Bun(), {x, 0.75f, z}, 0.33f); });
}

void SportsShop(Stage& stage) {
    stage.SetCamera(260, 1.6f);
    Shell(stage, {.depth = 6, .wall = 0xe8f0f8, .wainscot = 0x34508c});
    // Boots and balls are drawn round their centre, while Shelves expects goods that stand on the
    // origin. They are raised by 32 and 50 to make up for that.
    Shelves(stage, {-3.8f, -1.5f}, 2.25f, 5.7f,
            [&](int) { return Svg().Add(DrawBoot(AnyBright(stage.Random())), {0, -32}); });
    Shelves(stage, {1.5f, 3.8f}, 2.25f, 5.7f,
            [&](int shelf) { return Svg().Add(DrawBall(shelf % 2 ? Coral : Navy), {0, -50}); });
    for (const float y : {1.95f, 1.2f})
        Repeat(-0.9f, 0.9f, 0.9f,
               [&](float x) { stage.Stand(DrawShirt(AnyBright(stage.Random())), {x, y, 6}, 0.75f); });
    stage.Stand(Sign("うみかぜスポーツ", 300, Navy), {0, 2.68f, 6}, 0.9f);
    for (const float x : {-3.1f, 1.5f}) {
        stage.Stroke(stage.Front({x, x + 1.6f}, {0, 1.25f}, 3.9f), Darker(Metal), 5);
        // Five shirts hang at intervals of 0.22, closer than they are wide, so each covers part of
        // the one before, as on a full rail.
        Repeat(x + 0.35f, x + 1.3f, 0.22f,
               [&](float at) { stage.Stand(DrawShirt(AnyBright(stage.Random())), {at, 0.9f, 3.9f}, 0.72f); });
    }
}

void FastFood(Stage& stage) {
    stage.SetCamera(255, 1.6f);
    Shell(stage, {.depth = 7,
                  .wall = 0xfff0d4,
                  .wainscot = 0x48b0a4,
                  .floor = 0xd8a080,
                  .isTiled = true,
                  .sideWindows = {3, 4.9f}});
    stage.Fill(stage.Front({-2.4f, 3.4f}, {0.9f, 1.9f}, 7), 0xaab4c4);
    Repeat(-1.7f, 2.8f, 1.1f, [&](float x) {
        stage.Stand(Svg()
                        .Box(-50, -38, 100, 76, Navy, 5)
                        .Box(-46, -34, 92, 68, Lighter(AnyBright(stage.Random()), 0.6f), 3)
                        .Add(DrawBurger(), {0, -4}, 0.55f)
                        .Stroke("M-26 26H26", Coral, 5),
                    {x, 2.4f, 7}, 1);
        stage.Block({x - 0.3f, x + 0.3f}, {1, 1.6f}, {6.8f, 7}, Frame);
    });
    // Drawn after the kitchen and its equipment on the back wall, whose lower part it hides.
    Counter(stage, {-2.4f, 3.4f}, 5.8f, 0xff9640);
    stage.Stand(DrawPottedPlant(), {-3.2f, 0, 6.2f}, 1.5f);
    // Each booth goes from the back towards the viewer: backrest, seat, table, and then the meal
    // on the table top at 0.75.
    for (const float x : {-3.3f, 1.7f}) {
        stage.Block({x, x + 1.6f}, {0, 1.05f}, {4.3f, 4.5f}, Coral)
            .Block({x, x + 1.6f}, {0, 0.45f}, {3.9f, 4.3f}, Coral);
        Table(stage, {x + 0.1f, x + 1.5f}, 0.75f, {3, 3.7f}, Paper);
        stage.Stand(DrawBurger(), {x + 0.7f, 0.84f, 3.3f}, 0.25f)
            .Block({x + 1, x + 1.12f}, {0.75f, 0.98f}, {3.3f, 3.4f}, Sky);
    }
}

// Strokes the same path three times, from wide and faint to a thin white core, which gives the
// look of a glowing tube. In another order the wide strokes would cover the core.
void Neon(Stage& stage, std::string_view data, Rgb color) {
    stage.Shine(Svg().Stroke(data, {color, 0.25f}, 14).Stroke(data, color, 5).Stroke(data, White, 1.6f));
}

void GameCenter(Stage& stage) {
    stage.SetCamera(270, 1.6f);
    Shell(stage,
          {.depth = 7, .height = 3.4f, .wall = 0x44387c, .wainscot = 0x2c2858, .floor = 0x3c3c74, .isTiled = true});
    // Spans whose two ends are equal collapse the wall rectangles to lines, so the tube runs along
    // the three walls at height 2.9.
    Neon(stage,
         stage.Side(-4, {2.9f, 2.9f}, {Near, 7}) + stage.Front({-4, 4}, {2.9f, 2.9f}, 7) +
             stage.Side(4, {2.9f, 2.9f}, {Near, 7}),
         0xff5cb8);
    Neon(stage, Shape::Star(stage.At(-1.7f, 2.45f, 7), 20) + Shape::Star(stage.At(1.7f, 2.45f, 7), 20), Sun);
    stage.Shine(Svg().Outline(0x30b8e8, 3).Text("GAME", stage.At(0, 2.45f, 7), 52, White));
    // From the outside in, as with the classroom desks, so that the machines nearer the middle
    // overlap the outer ones.
    for (const float x : {-2.7f, 1.8f, -1.8f, 0.9f, -0.9f, 0.0f}) {
        const Rgb color = AnyBright(stage.Random());
        stage.Block({x + 0.04f, x + 0.86f}, {0, 1.9f}, {6.3f, 7}, Darker(color))
            .Block({x + 0.04f, x + 0.86f}, {0.75f, 0.9f}, {6, 6.3f}, Frame);
        stage.Shine(
            Svg()
                .Path(stage.Front({x + 0.14f, x + 0.76f}, {1, 1.58f}, 6.3f), Paint::Vertical(0x58d8ff, 0x58e890))
                .Path(stage.Front({x + 0.1f, x + 0.8f}, {1.66f, 1.84f}, 6.3f), Lighter(color)));
        stage.Stand(DrawBall(), {x + 0.45f, 1.28f, 6.3f}, 0.22f);
    }
    for (const float x : {-3.6f, 2.3f}) {
        stage.Block({x, x + 1.3f}, {0, 2.3f}, {4.1f, 5.1f}, x < 0 ? 0xf590b8 : 0x58c0e8);
        stage.Shine(
            Svg().Path(stage.Front({x + 0.1f, x + 1.2f}, {0.9f, 1.95f}, 4.1f), Paint::Vertical(White, 0xd0ecff)));
        // Four toys fit in a row behind the glass. They come after the lit pane, which would hide
        // them otherwise, and the claw is hung in front of them.
        Repeat(x + 0.26f, x + 1.1f, 0.26f, [&](float at) {
            const Rgb fur = AnyBright(stage.Random());
            stage.Stand(Svg().Disc({}, 46, fur).AddPair(Svg().Disc({32, -38}, 18, fur).Disc({16, -4}, 5, Ink)),
                        {at, 1.03f, 4.1f}, 0.29f);
        });
        stage
            .Stand(Svg().Stroke("M0-60V0M0 0Q-34 14-14 44M0 0Q34 14 14 44", Darker(Metal), 6), {x + 0.6f, 1.65f, 4.1f},
                   0.5f)
            .Stand(Sign("PRIZE", 130, Navy, Sun), {x + 0.65f, 2.12f, 4.1f}, 0.55f);
    }
}

void Karaoke(Stage& stage) {
    stage.SetCamera(250, 1.5f);
    Shell(stage, {.halfWidth = 3,
                  .depth = 5,
                  .height = 2.8f,
                  .wall = 0x7458a8,
                  .wainscot = 0x46346c,
                  .floor = 0x50446c,
                  .isTiled = true});
    for (int spot = 0; spot < 40; ++spot) {
        // Braces evaluate their elements from left to right, so the first number is the x of the
        // spot and the second its y. In a plain function call that order would be unspecified.
        // Spots keep to the top 320 units of the picture.
        const Vec2 at = Vec2{stage.Random().Value(), stage.Random().Value()} * Vec2(PlaceSize.x, 320);
        stage.Shine(Svg().Disc(at, 8.0f + spot % 4 * 4, {AnyBright(stage.Random()), 0.3f}));
    }
    stage.Block({-1.15f, 1.15f}, {1, 2.3f}, {4.9f, 5}, Ink).Block({-0.9f, 0.9f}, {0, 0.7f}, {4.6f, 5}, 0x383450);
    stage.Shine(Svg()
                    .Path(stage.Front({-1.08f, 1.08f}, {1.07f, 2.23f}, 4.9f), Paint::Vertical(0x58b8ff, 0xffd0e0))
                    .Outline(Navy, 2)
                    .Text("♪", stage.At(0, 1.85f, 4.9f), 54, Sun)
                    .Text("走れ あの空の向こうへ", stage.At(0, 1.27f, 4.9f), 19, White));
    Neon(stage, stage.Front({-0.6f, 0.6f}, {0.5f, 0.5f}, 4.6f), 0x58e8c0);
    for (const float side : {-1.0f, 1.0f}) {
        // Mirrors a span given for the right side. Multiplying by -1 swaps its ends, so min and
        // max restore the order: 2.7 to 3 becomes -3 to -2.7.
        const auto span = [&](float a, float b) {
            return Span{std::min(a * side, b * side), std::max(a * side, b * side)};
        };
        stage.Stand(Svg().Box(-30, -50, 60, 100, Ink, 6).Disc({0, 18}, 21, 0x5c5878).Disc({0, -26}, 12, 0x5c5878),
                    {1.7f * side, 2, 4.9f}, 0.7f);
        // Three sofa sections on each side, from back to front, with gaps of 0.04 as seams. The
        // backrest precedes the seat, which lies nearer the middle of the room and covers its
        // lower part.
        Repeat(3.9f, 1.8f, -1, [&](float z) {
            stage.Block(span(2.7f, 3), {0, 1}, {z, z + 0.96f}, 0xd84868)
                .Block(span(2, 2.7f), {0, 0.45f}, {z, z + 0.96f}, 0xe85c78);
        });
    }
    Table(stage, {-0.9f, 0.9f}, 0.55f, {2.3f, 3.3f}, Frame);
    stage.Stand(Svg().Line({-50, 0}, {20, -10}, Ink, 15).Disc({32, -12}, 18, Metal), {-0.35f, 0.58f, 2.6f}, 0.35f);
    stage.Block({0.3f, 0.4f}, {0.55f, 0.74f}, {2.7f, 2.8f}, 0x78e090)
        .Block({0.55f, 0.65f}, {0.55f, 0.74f}, {2.9f, 3}, 0xffa850);
}

// A new indoor place needs an entry here, as IndoorPlaces offers nothing beyond this table.
constexpr PlacePainter Painters[]{
    {Place::Clubroom, Clubroom},
    {Place::Corridor, Corridor},
    {Place::Classroom, Classroom},
    {Place::Shop, Shop},
    {Place::Gym, Gym},
    {Place::SportsShop, SportsShop},
    {Place::FastFood, FastFood},
    {Place::GameCenter, GameCenter},
    {Place::Karaoke, Karaoke},
    {Place::LockerRoom, LockerRoom},
    {Place::PracticeRoom, PracticeRoom},
};

}  // namespace

// The span refers to a constexpr array at namespace scope, which lives as long as the program, so
// callers may keep it.
std::span<const PlacePainter> IndoorPlaces() { return Painters; }

}  // namespace Orvane::Content
