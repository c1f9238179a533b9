// What differs between deployments, read from a TOML file. The defaults suit the local server.
// A client finds its own with Runtime::State<Platform::Settings>().
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Orvane::Platform {

struct Settings {
    static constexpr int LocalPort = 8737;

    // Every server at this one base address.
    explicit Settings(const std::string& server);
    Settings();

    // What the file leaves out keeps its default. Throws one line that names the file and the fault.
    static Settings Load(const std::filesystem::path& file);

    // Base addresses, each ending in "/". The domain lookup replaces the last three.
    std::string domainServer1, domainServer2, applicationServer, applicationServerHtml, resourceServer;
    std::string supportMail = "support@orvane.example";
    // The game's account on a social network.
    std::string socialPage = "https://social.example/orvane";

    // The pair for the domain lookup and for requests made before the account has its own.
    std::string cipherKey = "d932d971a780f19fb3989411fbbecfbf";
    std::string cipherIV = "53d89144cb6b6f060a055b3c83eee54c";

    // Font files in place of the system's; empty keeps that one.
    std::string regularFont, boldFont, iconFont;

    // Handed to the purchase service, as Base64.
    std::string storePublicKey;
    // Who the game is to the tracking service: a number, and a key of 32 hexadecimal characters.
    std::string trackingAppId = "0", trackingAppKey = std::string(32, '0');
};

}  // namespace Orvane::Platform
