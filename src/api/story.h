// The endpoints of story steps, chapter keys and scenarios.
#pragma once

#include "api/endpoint.h"
#include "api/records/story.h"

namespace Orvane::WebAPI {

using StoryScenarioAPI = Endpoint<StoryScenarioAPIRequest>;
using StoryChapterKeyOpenAPI = Endpoint<StoryChapterKeyOpenAPIRequest>;
using ScenarioReadAPI = Endpoint<ScenarioReadAPIRequest>;

}  // namespace Orvane::WebAPI
