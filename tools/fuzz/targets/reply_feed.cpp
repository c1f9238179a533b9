/*
 * Turns one input into one answered request and drives the client until that request comes to
 * rest. FeedReply prepares the global data, makes the input's tail the body of the HTTP answers,
 * lets the chosen sender send, then steps frames and answers dialogs. The global data outlives a
 * call, so with Coach::AsLeft a reply acts on what earlier ones left.
 */
#include "tools/fuzz/targets/reply_feed.h"

#include "api/records/account.h"
#include "domain/global_data.h"
#include "foundation/aes.h"
#include "tools/fuzz/targets/feeds.h"
#include "tools/fuzz/targets/fuzz_client.h"

namespace Orvane::Fuzz {

using Platform::HttpResponse;
using WebAPI::RequestState;

namespace {

// A coach past the tutorial who owns nothing yet.
WebAPI::UserSigninAPIResponse NewCoach() {
    constexpr int TutorialEnd = 99;
    WebAPI::UserSigninAPIResponse account;
    account.user = WebAPI::UserResponse{.userId = 1, .viewId = 123456789, .name = "監督", .rank = 1};
    account.userAuth = WebAPI::UserAuthResponse{};
    account.userConfig = WebAPI::UserConfigResponse{};
    account.userEmblem = WebAPI::UserEmblemResponse{};
    account.sstar = WebAPI::SStarResponse{};
    account.tutorial = WebAPI::TutorialResponse{.progress = TutorialEnd};
    account.purchaseLimit = WebAPI::PurchaseLimitResponse{};
    account.strategy = WebAPI::StrategyResponse{};
    account.gameDefine = WebAPI::GameDefineResponse{};
    account.recoveryCPDailyResponse = WebAPI::RecoveryCPDailyResponse{};
    account.globalMenuResponse = "0,0,0,1";
    return account;
}

}  // namespace

void FeedReply(std::string_view input, std::span<const Sender> senders, Coach coach, void (*opening)()) {
    constexpr int FramesToSettle = 10, MostDialogs = 3;
    if (input.empty()) return;
    FuzzClient& client = FuzzClient::Get();
    // Destroying the instance makes the next block build it again, so `opening` runs for each
    // signed-in reply, but with AsLeft only when no instance exists yet.
    if (coach == Coach::SignedIn) {
        client.ProvideMasterTables();
        Domain::GlobalData::DestroyInstance();
    }
    if (Domain::GlobalData::IsInstanceNull()) {
        Domain::GlobalData::CreateInstance();
        if (coach == Coach::SignedIn) Domain::GlobalData::Instance()->ApplyAccount(NewCoach());
        if (opening) opening();
    }

    // Bit 0 selects enciphering and the other bits the sender: with four senders, byte 5 enciphers
    // the tail and picks index 5 / 2 % 4 = 2. The list must not be empty.
    const uint8_t choice = static_cast<uint8_t>(input[0]);
    const std::string text(input.substr(1));
    const std::string body =
        choice & 1 ? Halvery::AES::EncryptRJ256(Halvery::AES::SECRET_KEY(), Halvery::AES::SECRET_IV(), text) : text;
    // The handler holds `body` by reference, so the requests it answers must be made before this
    // call returns.
    client.AnswerWith(
        [&](const Platform::HttpRequest& request) { return HttpResponse::Answer(request.url, 200, body); });

    const Sent sent = senders[choice / 2 % senders.size()]();
    // At most three dialogs are answered; a fourth ends the loop, so a request that raises one
    // after every answer cannot hold up the run.
    for (int dialogs = 0;; ++dialogs) {
        const bool isAtRest = client.StepUntil([&] { return sent.state() != RequestState::Sending; }, FramesToSettle);
        if (!isAtRest) Finding(fmt::format("the request of {:?} neither ended nor raised a dialog", input));
        if (sent.state() != RequestState::InDialog || dialogs == MostDialogs) break;
        client.RunFrames(2);
        if (!client.AnswerDialog()) Finding(fmt::format("the dialog for {:?} has no button", input));
    }
    client.Settle(input);
}

}  // namespace Orvane::Fuzz
