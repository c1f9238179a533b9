/*
 * Connects the game to the platform services for the launch link, push notifications and support
 * mail. The link functions share the flag that Init sets: they all fetch the device through
 * LaunchedDevice, which yields nothing until then. A support mail starts as a subject and body
 * constant, gains the account and device details in AddUserInfo, and is escaped by PercentEncode
 * into one mailto address.
 */
#include "domain/device/device_services.h"

#include "config/application/application_config.h"
#include "foundation/preference_store.h"
#include "platform/advertising/advertising_services.h"
#include "platform/device/device.h"
#include "platform/http/http_client.h"
#include "platform/opener/address_opener.h"
#include "platform/settings/settings.h"

namespace Orvane::Domain {
namespace {

// Reached through Runtime::State, so Init and LaunchedDevice see the same flag.
struct LaunchLinkReader {
    bool isInitialized = false;
};

// Callers must test for null, which stands both for a missing device and for a call before Init.
Platform::Device* LaunchedDevice() {
    return Runtime::State<LaunchLinkReader>().isInitialized ? Runtime::FindService<Platform::Device>() : nullptr;
}

// Works on bytes, not characters, so "あ" in UTF-8 becomes %E3%81%82. Escaping "&" and line breaks
// keeps them from being read as part of the address's own syntax.
std::string PercentEncode(std::string_view text) {
    constexpr std::string_view Unreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char byte : text) {
        // The cast matters where char is signed: byte 0xE3 would otherwise be formatted as a
        // negative number.
        if (Unreserved.find(byte) != std::string_view::npos)
            encoded += byte;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
    return encoded;
}

// Support also knows 1 for a mobile network, which a desktop cannot tell from a local one.
int Reachability() {
    constexpr int NoNetwork = 0, LocalNetwork = 2;
    // The probe goes to the application server, so the result describes the route to that server.
    const bool isReachable =
        Runtime::Service<Platform::HttpClient>().IsReachable(ApplicationConfig::GetApplicationServerURL());
    return isReachable ? LocalNetwork : NoNetwork;
}

// The user details are added before the encoding, so their line breaks and Japanese text are
// escaped with the rest.
void OpenMail(std::string_view subject, std::string_view body) {
    Runtime::Service<Platform::AddressOpener>().Open(fmt::format("mailto:{}?subject={}&body={}", Mailer::MAIL_ADDRESS(),
                                                                 PercentEncode(subject),
                                                                 PercentEncode(Mailer::AddUserInfo(body))));
}

}  // namespace

void URLSchemeReader::Init() { Runtime::State<LaunchLinkReader>().isInitialized = true; }

bool URLSchemeReader::ExistURLSchemeData() {
    const auto* device = LaunchedDevice();
    return device && !device->launchLink.empty();
}

std::optional<std::string> URLSchemeReader::GetURLSchemeParam(std::string_view key) {
    const auto* device = LaunchedDevice();
    return device ? device->LaunchParameter(key) : std::nullopt;
}

// Empties the link on the device itself, so ExistURLSchemeData returns false afterwards.
void URLSchemeReader::DeleteURLSchemeData() {
    if (auto* device = LaunchedDevice()) device->launchLink.clear();
}

void PushNotification::RegisterRemoteNotification() {
    if (auto* service = Runtime::FindService<Platform::OfferWallService>())
        service->SetOfferWallNotificationEnable(true);
}

std::string Mailer::MAIL_ADDRESS() { return Runtime::State<Platform::Settings>().supportMail; }
void Mailer::OpenInquiryReport() { OpenMail(INQUIRY_REPORT_SUBJECT, INQUIRY_REPORT_BODY); }
void Mailer::OpenTroubleReport() { OpenMail(TROUBLE_REPORT_SUBJECT, TROUBLE_REPORT_BODY); }

// The ID comes from the preferences, so this needs no loaded user model.
std::string Mailer::AddUserInfo(std::string_view body) {
    const auto& device = Runtime::Service<Platform::Device>();
    return fmt::format(
        "{}【お客様情報】\n"
        "※以下の文章は削除しないでください。\n"
        "ID：{}\n"
        "デバイス：{}\n"
        "アプリバージョン：{}\n"
        "OSバージョン：{}\n"
        "通信：{}\n",
        body, PreferenceStore::GetInt(PreferenceKey::ViewId), device.model, ApplicationConfig::GetApplicationVersion(),
        device.operatingSystem, Reachability());
}

}  // namespace Orvane::Domain
