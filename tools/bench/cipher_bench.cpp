// The payload cipher with its Base64, on a reply of a megabyte.
#include "base/random.h"
#include "tools/bench/budget.h"
#include "util/cipher/cipher.h"

namespace Orvane::Bench {
namespace {

namespace Cipher = Halvery::Cipher;

constexpr int TextBytes = 1'000'000;
constexpr double LeastBytesPerSecond = 150e6;

std::string RandomText(size_t length, uint64_t seed) {
    // A fixed seed gives the same text on every run, so runs can be compared.
    RandomSource random(seed);
    std::string text(length, ' ');
    for (char& character : text) character = static_cast<char>(random.Range('!', '~'));
    return text;
}

void Measure(benchmark::State& state, bool deciphers) {
    // Key, IV and text use different seeds, since one seed would make the key and the IV equal.
    // The cipher text is also made here, outside the timed loop, so deciphering is measured alone.
    const std::string key = RandomText(Cipher::BlockSize, 1), iv = RandomText(Cipher::BlockSize, 2);
    const std::string text = RandomText(TextBytes, 3), cipherText = Cipher::EncryptRJ256(key, iv, text);
    for (auto _ : state)
        benchmark::DoNotOptimize(deciphers ? Cipher::DecryptRJ256(key, iv, cipherText)
                                           : Cipher::EncryptRJ256(key, iv, text));
    state.SetBytesProcessed(state.iterations() * TextBytes);
    SetBudget(state, std::chrono::duration<double>(TextBytes / LeastBytesPerSecond));
}

void EncipherAMegabyte(benchmark::State& state) { Measure(state, false); }
BENCHMARK(EncipherAMegabyte);

void DecipherAMegabyte(benchmark::State& state) { Measure(state, true); }
BENCHMARK(DecipherAMegabyte);

}  // namespace
}  // namespace Orvane::Bench
