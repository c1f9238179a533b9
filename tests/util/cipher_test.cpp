/*
 * Checks the payload cipher and its Base64 against fixed vectors, by round trips and with input it
 * must refuse. The parameterised tests run once for each implementation, so both have to give the
 * same bytes. The last test leaves the implementation to the default, since it is about checking
 * arguments and text.
 */
#include "util/cipher/cipher.h"

#include <gtest/gtest.h>

namespace Orvane::Halvery {
namespace {

// From an independent implementation.
constexpr struct {
    // Plain text is filled up to blocks of 32 bytes: the eleven kana take 33 bytes in UTF-8, so
    // they need two blocks, 64 bytes, which Base64 writes as 88 characters.
    const char *key, *iv, *plain, *cipher;
} Vectors[] = {
    {"28d61f7b1f07d88c18f1068410d140b5", "9abcde3c584628a02620bf796dee1204", R"({"env":10})",
     "Sr6G0cinpJ+oTeO5RR/kD2Kl5dkAH+lsgSeLFeVeqQo="},
    {"b637b17af08aced8850c18cccde915da", "6654c734ccab8f440ff0825eb443dc7f", R"(xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx)",
     "y+25/dLk+dgEcpSYIKN+/59jm5PGzJO8OnCebKXO8dk="},
    {"61620957a1443c946a143cf99a7d24fa", "1b267619c4812cc46ee281747884ca50", R"(yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy)",
     "NbDCmHjeqmPlP9ouLCl+cdyegz5E5gZXkEbUO55yRI26oYR1GpXHEUQ2BQAc1fIXOsD/dS+FX1e7i8AiX8ki1g=="},
    {"f7ab469d1dc79166fc874dadcc0dd854", "43a03299a3c3fed3d8ce7b820f3aca81", R"(あいうえおかきくけこさ)",
     "xbd3J7TYJMv4AhTrUMfHn6W+UWBcM17PjsYeqRUhV0cQs7yZ8dSeGPFOWmZT+acS/s7xcmz3JrPSEByQwy514w=="},
    {"c90b440e841a6b82e1f9b3299164296b", "5ed3a3ff8e5c29979502b9030e8518e0",
     R"({"common":{"errorCode":0,"errorMessage":"","time":1735655400},"ret":{"name":"監督"}})",
     "+4eYkOqw1tKnORgAo8qpVkwMj10PZy/"
     "1mQDx2lO8MDI400HZjNIx1a1MI4OOgtuB9q8Ryx9HtwHwjXd1CXPa4RJh8wKVUHRjAqD1+qdK2B3+NjkHyfgGc/+bRmUBILGJ"},
};

// Both are 32 characters long, a length the cipher accepts; "short" and the empty IV below are
// refused.
const std::string Key(32, 'k'), IV(32, 'v');

// The processor's rounds where it has them, and the tables that stand in for them elsewhere.
class CipherRounds : public testing::TestWithParam<Cipher::Implementation> {
protected:
    static std::string Encrypt(std::string_view key, std::string_view iv, std::string_view text) {
        return Cipher::EncryptRJ256(key, iv, text, GetParam());
    }
    static std::string Decrypt(std::string_view key, std::string_view iv, std::string_view text) {
        return Cipher::DecryptRJ256(key, iv, text, GetParam());
    }
};
// The lambda's result ends each test's name, so it must differ between the two values and hold
// only characters that a test name allows.
INSTANTIATE_TEST_SUITE_P(Both, CipherRounds,
                         testing::Values(Cipher::Implementation::Fastest, Cipher::Implementation::Tables),
                         [](const auto& info) {
                             return info.param == Cipher::Implementation::Tables ? "Tables" : "Fastest";
                         });

TEST_P(CipherRounds, MatchesTheVectorsBothWays) {
    for (const auto& [key, iv, plain, cipher] : Vectors) {
        EXPECT_EQ(Encrypt(key, iv, plain), cipher);
        EXPECT_EQ(Decrypt(key, iv, cipher), plain);
    }
}

TEST_P(CipherRounds, EveryLengthComesBackWithoutItsTrailingNuls) {
    EXPECT_EQ(Encrypt(Key, IV, ""), "");
    std::string text;
    for (int length = 0; length < 300; ++length) {
        // The two added NULs cannot be told from the filling of the last block, so deciphering
        // drops them as well.
        ASSERT_EQ(Decrypt(Key, IV, Encrypt(Key, IV, text + '\0' + '\0')), text) << length;
        // Growing at the front keeps the first character added, 1, at the end. At length 255 the
        // new character wraps to NUL; in front it is kept, but at the end it would be stripped and
        // the comparison would fail.
        text.insert(text.begin(), static_cast<char>(length + 1));
    }
}

TEST(Cipher, RefusesBadSecretsAndBadCipherText) {
    EXPECT_THROW(Cipher::EncryptRJ256("short", IV, "x"), std::runtime_error);
    EXPECT_THROW(Cipher::DecryptRJ256(Key, "", ""), std::runtime_error);
    // This is valid Base64, but its three bytes are no whole block.
    EXPECT_THROW(Cipher::DecryptRJ256(Key, IV, "QUJD"), std::runtime_error);
    for (const char* bad : {"<html>", "QUJ", "Q===", "QQ=Q", "QQ==QUJD", "====", "あA"})
        EXPECT_THROW(Base64::Decode(bad), std::runtime_error) << bad;
    // Spaces and line ends between the characters are skipped, and the padding is still
    // understood.
    EXPECT_EQ(Base64::Decode("QU JD\r\nRA==\n"), "ABCD");
}

}  // namespace
}  // namespace Orvane::Halvery
