// The usual table-driven form: a column of the state is one 32-bit word with its first row in the low byte, and a round
// is four table look-ups per column. Where the processor has AES instructions, they do the rounds instead: the 32-byte
// block is two AES states, whose bytes are first shuffled so that the AES row shifts make the wider block's.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "base/errors.h"
#include "util/cipher/cipher.h"

#if defined(__x86_64__)
#include <immintrin.h>
// Elsewhere the name stays undefined, which #if reads as 0, and only the tables are compiled.
#define ORVANE_HARDWARE_ROUNDS 1
#endif

namespace Orvane::Halvery::Cipher {
namespace {

static_assert(std::endian::native == std::endian::little, "blocks are copied straight into words");

// Eight columns of four bytes make the 32-byte block. There is one round key more than rounds,
// because one is added before the first.
constexpr int Columns = 8, Rounds = 14;
using Block = std::array<uint32_t, Columns>;
using RoundKeys = std::array<Block, Rounds + 1>;
using ByteTable = std::array<uint8_t, 256>;
using RowTables = std::array<std::array<uint32_t, 256>, 4>;

// In GF(2^8), modulo x^8 + x^4 + x^3 + x + 1.
constexpr uint8_t Multiply(uint8_t a, uint8_t b) {
    // Adds up a doubled once for each bit position set in b. When doubling pushes out the top bit,
    // 0x1B takes its place: 0x80 times 2 is 0x1B.
    uint8_t product = 0;
    for (; b != 0; b >>= 1) {
        if (b & 1) product ^= a;
        a = static_cast<uint8_t>(a << 1 ^ (a & 0x80 ? 0x1B : 0));
    }
    return product;
}

constexpr ByteTable SBox = [] {
    // 3 generates the field and 0xF6 is its inverse, so their powers run through every pair of inverses.
    ByteTable box{0x63};
    // Zero is no power of 3, so the loop never reaches it and its entry comes from the initialiser
    // above.
    uint8_t value = 1, inverse = 1;
    do {
        // For value 1 the inverse is 1 and the rotations add up to 0x1F, so the entry is 0x1F ^
        // 0x63 = 0x7C.
        box[value] = 0x63 ^ inverse ^ std::rotl(inverse, 1) ^ std::rotl(inverse, 2) ^ std::rotl(inverse, 3) ^
                     std::rotl(inverse, 4);
        value = Multiply(value, 3);
        inverse = Multiply(inverse, 0xF6);
    } while (value != 1);
    return box;
}();

constexpr ByteTable InverseSBox = [] {
    ByteTable box{};
    // Fills every entry, since no two values share an SBox result.
    for (int value = 0; value < 256; ++value) box[SBox[value]] = static_cast<uint8_t>(value);
    return box;
}();

// What a byte in each row adds to its column: substitution and column mixing in one.
constexpr RowTables MakeTables(const ByteTable& box, std::array<uint8_t, 4> mix) {
    RowTables tables{};
    for (int value = 0; value < 256; ++value) {
        uint32_t column = 0;
        for (int row = 0; row < 4; ++row) column |= uint32_t{Multiply(box[value], mix[row])} << 8 * row;
        // A byte in another row adds the same column, turned by that many bytes. For value 0 going
        // forward, row 0 holds 0xA56363C6 and row 1 holds 0x6363C6A5.
        for (int row = 0; row < 4; ++row) tables[row][value] = std::rotl(column, 8 * row);
    }
    return tables;
}

// The tables and shifts for one way through the cipher. A row shift says how many columns further
// on a row's byte is fetched from; the last round has its own tables because it does not mix
// columns.
struct Direction {
    RowTables round, lastRound;
    std::array<int, 4> rowShifts;
};
// Leaves a substituted byte in its own row and adds nothing to the other three.
constexpr std::array<uint8_t, 4> NoMixing{1, 0, 0, 0};
// The wide block shifts its rows by 0, 1, 3 and 4, not by 0, 1, 2 and 3 as AES does. Backward uses
// what is missing to 8, so the two cancel out.
constexpr Direction Forward{MakeTables(SBox, {2, 1, 1, 3}), MakeTables(SBox, NoMixing), {0, 1, 3, 4}};
constexpr Direction Backward{MakeTables(InverseSBox, {14, 9, 13, 11}), MakeTables(InverseSBox, NoMixing), {0, 7, 5, 4}};

constexpr uint8_t Row(uint32_t column, int row) { return static_cast<uint8_t>(column >> 8 * row); }

uint32_t LookUp(const RowTables& tables, uint32_t column) {
    return tables[0][Row(column, 0)] ^ tables[1][Row(column, 1)] ^ tables[2][Row(column, 2)] ^
           tables[3][Row(column, 3)];
}

// The unmixed tables serve as a plain S-box on all four bytes, which is what the key schedule
// needs.
uint32_t Substitute(uint32_t column) { return LookUp(Forward.lastRound, column); }

Block Load(const char* bytes) {
    Block block;
    // Copying works at any address, so the bytes need no alignment for words.
    std::memcpy(block.data(), bytes, BlockSize);
    return block;
}

void Store(const Block& block, char* bytes) { std::memcpy(bytes, block.data(), BlockSize); }

Block Xor(Block a, const Block& b) {
    for (int column = 0; column < Columns; ++column) a[column] ^= b[column];
    return a;
}

Block LoadSecret(std::string_view secret, std::string_view what) {
    // Load reads 32 bytes whatever the length of the view, so the length has to be checked before
    // it.
    if (secret.size() != BlockSize) Throw("the cipher's {} has {} bytes, not {}", what, secret.size(), BlockSize);
    return Load(secret.data());
}

RoundKeys ForwardKeys(std::string_view key) {
    // The key itself becomes round key 0; the others start at zero and are filled in order, each
    // from the one before.
    RoundKeys keys{LoadSecret(key, "key")};
    uint8_t constant = 1;
    // The constant doubles in the field: 1, 2, 4 up to 0x80 in round 8, then 0x1B in round 9.
    for (int round = 1; round <= Rounds; ++round, constant = Multiply(constant, 2)) {
        uint32_t word = Substitute(std::rotr(keys[round - 1].back(), 8)) ^ constant;
        for (int column = 0; column < Columns; ++column) {
            // A 256-bit key has a second substitution halfway through, without the rotation and
            // the constant.
            if (column == Columns / 2) word = Substitute(word);
            keys[round][column] = word ^= keys[round - 1][column];
        }
    }
    return keys;
}

// Reversed, and unmixed in the inner rounds, so that deciphering has the shape of enciphering.
RoundKeys BackwardKeys(std::string_view key) {
    RoundKeys keys = ForwardKeys(key);
    std::ranges::reverse(keys);
    // Substitute cancels the inverse S-box inside the Backward tables, so only the inverse mixing
    // is left. The first and last keys are skipped because no mixing takes place next to them.
    for (int round = 1; round < Rounds; ++round)
        for (uint32_t& column : keys[round]) column = LookUp(Backward.round, Substitute(column));
    return keys;
}

// Inlined and unrolled, the shifts become constants and the state stays in registers.
template <const Direction& Way>
[[gnu::always_inline]] inline Block Round(const RowTables& tables, const Block& state, Block next) {
#pragma clang loop unroll(full)
    // The state starts as the round key, and the look-ups are added to it. Going forward, row 2 of
    // column 6 comes from column (6 + 3) % 8 = 1.
    for (int column = 0; column < Columns; ++column) {
#pragma clang loop unroll(full)
        for (int row = 0; row < 4; ++row)
            next[column] ^= tables[row][Row(state[(column + Way.rowShifts[row]) % Columns], row)];
    }
    return next;
}

template <const Direction& Way>
Block Transform(const Block& block, const RoundKeys& keys) {
    Block state = Xor(block, keys[0]);
    for (int round = 1; round < Rounds; ++round) state = Round<Way>(Way.round, state, keys[round]);
    return Round<Way>(Way.lastRound, state, keys[Rounds]);
}

#if ORVANE_HARDWARE_ROUNDS
// Allows these instructions only in the functions marked with it, so such a function may run only
// after HasHardwareRounds has said yes.
#define ORVANE_AES_TARGET [[gnu::target("aes,ssse3")]]

bool HasHardwareRounds() {
    // Both are needed: the byte shuffle belongs to SSSE3, not to AES. The answer is kept after the
    // first call.
    static const bool has = __builtin_cpu_supports("aes") && __builtin_cpu_supports("ssse3");
    return has;
}

// Byte i of a half of the shuffled state comes from byte masks[half][source half][i] of that source half; 0x80 stands
// for a byte from the other source. An AES round then shifts row r of each half by r columns (back, when
// deciphering), so the shuffle supplies the rest of the wider block's shift.
struct Shuffle {
    // The masks are read with an aligned load. Each is 16 bytes long, so aligning the first aligns
    // them all.
    alignas(16) std::array<std::array<std::array<uint8_t, 16>, 2>, 2> masks;
};

constexpr Shuffle MakeShuffle(const Direction& way, int aesShift) {
    Shuffle shuffle{};
    for (int half = 0; half < 2; ++half)
        for (int column = 0; column < 4; ++column)
            for (int row = 0; row < 4; ++row) {
                // The column where the AES shift will leave this byte; adding 8 keeps it from
                // going negative. Forward, half 0, column 0, row 2 ends in column 2, which the
                // wide block fills from column 2 + 3 = 5. That is byte 6 of the high half.
                const int shifted = (column - aesShift * row + 8) % 4;
                const int source = (4 * half + shifted + way.rowShifts[row]) % Columns;
                for (int from = 0; from < 2; ++from)
                    shuffle.masks[half][from][4 * column + row] =
                        source / 4 == from ? static_cast<uint8_t>(4 * (source % 4) + row) : 0x80;
            }
    return shuffle;
}

// The sign follows the AES instructions, which shift rows one way when enciphering and the other
// way when deciphering.
constexpr Shuffle ForwardShuffle = MakeShuffle(Forward, 1), BackwardShuffle = MakeShuffle(Backward, -1);

struct HalfBlocks {
    __m128i low, high;
};

ORVANE_AES_TARGET HalfBlocks LoadHalves(const void* bytes) {
    const auto* halves = static_cast<const __m128i*>(bytes);
    // Unaligned loads, because neither a string nor a Block promises 16-byte alignment.
    return {_mm_loadu_si128(halves), _mm_loadu_si128(halves + 1)};
}

ORVANE_AES_TARGET void StoreHalves(const HalfBlocks& block, void* bytes) {
    auto* halves = static_cast<__m128i*>(bytes);
    _mm_storeu_si128(halves, block.low);
    _mm_storeu_si128(halves + 1, block.high);
}

ORVANE_AES_TARGET HalfBlocks XorHalves(const HalfBlocks& a, const HalfBlocks& b) {
    return {_mm_xor_si128(a.low, b.low), _mm_xor_si128(a.high, b.high)};
}

template <bool Deciphers>
ORVANE_AES_TARGET HalfBlocks HardwareTransform(HalfBlocks state, const std::array<HalfBlocks, Rounds + 1>& keys) {
    const Shuffle& shuffle = Deciphers ? BackwardShuffle : ForwardShuffle;
    const auto mask = [&](int half, int from) {
        return _mm_load_si128(reinterpret_cast<const __m128i*>(shuffle.masks[half][from].data()));
    };
    const __m128i lowFromLow = mask(0, 0), lowFromHigh = mask(0, 1), highFromLow = mask(1, 0),
                  highFromHigh = mask(1, 1);
    state = XorHalves(state, keys[0]);
    for (int round = 1; round <= Rounds; ++round) {
        // A shuffle writes zero where the mask has 0x80, so OR joins the bytes from both halves.
        // Both results are made before the state changes, since each needs the old low and high.
        const __m128i low =
            _mm_or_si128(_mm_shuffle_epi8(state.low, lowFromLow), _mm_shuffle_epi8(state.high, lowFromHigh));
        const __m128i high =
            _mm_or_si128(_mm_shuffle_epi8(state.low, highFromLow), _mm_shuffle_epi8(state.high, highFromHigh));
        const HalfBlocks& key = keys[round];
        if constexpr (Deciphers) {
            // This instruction undoes the mixing before it adds the key, so it needs the unmixed
            // inner keys that BackwardKeys makes.
            state = round < Rounds
                        ? HalfBlocks{_mm_aesdec_si128(low, key.low), _mm_aesdec_si128(high, key.high)}
                        : HalfBlocks{_mm_aesdeclast_si128(low, key.low), _mm_aesdeclast_si128(high, key.high)};
        } else {
            state = round < Rounds
                        ? HalfBlocks{_mm_aesenc_si128(low, key.low), _mm_aesenc_si128(high, key.high)}
                        : HalfBlocks{_mm_aesenclast_si128(low, key.low), _mm_aesenclast_si128(high, key.high)};
        }
    }
    return state;
}

ORVANE_AES_TARGET std::array<HalfBlocks, Rounds + 1> HardwareKeys(const RoundKeys& keys) {
    std::array<HalfBlocks, Rounds + 1> halves;
    for (int round = 0; round <= Rounds; ++round) halves[round] = LoadHalves(keys[round].data());
    return halves;
}

ORVANE_AES_TARGET void HardwareEncipher(std::string& bytes, const RoundKeys& roundKeys, const Block& iv) {
    const auto keys = HardwareKeys(roundKeys);
    HalfBlocks previous = LoadHalves(iv.data());
    for (size_t at = 0; at < bytes.size(); at += BlockSize) {
        // Each block is combined with the enciphered one before it, the first with the vector, so
        // the blocks must be done in order.
        previous = HardwareTransform<false>(XorHalves(LoadHalves(&bytes[at]), previous), keys);
        StoreHalves(previous, &bytes[at]);
    }
}

ORVANE_AES_TARGET void HardwareDecipher(std::string& bytes, const RoundKeys& roundKeys, const Block& iv) {
    const auto keys = HardwareKeys(roundKeys);
    HalfBlocks previous = LoadHalves(iv.data());
    for (size_t at = 0; at < bytes.size(); at += BlockSize) {
        // Kept because the next line overwrites these bytes in place, and the following block
        // still needs them in enciphered form.
        const HalfBlocks block = LoadHalves(&bytes[at]);
        StoreHalves(XorHalves(HardwareTransform<true>(block, keys), previous), &bytes[at]);
        previous = block;
    }
}

bool UsesHardware(Implementation implementation) {
    return implementation == Implementation::Fastest && HasHardwareRounds();
}
#endif

std::string WithoutTrailingNuls(std::string bytes) {
    // If there are only NULs, the search gives npos, and adding 1 wraps it to 0, so everything
    // goes. NULs that ended the original text are lost as well.
    bytes.erase(bytes.find_last_not_of('\0') + 1);
    return bytes;
}

}  // namespace

std::string EncryptRJ256(std::string_view key, std::string_view iv, std::string_view text,
                         [[maybe_unused]] Implementation implementation) {
    const RoundKeys keys = ForwardKeys(key);
    Block previous = LoadSecret(iv, "initialisation vector");
    // Rounds up to whole blocks, and the zero fill is the padding: 33 bytes take 64, 32 stay 32,
    // and an empty text gives an empty result.
    std::string bytes((text.size() + BlockSize - 1) / BlockSize * BlockSize, '\0');
    std::ranges::copy(text, bytes.begin());
#if ORVANE_HARDWARE_ROUNDS
    if (UsesHardware(implementation)) {
        HardwareEncipher(bytes, keys, previous);
        return Base64::Encode(bytes);
    }
#endif
    for (size_t at = 0; at < bytes.size(); at += BlockSize) {
        // The same chaining as in the hardware path, with the tables doing the rounds.
        previous = Transform<Forward>(Xor(Load(&bytes[at]), previous), keys);
        Store(previous, &bytes[at]);
    }
    return Base64::Encode(bytes);
}

std::string DecryptRJ256(std::string_view key, std::string_view iv, std::string_view cipherText,
                         [[maybe_unused]] Implementation implementation) {
    const RoundKeys keys = BackwardKeys(key);
    Block previous = LoadSecret(iv, "initialisation vector");
    std::string bytes = Base64::Decode(cipherText);
    // The loops below take 32 bytes at a time, so a partial block would be read past its end.
    if (bytes.size() % BlockSize != 0) Throw("{} enciphered bytes are not whole blocks", bytes.size());
#if ORVANE_HARDWARE_ROUNDS
    if (UsesHardware(implementation)) {
        HardwareDecipher(bytes, keys, previous);
        return WithoutTrailingNuls(std::move(bytes));
    }
#endif
    for (size_t at = 0; at < bytes.size(); at += BlockSize) {
        const Block block = Load(&bytes[at]);
        Store(Xor(Transform<Backward>(block, keys), previous), &bytes[at]);
        // The enciphered copy, not the result just stored, is what the next block is combined
        // with.
        previous = block;
    }
    return WithoutTrailingNuls(std::move(bytes));
}

}  // namespace Orvane::Halvery::Cipher
