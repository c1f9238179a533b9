// orvane: the game in a window.
#include <CLI/CLI.hpp>
#include <random>

#include "app/client.h"
#include "config/application/application_config.h"
#include "config/scene_name.h"
#include "engine/engine.h"
#include "engine/host/host.h"
#include "platform/device/device.h"
#include "platform/http/http_client.h"
#include "platform/opener/address_opener.h"
#include "platform/settings/settings.h"
#include "platform/sound/sound_device.h"
#include "platform/storage/folders.h"
#include "platform/storage/preferences.h"
#include "platform/storage/protected_storage.h"
#include "platform/store/local_store.h"

namespace Orvane::App {
namespace {

struct Arguments {
    std::string settings, data, link;
};

void InstallPlatform(const Arguments& arguments) {
    using namespace Platform;
    if (!arguments.settings.empty()) Runtime::State<Settings>() = Settings::Load(arguments.settings);
    const Folders& folders = Runtime::Install<Folders>(
        std::make_shared<Folders>(arguments.data.empty() ? Folders::Default() : Folders::Under(arguments.data)));
    Runtime::Install<Preferences>(std::make_shared<Preferences>(folders.data));
    Runtime::Install<ProtectedStorage>(
        std::make_shared<ProtectedStorage>(folders.data, ProtectedStorage::Place::KeyringOrFile));
    Runtime::Install<Device>(std::make_shared<Device>(Device::Detect())).launchLink = arguments.link;
    Runtime::Install<AddressOpener>(std::make_shared<DesktopOpener>());
    Runtime::Install<StoreService>(std::make_shared<LocalStore>(folders.data, Runtime::Random().Next()));
    Runtime::Install<HttpClient>(MakeHttpClient());
}

void Play(const Arguments& arguments) {
    Engine engine(std::random_device{}());
    InstallPlatform(arguments);
    Host host(engine, "Orvane");
    Runtime::Install<Platform::SoundDevice>(Platform::OpenSoundDevice());
    StartClient(SceneName::Title);
    host.Run();
}

}  // namespace
}  // namespace Orvane::App

int main(int argc, char** argv) try {
    Orvane::App::Arguments arguments;
    CLI::App app("Orvane: coach a high-school soccer club. F11 switches to full screen.");
    app.add_option("--settings", arguments.settings, "A TOML file with server addresses and keys")->type_name("FILE");
    app.add_option("--data", arguments.data, "Keeps everything here instead of in the XDG folders")->type_name("DIR");
    app.add_option("--link", arguments.link, "The launch link that opened the game")->type_name("URL");
    app.set_version_flag("--version", Orvane::ApplicationConfig::GetApplicationVersion());
    app.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return fmt::format("orvane: {}\n", error.what()); });
    CLI11_PARSE(app, argc, argv);

    Orvane::App::Play(arguments);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "orvane: {}\n", error.what());
    return 1;
}
