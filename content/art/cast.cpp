/*
 * Gives each character id its look. Ids from 1 to 18 read a row of a fixed table, and every other
 * id gets a look put together from random choices seeded with the id itself, so nothing about it
 * has to be stored.
 */
#include "base/random.h"
#include "content/art/member.h"

namespace Orvane::Content {
namespace {

using enum HairStyle;
using enum EyeShape;
using enum Accessory;

constexpr Rgb Pale = 0xffeee2, Fair = 0xffe3cd, Warm = 0xf8d2b0, Tanned = 0xdfa678;

// Members 1 to 18; tables/README.md introduces them.
constexpr Look Cast[]{
    {Spiky, 0xe07f36, Round, 0x2fb27a, Fair, 1.1f, 0.98f, None, 0xf08a3c, 10, Poses::FistPump},
    {Bob, 0x3a5298, Calm, 0x3f86ec, Fair, 0.8f, 0.95f, None, 0x3f6fd8, 8, Poses::Standing},
    {ShortSpiky, 0xf5d062, Sharp, 0xe0922a, Fair, 0.9f, 0.98f, None, 0xe6b93c, 4, Poses::HandOnHip},
    {LongBob, 0x8558b0, Sleepy, 0xb070e0, Pale, 0.7f, 0.97f, None, 0x8e55b8, 1, Poses::Standing},
    {Curls, 0xf7a8c4, Round, 0xa8683c, Pale, 0.8f, 0.87f, None, 0xf291b4, 14, Poses::HandOnChest},
    {Cropped, 0x684632, Drooping, 0x74482a, Warm, 1.8f, 1.14f, Freckles, 0x9a6b3f, 5, Poses::Standing},
    {SweptBack, 0xe0443c, Sharp, 0xf0b828, Warm, 1.1f, 1, Headband, 0xe5483f, 11, Poses::Peace},
    {Wavy, 0x52c8dc, Drooping, 0x14a0a0, Tanned, 0.9f, 1.02f, Necklace, 0x35bfd0, 7, Poses::Waving},
    {SideParting, 0x363a54, Narrow, 0x8c96b0, Pale, 0.8f, 0.96f, Glasses, 0x4a5a8c, 6, Poses::Explaining},
    {TallSpikes, 0x35784c, Sharp, 0x4c4858, Warm, 1.9f, 1.07f, Plaster, 0x3c9a55, 3, Poses::FistPump},
    {LongWavy, 0xf3ead8, Calm, 0x6cc4f4, Pale, 0.7f, 0.98f, Mole, 0xc9b8f0, 9, Poses::HandOnChest},
    {OverOneEye, 0x555064, Sleepy, 0xe03848, Pale, 0.7f, 0.93f, None, 0x5c5470, 13, Poses::Standing},
    {Ponytail, 0x2f3044, Narrow, 0x3458b0, Fair, 1.5f, 1.08f, None, 0x1f3f7a, 2, Poses::ArmsFolded},
    {CentreParting, 0xc89c6c, Drooping, 0x9c9c40, Fair, 0.8f, 1, None, 0x9ccb5a, 15, Poses::Waving},
    {Wild, 0xc8ceda, Narrow, 0xf0c820, Warm, 1.3f, 1.08f, Scar, 0xd9772b, 17, Poses::HandOnHip},
    {Buzz, 0x3c3640, Calm, 0x8a5630, Tanned, 2.3f, 1.22f, None, 0xb5452f, 12, Poses::Akimbo},
    {Cowlick, 0x94e4c4, Drooping, 0x5a54d0, Pale, 0.7f, 0.95f, Hairpin, 0x5fd0a8, 16, Poses::Explaining},
    {Tidy, 0x9c5a34, Round, 0xf58a28, Fair, 1, 0.96f, Headset, 0xffc83d, 0, Poses::Explaining},
};

// Natural colours and everyday cuts, so that nobody is mistaken for a member.
Look MobLook(int charaId) {
    // The id is the only seed. The initialisers below draw in the order they are written, so
    // adding, removing or moving one changes the looks that existing ids get.
    RandomSource random(charaId);
    // The choices of one call must share a type, and the list must not be empty, because its size
    // is the divisor.
    const auto anyOf = [&]<class T>(std::initializer_list<T> choices) {
        return choices.begin()[random.Next() % choices.size()];
    };
    // A repeated entry is a weight: Fair comes up in two cases of four, and five of seven have no
    // accessory. For ids from 0 up the shirt numbers run from 20 to 39, so that 45 gives 25, clear
    // of the 0 to 17 that the table uses.
    return {.hair = anyOf({Tidy, Cropped, ShortSpiky, Buzz, SideParting, CentreParting, Wavy, SweptBack}),
            .hairColor = anyOf({0x3a3644u, 0x4e3c36u, 0x6a4c38u, 0x8a6644u, 0x46506au, 0x70403cu}),
            .eyes = anyOf({Calm, Sharp, Narrow, Drooping, Sleepy}),
            .eyeColor = anyOf({0x6b4a32u, 0x565468u, 0x486a58u}),
            .skin = anyOf({Fair, Fair, Warm, Tanned}),
            .brows = random.Range(0.8f, 1.7f),
            .build = random.Range(0.95f, 1.12f),
            .accessory = anyOf({None, None, None, None, None, Glasses, Freckles}),
            .color = 0x8a9ab8,
            .shirtNumber = 20 + charaId % 20};
}

}  // namespace

// The table starts at id 1, so id 18 reads index 17. Zero, negative ids and those from 19 up go to
// MobLook.
Look LookOf(int charaId) { return charaId >= 1 && charaId <= std::ssize(Cast) ? Cast[charaId - 1] : MobLook(charaId); }

}  // namespace Orvane::Content
