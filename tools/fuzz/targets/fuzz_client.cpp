/*
 * Runs the client inside one process without a window or a network. The constructor makes a
 * temporary folder and installs the services that the client asks Runtime for, among them an HTTP
 * client that notes each address and answers from a function. An entry sets that function with
 * AnswerWith, starts its work, steps frames until a condition holds, and then looks at Asked or
 * the dialogs. Settle comes last, as it empties the scene and reports what failed on the way. The
 * HTTP object is shared between Runtime and these methods, so a new answer applies from the next
 * request on.
 */
#include "tools/fuzz/targets/fuzz_client.h"

#include "api/api_services.h"
#include "engine/core/faults.h"
#include "engine/core/scenes.h"
#include "foundation/files/local_file_manager.h"
#include "foundation/net/network_manager.h"
#include "foundation/title_return.h"
#include "master/master_data_manager.h"
#include "platform/settings/settings.h"
#include "platform/storage/folders.h"
#include "platform/storage/preferences.h"
#include "platform/storage/protected_storage.h"
#include "tools/fuzz/targets/feeds.h"

namespace Orvane::Fuzz {
namespace {

using Platform::HttpRequest;
using Platform::HttpResponse;

// The ending .invalid is reserved and never resolves, so this name can lead to no real server.
constexpr const char* Server = "http://fuzz.invalid/";

// A transfer that is complete from the moment it is made, so code that polls it finds the response
// at its first look. The response is returned by reference and lives as long as the transfer.
class AnsweredTransfer final : public Platform::HttpTransfer {
public:
    explicit AnsweredTransfer(HttpResponse response) : _response(std::move(response)) {}

    bool IsDone() const override { return true; }
    float Progress() const override { return 1; }
    const HttpResponse& Response() const override { return _response; }

private:
    HttpResponse _response;
};

class AnsweringHttp final : public Platform::HttpClient {
public:
    std::unique_ptr<Platform::HttpTransfer> Send(HttpRequest request) override {
        // Noted before the answer is made, so an address is on record even if the answer function
        // throws. Without a function the reply is a 404 with an empty body.
        asked.push_back(request.url);
        return std::make_unique<AnsweredTransfer>(answer ? answer(request)
                                                         : HttpResponse::Answer(request.url, 404, ""));
    }
    bool IsReachable(const std::string&) const override { return true; }

    FuzzClient::Answer answer;
    std::vector<std::string> asked;
};

// Stands for the scene manager: the fuzzed requests never leave the one scene.
struct Scenery : WebAPI::SceneAccess, WebAPI::WaitOverlay, TitleReturn {
    std::string GetSceneName() const override { return "Clubroom"; }
    void AddSceneArg(const std::string&, int) override {}
    void LoadScene(const std::string&, bool) override {}
    Callback<> Show() override {
        // The callback has no owner and an empty body, so calling it does nothing.
        return {Owner::None(), [] {}};
    }
    void ReturnToTitle() override {}
};

const std::shared_ptr<AnsweringHttp>& Http() {
    static const auto http = std::make_shared<AnsweringHttp>();
    return http;
}

std::filesystem::path MakeFolder() {
    std::string name = std::filesystem::temp_directory_path() / "orvane-fuzz-XXXXXX";
    // mkdtemp writes the final name over the six X's in place, which is why it gets the string's
    // own buffer. Each process thus has its own folder, and parallel runs do not meet.
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
    return name;
}

}  // namespace

FuzzClient& FuzzClient::Get() {
    // Held by a pointer that is never deleted, so the client is still whole when the exit handler
    // asks for its folder.
    static FuzzClient* client = new FuzzClient;
    return *client;
}

FuzzClient::FuzzClient() : _folder(MakeFolder()) {
    using namespace Platform;
    Runtime::State<Settings>() = Settings(Server);
    // The folders come before the preferences, which are opened in the data folder that they name.
    const Folders& folders = Runtime::Install<Folders>(std::make_shared<Folders>(Folders::Under(_folder)));
    Runtime::Install<Preferences>(std::make_shared<Preferences>(folders.data));
    Runtime::Install<ProtectedStorage>(std::make_shared<ProtectedStorage>());
    Runtime::Install<HttpClient>(Http());
    Runtime::Install<WorkerScheduler>(_workers);
    // One object is installed under three interfaces.
    const auto scenery = std::make_shared<Scenery>();
    Runtime::Install<WebAPI::SceneAccess>(scenery);
    Runtime::Install<WebAPI::WaitOverlay>(scenery);
    Runtime::Install<TitleReturn>(scenery);
    Halvery::NetworkManager::CreateInstance();
    std::atexit([] { std::filesystem::remove_all(Get().Folder()); });
}

void FuzzClient::ProvideMasterTables() {
    namespace fs = std::filesystem;
    const fs::path into = Runtime::Service<Platform::Folders>().data / Master::MasterDataManager::MasterDataPath;
    if (Halvery::LocalFileManager::IsInstanceNull()) Halvery::LocalFileManager::CreateInstance();
    if (Master::MasterDataManager::IsInstanceNull()) Master::MasterDataManager::CreateInstance();
    // The folder is new for each process, so the first call copies the tables and later ones
    // return here.
    if (fs::is_directory(into)) return;
    fs::create_directories(into);
    for (const auto& table : fs::directory_iterator(fs::path(ORVANE_CONTENT_DIR) / "resources/master"))
        if (table.path().extension() == ".tsv") fs::copy_file(table.path(), into / table.path().filename());
}

void FuzzClient::AnswerWith(Answer answer) {
    // The function stays until the next call. One that captures by reference must not be asked
    // again once its entry has returned.
    Http()->answer = std::move(answer);
    Http()->asked.clear();
}

const std::vector<std::string>& FuzzClient::Asked() const { return Http()->asked; }

void FuzzClient::Step() {
    // The workers go first, so what they finish can be picked up in the same frame.
    _workers->Step();
    _engine.Step();
}

bool FuzzClient::StepUntil(const std::function<bool()>& condition, int frames) {
    // The condition is asked before each step and once after the last: 40 frames give at most 40
    // steps and 41 checks, and 0 frames give one check without a step.
    for (int frame = 0; frame < frames; ++frame) {
        if (condition()) return true;
        Step();
    }
    return condition();
}

bool FuzzClient::AnswerDialog() {
    const std::vector<std::string> buttons = Buttons();
    if (buttons.empty()) return false;
    const std::string& last = buttons.back();
    // Takes what lies between the first character and the first space: a text such as "#12 OK" has
    // its space at 3, so substr(1, 2) gives "12" and the tap goes to "@12".
    Tap("@" + last.substr(1, last.find(' ') - 1));
    return true;
}

void FuzzClient::Settle(std::string_view input) {
    DestroyChildren(Scenes::ActiveRoot());
    // The frames run before the faults are read, so an exception thrown while the scene is being
    // taken down counts against this input too.
    RunFrames(2);
    if (!Faults::Logged().empty())
        Finding(fmt::format("{:?} made the frame fail: {}", input, Faults::Logged().front().message));
}

}  // namespace Orvane::Fuzz
