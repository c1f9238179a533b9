// The endpoints of titles and the album.
#pragma once

#include "api/endpoint.h"
#include "api/records/collection.h"

namespace Orvane::WebAPI {

using EmblemLoadAPI = Endpoint<EmblemLoadAPIRequest>;
using EmblemNewLookAPI = Endpoint<EmblemNewLookAPIRequest>;
using EmblemSetUserAPI = Endpoint<EmblemSetUserAPIRequest>;
using AlbumLoadEventAPI = Endpoint<AlbumLoadEventAPIRequest>;

}  // namespace Orvane::WebAPI
