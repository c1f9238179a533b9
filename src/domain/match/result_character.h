// A member's values before a match, from which the result screens count up.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace Orvane::Domain {

class ResultCharacter {
public:
    // From the six numbers below, joined by ",". Throws when one is missing or unreadable.
    explicit ResultCharacter(std::string_view data);
    // Skips an empty element, and logs and skips an unreadable one.
    static std::vector<ResultCharacter> ReadAll(std::span<const std::string> elements);

    int CharaId() const { return _charaId; }
    int CharaBeforeLv() const { return _charaBeforeLv; }
    int CharaBeforeExp() const { return _charaBeforeExp; }
    int CostumeBeforeLv() const { return _costumeBeforeLv; }
    int CostumeBeforeExp() const { return _costumeBeforeExp; }
    int CostumeBeforeOrvane() const { return _costumeBeforeOrvane; }

private:
    int _charaId, _charaBeforeLv, _charaBeforeExp, _costumeBeforeLv, _costumeBeforeExp, _costumeBeforeOrvane;
};

}  // namespace Orvane::Domain
