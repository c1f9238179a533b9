// One question for whatever fails together. A failure that offers a retry while another's dialog waits shows none of
// its own: it joins the dialog that waits, whose retry then retries each that joined and whose other button lets each
// of them go. So an outage, which fails a request and the downloads beside it at once, asks once, and one retry
// resumes all that the player was waiting for.
#pragma once

#include <functional>

#include "foundation/alerts/alert_view_controller.h"

namespace Orvane::RetryPrompt {

// What one failure does on either answer. The dialog's own way to the title is its opener's to take, once.
struct Answers {
    Callback<> retry;
    Callback<> giveUp;
};

// Makes the dialog, whose buttons run these: the answers of the opener and of all who joined, in that order.
using Opener = std::function<Ref<AlertViewController>(Callback<> retryAll, Callback<> giveUpAll)>;

struct Asked {
    Ref<AlertViewController> alert;
    bool isOpener = false;
};

// Joins the dialog that waits, or opens one with `open`.
Asked Ask(Answers answers, const Opener& open);

}  // namespace Orvane::RetryPrompt
