#include "server/shared/news.h"

namespace Orvane::Server {
namespace {

// An entry's id is its place here, from 1, so add at the end.
constexpr std::array Headlines{
    "端末を替える前に、引き継ぎの準備を", "遊び方に迷ったら",
    "新しい衣装で、部員の新しい一面を",   "着任祝いのシリアルコード",
    "晴原高校サッカー部へようこそ！",
};

}  // namespace

std::vector<MasterNewsResponse> News(const Context& context) {
    std::vector<MasterNewsResponse> news;
    for (int id = 1; const char* headline : Headlines)
        news.push_back({.newsId = id++, .title = headline, .openDate = context.store.GetWorld().firstStartTime});
    return news;
}

int NewestNewsId() { return static_cast<int>(Headlines.size()); }

}  // namespace Orvane::Server
