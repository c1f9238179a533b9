// The texts of the codes in a member's profile. Codes count from 1; an unknown one gives the empty text.
#pragma once

#include <initializer_list>
#include <string>

namespace Orvane::Domain {

class CharaProfile {
public:
    static std::string GetConstellationText(int code) {
        return Pick(code, {"牡羊座", "牡牛座", "双子座", "蟹座", "獅子座", "乙女座", "天秤座", "蠍座", "射手座",
                           "山羊座", "水瓶座", "魚座"});
    }
    static std::string GetBloodTypeText(int code) { return Pick(code, {"A型", "B型", "O型", "AB型"}); }
    static std::string GetHandText(int code) { return Pick(code, {"右", "左", "両利き"}); }
    static std::string GetFootText(int code) { return GetHandText(code); }
    static std::string GetShoolText(int code) { return Pick(code, {"晴原高校", "朱浜高校"}); }

private:
    static std::string Pick(int code, std::initializer_list<const char*> texts) {
        return 1 <= code && code <= std::ssize(texts) ? texts.begin()[code - 1] : "";
    }
};

}  // namespace Orvane::Domain
