// A file list from the resource server, run as the pre-download runs it. Every file is answered with a few bytes, so
// the run ends behind the retry dialog or complete; either way nothing is written outside the download folder.
#include "config/application/application_config.h"
#include "core/downloads/pre_download_manager.h"
#include "engine/core/component.h"
#include "foundation/net/asset_manager.h"
#include "tools/fuzz/targets/feeds.h"
#include "tools/fuzz/targets/fuzz_client.h"

namespace Orvane::Fuzz {
namespace {

namespace fs = std::filesystem;
using Platform::HttpResponse;

constexpr const char* Resources = "http://fuzz.invalid/resources/";
constexpr const char* ListName = "pre_download.txt";
constexpr const char* DownloadFolder = "Download/";
constexpr int Frames = 40;

struct Runner : Halvery::SingletonComponent<Runner> {};

// Files outside the download folder but for the preferences, which the client keeps anyway.
std::vector<std::string> StrayFiles(const fs::path& root) {
    std::vector<std::string> strays;
    for (const auto& each : fs::recursive_directory_iterator(root)) {
        const std::string path = fs::relative(each.path(), root).string();
        if (each.is_directory() || path.starts_with(DownloadFolder) || path.starts_with("preferences.sqlite")) continue;
        strays.push_back(path);
    }
    return strays;
}

}  // namespace

void FeedFileList(std::string_view input) {
    FuzzClient& client = FuzzClient::Get();
    client.AnswerWith([&](const Platform::HttpRequest& request) {
        return HttpResponse::Answer(
            request.url, 200,
            request.url.find(ListName) != std::string::npos ? std::string(input) : std::string("bytes"));
    });
    ApplicationConfig::SetResourceServerURL(Resources);
    const auto downloader = Halvery::AssetManager::CreateInstance();
    downloader->Startup(Resources, "0", "Download/");
    downloader->Cleanup();
    const auto lists = Core::PreDownloadManager::CreateInstance();
    lists->Cleanup();
    const RoutineHandle run = Runner::CreateInstance()->StartRoutine(lists->Execute(ListName, 5));

    client.StepUntil([&] { return !run || !client.Buttons().empty(); }, Frames);
    for (const std::string& url : client.Asked()) {
        if (!url.starts_with(Resources)) Finding(fmt::format("{:?} made the client ask for {:?}", input, url));
    }
    if (const auto strays = StrayFiles(client.Folder()); !strays.empty())
        Finding(fmt::format("{:?} wrote {}", input, strays.front()));

    // The downloads outlive a clean-up by design, each behind its retry alert until its file comes; ended here, so
    // that no input leaves the next ones its downloads.
    Runner::Instance()->StopAllRoutines();
    downloader->StopAllRoutines();
    lists->Cleanup();
    client.Settle(input);
    fs::remove_all(client.Folder() / DownloadFolder);
}

}  // namespace Orvane::Fuzz
