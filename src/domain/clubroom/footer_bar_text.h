// The texts of the club room's footer ticker, and the choice among them.
#pragma once

#include <string>

#include "domain/common/model.h"
#include "util/date_time.h"

namespace Orvane::Domain {

class FooterBarText {
public:
    // From "textId,content,priority,rate,startUnix,endUnix". Throws on any other text.
    explicit FooterBarText(std::string_view text);

    int TextId() const { return _textId; }
    std::string Content() const { return _content; }
    // The lower number wins.
    int Priority() const { return _priority; }
    int Rate() const { return _rate; }
    Halvery::DateTimeOffset StartDateTime() const { return _startDateTime; }
    Halvery::DateTimeOffset EndDateTime() const { return _endDateTime; }
    bool IsOpen() const;

private:
    int _textId;
    std::string _content;
    int _priority, _rate;
    Halvery::DateTimeOffset _startDateTime, _endDateTime;
};

// An unreadable text is logged and skipped.
class FooterBarTextList {
public:
    explicit FooterBarTextList(const std::vector<std::string>& texts);

    void UpdateResponses(const std::vector<std::string>& texts);
    // Drawn by rate from the open texts of the best priority; empty when none is open.
    std::string GetFooterBarTextString() const;

private:
    SharedList<FooterBarText> GetCandidates() const;

    SharedList<FooterBarText> _footerBarTexts;
};

}  // namespace Orvane::Domain
