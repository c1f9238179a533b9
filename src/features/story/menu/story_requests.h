// The story menu's two requests. Keep each as a Shared: once it is gone, its reply only updates the user's state.
#pragma once

#include "engine/core/callback.h"

namespace Orvane::WebAPI {
struct StoryScenarioResponse;
struct StoryChapterKeyOpenResponse;
}  // namespace Orvane::WebAPI

namespace Orvane::View::Clubroom {

// Starts StoryUser's current episode and goes to the story player. The caller shows the loading overlay first.
class StoryScenario : public std::enable_shared_from_this<StoryScenario> {
public:
    void SetCPRecoveryCallback(Callback<> callback) { _cpRecoveryCallback = std::move(callback); }
    // Runs on success, before the reply is merged.
    void SetCallback(Callback<> callback) { _callback = std::move(callback); }
    void RequestStoryScenarioAPI(int isCreateStoryData);
    // Whether a request was ever sent.
    bool IsStoryScenarioAPI() const { return _isStoryScenarioAPI; }

private:
    void CallbackStoryScenarioAPI(const WebAPI::StoryScenarioResponse& response);

    bool _isStoryScenarioAPI = false;
    Callback<> _cpRecoveryCallback, _callback;
};

// Opens a chapter with the key items that the user holds.
class StoryChapterKeyOpen : public std::enable_shared_from_this<StoryChapterKeyOpen> {
public:
    // Runs when it has opened.
    void SetCallback(Callback<> callback) { _callback = std::move(callback); }
    void RequestStoryChapterKeyOpenAPI(int partId, int chapterId);

private:
    void CallbackStoryChapterKeyOpenAPI(const WebAPI::StoryChapterKeyOpenResponse& response);

    Callback<> _callback;
};

}  // namespace Orvane::View::Clubroom
