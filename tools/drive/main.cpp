// orvane-drive: plays the real game without a window, from commands on standard input.
#include <CLI/CLI.hpp>
#include <iostream>

#include "tools/drive/commands.h"

// After the options are parsed, the exit code is 0 only when every command ran and the game logged
// no faults. The first exception ends the run, and the commands after it are not read.
int main(int argc, char** argv) {
    using namespace Orvane::Testing;
    GameOptions options;
    std::string account = "new", data;
    CLI::App app("Plays Orvane without a window, from commands on standard input.");
    app.add_option("--seed", options.seed, "Decides all chance, and how late replies come")->capture_default_str();
    app.add_option("--data", data, "Keeps the client's and the server's data here")->type_name("DIR");
    app.add_option("--account", account, "new starts at the title, veteran signed in")
        ->check(CLI::IsMember({"new", "veteran"}));
    app.add_option("--scene", options.scene, "Where the veteran starts")->capture_default_str();
    app.add_option("--link", options.launchLink, "The launch link")->type_name("URL");
    app.add_flag("--debug", options.isDebug, "The testers' overlay over every scene, and the server's debug commands");
    app.footer(DescribeCommands());
    CLI11_PARSE(app, argc, argv);
    options.player = account == "new" ? StartAs::Visitor : StartAs::Veteran;
    options.dataFolder = data;

    // Names the step for the error message: a failure while the game is built is reported as
    // "start-up", a later one under the command just read.
    std::string line = "start-up";
    try {
        Game game(std::move(options));
        while (std::getline(std::cin, line)) {
            RunCommand(game, line);
            // Output to a pipe is buffered, so without this a script could wait for an answer that
            // has not left yet.
            std::fflush(stdout);
        }
        return game.LoggedFaults().empty() ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", line, error.what());
        return 1;
    }
}
