/*
 * Pins down the edge cases of the base helpers: parsing of numbers and text, JSON, file writes and
 * path checks, random ranges and empty shared pointers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/files.h"
#include "base/json.h"
#include "base/random.h"
#include "base/shared.h"
#include "base/strings.h"

namespace Orvane {
namespace {

TEST(Strings, IntegersFollowTheStrictSyntax) {
    EXPECT_EQ(TryParseInt(" 42\r"), 42);
    EXPECT_EQ(TryParseInt("+7"), 7);
    EXPECT_EQ(TryParseInt("-2147483648"), INT32_MIN);
    // The last one is INT32_MAX plus one, which must be refused, not wrapped.
    for (const char* bad : {"", "+", "+-1", "12abc", "1.5", "1,000", "2147483648"})
        EXPECT_FALSE(TryParseInt(bad)) << bad;
    EXPECT_FALSE(TryParseFloat("nan"));
}

TEST(Strings, CharactersAreCountedAndMalformedBytesReplaced) {
    // Starts after two characters, not bytes, and a length of 9 stops at the end. The last
    // character takes four bytes but counts once.
    EXPECT_EQ(Utf8::Substring("aひろと𠮷", 2, 9), "ろと𠮷");
    // Each malformed byte gets its own replacement, and the z after the cut-off sequence survives.
    EXPECT_EQ(Utf8::Decode("\xE3\x81z\xC0\xAF"), U"\uFFFD\uFFFDz\uFFFD\uFFFD");
}

TEST(Json, KeepsOrderAndRefusesWrongTypesAndDeepNesting) {
    const Json json = Json::Parse(R"({"z":[1,2.5,"あ"],"a":null,"big":4294967296})");
    EXPECT_EQ(json.Dump(), R"({"z":[1,2.5,"あ"],"a":null,"big":4294967296})");
    EXPECT_TRUE(json["absent"].AsArray().empty());
    // 4294967296 is 2 to the 32nd, which would silently become 0 if it were cut to 32 bits.
    EXPECT_ANY_THROW(json["big"].AsInt());
    EXPECT_ANY_THROW(json["z"].AsString());
    EXPECT_ANY_THROW(Json::Parse(std::string(100000, '[') + std::string(100000, ']')));
    EXPECT_EQ(Json(0.1f).Dump(), "0.1");
}

TEST(Files, AFailedWriteLeavesNothingBehind) {
    const TemporaryFolder folder;
    WriteFile(folder.Path() / "a/b", "one");
    EXPECT_ANY_THROW(WriteFile(folder.Path() / "a", "a folder is in the way"));
    EXPECT_EQ(ReadFile(folder.Path() / "a/b"), "one");
    // The folder a is the single entry, so the failed write left no temporary file beside it.
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(folder.Path())), 1);
}

TEST(Files, PathsThatLeaveTheirFolderAreUnsafe) {
    for (const char* bad : {"", "/etc/passwd", "..", "a/../../b", "a\\..\\b"})
        EXPECT_FALSE(IsSafeRelativePath(bad)) << bad;
    EXPECT_TRUE(IsSafeRelativePath("master/a..b.tsv"));
}

TEST(RandomSource, RangesAreHalfOpen) {
    RandomSource random(1);
    std::set<int> seen;
    for (int i = 0; i < 100; ++i) seen.insert(random.Range(-1, 2));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    // An empty range gives back its bound.
    EXPECT_EQ(random.Range(5, 5), 5);
}

TEST(Shared, AnEmptyOneThrows) { EXPECT_ANY_THROW(*Shared<int>()); }

}  // namespace
}  // namespace Orvane
