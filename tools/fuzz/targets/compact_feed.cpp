// The comma-separated records of replies. A text that reads back must write a text that reads back to the same.
#include "api/records/compact.h"
#include "tools/fuzz/targets/feeds.h"

namespace Orvane::Fuzz {
namespace {

using namespace WebAPI;

template <class Record>
void RoundTrip(std::string_view input) {
    const auto record = ReadCompact<Record>(input);
    if (!record) return;
    const std::string written = record->ToStrResponse();
    const auto again = ReadCompact<Record>(written);
    if (!again || again->ToStrResponse() != written)
        Finding(fmt::format("{:?} reads, but its writing {:?} does not read back", input, written));
}

}  // namespace

void FeedCompact(std::string_view input) {
    RoundTrip<GlobalMenuResponse>(input);
    RoundTrip<CostumeResponse>(input);
    RoundTrip<SkillResponse>(input);
    RoundTrip<ScenarioResponse>(input);
    RoundTrip<PostResponse>(input);
    std::vector<std::string> texts{std::string(input), std::string(input)};
    ReadCompactList<PostResponse>(texts);
}

}  // namespace Orvane::Fuzz
