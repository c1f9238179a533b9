// Asks the server to start the match of StoryUser's current story, and leads on to its opening scenario or straight to
// the confirm screen. The caller shows the loading overlay first, and keeps the starter as a Shared: once that is gone,
// a reply only updates the user's state.
#pragma once

#include "api/records/match.h"
#include "engine/core/callback.h"

namespace Orvane::View {

// What the main story's starter and the events' have in common.
class MatchStarter : public std::enable_shared_from_this<MatchStarter> {
public:
    // A tutorial start changes no scene.
    explicit MatchStarter(bool isTutorial) : _isTutorial(isTutorial) {}

    // Runs after a good start, before the scene changes.
    void SetCallback(Callback<> callback) { _callback = std::move(callback); }
    void SetCPRecoveryCallback(Callback<> callback) { _cpRecoveryCallback = std::move(callback); }
    // Has the opening scenario played although it was read, and the ending one after a win.
    void ReadScenario();

protected:
    template <class API>
    void Request(const typename API::Param& request);

private:
    void CallbackSoccerStartAPI(const WebAPI::SoccerStartResponse& response);
    void LoadNextScene() const;

    bool _isTutorial;
    bool _isReadScenario = false;
    Callback<> _callback, _cpRecoveryCallback;
};

class SoccerStart : public MatchStarter {
public:
    using MatchStarter::MatchStarter;

    void RequestSoccerStartAPI();
};

class EventSoccerStart : public MatchStarter {
public:
    using MatchStarter::MatchStarter;

    void RequestSoccerStartAPI(bool isCreateStoryData);
};

// False when the episode did not start: then the loading overlay is taken away, and a lack of CP is reported.
bool AcceptStartStatus(int status, const Callback<>& onCpShort);

}  // namespace Orvane::View
