// The entries of the news page, content/pages/news/news_top.html. A new one makes the club room open the page.
#pragma once

#include "api/records/clubroom.h"
#include "server/context.h"

namespace Orvane::Server {

// Oldest first.
std::vector<MasterNewsResponse> News(const Context& context);
int NewestNewsId();

}  // namespace Orvane::Server
