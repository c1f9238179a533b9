// Titles and the album.
#pragma once

#include "api/records/shared.h"

namespace Orvane::WebAPI {

// Also the reply of EmblemNewLookAPIRequest through the alias below, so a field changed here
// changes both.
struct EmblemLoadAPIResponse : JsonModel {
    std::vector<EmblemResponse> emblems;
    JSON_FIELDS(emblems)
};

struct EmblemLoadAPIRequest : RequestTo<"emblem/load", EmblemLoadAPIResponse> {};

using EmblemNewLookAPIResponse = EmblemLoadAPIResponse;

struct EmblemNewLookAPIRequest : RequestTo<"emblem/new_look", EmblemNewLookAPIResponse> {};

struct EmblemSetUserAPIResponse : JsonModel {
    Nullable<UserEmblemResponse> userEmblem;
    JSON_FIELDS(userEmblem)
};

// Carries only the chosen title's id; the reply holds the resulting record, which may be absent.
struct EmblemSetUserAPIRequest : RequestTo<"emblem/set_user", EmblemSetUserAPIResponse> {
    int setEmblemId{};
    JSON_FIELDS(setEmblemId)
};

struct AlbumLoadEventAPIResponse : JsonModel {
    std::vector<MasterEventResponse> events;
    std::vector<EventMapInfoResponse> eventMapInfos;
    JSON_FIELDS(events, eventMapInfos)
};

// The ids are joined by ",".
struct AlbumLoadEventAPIRequest : RequestTo<"album/load_event", AlbumLoadEventAPIResponse> {
    // One text, not a JSON array: for the events 3 and 7 it is "3,7".
    std::string eventIds;
    JSON_FIELDS(eventIds)
};

}  // namespace Orvane::WebAPI
