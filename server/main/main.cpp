// orvane-server: the local stand-in for the game, resource and HTML servers.
#include <CLI/CLI.hpp>
#include <csignal>
#include <random>

#include "base/errors.h"
#include "base/files.h"
#include "platform/storage/folders.h"
#include "server/local_server.h"

namespace Orvane::Server {
namespace {

// Returning from here is what ends the program in the normal way: a signal only wakes the wait at
// the end, and the server is then destroyed as the scope closes.
void ServeUntilInterrupted(ServerOptions options, int port) {
    if (!std::filesystem::is_directory(options.contentFolder / "resources"))
        Throw("{} holds no packed content; run orvane-content first", options.contentFolder.string());

    // Blocked before any thread starts, so that only the wait below takes them.
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals, signal);
    // New threads inherit this mask. Without it, a signal could reach one of them and end the
    // process at once, before any destructor has run.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    const LocalServer server(std::move(options), port);
    fmt::print("Listening on {}\n", server.BaseUrl());
    // Output to a pipe or a file is buffered in full, and the wait below may last for hours, so
    // without the flush a reading script would not see the address.
    std::fflush(stdout);
    int received = 0;
    sigwait(&signals, &received);
}

}  // namespace
}  // namespace Orvane::Server

int main(int argc, char** argv) try {
    using namespace Orvane;
    // These hold the defaults until the parser overwrites them, so they must be set before the
    // options that show them in the help.
    std::string content = PackedContentFolder(), database = Platform::Folders::Default().data / "server.sqlite",
                settings;
    int port = Platform::Settings::LocalPort;
    Server::ServerOptions options{.seed = std::random_device()()};

    CLI::App app("Serves Orvane's game, resources and pages on the loopback address.");
    app.add_option("--port", port, "The port; 0 takes a free one")->check(CLI::Range(0, 65535))->capture_default_str();
    app.add_option("--content", content, "The tree that orvane-content packed")->capture_default_str();
    app.add_option("--database", database, "The SQLite file of the accounts")->capture_default_str();
    app.add_option("--settings", settings, "The client's settings file, for its default key pair");
    app.add_option("--seed", options.seed, "Makes the game's chance repeatable");
    app.add_flag("--debug", options.isDebug, "Answers the testers' commands under debug/");
    // Returns from main by itself on a bad argument or on --help, so the handler below does not
    // see those cases.
    CLI11_PARSE(app, argc, argv);

    options.contentFolder = content;
    options.databaseFile = database;
    if (!settings.empty()) options.settings = Platform::Settings::Load(settings);
    Server::ServeUntilInterrupted(std::move(options), port);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
