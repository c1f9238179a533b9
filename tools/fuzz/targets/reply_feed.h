// A reply as it comes over the wire, for one of a few endpoints: deciphered, its envelope read, its record read and
// applied as the screen that asks for it would, its code's dialog raised and answered. The first byte chooses the
// endpoint and whether the rest is the ciphertext itself or a text that is enciphered first, which lets the fuzzer
// reach the reading of the JSON.
#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "api/endpoint.h"

namespace Orvane::Fuzz {

struct Sent {
    std::function<WebAPI::RequestState()> state;
};

// Sends the endpoint's request with its default fields; `apply` reads the reply as its screen does.
template <class API>
Sent SendTo(typename API::Apply apply = {}) {
    const auto sent = WebAPI::Send<API>({}, std::move(apply));
    return {[sent] { return sent.State(); }};
}

using Sender = Sent (*)();

// For what a view would ask of a reply and show: asked, then let go.
template <class... Shown>
void Glance(const Shown&...) {}

enum class Coach {
    // Whatever the replies fed so far have left.
    AsLeft,
    // Signed in afresh before each reply, with an account that owns nothing, as the screens that send them are.
    SignedIn,
};

// New endpoints go at the end of a list, so that the kept seeds still reach theirs. `opening` is what the screen that
// sends them has done first, after the sign-in.
void FeedReply(std::string_view input, std::span<const Sender> senders, Coach coach = Coach::SignedIn,
               void (*opening)() = nullptr);

}  // namespace Orvane::Fuzz
