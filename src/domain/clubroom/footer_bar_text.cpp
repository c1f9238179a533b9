/*
 * Parses the ticker texts, merges them by id and picks the one to show. ReadTexts turns the
 * strings into entries for both the constructor and the updates, so one bad string costs only
 * itself. For display, GetCandidates narrows the list to the open texts of the best priority, and
 * the draw weighs these by rate.
 */
#include "domain/clubroom/footer_bar_text.h"

#include "base/log.h"
#include "domain/common/rules.h"
#include "engine/runtime/runtime.h"
#include "foundation/time_util.h"

namespace Orvane::Domain {
namespace {

namespace TimeUtil = Halvery::TimeUtil;

SharedList<FooterBarText> ReadTexts(const std::vector<std::string>& texts) {
    SharedList<FooterBarText> readable;
    for (const std::string& text : texts) {
        try {
            readable.push_back(MakeShared<FooterBarText>(text));
        } catch (const std::exception& error) {
            Log::Warning("Skipping the footer text \"{}\": {}", text, error.what());
        }
    }
    return readable;
}

}  // namespace

FooterBarText::FooterBarText(std::string_view text) {
    // Fields are taken by position, so the content itself must hold no comma.
    const auto parts = Split(text, ',');
    _textId = ParseInt(parts.at(0));
    _content = parts.at(1);
    _priority = ParseInt(parts.at(2));
    _rate = ParseInt(parts.at(3));
    _startDateTime = TimeUtil::ToDateTimeOffset(ParseLong(parts.at(4)));
    _endDateTime = TimeUtil::ToDateTimeOffset(ParseLong(parts.at(5)));
}

bool FooterBarText::IsOpen() const {
    const int64_t now = TimeUtil::GetNowUnixTime();
    // Both ends count as open.
    return _startDateTime.UnixTime() <= now && now <= _endDateTime.UnixTime();
}

FooterBarTextList::FooterBarTextList(const std::vector<std::string>& texts) : _footerBarTexts(ReadTexts(texts)) {}

void FooterBarTextList::UpdateResponses(const std::vector<std::string>& texts) {
    for (const auto& text : ReadTexts(texts)) {
        const auto hasSameId = [&](const auto& known) { return known->TextId() == text->TextId(); };
        if (std::ranges::any_of(_footerBarTexts, hasSameId))
            std::ranges::replace_if(_footerBarTexts, hasSameId, text);
        else
            _footerBarTexts.push_back(text);
    }
}

SharedList<FooterBarText> FooterBarTextList::GetCandidates() const {
    constexpr int NoPriority = -1;
    SharedList<FooterBarText> candidates;
    int priority = NoPriority;
    for (const auto& text : _footerBarTexts) {
        // Texts that cannot be drawn drop out before priorities are compared, so they do not hide
        // a drawable one of worse priority.
        if (!text->IsOpen() || text->Rate() <= 0) continue;
        // Priorities 3, 1, 2, 1 in turn: 3 is kept, the first 1 clears it, 2 is skipped, and the
        // second 1 joins the first.
        if (priority != NoPriority && text->Priority() > priority) continue;
        if (text->Priority() != priority) candidates.clear();
        priority = text->Priority();
        candidates.push_back(text);
    }
    return candidates;
}

std::string FooterBarTextList::GetFooterBarTextString() const {
    const auto drawn = DrawByRate(GetCandidates(), &FooterBarText::Rate, Runtime::Random());
    return drawn ? drawn->Content() : "";
}

}  // namespace Orvane::Domain
