// The usual table-driven form: a column of the state is one 32-bit word with its first row in the low byte, and a round
// is four table look-ups per column.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "base/errors.h"
#include "util/cipher/cipher.h"

namespace Orvane::Halvery::Cipher {
namespace {

static_assert(std::endian::native == std::endian::little, "blocks are copied straight into words");

constexpr int Columns = 8, Rounds = 14;
using Block = std::array<uint32_t, Columns>;
using RoundKeys = std::array<Block, Rounds + 1>;
using ByteTable = std::array<uint8_t, 256>;
using RowTables = std::array<std::array<uint32_t, 256>, 4>;

// In GF(2^8), modulo x^8 + x^4 + x^3 + x + 1.
constexpr uint8_t Multiply(uint8_t a, uint8_t b) {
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
    uint8_t value = 1, inverse = 1;
    do {
        box[value] = 0x63 ^ inverse ^ std::rotl(inverse, 1) ^ std::rotl(inverse, 2) ^ std::rotl(inverse, 3) ^
                     std::rotl(inverse, 4);
        value = Multiply(value, 3);
        inverse = Multiply(inverse, 0xF6);
    } while (value != 1);
    return box;
}();

constexpr ByteTable InverseSBox = [] {
    ByteTable box{};
    for (int value = 0; value < 256; ++value) box[SBox[value]] = static_cast<uint8_t>(value);
    return box;
}();

// What a byte in each row adds to its column: substitution and column mixing in one.
constexpr RowTables MakeTables(const ByteTable& box, std::array<uint8_t, 4> mix) {
    RowTables tables{};
    for (int value = 0; value < 256; ++value) {
        uint32_t column = 0;
        for (int row = 0; row < 4; ++row) column |= uint32_t{Multiply(box[value], mix[row])} << 8 * row;
        for (int row = 0; row < 4; ++row) tables[row][value] = std::rotl(column, 8 * row);
    }
    return tables;
}

struct Direction {
    RowTables round, lastRound;
    std::array<int, 4> rowShifts;
};
constexpr std::array<uint8_t, 4> NoMixing{1, 0, 0, 0};
constexpr Direction Forward{MakeTables(SBox, {2, 1, 1, 3}), MakeTables(SBox, NoMixing), {0, 1, 3, 4}};
constexpr Direction Backward{MakeTables(InverseSBox, {14, 9, 13, 11}), MakeTables(InverseSBox, NoMixing), {0, 7, 5, 4}};

constexpr uint8_t Row(uint32_t column, int row) { return static_cast<uint8_t>(column >> 8 * row); }

uint32_t LookUp(const RowTables& tables, uint32_t column) {
    return tables[0][Row(column, 0)] ^ tables[1][Row(column, 1)] ^ tables[2][Row(column, 2)] ^
           tables[3][Row(column, 3)];
}

uint32_t Substitute(uint32_t column) { return LookUp(Forward.lastRound, column); }

Block Load(const char* bytes) {
    Block block;
    std::memcpy(block.data(), bytes, BlockSize);
    return block;
}

void Store(const Block& block, char* bytes) { std::memcpy(bytes, block.data(), BlockSize); }

Block Xor(Block a, const Block& b) {
    for (int column = 0; column < Columns; ++column) a[column] ^= b[column];
    return a;
}

Block LoadSecret(std::string_view secret, std::string_view what) {
    if (secret.size() != BlockSize) Throw("the cipher's {} has {} bytes, not {}", what, secret.size(), BlockSize);
    return Load(secret.data());
}

RoundKeys ForwardKeys(std::string_view key) {
    RoundKeys keys{LoadSecret(key, "key")};
    uint8_t constant = 1;
    for (int round = 1; round <= Rounds; ++round, constant = Multiply(constant, 2)) {
        uint32_t word = Substitute(std::rotr(keys[round - 1].back(), 8)) ^ constant;
        for (int column = 0; column < Columns; ++column) {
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
    for (int round = 1; round < Rounds; ++round)
        for (uint32_t& column : keys[round]) column = LookUp(Backward.round, Substitute(column));
    return keys;
}

// Inlined and unrolled, the shifts become constants and the state stays in registers.
template <const Direction& Way>
[[gnu::always_inline]] inline Block Round(const RowTables& tables, const Block& state, Block next) {
#pragma clang loop unroll(full)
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

}  // namespace

std::string EncryptRJ256(std::string_view key, std::string_view iv, std::string_view text) {
    const RoundKeys keys = ForwardKeys(key);
    Block previous = LoadSecret(iv, "initialisation vector");
    std::string bytes((text.size() + BlockSize - 1) / BlockSize * BlockSize, '\0');
    std::ranges::copy(text, bytes.begin());
    for (size_t at = 0; at < bytes.size(); at += BlockSize) {
        previous = Transform<Forward>(Xor(Load(&bytes[at]), previous), keys);
        Store(previous, &bytes[at]);
    }
    return Base64::Encode(bytes);
}

std::string DecryptRJ256(std::string_view key, std::string_view iv, std::string_view cipherText) {
    const RoundKeys keys = BackwardKeys(key);
    Block previous = LoadSecret(iv, "initialisation vector");
    std::string bytes = Base64::Decode(cipherText);
    if (bytes.size() % BlockSize != 0) Throw("{} enciphered bytes are not whole blocks", bytes.size());
    for (size_t at = 0; at < bytes.size(); at += BlockSize) {
        const Block block = Load(&bytes[at]);
        Store(Xor(Transform<Backward>(block, keys), previous), &bytes[at]);
        previous = block;
    }
    bytes.erase(bytes.find_last_not_of('\0') + 1);
    return bytes;
}

}  // namespace Orvane::Halvery::Cipher
