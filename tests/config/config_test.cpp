/*
 * Checks the colour parser, the number placeholders in texts and the table of animation play
 * counts.
 */
#include <gtest/gtest.h>

#include <set>

#include "config/define.h"
#include "config/sd_chara_animation_info.h"
#include "config/text_replacer.h"

namespace Orvane {
namespace {

TEST(Config, OnlyAHashAndSixHexDigitsAreAColour) {
    // 33 is 51 in decimal, and 51 / 255 gives 0.2.
    EXPECT_EQ(DefineColor::HexToColor("#fF0033"), (Color{1, 0, 0.2f, 1}));
    for (const char* bad : {"", "FFFFFF", "FFFFFFF", "#FFF", "#FFFFFFFF", "#12345G", "#-12345"})
        EXPECT_EQ(DefineColor::HexToColor(bad), Colors::Clear) << bad;
}

TEST(Config, PlaceholdersGetTheirShortestNumbers) {
    EXPECT_EQ(TextReplacer::SkillDescription("#VALUE#と#VALUE#", 2), "2と2");
    // As a float this sum is about 1.3000001, so the text has to be rounded to read 1.3.
    EXPECT_EQ(TextReplacer::SkillDescription("#VALUE#", 1.1f + 0.2f), "1.3");
    EXPECT_EQ(TextReplacer::WazaDescriotionRemovalTag("<color=red>#PERCENT#%</color>", 30), "30%");
}

TEST(Config, OnlyTheFiguresShortReactionsPlayOnce) {
    namespace No = SdCharaAnimationInfo::No;
    const std::set<int> once{No::Cushion,        No::Eat,         No::Landing, No::Question, No::Shock,
                             No::UketoriGakkari, No::UketoriYatta};
    // The loop below stops at AnimationCount, so the table's own size is checked separately; at()
    // throws if the count is larger.
    ASSERT_EQ(SdCharaAnimationInfo::PlayTimes.size(), 93);
    for (int number = 0; number < SdCharaAnimationInfo::AnimationCount; ++number)
        EXPECT_EQ(SdCharaAnimationInfo::PlayTimes.at(number), once.contains(number) ? 1 : 0) << number;
}

}  // namespace
}  // namespace Orvane
