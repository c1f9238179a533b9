/*
 * Holds the gacha banners in a table fixed at compile time and hands out a view of it, so callers
 * share the rows without copying them. Rows that end after the place take the default wear.
 */
#include "server/banners/gacha_banners.h"

namespace Orvane::Server {
namespace {

// clang-format off
constexpr GachaBanner All[] = {
    {"gacha_banner_lesson",  "はじめての", "1回無料ガチャ",     0x2f8fe8, 1,  3,  "はっぴ"},
    {"gacha_banner_daily",   "毎日",       "デイリーガチャ",    0x35b46f, 7,  1},
    {"gacha_banner_coat_1",  "新衣装",     "誓いのコート",      0x16294d, 1,  12, "コート"},
    {"gacha_banner_coat_2",  "新衣装",     "まさむねも登場",    0x5a3fb8, 13, 12, "コート"},
    {"gacha_banner_summer",  "夏祭り",     "はっぴガチャ",      0xf2564d, 5,  12, "はっぴ"},
    {"gacha_banner_box",     "ボックス",   "部室ボックス",      0xdf8a0b, 2,  3},
    {"gacha_banner_select",  "えらべる",   "衣装セレクト",      0xe9559b, 9,  5,  "はっぴ"},
    {"gacha_banner_retry",   "引き直し",   "納得いくまで",      0x1b9aa8, 3,  2,  "はっぴ"},
};
// clang-format on

}  // namespace

// The view stays valid for the whole run because the table has static storage.
std::span<const GachaBanner> GachaBanners() { return All; }

}  // namespace Orvane::Server
