// orvane: the game in a window.
#include <CLI/CLI.hpp>
#include <random>

#include "app/client.h"
#include "config/application/application_config.h"
#include "config/scene_name.h"
#include "engine/engine.h"
#include "engine/host/host.h"
#include "engine/text/font.h"
#include "platform/device/device.h"
#include "platform/http/http_client.h"
#include "platform/opener/address_opener.h"
#include "platform/settings/settings.h"
#include "platform/sound/sound_device.h"
#include "platform/storage/folders.h"
#include "platform/storage/preferences.h"
#include "platform/storage/protected_storage.h"
#include "platform/store/local_store.h"
#include "ui/dialogs/store_pay_dialog.h"

namespace Orvane::App {
namespace {

struct Arguments {
    // Empty settings or data keep the defaults; an empty link means that none was given.
    std::string settings, data, link;
    // Above 0, the game quits once it has shown this many frames.
    int frames = 0;
};

// Installs the services that StartClient needs, except the settings, which Play deals with
// beforehand.
void InstallPlatform(const Platform::Folders& folders, const std::string& launchLink) {
    using namespace Platform;
    Runtime::Install<Folders>(std::make_shared<Folders>(folders));
    Runtime::Install<Preferences>(std::make_shared<Preferences>(folders.data));
    Runtime::Install<ProtectedStorage>(
        std::make_shared<ProtectedStorage>(folders.data, ProtectedStorage::Place::KeyringOrFile));
    // Install gives back the installed device, so the link is set on the very object that the game
    // reads.
    Runtime::Install<Device>(std::make_shared<Device>(Device::Detect())).launchLink = launchLink;
    Runtime::Install<AddressOpener>(std::make_shared<DesktopOpener>());
    // The store keeps its own type here until it is wired to its dialog; after that it is
    // installed as a StoreService.
    const auto store = std::make_shared<LocalStore>(folders.data, Runtime::Random().Next());
    View::AskAtTheStore(*store);
    Runtime::Install<StoreService>(store);
    Runtime::Install<HttpClient>(MakeHttpClient());
}

// Reads the settings, so it has to run after they are loaded. A font left empty there keeps the
// file that FontFiles already names.
void ChooseFonts() {
    const auto& settings = Runtime::State<Platform::Settings>();
    auto& fonts = Runtime::State<FontFiles>();
    if (!settings.regularFont.empty()) fonts.regular = settings.regularFont;
    if (!settings.boldFont.empty()) fonts.bold = settings.boldFont;
    if (!settings.iconFont.empty()) fonts.icons = settings.iconFont;
}

void Play(const Arguments& arguments) {
    // Made before the host, which is built on it, and so destroyed after it.
    Engine engine(std::random_device{}());
    // What may be refused comes before anything that logs, so that a refusal is the only line.
    if (!arguments.settings.empty())
        Runtime::State<Platform::Settings>() = Platform::Settings::Load(arguments.settings);
    const auto folders =
        arguments.data.empty() ? Platform::Folders::Default() : Platform::Folders::Under(arguments.data);
    ChooseFonts();
    Host host(engine, "Orvane");

    InstallPlatform(folders, arguments.link);
    Runtime::Install<Platform::SoundDevice>(Platform::OpenSoundDevice());
    StartClient(SceneName::Title);
    if (arguments.frames <= 0) return host.Run();
    // With 3 frames the calls see 0, 1 and 2 and answer true; the fourth sees 3 and ends the run.
    // The reference holds because main owns the arguments until Play returns.
    host.Run([steps = 0, &arguments]() mutable { return steps++ < arguments.frames; });
}

}  // namespace
}  // namespace Orvane::App

// The try covers the whole body, so an exception from the setup or the game ends as one line on
// stderr and exit code 1.
int main(int argc, char** argv) try {
    Orvane::App::Arguments arguments;
    CLI::App app("Orvane: coach a high-school soccer club. F11 switches to full screen.");
    app.add_option("--settings", arguments.settings, "A TOML file with server addresses and keys")->type_name("FILE");
    app.add_option("--data", arguments.data, "Keeps everything here instead of in the XDG folders")->type_name("DIR");
    app.add_option("--link", arguments.link, "The launch link that opened the game")->type_name("URL");
    app.add_option("--frames", arguments.frames, "Quits after showing this many frames, to time the start")
        ->type_name("N");
    app.set_version_flag("--version", Orvane::ApplicationConfig::GetApplicationVersion());
    // Gives a wrong command line the same one-line form as the errors caught below.
    app.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return fmt::format("orvane: {}\n", error.what()); });
    // Returns from main by itself on a wrong option, and also after --help or --version, so none
    // of these reaches Play.
    CLI11_PARSE(app, argc, argv);

    Orvane::App::Play(arguments);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "orvane: {}\n", error.what());
    return 1;
}
