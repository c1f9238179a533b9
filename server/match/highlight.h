// The manga of a match: a play from a turn that went the way of the whole match.
#pragma once

#include "server/match/battle.h"

namespace Orvane::Server {

// It is one of the rows of m_manga_performance, with the players that the row asks for. After a win, a special move
// that carried its turn comes before any other play.
SoccerMangaResponse ChooseHighlight(const Context& context, const Battle& battle, const Side& user,
                                    const Side& opponent, int fieldId);

// The club's own members in it, the main one first.
std::vector<int> StarringMembers(const SoccerMangaResponse& manga);

}  // namespace Orvane::Server
