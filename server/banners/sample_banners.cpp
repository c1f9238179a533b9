/*
 * Keeps the sample's banners in a constant table, whose row order is the order of showing, and
 * gives callers a read-only view of it. Each row joins what the banner opens with how its picture
 * is drawn.
 */
#include "server/banners/sample_banners.h"

namespace Orvane::Server {
namespace {

// clang-format off
constexpr SampleBanner All[] = {
    {"banner_event_001", SceneBanner,      "EventMap,1",            1, "イベント",     "海風カップ",       0x2277d4, 1,  17},
    {"banner_event_002", EventStoryBanner, "2,2,1",                 2, "ストーリー",   "しのぶの誕生日",   0x8f6be0, 12, 11, "制服"},
    {"banner_event_003", SceneBanner,      "EventRanking,3",        3, "ランキング",   "スキルコンテスト", 0x27a262, 3,  18},
    {"banner_gacha",     SceneBanner,      "Gacha",                 0, "ガチャ",       "新しい衣装登場",   0xe8463f, 5,  12, "はっぴ"},
    {"banner_shop",      SceneBanner,      "Shop,2",                0, "ショップ",     "お得パック販売中", 0xdf8a0b, 7,  13, "エプロン"},
    {"banner_welcome",   WebViewBanner,    "welcome",               0, "新任監督へ",   "はじめてガイド",   0x1b9aa8, 2,  3,  "制服"},
    {"banner_news",      BrowserBanner,    "{}pages/news/news_top", 0, "公式サイト",   "最新のお知らせ",   0x33507f, 13, 2,  "ジャージ"},
    {"banner_feedback",  PageBanner,       "contact/feedback",      0, "アンケート",   "ご意見募集中",     0xe9559b, 9,  5,  "夏服"},
};
// clang-format on

}  // namespace

// The three event banners come first, so a row inserted above them would push one out of the
// global menu's three places.
std::span<const SampleBanner> SampleBanners() { return All; }

}  // namespace Orvane::Server
