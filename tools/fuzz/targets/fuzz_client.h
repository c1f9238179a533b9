// A client without a window for the entries that go through the transport: an engine, a data folder and HTTP whose
// every reply is what the entry says. It is made once and lives as long as the process.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/http/http_client.h"
#include "tools/harness/lockstep/lockstep_workers.h"
#include "tools/harness/player/player.h"

namespace Orvane::Fuzz {

class FuzzClient : public Testing::Player {
public:
    using Answer = std::function<Platform::HttpResponse(const Platform::HttpRequest&)>;

    static FuzzClient& Get();

    Engine& GetEngine() override { return _engine; }
    void Step() override;
    const std::filesystem::path& Folder() const { return _folder; }
    // How the next requests are answered, each as soon as it is sent.
    void AnswerWith(Answer answer);
    // Puts the sample content's master tables where the client reads its downloaded ones, unless they are there, and
    // opens them.
    void ProvideMasterTables();
    // Every address asked for since the last AnswerWith.
    const std::vector<std::string>& Asked() const;

    // Steps until the condition holds or the frames are spent, and says which.
    bool StepUntil(const std::function<bool()>& condition, int frames);
    // Answers the dialog on top with its rightmost button, as a player who wants to go on would; false when none
    // shows.
    bool AnswerDialog();
    // Empties the scene, lets every routine of it end, and fails on a logged exception.
    void Settle(std::string_view input);

private:
    FuzzClient();

    std::filesystem::path _folder;
    Engine _engine;
    // Lets every file be written by the end of a frame, so an entry can clear the folder.
    std::shared_ptr<Testing::LockstepWorkers> _workers = std::make_shared<Testing::LockstepWorkers>();
};

}  // namespace Orvane::Fuzz
