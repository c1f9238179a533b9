#include "foundation/alerts/retry_prompt.h"

#include "engine/runtime/runtime.h"

namespace Orvane::RetryPrompt {
namespace {

struct Prompt {
    Ref<AlertViewController> alert;
    std::vector<Answers> joined;
};

Prompt& Current() { return Runtime::State<Prompt>(); }

// Runs one answer of each. The dialog stops waiting first, so that a retry that fails at once asks anew.
void AnswerAll(Callback<> Answers::* answer) {
    const std::vector<Answers> joined = std::exchange(Current(), {}).joined;
    for (const Answers& answers : joined) (answers.*answer)();
}

}  // namespace

Asked Ask(Answers answers, const Opener& open) {
    Prompt& prompt = Current();
    if (prompt.alert) {
        prompt.joined.push_back(std::move(answers));
        return {prompt.alert, false};
    }
    prompt = {};
    prompt.joined.push_back(std::move(answers));
    const Ref<AlertViewController> alert =
        open({Owner::None(), [] { AnswerAll(&Answers::retry); }}, {Owner::None(), [] { AnswerAll(&Answers::giveUp); }});
    Current().alert = alert;
    return {alert, true};
}

}  // namespace Orvane::RetryPrompt
