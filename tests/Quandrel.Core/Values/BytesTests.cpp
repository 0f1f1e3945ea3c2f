/*
 * Checks encryption, keyed hashing, compression, Base64 and integer streams, largely against
 * results from outside the code under test: command-line tools, published hashes and literal
 * encodings. Shortened or damaged input follows, and has to end in a typed exception rather than
 * partial output. The compression tests run gzip and printf through a shell, so both commands must
 * be present.
 */
#include "Quandrel.Core/IO/QdFile.h"
#include "Quandrel.Core/IO/Streams.h"
#include "Quandrel.Core/Security/AesEncryptor.h"
#include "Quandrel.Core/Security/HmacSha256.h"
#include "Quandrel.Core/Security/HmacSha256Helpers.h"
#include "Quandrel.Core/Support/Shell.h"
#include "Quandrel.Core/Support/TemporaryFolder.h"
#include "Quandrel.Core/Text/FormatException.h"
#include "Quandrel.Core/Text/StringCompressor.h"

#include <gtest/gtest.h>

#include <sstream>

namespace Quandrel {
namespace {

constexpr AesEncryptor Encryptor(100);
constexpr auto Secret = "sixteen letters, and then some: 卓球";

TEST(Aes, AgreesWithOpenssl) {
    const Testing::TemporaryFolder folder;
    const Bytes blob = Encryptor.Encrypt("pässword", ToUTF8Bytes(Secret));
    QdFile::WriteAllBytes(folder.Path() / "blob", blob);

    EXPECT_EQ(Testing::DecryptWithOpenssl(folder.Path() / "blob", "pässword"), Secret);
    EXPECT_EQ(ToUTF8String(Encryptor.Decrypt("pässword", blob)), Secret);
    // Encrypting the same text under the same password must give other bytes each time, so a blob
    // can be checked only by decrypting it, not by comparing it with a stored one.
    EXPECT_NE(Encryptor.Encrypt("pässword", ToUTF8Bytes(Secret)), blob);
}

TEST(Aes, RefusesEmptyAndTruncatedInput) {
    EXPECT_THROW(Encryptor.Encrypt("key", {}), std::invalid_argument);
    EXPECT_THROW(Encryptor.Encrypt("", Bytes(1)), std::invalid_argument);
    EXPECT_THROW(Encryptor.Decrypt("key", {}), std::invalid_argument);

    const Bytes blob = Encryptor.Encrypt("key", ToUTF8Bytes(Secret));
    // Starts at 1 because an empty blob is an argument error, checked above; a non-empty prefix
    // has to fail as a CryptographicException wherever the cut falls.
    for (std::size_t length = 1; length < blob.size(); ++length) {
        EXPECT_THROW(Encryptor.Decrypt("key", ByteView(blob).first(length)), CryptographicException) << length;
    }
}

TEST(Hmac, AKeptKeyHashesEveryTextAsAKeyTakenAnewDoes) {
    struct Case {
        std::string Key;
        std::string Text;
        std::string Hash;
    };
    // Two of the published test cases of HMAC-SHA256, and the empty key, which the library takes only as a key of its own.
    const std::vector<Case> cases{
        {std::string(20, '\x0b'), "Hi There", "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {"Jefe", "what do ya want for nothing?", "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {"", "", "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad"},
    };
    for (const Case& one : cases) {
        const HmacSha256 hashing(ToUTF8Bytes(one.Key));
        // Again, and after another text: each hash starts from the key alone.
        for (const std::string_view text :
             {std::string_view(one.Text), std::string_view("another"), std::string_view(one.Text)}) {
            EXPECT_EQ(hashing.HexHash(text), HmacSha256Helpers::GetHexHash(one.Key, text)) << text;
        }
        // The two implementations could agree and both be wrong, so the fixed hash settles it.
        EXPECT_EQ(hashing.HexHash(one.Text), one.Hash) << one.Text;
    }
}

TEST(Gzip, AgreesWithTheGzipCommand) {
    const Testing::TemporaryFolder folder;
    QdFile::WriteAllBytes(folder.Path() / "ours.gz", StringCompressor::Compress(Secret));

    EXPECT_EQ(Testing::OutputOf("gzip -dc " + (folder.Path() / "ours.gz").string()), Secret);
    EXPECT_EQ(StringCompressor::Decompress(ToUTF8Bytes(Testing::OutputOf("printf theirs | gzip"))), "theirs");
    EXPECT_EQ(StringCompressor::Decompress(StringCompressor::Compress("")), "");
}

TEST(Gzip, RefusesTruncatedGarbledAndOversizedInput) {
    Bytes packed = StringCompressor::Compress(std::string(100'000, 'a'));
    // The limit is inclusive: 100,000 bytes pass a limit of 100,000 and fail one of 99,999.
    EXPECT_EQ(StringCompressor::Decompress(packed, 100'000).size(), 100'000U);
    EXPECT_THROW(StringCompressor::Decompress(packed, 99'999), FormatException);
    for (std::size_t length = 0; length < packed.size(); ++length) {
        EXPECT_THROW(StringCompressor::Decompress(ByteView(packed).first(length)), FormatException) << length;
    }

    // Inverts one byte in the middle and leaves the length alone, so the refusal has to come from
    // the content.
    packed[packed.size() / 2] ^= 0xFFU;
    EXPECT_THROW(StringCompressor::Decompress(packed), FormatException);
}

TEST(Base64, ReadsOnlyThePaddedStandardForm) {
    // The lengths 0, 1, 2 and 6 cover no padding, two signs and one. The last text is chosen for
    // its plus sign, which the URL-safe alphabet would write as a minus.
    for (const auto& [plain, encoded] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo?>~", "Zm9vPz5+"}}) {
        EXPECT_EQ(ToBase64(plain), encoded);
        EXPECT_EQ(ToUTF8String(FromBase64String(encoded)), plain);
    }
    // Besides bad lengths and padding, this holds the URL-safe minus and bytes above 0x7F, which
    // are negative where char is signed and must not index a table as they are.
    for (const char* text : {"Z", "Zg", "Zg=", "Z===", "====", "Zg==Zg==", "Zm9*", "Zm9v----", "\xFF\xFF\xFF\xFF"}) {
        EXPECT_THROW(FromBase64String(text), FormatException) << text;
    }
}

TEST(Streams, HoldIntegersLowByteFirst) {
    std::stringstream stream;
    // As 32 bits -2 is 0xFFFFFFFE, so the byte FE comes first. The first read below uses up all
    // four bytes, which leaves the second one at the end of the stream.
    StreamExtensions::Write(stream, -2);
    EXPECT_EQ(ToHexString(ToUTF8Bytes(stream.str())), "feffffff");
    EXPECT_EQ(StreamExtensions::ReadInt32(stream), -2);
    EXPECT_THROW(StreamExtensions::ReadInt32(stream), FormatException);
}

} // namespace
} // namespace Quandrel
