/*
 * Checks pictures, meshes, draw lists and the mask atlas, from the decoding of a file to the
 * pixels on the screen. The drawing tests build meshes, render them into _picture through Shoot or
 * ShootList and probe it with At, in canvas units, or with RedLevels over the whole picture. The
 * others ask textures, batches and atlas pages directly, often counting how many masks were
 * rasterised or how many pages were used. The last one needs a real window and is skipped where
 * there is no display.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "content/builder/render.h"
#include "engine/graphics/atlas.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/vector_picture.h"
#include "engine/runtime/runtime.h"
#include "platform/window/window.h"

namespace Orvane {
namespace {

using Rgb = std::array<int, 3>;
constexpr Color Red{1, 0, 0, 1};

// Goes through a PNG, so the texture comes from a file and can unpack its pixels again after
// forgetting them, unlike one made with FromPixels.
Shared<Sprite> SpriteOf(int width, int height, std::vector<uint8_t> rgba) {
    return Sprite::Of(Texture::Decode(EncodePng({width, height, std::move(rgba)})));
}

// A JPEG of the pixels' colours, as the content builder writes one.
std::string Jpeg(int width, int height, const std::vector<uint8_t>& rgba) {
    // The pixels are packed as alpha, red, green, blue from the highest byte down. The source's
    // alpha is dropped and each pixel made opaque, as a JPEG has no alpha.
    Content::Pixels pixels{width, height, {}};
    for (size_t at = 0; at < rgba.size(); at += 4)
        pixels.argb.push_back(0xff000000u | rgba[at] << 16 | rgba[at + 1] << 8 | rgba[at + 2]);
    return Content::EncodeJpeg(pixels);
}

class Drawing : public testing::Test {
protected:
    // Draws one mesh over black.
    void Shoot(const std::function<void(Mesh&)>& build, Vec2 pixels = CanvasSize) {
        ShootList([&](DrawList& list) { list.Add(Built(build)); }, pixels);
    }
    // Each call replaces _picture, so At and RedLevels speak of the latest shot.
    void ShootList(const std::function<void(DrawList&)>& draw, Vec2 pixels = CanvasSize) {
        _picture = TakeScreenshot(static_cast<int>(pixels.x), static_cast<int>(pixels.y), draw);
    }
    static Mesh Built(const std::function<void(Mesh&)>& build) {
        Mesh mesh;
        mesh.Clear();
        build(mesh);
        return mesh;
    }
    static Mesh Flat(const Rect& rect, Color color) {
        return Built([&](Mesh& mesh) { mesh.AddRect(rect, color); });
    }

    // The point is in canvas units, with the origin in the middle and y upwards. Letterbox finds
    // its pixel for the size the picture was taken at, so the same point can be probed at
    // different resolutions.
    Rgb At(Vec2 point) const {
        const glm::ivec2 at = Letterbox(Vec2(_picture.width, _picture.height)).ToPixels(point);
        const uint8_t* pixel = _picture.At(at.x, at.y);
        return {pixel[0], pixel[1], pixel[2]};
    }
    // A set over the whole picture: one stray pixel at a seam or an edge adds a level, wherever it
    // lies.
    std::set<int> RedLevels() const {
        std::set<int> levels;
        for (size_t i = 0; i < _picture.rgba.size(); i += 4) levels.insert(_picture.rgba[i]);
        return levels;
    }

    // Declared before the other members, so it is made first and destroyed last.
    Runtime _runtime;
    const std::thread::id _thread = std::this_thread::get_id();
    Bitmap _picture;
    // Spans -50 to 50 both ways; probes at 45 to 49 lie just within its edges.
    const Rect _square = Rect::Around({0, 0}, {100, 100});
};

TEST_F(Drawing, PicturesKnowTheirSizeAndRefuseBrokenFiles) {
    const std::string png = EncodePng({3, 2, std::vector<uint8_t>(24, 200)});
    EXPECT_EQ(Texture::Decode(png)->Size(), Vec2(3, 2));
    EXPECT_EQ(Texture::Decode(png)->Pixels().rgba, std::vector<uint8_t>(24, 200));
    EXPECT_ANY_THROW(Texture::Decode("<html>Not found</html>"));
    // The closing IEND chunk takes 12 bytes, so cutting off 20 also damages what comes before it.
    EXPECT_ANY_THROW(Texture::Decode(png.substr(0, png.size() - 20)));
    // Eight bytes are right for two pixels; what is refused is the place, since columns 2 and 3 do
    // not both exist in a picture 3 wide.
    EXPECT_ANY_THROW(Texture::Decode(png)->Update(2, 0, 2, 1, std::vector<uint8_t>(8)));
}

TEST_F(Drawing, APictureUnpackedAsideIsTheSameAndPixelsWaitForIt) {
    const std::string png = EncodePng({3, 2, std::vector<uint8_t>(24, 200)});
    const auto polled = Texture::Decode(png);
    while (!polled->UnpackAside()) std::this_thread::yield();
    EXPECT_EQ(polled->Pixels().rgba, std::vector<uint8_t>(24, 200));

    const auto awaited = Texture::Decode(png);
    // The result is ignored on purpose: the thread may still be at work, and Pixels has to wait
    // for it rather than return a half-filled picture. Once Pixels has returned, the unpacking
    // counts as finished.
    awaited->UnpackAside();
    EXPECT_EQ(awaited->Pixels().rgba, std::vector<uint8_t>(24, 200));
    EXPECT_TRUE(awaited->UnpackAside());
    // One whose thread has not finished may be dropped.
    Texture::Decode(png)->UnpackAside();
}

// The window's renderer copies each picture and forgets its pixels as it is handed over, so that a frame of many new
// pictures holds a few at a time.
TEST_F(Drawing, PicturesUnpackedTogetherAreHandedOverOneByOneOnTheCallingThread) {
    std::vector<Shared<Texture>> pictures;
    for (int i = 0; i < 9; ++i) pictures.push_back(Texture::Decode(EncodePng({2, 1, std::vector<uint8_t>(8, i * 20)})));
    const auto unpackedBefore = Texture::FromPixels(1, 1, {1, 2, 3, 4});
    std::vector<Texture::Wanted> frame{{&*unpackedBefore}};
    // Each picture is wanted twice, as when two batches of a frame share it, yet must be handed
    // over once. The one that already has its pixels is not handed over at all.
    for (const auto& picture : pictures) frame.insert(frame.end(), 2, {&*picture});

    std::map<Texture*, int> handed;
    Texture::UnpackAll(frame, [&](Texture& texture) {
        EXPECT_EQ(std::this_thread::get_id(), _thread);
        ++handed[&texture];
        // The pixels have to be read before they are forgotten; asking afterwards would unpack the
        // file again.
        const uint8_t shade = texture.Pixels().rgba[0];
        texture.ForgetPixels();
        EXPECT_FALSE(texture.IsUnpacked()) << "shade " << int{shade};
    });
    EXPECT_EQ(handed.size(), pictures.size());
    for (const auto& picture : pictures) EXPECT_EQ(handed[&*picture], 1);
    EXPECT_FALSE(handed.contains(&*unpackedBefore));
    // Every picture forgot its pixels while it was handed over, so this unpacks each one afresh.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(pictures[i]->Pixels().rgba, std::vector<uint8_t>(8, i * 20));

    // A failure while handing over stops the rest without leaving anything waiting.
    for (const auto& picture : pictures) picture->ForgetPixels();
    int calls = 0;
    // The message is numbered by calls, which has to stop at 1: the first exception leaves
    // UnpackAll and no further picture is handed over. A thread left waiting would show as a test
    // that does not end.
    EXPECT_THROW(Texture::UnpackAll(frame, [&](Texture&) { throw std::runtime_error(fmt::format("{}", ++calls)); }),
                 std::runtime_error);
    EXPECT_EQ(calls, 1);
}

// Drawn at half its size, a picture looks the same halved beforehand, and the graphics card holds a quarter of it.
TEST_F(Drawing, APictureIsHalvedOnceItIsDrawnAtHalfItsSizeOrLessAndNotBefore) {
    const auto texture = Texture::FromPixels(8, 8, std::vector<uint8_t>(8 * 8 * 4, 200));
    // Each case is texels a unit, pixels a unit and the expected level. Their quotient is texels a
    // pixel, and the level is how often that can be halved without falling below 1: 2 / 1 gives 1,
    // 2 / 1.25 = 1.6 gives 0, 8 / 2 = 4 gives 2, and 3 / 0.5 = 6 still gives 2.
    const std::tuple<float, float, int> cases[]{{2, 1, 1}, {2, 1.25f, 0}, {1.9f, 1, 0},
                                                {4, 1, 2}, {8, 2, 2},     {3, 0.5f, 2}};
    const auto sprite = Sprite::Of(texture);
    for (const auto& [density, pixelScale, level] : cases) {
        DrawList list;
        list.Begin(pixelScale);
        // Eight texels over 8 / density units make the wanted density: at 4 the sprite is 2 units
        // wide.
        list.Add(Built([&](Mesh& mesh) { mesh.AddSprite(Rect::Around({0, 0}, Vec2(8 / density)), *sprite); }));
        ASSERT_EQ(list.Batches().size(), 1u);
        EXPECT_EQ(list.Batches()[0].level, level) << density << " texels a unit at " << pixelScale << " pixels";
    }
}

void ExpectEveryLevelToBeTheHalvedOne(const std::string& file) {
    const auto full = Texture::Decode(file);
    const Bitmap whole = full->Pixels(0), half = full->Pixels(1), quarter = full->Pixels(2);
    // Odd sizes round up when halved: 7 by 5 becomes 4 by 3.
    ASSERT_EQ(glm::ivec2(half.width, half.height), glm::ivec2(4, 3));

    // Asks for a smaller level first, then a still smaller one, then the full size and back, so
    // each step starts from whatever level the texture holds at that moment.
    const auto straight = Texture::Decode(file);
    EXPECT_EQ(straight->Pixels(1).rgba, half.rgba);
    EXPECT_EQ(straight->Pixels(2).rgba, quarter.rgba);
    EXPECT_EQ(straight->Pixels(0).rgba, whole.rgba);
    EXPECT_EQ(straight->Pixels(1).rgba, half.rgba);

    const auto aside = Texture::Decode(file);
    while (!aside->UnpackAside(1)) std::this_thread::yield();
    // Unpacked aside at level 1 and then asked for level 2, which must match the one reached from
    // the full size.
    EXPECT_EQ(aside->Pixels(2).rgba, quarter.rgba);
    const auto together = Texture::Decode(file);
    // One picture is wanted at levels 2 and 1 in the same frame, and neither request may spoil the
    // other. The second one has just held a small level and forgets it below, so that its full
    // size must come from the file.
    const Texture::Wanted wanted[]{{&*together, 2}, {&*aside, 0}, {&*together, 1}};
    aside->ForgetPixels();
    Texture::UnpackAll(wanted);
    EXPECT_EQ(together->Pixels(1).rgba, half.rgba);
    EXPECT_EQ(aside->Pixels(0).rgba, whole.rgba);
}

// Whichever way a picture is unpacked, each level is the same, and the full size can always be had again.
TEST_F(Drawing, APictureUnpackedStraightToASmallerLevelIsTheOneHalvedFromItsFullSize) {
    std::vector<uint8_t> rgba;
    // Alpha runs through 0, 85, 170 and 255, so the PNG has clear, translucent and solid pixels to
    // average. The JPEG keeps the colours alone.
    for (int i = 0; i < 7 * 5; ++i)
        rgba.insert(rgba.end(), {uint8_t(i * 7), uint8_t(255 - i * 5), 90, uint8_t(i % 4 * 85)});
    for (const auto& [name, file] : {std::pair("PNG", EncodePng({7, 5, rgba})), std::pair("JPEG", Jpeg(7, 5, rgba))}) {
        SCOPED_TRACE(name);
        ExpectEveryLevelToBeTheHalvedOne(file);
    }
}

// What the window's renderer does once it has its own copy of a picture.
TEST_F(Drawing, APictureFromAFileForgetsItsPixelsAndUnpacksThemAgainButOneThatChangesKeepsThem) {
    const std::vector<uint8_t> pixels{10, 20, 30, 255, 40, 50, 60, 128};
    const auto file = Texture::Decode(EncodePng({2, 1, pixels}));
    // Leaves the texture at its halved level, so that the full size read after forgetting cannot
    // be a leftover.
    EXPECT_EQ(file->Pixels(1).width, 1);
    ASSERT_TRUE(file->CanForgetPixels());
    file->ForgetPixels();
    EXPECT_EQ(file->Pixels().rgba, pixels);

    const std::vector<uint8_t> red{255, 0, 0, 255};
    // From here on the file no longer describes the picture. Forgetting would lose the red pixel,
    // so ForgetPixels has to leave the pixels alone.
    file->Update(0, 0, 1, 1, red);
    EXPECT_FALSE(file->CanForgetPixels());
    file->ForgetPixels();
    EXPECT_EQ(std::vector(file->Pixels().rgba.begin(), file->Pixels().rgba.begin() + 4), red);

    // Without a file behind it there is nothing to unpack again.
    const auto painted = Texture::FromPixels(2, 1, pixels);
    EXPECT_FALSE(painted->CanForgetPixels());
}

// A PNG of 8-bit samples in any colour type, with its rows stored unpacked: enough to reach each way a file can
// describe its colours (direct, grey, a palette, a colour key, translucent palette entries). Interlaced, the rows
// are those of its passes, in their order.
std::string Png(int width, int height, int colorType, const std::vector<std::string>& rows,
                const std::vector<std::pair<std::string, std::string>>& chunks = {}, bool isInterlaced = false) {
    // PNG stores its numbers with the highest byte first.
    const auto big = [](uint32_t value) {
        return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 8), static_cast<char>(value)};
    };
    // A chunk is the length of its data, its type, the data and a CRC-32. The length leaves the
    // type out, while the checksum covers both type and data.
    const auto chunk = [&](const std::string& type, const std::string& data) {
        uint32_t crc = 0xffffffff;
        for (const unsigned char byte : type + data) {
            crc ^= byte;
            for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xedb88320 : 0);
        }
        return big(static_cast<uint32_t>(data.size())) + type + data + big(~crc);
    };
    std::string raw;
    // Each row starts with its filter type; 0 means the bytes stand as they are.
    for (const std::string& row : rows) raw += '\0' + row;
    // Adler-32 of the unpacked bytes, which ends a zlib stream: a is the running sum from 1 and b
    // the sum of those sums, both modulo 65521.
    uint32_t a = 1, b = 0;
    for (const unsigned char byte : raw) b = (b + (a = (a + byte) % 65521)) % 65521;
    // One stored deflate block.
    const auto size = static_cast<uint16_t>(raw.size());
    // Two bytes of zlib header, a 1 that marks the block as both last and stored, then its length
    // and the complement of the length, low byte first. The length has 16 bits, so the rows must
    // come to less than 65536 bytes in all.
    const std::string stored = std::string{'\x78',
                                           '\x01',
                                           '\x01',
                                           static_cast<char>(size),
                                           static_cast<char>(size >> 8),
                                           static_cast<char>(~size),
                                           static_cast<char>(~size >> 8)} +
                               raw + big(b << 16 | a);
    std::string file = "\x89PNG\r\n\x1a\n" + chunk("IHDR", big(width) + big(height) +
                                                               std::string{8, static_cast<char>(colorType), 0, 0,
                                                                           static_cast<char>(isInterlaced)});
    // Extra chunks go between the header and the data in the order given, so a caller has to list
    // PLTE before tRNS.
    for (const auto& [type, data] : chunks) file += chunk(type, data);
    return file + chunk("IDAT", stored) + chunk("IEND", "");
}

TEST_F(Drawing, AVectorPictureGivesItsPixelsBackAndDrawsTheSameOnesAgain) {
    const auto sprite = SpriteFromSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" width="6" height="5">
        <circle cx="3" cy="2.5" r="2" fill="#3080f0"/></svg>)",
                                      "spot");
    Texture& texture = *sprite->texture;
    const Bitmap whole = texture.Pixels(), half = texture.Pixels(1);
    // A vector picture is rasterised at twice its stated size, 6 by 5 here.
    EXPECT_EQ(glm::ivec2(whole.width, whole.height), glm::ivec2(12, 10));
    ASSERT_TRUE(texture.CanForgetPixels());
    texture.ForgetPixels();
    // A picture from a file stops being unpacked once it forgets its pixels. A vector one goes on
    // counting as unpacked and draws its shapes again when asked.
    EXPECT_TRUE(texture.IsUnpacked());
    EXPECT_EQ(texture.Pixels(1).rgba, half.rgba);
    EXPECT_EQ(texture.Pixels(0).rgba, whole.rgba);
}

// Every way of storing colours comes out as the same four-byte pixels; only the alpha of a clear pixel is checked,
// since its colour is taken from a neighbour.
TEST_F(Drawing, PicturesOfEveryColourTypeUnpackToTheirPixels) {
    constexpr int Direct = 2, Palette = 3;
    // The lengths are given because these strings hold zero bytes, at which a plain literal would
    // end.
    const std::string red("\xff\0\0", 3), green("\0\xff\0", 3), blue("\0\0\xff", 3), white(3, '\xff');
    const std::vector<std::string> direct{red + green, blue + white}, indexed{{"\x00\x01", 2}, {"\x02\x03", 2}};
    const std::pair<std::string, std::string> palette{"PLTE", red + green + blue + white};
    // Every case describes the same four pixels, red and green above blue and white; alphas holds
    // the opacity expected of each. The colour key is written as 16-bit samples, hence six bytes
    // for blue. Where tRNS has fewer entries than the palette, the rest stay opaque: with ff 80,
    // entry 1 gets 128 and entries 2 and 3 get 255.
    const struct {
        const char* name;
        std::string png;
        std::array<int, 4> alphas;
    } cases[] = {
        {"colours", Png(2, 2, Direct, direct), {255, 255, 255, 255}},
        {"a colour key", Png(2, 2, Direct, direct, {{"tRNS", std::string("\0\0\0\0\0\xff", 6)}}), {255, 255, 0, 255}},
        {"a palette", Png(2, 2, Palette, indexed, {palette}), {255, 255, 255, 255}},
        {"a palette with a clear entry",
         Png(2, 2, Palette, indexed, {palette, {"tRNS", {"\xff\xff\x00", 3}}}),
         {255, 255, 0, 255}},
        {"a palette with a translucent entry",
         Png(2, 2, Palette, indexed, {palette, {"tRNS", "\xff\x80"}}),
         {255, 128, 255, 255}},
        // Passes 1, 6 and 7 hold the pixels of two by two.
        {"interlaced rows", Png(2, 2, Direct, {red, green, blue + white}, {}, true), {255, 255, 255, 255}},
    };
    const std::array<Rgb, 4> colours{Rgb{255, 0, 0}, Rgb{0, 255, 0}, Rgb{0, 0, 255}, Rgb{255, 255, 255}};
    for (const auto& [name, png, alphas] : cases) {
        SCOPED_TRACE(name);
        const auto texture = Texture::Decode(png);
        const Bitmap& pixels = texture->Pixels();
        ASSERT_EQ(pixels.rgba.size(), 16u);
        for (int i = 0; i < 4; ++i) {
            const uint8_t* pixel = &pixels.rgba[i * 4];
            EXPECT_EQ(pixel[3], alphas[i]) << "pixel " << i;
            if (alphas[i] != 0) EXPECT_EQ((Rgb{pixel[0], pixel[1], pixel[2]}), colours[i]) << "pixel " << i;
        }
    }
    constexpr int Grey = 0, GreyAndAlpha = 4;
    // Grey is spread over red, green and blue. Without an alpha sample the pixel is opaque.
    EXPECT_EQ(Texture::Decode(Png(2, 1, Grey, {"\x10\xf0"}))->Pixels().rgba,
              std::vector<uint8_t>({0x10, 0x10, 0x10, 255, 0xf0, 0xf0, 0xf0, 255}));
    EXPECT_EQ(Texture::Decode(Png(2, 1, GreyAndAlpha, {"\x10\x80\xf0\xff"}))->Pixels().rgba,
              std::vector<uint8_t>({0x10, 0x10, 0x10, 0x80, 0xf0, 0xf0, 0xf0, 255}));
}

// A file whose header is whole but whose pixels cannot be read shows as a clear picture of its size.
TEST_F(Drawing, APictureDamagedPastItsHeaderUnpacksClearAtItsSize) {
    std::vector<uint8_t> rgba;
    for (int i = 0; i < 6 * 4; ++i) rgba.insert(rgba.end(), {uint8_t(i * 10), 80, 160, 255});
    std::string badCrc = EncodePng({6, 4, rgba});
    const size_t data = badCrc.find("IDAT") + 4;
    // Changes a byte of the chunk's data and leaves its checksum as it was, so the two no longer
    // agree. The data begins four bytes after the start of the chunk's type.
    badCrc[data + 3] = static_cast<char>(badCrc[data + 3] ^ 0x55);
    std::string twelveBits = Jpeg(6, 4, rgba);
    // ff c0 starts the frame header of a baseline JPEG. Two bytes of marker and two of length come
    // first, so the bits per sample are at offset 4.
    const size_t frame = twelveBits.find("\xff\xc0");
    // Had the marker not been found, the write below would land at an index wrapped round from
    // npos.
    ASSERT_NE(frame, std::string::npos);
    twelveBits[frame + 4] = 12;
    for (const auto& [name, file] : {std::pair("a PNG whose pixels fail their check", badCrc),
                                     std::pair("a JPEG of 12-bit samples", twelveBits)}) {
        SCOPED_TRACE(name);
        for (const int level : {0, 1}) {
            const auto texture = Texture::Decode(file);
            const Bitmap& pixels = texture->Pixels(level);
            // Decode accepts the file and takes the size from its header, so level 1 is still 3 by
            // 2 although no pixel could be read.
            EXPECT_EQ(glm::ivec2(pixels.width, pixels.height), glm::ivec2(6, 4) / (level + 1));
            EXPECT_THAT(pixels.rgba, testing::Each(0));
        }
    }
}

TEST_F(Drawing, SpritesStandUprightAndCanBeCut) {
    const auto redOverBlue = SpriteOf(1, 2, {255, 0, 0, 255, 0, 0, 255, 255});
    Shoot([&](Mesh& mesh) { mesh.AddSprite(_square, *redOverBlue); });
    EXPECT_EQ(At({0, 45}), (Rgb{255, 0, 0}));
    EXPECT_EQ(At({0, -45}), (Rgb{0, 0, 255}));
    // The last rectangle picks the part of the picture to show, with its height counted from the
    // bottom: 0 to 0.25 lies within the lower, blue half, which then fills the whole square.
    Shoot([&](Mesh& mesh) { mesh.AddSprite(_square, *redOverBlue, {}, {{0, 0}, {1, 0.25f}}); });
    EXPECT_EQ(At({0, 45}), (Rgb{0, 0, 255}));
}

// A frame of a small picture: its rim stays as wide as drawn however large the frame, and without its middle what lies
// beneath shows there.
TEST_F(Drawing, ASlicedSpriteKeepsItsRimAndAHollowOneShowsWhatLiesWithin) {
    constexpr int Side = 8, Rim = 2;
    std::vector<uint8_t> blueInWhite(Side * Side * 4, 255);
    // Clearing red and green in the inner 4 by 4 pixels leaves blue there and a white rim two
    // pixels wide.
    for (int y = Rim; y < Side - Rim; ++y)
        for (int x = Rim; x < Side - Rim; ++x)
            blueInWhite[(y * Side + x) * 4] = blueInWhite[(y * Side + x) * 4 + 1] = 0;
    const auto frame = SpriteOf(Side, Side, blueInWhite);
    frame->border = Rim;
    const Rect area = Rect::Around({0, 0}, {200, 100});
    for (const bool hasMiddle : {true, false}) {
        SCOPED_TRACE(hasMiddle);
        Shoot([&](Mesh& mesh) {
            mesh.AddRect(CanvasRect, Red);
            mesh.AddSliced(area, *frame, {}, hasMiddle);
        });
        // One unit inside the left edge at -100. Here and at the top the rim is still its two
        // units wide; the middle is what stretches.
        EXPECT_EQ(At({-99, 0}), (Rgb{255, 255, 255}));
        EXPECT_EQ(At({0, 49}), (Rgb{255, 255, 255}));
        EXPECT_EQ(At({0, 0}), hasMiddle ? (Rgb{0, 0, 255}) : (Rgb{255, 0, 0}));
    }
    // The frame less its rim on both sides: 200 - 2 * 2 by 100 - 2 * 2.
    EXPECT_EQ(Mesh::SlicedMiddle(area, *frame), Rect::Around({0, 0}, {196, 96}));
}

TEST_F(Drawing, TransparentEdgesLeaveNoDarkFringe) {
    // The clear pixel is stored as black. If filtering mixed that black into the white beside it,
    // the border between the two would come out grey on the white canvas and add a red level below
    // 255.
    const auto whiteThenClear = SpriteOf(2, 1, {255, 255, 255, 255, 0, 0, 0, 0});
    Shoot([&](Mesh& mesh) {
        mesh.AddRect(CanvasRect, Colors::White);
        mesh.AddSprite(_square, *whiteThenClear);
    });
    EXPECT_THAT(RedLevels(), testing::ElementsAre(255));
}

TEST_F(Drawing, AMuchReducedPictureIsAveraged) {
    Bitmap stripes{64, 64, std::vector<uint8_t>(64 * 64 * 4, 255)};
    // One column in eight is red at full strength. Drawn 8 units wide, eight columns fall on one
    // pixel, whose red must be their average of about 31; picking single texels would give 0 or
    // 255.
    for (int i = 0; i < 64 * 64; ++i) stripes.rgba[i * 4] = i % 8 == 0 ? 255 : 0;
    Shoot([&](Mesh& mesh) { mesh.AddSprite(Rect::Around({0, 0}, {8, 8}), *SpriteOf(64, 64, stripes.rgba)); });
    EXPECT_NEAR(At({0, 0})[0], 255 / 8, 2);
}

TEST_F(Drawing, TranslucentPanelsThatTouchShowNoSeamAtAnyResolution) {
    // At the last two sizes a canvas unit is not a whole number of pixels, so the panels' edges
    // fall between pixels unless they are brought into line.
    for (const Vec2 pixels : {CanvasSize, Vec2(1366, 768), Vec2(1111, 777)}) {
        ShootList(
            [&](DrawList& list) {
                const Mesh panel = Built(
                    [](Mesh& mesh) { mesh.AddRoundedRect(Rect::Around({0, 0}, {33, 45}), 0, Red.WithAlpha(0.5f)); });
                // Nine panels 33 wide, side by side from -117 to 180. Half red over black is 128;
                // a gap between neighbours would show as less and an overlap as more.
                for (int i = 0; i < 9; ++i) list.Add(panel, {.origin = {i * 33 - 100.5f, 7}});
            },
            pixels);
        EXPECT_THAT(RedLevels(), testing::ElementsAre(0, 128)) << pixels.x;
        // RedLevels alone would miss a seam that is fully black, since 0 is expected around the
        // panels. This walks along the row in half units from just inside the first panel to just
        // inside the last.
        for (float x = -115; x < 178; x += 0.5f) ASSERT_EQ(At({x, 0})[0], 128) << pixels.x << " at " << x;
    }
}

TEST_F(Drawing, CornersAreRoundedOneByOneAndBordersAreHollow) {
    // The first of the four radii belongs to the top left corner; the other three stay square.
    Shoot([&](Mesh& mesh) { mesh.AddRoundedRect(_square, {30, 0, 0, 0}, Red); });
    EXPECT_EQ(At({-47, 47})[0], 0);
    EXPECT_EQ(At({49, 49})[0], 255);
    EXPECT_EQ(At({-50, -49})[0], 255);
    // Many levels of red mean that the arc is smoothed rather than stepped.
    EXPECT_GT(RedLevels().size(), 10u);

    Shoot([&](Mesh& mesh) { mesh.AddRoundedBorder(_square, 12, 3, Red); });
    // A border 3 wide lies inside the rectangle, from 47 to 50. The pixel that starts at 47 is
    // filled, while the one that starts at 50 is already outside.
    EXPECT_EQ((std::array{At({46, 0})[0], At({47, 0})[0], At({49, 0})[0], At({50, 0})[0]}),
              (std::array{0, 255, 255, 0}));
}

TEST_F(Drawing, AFillShowsItsShare) {
    // Each case has a point that 0.3 of the fill shows and one it leaves out. From the left the
    // fill covers -50 to -20, so -30 is red and -10 is not. The round ones start at the top and
    // sweep 108 degrees: a corner at 45 degrees is covered and one at 135 is not.
    const std::tuple<FillFrom, Vec2, Vec2> cases[]{
        {FillFrom::Left, {-30, 0}, {-10, 0}},       {FillFrom::Right, {30, 0}, {10, 0}},
        {FillFrom::Bottom, {0, -30}, {0, -10}},     {FillFrom::Top, {0, 30}, {0, 10}},
        {FillFrom::Clockwise, {48, 48}, {30, -30}}, {FillFrom::Anticlockwise, {-48, 48}, {-30, -30}}};
    for (const auto& [from, shown, hidden] : cases) {
        Shoot([&](Mesh& mesh) { mesh.AddFilled(_square, nullptr, from, 0.3f, Red); });
        EXPECT_EQ(At(shown)[0], 255) << static_cast<int>(from);
        EXPECT_EQ(At(hidden)[0], 0) << static_cast<int>(from);
    }
}

TEST_F(Drawing, ClipsNestAndTheLetterboxStaysBlack) {
    ShootList(
        [&](DrawList& list) {
            // Reaches 500 units past the canvas on each side, so that the black of the letterbox
            // is not due to a mesh that is too small.
            const Rect beyond = CanvasRect.Inset(-500);
            list.Add(Flat(beyond, Colors::White));
            list.PushClip(_square);
            // An inner clip narrows the outer one instead of replacing it: -50 to 50 and 0 to 100
            // leave 0 to 50. Red is thus seen at 25, but neither at -25, outside the inner clip,
            // nor at 75, outside the outer one.
            list.PushClip(_square.Moved({50, 0}));
            list.Add(Flat(beyond, Red));
            list.PopClip();
            list.PopClip();
        },
        {512, 512});
    EXPECT_EQ(At({25, 0}), (Rgb{255, 0, 0}));
    EXPECT_EQ(At({-25, 0}), (Rgb{255, 255, 255}));
    EXPECT_EQ(At({75, 0}), (Rgb{255, 255, 255}));
    // In a square picture the canvas leaves bars above and below, and this point lies in the upper
    // one.
    EXPECT_EQ(At({0, 300}), (Rgb{0, 0, 0}));
}

TEST_F(Drawing, AStencilCutsAPictureWithoutMovingIt) {
    const auto halves = SpriteOf(2, 1, {255, 0, 0, 255, 0, 0, 255, 255});
    const std::vector<Vec2> clockwise{{-100, -100}, {-100, 100}, {100, -100}};
    // The points may go round either way, so the triangle is tried in both orders.
    for (const auto& triangle : {clockwise, std::vector(clockwise.rbegin(), clockwise.rend())}) {
        ShootList([&](DrawList& list) {
            list.SetStencil(triangle);
            list.Add(Flat({{200, 0}, {300, 100}}, Red));
            // The stencil keeps the points where x + y is below 0. Red at (-80, 60) and blue at
            // (60, -80) show that the halves still meet at x = 0: the picture is cut, not squeezed
            // into the triangle.
            list.Add(Built([&](Mesh& mesh) { mesh.AddSprite({{-100, -100}, {100, 100}}, *halves); }));
            list.SetStencil({});
            // Drawn after the stencil is lifted, so it shows although it lies outside the
            // triangle.
            list.Add(Flat({{200, -200}, {300, -100}}, Red));
        });
        EXPECT_EQ(At({-80, 60}), (Rgb{255, 0, 0}));
        EXPECT_EQ(At({60, -80}), (Rgb{0, 0, 255}));
        EXPECT_EQ(At({30, 30}), (Rgb{0, 0, 0}));
        EXPECT_EQ(At({250, 50}), (Rgb{0, 0, 0}));
        EXPECT_EQ(At({250, -150}), (Rgb{255, 0, 0}));
    }
}

TEST_F(Drawing, TintsAndBlends) {
    // The grey is 100. At a tint of 0.5, Normal replaces it with 50 and Additive adds 50 to it.
    // NeutralGray gives 100 times twice the tint, so 0.5 leaves the grey unchanged, 0.25 halves it
    // and 1 doubles it.
    const std::tuple<Blend, float, int> cases[]{{Blend::Normal, 0.5f, 50},
                                                {Blend::Additive, 0.5f, 150},
                                                {Blend::NeutralGray, 0.5f, 100},
                                                {Blend::NeutralGray, 0.25f, 50},
                                                {Blend::NeutralGray, 1, 200}};
    for (const auto& [blend, tint, expected] : cases) {
        ShootList([&](DrawList& list) {
            const Mesh gray = Flat(_square, Color::Hex(0x646464));
            list.Add(gray);
            list.Add(gray, {}, {tint, tint, tint, 1}, blend);
        });
        EXPECT_EQ(At({0, 0})[0], expected);
    }
}

TEST_F(Drawing, AnOverlayMixesPicturesTowardsItsColourAndKeepsTheirShape) {
    // Red on the left half, nothing on the right.
    std::vector<uint8_t> pixels;
    for (int x = 0; x < 8; ++x) pixels.insert(pixels.end(), {255, 0, 0, uint8_t(x < 4 ? 255 : 0)});
    const auto halfRed = SpriteOf(8, 1, pixels);
    const auto overlaid = [&](Color overlay) {
        ShootList([&](DrawList& list) {
            list.SetOverlay(overlay);
            list.Add(Built([&](Mesh& mesh) { mesh.AddSprite(_square, *halfRed); }));
            // The overlay holds for whatever is added until it is changed. Cleared here, it leaves
            // the dark blue square at 128.
            list.SetOverlay(Colors::Clear);
            list.Add(Flat(Rect::Around({200, 0}, {20, 20}), Color::Hex(0x000080)));
        });
    };
    overlaid({1, 1, 1, 0.5f});
    // Halfway from red to white: red stays 255, green and blue rise to 128. The clear half of the
    // picture stays black, as the overlay does not fill it in.
    EXPECT_EQ(At({-30, 0}), (Rgb{255, 128, 128}));
    EXPECT_EQ(At({30, 0}), (Rgb{0, 0, 0}));
    EXPECT_EQ(At({200, 0}), (Rgb{0, 0, 128}));
    overlaid({0, 0, 1, 1});
    EXPECT_EQ(At({-30, 0}), (Rgb{0, 0, 255}));
    overlaid(Colors::Clear);
    EXPECT_EQ(At({-30, 0}), (Rgb{255, 0, 0}));
}

TEST_F(Drawing, SepiaSparesWhatComesAfterIt) {
    ShootList([&](DrawList& list) {
        list.Add(Flat(CanvasRect, Color::Hex(0x2080ff)));
        list.AddSepia();
        list.Add(Flat(_square, Color::Hex(0x2080ff)));
    });
    // The backdrop is strongest in blue; sepia turns that order round. The square added afterwards
    // keeps its exact colour.
    const auto [red, green, blue] = At({200, 0});
    EXPECT_TRUE(red > green && green > blue);
    EXPECT_EQ(At({0, 0}), (Rgb{0x20, 0x80, 0xff}));
}

TEST_F(Drawing, ShapesShareABatchAndUnseenOnesAreLeftOut) {
    DrawList list;
    list.Begin();
    const Mesh shapes = Built([&](Mesh& mesh) {
        mesh.AddShadow(_square, 8, 6, Colors::Black);
        mesh.AddRoundedRect(_square, 8);
        mesh.AddLine({0, 0}, {30, 30}, 4);
    });
    const Mesh picture = Built([&](Mesh& mesh) { mesh.AddSprite(_square, *SpriteOf(1, 1, {1, 2, 3, 4})); });
    // Shadow, box and line at many places and in another colour still need no batch of their own,
    // as place and colour do not split one.
    for (int i = 0; i < 50; ++i) list.Add(shapes, {.origin = Vec2(i)}, Red);
    // Off the canvas here and fully transparent below. Had either been kept, its own texture would
    // have split the batch of shapes, and the count would not be 1.
    list.Add(picture, {.origin = {2000, 0}});
    list.Add(picture, {}, Colors::Clear);
    list.Add(shapes);
    EXPECT_EQ(list.Batches().size(), 1u);
    list.Add(picture);
    list.Add(picture);
    EXPECT_EQ(list.Batches().size(), 2u);

    list.Begin();
    // Beginning again at the same pixel scale keeps the mesh usable. At another scale it has to be
    // built again, since masks are made for one resolution.
    EXPECT_FALSE(shapes.IsStale());
    list.Begin(2);
    EXPECT_TRUE(shapes.IsStale());
}

// What the renderer copies and what a screenshot samples are the same white pixels with the page's alpha, however
// the two are interleaved with the masks written into it.
TEST_F(Drawing, APageOfCoverageIsWhiteWithItsAlphaBeforeAndAfterItsPixelsAreAskedFor) {
    const auto page = Texture::Coverage(3, 4);
    page->UpdateCoverage(1, 1, 2, 2, std::vector<uint8_t>{10, 20, 30, 40});
    // Taking the updated rows also resets them: the second time only row 3 is reported, not rows 1
    // to 3.
    EXPECT_EQ(page->TakeUpdatedRows().begin, 1);
    std::vector<uint8_t> rows;
    page->CoverageRows(1, 2, rows);
    // Row 1 alone, spread to four bytes a pixel: the mask starts in column 1, so the alphas are 0,
    // 10 and 20.
    EXPECT_EQ(rows, std::vector<uint8_t>({255, 255, 255, 0, 255, 255, 255, 10, 255, 255, 255, 20}));

    const auto alphas = [](const Bitmap& bitmap) {
        std::vector<int> found;
        for (size_t i = 0; i < bitmap.rgba.size(); i += 4) {
            // The three colours joined by & are 255 only if each one is.
            EXPECT_EQ(bitmap.rgba[i] & bitmap.rgba[i + 1] & bitmap.rgba[i + 2], 255);
            found.push_back(bitmap.rgba[i + 3]);
        }
        return found;
    };
    EXPECT_EQ(alphas(page->Pixels()), std::vector<int>({0, 0, 0, 0, 10, 20, 0, 30, 40, 0, 0, 0}));
    // Written after Pixels has been asked for once, so a copy made then would be out of date; the
    // comparison below has to see the 99.
    page->UpdateCoverage(0, 3, 1, 1, std::vector<uint8_t>{99});
    const Texture::Rows updated = page->TakeUpdatedRows();
    EXPECT_EQ(std::pair(updated.begin, updated.end), std::pair(3, 4));
    std::vector<uint8_t> whole;
    page->CoverageRows(0, 4, whole);
    EXPECT_EQ(page->Pixels().rgba, whole);
    EXPECT_EQ(alphas(page->Pixels()), std::vector<int>({0, 0, 0, 0, 10, 20, 0, 30, 40, 99, 0, 0}));

    // Columns 2 and 3 do not fit a page 3 wide. The two calls after this are refused for mixing
    // the kinds: four-byte pixels on a page of coverage, and coverage on an ordinary picture.
    EXPECT_ANY_THROW(page->UpdateCoverage(2, 0, 2, 1, std::vector<uint8_t>(2)));
    EXPECT_ANY_THROW(page->Update(0, 0, 1, 1, std::vector<uint8_t>(4)));
    EXPECT_ANY_THROW(Texture::FromPixels(1, 1, {0, 0, 0, 0})->UpdateCoverage(0, 0, 1, 1, std::vector<uint8_t>(1)));
}

TEST_F(Drawing, AFullAtlasKeepsDrawing) {
    Shoot([&](Mesh& mesh) {
        // Twenty corners of nearly 700 pixels a side come to almost ten million pixels, more than
        // two pages of 2048 by 2048 hold. Each round clears the mesh, so only the last, of radius
        // 699, is drawn.
        for (int radius = 680; radius < 700; ++radius) {
            mesh.Clear();
            mesh.AddRoundedRect(Rect::Around({radius, 0}, Vec2(radius * 2)), radius, Red);
        }
    });
    EXPECT_EQ(At({5, 0})[0], 255);
    // The circle's centre is at (699, 0), so this point is about 738 away from it and outside.
    EXPECT_EQ(At({5, 250})[0], 0);
}

TEST_F(Drawing, PagesGrowFromASmallFirstOneAndAMaskTooLargeForTheNextSkipsToOneItFits) {
    Atlas& atlas = Atlas::Current();
    // Asked for masks before any frame has begun; the first page is made on demand.
    const auto find = [&](int id, glm::ivec2 size) -> const Atlas::Entry& {
        return atlas.Find({Atlas::Kind::Corner, {-1, id, 0, 0, 0}},
                          [&] { return Mask{.size = size, .coverage = std::vector<uint8_t>(size.x * size.y, 255)}; });
    };
    // Both references are kept while further masks are added, so the atlas must not move an entry
    // when it adds another.
    const Atlas::Entry& small = find(0, {20, 20});
    const Atlas::Entry& wide = find(1, {1500, 30});
    // 1500 is too wide for the next size of 1024, so that size is skipped. At 2100 a mask fits no
    // page and its entry has none, which a caller has to check before using the page.
    ASSERT_TRUE(small.page && wide.page);
    EXPECT_EQ(small.page->Size(), Vec2(512));
    EXPECT_EQ(wide.page->Size(), Vec2(2048));
    EXPECT_FALSE(find(2, {2100, 30}).page);

    // The position given is the mask's top left corner: 30 high at y = 0, it covers -30 to 0.
    Shoot([&](Mesh& mesh) { mesh.AddMask(wide, {-600, 0}, Red); });
    EXPECT_EQ(At({0, -15}), (Rgb{255, 0, 0}));
    EXPECT_EQ(At({0, 15}), (Rgb{0, 0, 0}));

    // Another resolution empties the atlas, so the pages grow from 512 again. Stacked, heights of
    // 30, 600 and 500 come to 1130, more than 1024, so the last mask needs a 2048 page.
    atlas.BeginFrame(2);
    EXPECT_EQ(find(0, {20, 20}).page->Size(), Vec2(512));
    EXPECT_EQ(find(3, {600, 30}).page->Size(), Vec2(1024));
    EXPECT_EQ(find(4, {20, 600}).page->Size(), Vec2(1024));
    EXPECT_EQ(find(5, {20, 500}).page->Size(), Vec2(2048));
}

TEST_F(Drawing, AScreenAtRestAfterManyOthersKeepsItsMasksWhileThePagesOfTheOthersAreLetGo) {
    Atlas& atlas = Atlas::Current();
    int rasterized = 0;
    const auto find = [&](int id, int side) -> const Atlas::Entry& {
        return atlas.Find({Atlas::Kind::Corner, {-1, id, 0, 0, 0}}, [&] {
            ++rasterized;
            return Mask{.size = glm::ivec2(side), .coverage = std::vector<uint8_t>(side * side, 255)};
        });
    };
    DrawList list;
    list.Begin();
    const int generation = atlas.Generation();
    const Mesh atRest = Built([&](Mesh& mesh) { mesh.AddMask(find(0, 20), {0, 0}, Red); });

    // Each earlier screen shows masks enough for a page or more, and then is gone.
    constexpr int Screens = 12, MasksAScreen = 30, Side = 300;
    // Weak pointers, so that the test does not itself keep alive the pages it expects to go.
    std::vector<std::weak_ptr<Texture>> pages;
    for (int screen = 0; screen < Screens; ++screen) {
        list.Begin();
        // Drawing the resting mesh in every frame is what marks its page as in use.
        list.Add(atRest);
        const Mesh shown = Built([&](Mesh& mesh) {
            for (int mask = 0; mask < MasksAScreen; ++mask) {
                // Mask 1 + n ends up at pages[n], which the search below relies on to get from a
                // page back to its mask. Thirty masks of 300 by 300 are 2.7 million pixels a
                // screen, over 32 million in all.
                const Atlas::Entry& entry = find(1 + screen * MasksAScreen + mask, Side);
                mesh.AddMask(entry, {0, 0}, Red);
                pages.push_back(entry.page.Pointer());
            }
        });
        list.Add(shown);
    }
    list.Begin();
    list.Add(atRest);

    // An unchanged generation means that the atlas made room page by page and did not start over,
    // which would have made the resting mesh stale.
    EXPECT_EQ(atlas.Generation(), generation);
    EXPECT_FALSE(atRest.IsStale());
    ShootList([&](DrawList& shot) { shot.Add(atRest); });
    EXPECT_EQ(At({10, -10}), (Rgb{255, 0, 0}));
    rasterized = 0;
    const Texture* restPage = &*find(0, 20).page;
    EXPECT_EQ(rasterized, 0);
    // The first mask of an earlier screen on a page of its own.
    const auto early = std::ranges::find_if(pages, [&](const auto& page) { return page.lock().get() != restPage; });
    ASSERT_NE(early, pages.end());
    // Asking again for a mask whose page has been let go must rasterise it, once. A page already
    // gone also differs from the resting one, so it counts in the search.
    find(1 + static_cast<int>(early - pages.begin()), Side);
    EXPECT_EQ(rasterized, 1) << "the earlier screens' masks are let go";

    std::set<const Texture*> kept;
    for (const std::weak_ptr<Texture>& page : pages)
        if (const auto alive = page.lock()) kept.insert(alive.get());
    double pixels = 0;
    for (const Texture* page : kept) pixels += page->Size().x * page->Size().y;
    // Those that hold masks, and one let go of for the next page to reuse.
    EXPECT_LE(pixels, 4 * 2048.0 * 2048.0 + 1024.0 * 1024.0) << kept.size() << " pages are kept";
}

TEST_F(Drawing, APageThatWasLetGoIsWrittenOverAndItsOldMasksStayClearOfTheNewOnes) {
    Atlas& atlas = Atlas::Current();
    const auto find = [&](int id, glm::ivec2 size, uint8_t coverage) -> const Atlas::Entry& {
        return atlas.Find({Atlas::Kind::Corner, {-2, id, 0, 0, 0}}, [&] {
            return Mask{.size = size, .coverage = std::vector<uint8_t>(size.x * size.y, coverage)};
        });
    };
    // A page that holds the early, solid masks somewhere has been written over; one that does not was made anew. Each
    // page has its white spot of a few pixels.
    std::set<const Texture*> seen;
    // The threshold is one whole early mask. The white spot stays far below it, and the late masks
    // add nothing, as their coverage is 100 and not 255.
    const auto holdsEarlyMasks = [](const Shared<Texture>& page) {
        const std::vector<uint8_t>& rgba = page->Pixels().rgba;
        int solid = 0;
        for (size_t alpha = 3; alpha < rgba.size(); alpha += 4) solid += rgba[alpha] == 255;
        return solid > 300 * 300;
    };
    // The mask reads as it was written, and so does the gap of two pixels around it that filtering reaches.
    const auto expectClear = [](const Atlas::Entry& entry, int coverage) {
        const Bitmap& pixels = entry.page->Pixels();
        const glm::ivec2 at(entry.position), size(entry.size);
        // Looks two pixels beyond the mask on each side, cut off at the page's edges. A remnant of
        // an older mask in that gap would be filtered into the new one's rim when it is drawn.
        for (int y = std::max(at.y - 2, 0); y < std::min(at.y + size.y + 2, pixels.height); ++y) {
            for (int x = std::max(at.x - 2, 0); x < std::min(at.x + size.x + 2, pixels.width); ++x) {
                const bool isInside = x >= at.x && y >= at.y && x < at.x + size.x && y < at.y + size.y;
                ASSERT_EQ(pixels.At(x, y)[3], isInside ? coverage : 0) << "at " << x << ", " << y;
            }
        }
    };

    // Solid masks come first, about a page of them a screen; then smaller and fainter ones, whose gaps fall on the
    // older masks wherever they are laid over them.
    DrawList list;
    constexpr int Screens = 14, MasksAScreen = 30;
    int writtenOver = 0, madeLate = 0;
    // The number goes on rising across screens, so every mask is new to the atlas and needs a
    // place of its own.
    for (int screen = 0, id = 0; screen < Screens; ++screen) {
        const bool isLate = screen >= Screens / 2;
        list.Begin();
        const Mesh shown = Built([&](Mesh& mesh) {
            for (int mask = 0; mask < MasksAScreen; ++mask, ++id) {
                const Atlas::Entry& entry = isLate ? find(id, {97, 131}, 100) : find(id, {300, 300}, 255);
                expectClear(entry, isLate ? 100 : 255);
                // Early pages are not entered in the set, so each page is judged once, when the
                // first late mask is found on it.
                if (isLate && seen.insert(&*entry.page).second) {
                    const bool isWrittenOver = holdsEarlyMasks(entry.page);
                    writtenOver += isWrittenOver;
                    madeLate += !isWrittenOver;
                }
                mesh.AddMask(entry, {0, 0}, Red);
            }
        });
        list.Add(shown);
    }
    // By then pages have been let go of: the late masks need no new one.
    EXPECT_EQ(madeLate, 0) << "pages are made anew instead of written over";
    EXPECT_GT(writtenOver, 0);
}

TEST_F(Drawing, TheAtlasCountsTheMasksItRasterisesSinceTheResolutionLastChanged) {
    Atlas& atlas = Atlas::Current();
    const auto find = [&](int id) {
        atlas.Find({Atlas::Kind::Corner, {-3, id, 0, 0, 0}},
                   [] { return Mask{.size = {4, 4}, .coverage = std::vector<uint8_t>(16, 255)}; });
    };
    // A mask can be made before the first frame. That first BeginFrame marks the atlas as begun
    // but does not reset the count.
    EXPECT_FALSE(atlas.HasBegun());
    find(0);
    // The second request for the same key is answered from the atlas, so three calls make two
    // masks.
    find(0);
    find(1);
    EXPECT_EQ(atlas.MasksMade(), 2);
    atlas.BeginFrame(1);
    EXPECT_TRUE(atlas.HasBegun());
    EXPECT_EQ(atlas.MasksMade(), 2);
    const int generation = atlas.Generation();
    atlas.StartAfresh();
    EXPECT_GT(atlas.Generation(), generation) << "meshes built before a new scene are stale";
    EXPECT_TRUE(atlas.HasBegun()) << "and what it prepares is made at once";
    find(0);
    EXPECT_EQ(atlas.MasksMade(), 2) << "the masks of the scenes before are copied, not rasterised anew";
    atlas.BeginFrame(2);
    EXPECT_EQ(atlas.MasksMade(), 0) << "a new resolution starts afresh";
    find(0);
    EXPECT_EQ(atlas.MasksMade(), 1);
}

// A fresh start keeps the masks of the pages it lets go aside, up to a full page's bytes, the latest scenes' first.
TEST_F(Drawing, AtAFreshStartTheAtlasKeepsItsMasksAsideTheLatestScenesFirst) {
    Atlas& atlas = Atlas::Current();
    atlas.BeginFrame(1);
    // A million bytes each: a full page's worth is four of them.
    const auto find = [&](int id) -> const Atlas::Entry& {
        return atlas.Find({Atlas::Kind::Corner, {-4, id, 0, 0, 0}}, [id] {
            return Mask{.size = {1000, 1000}, .coverage = std::vector<uint8_t>(1000 * 1000, static_cast<uint8_t>(id))};
        });
    };
    // Three masks a scene make six million bytes in all, while a full page of 2048 by 2048 holds
    // about 4.2 million. Three of the last scene and at most one of the first can stay.
    for (const int id : {10, 11, 12}) find(id);
    atlas.StartAfresh();
    for (const int id : {20, 21, 22}) find(id);
    atlas.StartAfresh();
    const int64_t made = atlas.MasksMade();
    const Atlas::Entry& kept = find(21);
    EXPECT_EQ(atlas.MasksMade(), made) << "the last scene's masks are kept";
    // The mask's last pixel, in page coordinates. Coverage has one byte a pixel, so the index is
    // row times page width plus column. Each mask is filled with its own number, which tells it
    // from the others.
    const glm::ivec2 corner(kept.position + kept.size - 1.0f);
    EXPECT_EQ(kept.page->CoverageBytes()[corner.y * static_cast<int>(kept.page->Size().x) + corner.x], 21)
        << "as they were";
    find(10);
    EXPECT_EQ(atlas.MasksMade(), made + 1) << "and those of the scene before it went, past a full page's bytes";
}

TEST_F(Drawing, MasksOfManyHeightsShareShelvesInsteadOfFillingPages) {
    // Large glyphs of one size differ much in height; twenty of them fit the first page.
    Atlas& atlas = Atlas::Current();
    atlas.BeginFrame(3);
    // With a shelf for each height, the twenty heights from 90 to 185 would stack to 2750 rows,
    // while the masks' area is 137,500 pixels, about half of a 512 page.
    std::set<const Texture*> pages;
    for (int i = 0; i < 20; ++i) {
        const glm::ivec2 size{50, 90 + 5 * i};
        const Atlas::Entry& entry = atlas.Find({Atlas::Kind::Corner, {-1, i, 0, 0, 0}}, [&] {
            return Mask{.size = size, .coverage = std::vector<uint8_t>(size.x * size.y, 255)};
        });
        ASSERT_TRUE(entry.page);
        pages.insert(&*entry.page);
    }
    EXPECT_EQ(pages.size(), 1u);
}

// In a window, the driver's copy of a picture that no frame has drawn for a few seconds goes, and the picture is
// drawn from a new one, as it was, in the very frame that shows it again.
TEST_F(Drawing, InAWindowAPictureWhoseCopyWasLetGoIsDrawnAgainAsItWas) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display";
    Platform::Window window("Test", 320, 180);
    Renderer renderer(window);
    std::vector<uint8_t> rgba;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            rgba.insert(rgba.end(), {static_cast<uint8_t>(x * 16), static_cast<uint8_t>(y * 16), 200, 255});
    const Shared<Sprite> sprite = SpriteOf(16, 16, rgba);
    DrawList list;
    Bitmap pixels;
    // Presents one frame, with or without the picture, and returns what the window shows. The mesh
    // is built anew each time, so no frame depends on one left from before.
    const auto present = [&](bool withPicture) {
        list.Begin(renderer.View().pixelScale);
        if (withPicture) {
            Mesh mesh;
            mesh.Clear();
            mesh.AddSprite(Rect::Around({0, 0}, Vec2(400)), *sprite);
            list.Add(mesh);
        }
        renderer.Present(list, &pixels);
        return pixels.rgba;
    };
    const auto isBlack = [](const std::vector<uint8_t>& shown) {
        for (size_t at = 0; at < shown.size(); at += 4)
            if (shown[at] || shown[at + 1] || shown[at + 2]) return false;
        return true;
    };
    std::vector<uint8_t> before = present(true);
    // The first frames leave out the pictures still unpacking.
    for (int frame = 0; frame < 100 && isBlack(before); ++frame) before = present(true);
    ASSERT_FALSE(isBlack(before)) << "the picture is drawn";
    // The total may include copies of other textures, so it is compared with itself later rather
    // than with an exact size. The picture alone needs 1024 bytes.
    const int64_t withPicture = renderer.CopiedBytes();
    EXPECT_GE(withPicture, 16 * 16 * 4);

    for (int frame = 0; frame < 30; ++frame) present(false);
    EXPECT_EQ(renderer.CopiedBytes(), withPicture) << "a picture not drawn for a second is kept";
    for (int frame = 0; frame < 100; ++frame) present(false);
    EXPECT_LT(renderer.CopiedBytes(), withPicture) << "its copy goes after a few seconds";
    EXPECT_TRUE(isBlack(pixels.rgba));

    // No frames are allowed for unpacking here, unlike at the start: the very first frame must
    // already match.
    EXPECT_TRUE(present(true) == before) << "and the next frame that draws it shows it as it was";
    EXPECT_EQ(renderer.CopiedBytes(), withPicture);
}

}  // namespace
}  // namespace Orvane
