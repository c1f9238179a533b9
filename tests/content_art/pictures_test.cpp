// The packed pictures, as the game's own decoder sees them.
#include "base/random.h"
#include "content/builder/render.h"
#include "content/builder/tree.h"
#include "engine/archive/digest.h"
#include "engine/graphics/texture.h"
#include "engine/runtime/runtime.h"
#include "kit/pictures/built_in.h"

namespace Orvane::Content {
namespace {

const std::filesystem::path Tree = ORVANE_CONTENT_DIR;

Bundle Packed(Category category, const std::string& name) {
    return Bundle::FromFile(Tree / BundlePath(category, name + ".bundle"));
}

Bitmap Decoded(std::string file) { return Texture::Decode(std::move(file))->Pixels(); }

// Copies the channels out as ints, so the result stays valid when the bitmap was a temporary, and
// failures print as numbers.
glm::ivec4 PixelOf(const Bitmap& bitmap, int x, int y) {
    const uint8_t* pixel = bitmap.At(x, y);
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

TEST(SmallPng, KeepsFlatColoursAndTranslucencyAndSparesWhatAPaletteWouldSpoil) {
    // The input is ARGB with premultiplied colour: 0x80800000 has alpha 128 and red 128, which
    // decodes to full red, 255, at alpha 128.
    const Bitmap flat = Decoded(EncodeSmallPng({4, 1, {0, 0xff123456, 0x80800000, 0xffffffff}}));
    EXPECT_EQ(PixelOf(flat, 0, 0).a, 0);
    EXPECT_EQ(PixelOf(flat, 1, 0), glm::ivec4(0x12, 0x34, 0x56, 255));
    EXPECT_EQ(PixelOf(flat, 2, 0), glm::ivec4(255, 0, 0, 128));

    Pixels subtle{64, 64}, noise{64, 64};
    RandomSource random;
    for (int i = 0; i < 64 * 64; ++i) {
        const auto color = static_cast<uint32_t>(random.Next());
        // Three free bits per channel allow 512 shades, more than a palette of 256 holds, yet so
        // close together that merging them hardly shows. The decoded blue may therefore be off by
        // up to 2.
        subtle.argb.push_back(0xff404040 | (color & 0x070707));
        noise.argb.push_back(0xff000000 | color);
    }
    EXPECT_NE(EncodeSmallPng(subtle), EncodePng(subtle));
    EXPECT_NEAR(PixelOf(Decoded(EncodeSmallPng(subtle)), 5, 0).b, subtle.argb[5] & 255, 2);
    // Random 24-bit colours would suffer visibly in a palette, so here the result must be byte for
    // byte the ordinary PNG.
    EXPECT_EQ(EncodeSmallPng(noise), EncodePng(noise));
}

TEST(SampleArt, FacesLieOnTheSkinWhereTheTableSays) {
    constexpr int ShortestInUniform = 50000, TallestAsKeeper = 160006, Commentator = 180000;
    int checked = 0;
    for (const SourceRow& row : Sources(Tree).Rows("resources/master/m_adv_face_pos.tsv")) {
        const int id = row.Int(0);
        if (id != ShortestInUniform && id != TallestAsKeeper && id != Commentator) continue;
        ++checked;
        // The id splits into character, month and number: 160006 becomes chara/00016/00_06.
        const Bundle bundle =
            Packed(Category::Adv, fmt::format("chara/{:05}/{:02}_{:02}", id / 10000, id / 100 % 100, id % 100));
        const Bitmap base = Decoded(bundle.Read("base.png")), face = Decoded(bundle.Read("face_012.png"));
        const float density = bundle.Find("base.png")->density;
        // The table gives the offset between the two centres in units that the density turns into
        // pixels. The vertical one is subtracted below because the table counts upwards while
        // bitmap rows run down.
        const int left = (base.width - face.width) / 2 + RoundToInt(row.Int(1) * density);
        const int top = (base.height - face.height) / 2 - RoundToInt(row.Int(2) * density);

        // Going down the middle, the last thing on the face is the mouth; the outline of the chin follows closely.
        int mouth = face.height - 1;
        while (mouth > 0 && PixelOf(face, face.width / 2, mouth).a < 250) --mouth;
        // Goes on from the mouth in the base picture while red stays above 150, which is the skin,
        // and stops at the darker outline. The limit of two face heights ends the search if no
        // outline turns up.
        int chin = mouth;
        while (PixelOf(base, left + face.width / 2, top + chin).r > 150 && chin < 2 * face.height) ++chin;
        // Divided by the density, so the same 13 to 21 units hold for pictures of different
        // resolution.
        EXPECT_NEAR((chin - mouth) / density, 17, 4) << id;
    }
    // Without this, a row missing from the table would pass unnoticed, since the loop merely skips
    // other ids.
    EXPECT_EQ(checked, 3);
}

TEST(SampleArt, NoTwoMembersCostumesFacesItemsOrLightsShareAPicture) {
    std::map<std::string, std::string> seen;
    // Compares by digest in one map for all categories, so an item that equals an icon fails as
    // well. emplace keeps the earlier entry, which lets the message name both pictures.
    const auto expectNew = [&](const std::string& name, const std::string& file) {
        const auto [first, isNew] = seen.emplace(ContentDigest(file), name);
        EXPECT_TRUE(isNew) << name << " is the same as " << first->second;
    };
    const auto expectNewPicture = [&](Category category, const std::string& name) {
        expectNew(name, Packed(category, name).Read(name));
    };

    const Sources tables(Tree / "resources/master");
    for (const SourceRow& row : tables.Rows("m_chara.tsv"))
        expectNewPicture(Category::Chara, fmt::format("chara_icon_{:05}", row.Int(0)));
    for (const SourceRow& row : tables.Rows("m_costume.tsv"))
        expectNewPicture(Category::Chara,
                         fmt::format("chara_album_{:05}_{:02}_{:02}", row.Int(2), row.Int(3), row.Int(4)));
    // 19 places with 3 lights make 57 pictures, from background_00100 to background_01902.
    for (int place = 1; place <= 19; ++place)
        for (int light = 0; light < 3; ++light)
            expectNewPicture(Category::Bg, fmt::format("background_{:05}", place * 100 + light));
    for (const int backdrop : {50000, 60000, 99700, 99800, 99900})
        expectNewPicture(Category::Bg, fmt::format("background_{}", backdrop));
    for (const SourceRow& row : tables.Rows("m_item.tsv"))
        expectNewPicture(Category::Item, fmt::format("item_{:04}", row.Int(0)));
    const Bundle bustUp = Packed(Category::Adv, "chara/00001/00_00");
    // Here the pictures inside one bundle are compared, so two equal faces of the same character
    // are found too.
    for (const AssetInfo& asset : bustUp.Assets()) expectNew(asset.name, bustUp.Read(asset));
}

TEST(BuiltInPictures, AreDrawnOnceAtTheirOwnSize) {
    Runtime runtime;
    const auto star = kit::BuiltInSprite("Textures/icon_sstar");
    EXPECT_EQ(star->size, Vec2(96));
    const Bitmap& pixels = star->texture->Pixels();
    EXPECT_EQ(PixelOf(pixels, 0, 0).a, 0);
    EXPECT_EQ(PixelOf(pixels, 90, 70), glm::ivec4(0xff, 0xd8, 0x58, 255));
    // Compares addresses: the second request must return the same sprite, not draw it again.
    EXPECT_EQ(&*kit::BuiltInSprite("Textures/icon_sstar"), &*star);
    // An unknown name gives an empty pointer instead of an exception.
    EXPECT_FALSE(kit::BuiltInSprite("Textures/nothing"));
}

}  // namespace
}  // namespace Orvane::Content
