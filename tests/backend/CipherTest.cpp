/*
 * Checks the DES text and file calls against a known vector, round trips and failing input. The
 * fixture writes a configuration asset with a key and vector before a test body runs. Tests that
 * need other values set them through DES::Key and DES::IV, static state that later calls read, so
 * the setters must come first. File tests work under the fixture's temporary root and compare raw
 * bytes.
 */
#include "backend/DES.hpp"
#include "support/EngineFixture.hpp"

#include <gtest/gtest.h>

#include <openssl/evp.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;

class CipherTest : public TestSupport::EngineFixture {
protected:
    CipherTest()
        : EngineFixture(TestSupport::TempAssets::Yes)
    {
        WriteAsset("Config/CipherSettings.json", R"({"Key": "31415926", "IV": "abcdefghij"})");
    }
    fs::path Write(const std::string& name, const std::string& bytes) const
    {
        const fs::path path = tempRoot() / name;
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is complete when the path is returned.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    static std::string Read(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

// Takes unsigned values because 0xab would be a narrowing error in a list of signed char. Copying
// by range also keeps zero bytes, which the expected cipher text contains.
std::string Bytes(std::initializer_list<unsigned char> bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

TEST_F(CipherTest, TheKeyAndVectorComeFromTheConfiguration)
{
    EXPECT_EQ(DES::Key(), "31415926");
    EXPECT_EQ(DES::IV(), "abcdefghij");
}

TEST_F(CipherTest, TextsEncipherAsDesCbcOfTheKnownVectorAndComeBack)
{
    // The FIPS 81 example of DES in cipher-block chaining.
    DES::Key(Bytes({ 0x01, 0x23, 0x45, 0x67, 0x89, 0xab, 0xcd, 0xef }));
    DES::IV(Bytes({ 0x12, 0x34, 0x56, 0x78, 0x90, 0xab, 0xcd, 0xef }));
    const auto cipher = DES::Encrypt("Now is the time for all ");
    ASSERT_TRUE(cipher);
    // Sized by the base64 text, which is longer than what it decodes to, so the decoder has room.
    std::string raw(cipher->size(), '\0');
    const int length = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(raw.data()),
        reinterpret_cast<const unsigned char*>(cipher->data()), static_cast<int>(cipher->size()));
    // 24 bytes of text gain a full padding block, giving 32. EVP_DecodeBlock counts in threes and
    // includes the filler, so 44 characters report 33.
    ASSERT_GE(length, 32);
    // Just the three blocks of the known example are compared; what follows is padding.
    EXPECT_EQ(raw.substr(0, 24),
        Bytes({ 0xe5, 0xc7, 0xcd, 0xde, 0x87, 0x2b, 0xf2, 0x7c, 0x43, 0xe9, 0x34, 0x00, 0x8c, 0x38, 0x9c,
            0x0f, 0x68, 0x37, 0x88, 0x49, 0x9a, 0x7c, 0x05, 0xf6 }));
    EXPECT_EQ(DES::Decrypt(*cipher), "Now is the time for all ");
}

TEST_F(CipherTest, EncryptEnciphersAndBadTextsFailInsteadOfPassing)
{
    const auto cipher = DES::Encrypt("abc");
    ASSERT_TRUE(cipher);
    EXPECT_NE(*cipher, "abc");
    EXPECT_EQ(DES::Decrypt(*cipher), "abc");
    EXPECT_FALSE(DES::Decrypt("not base64!"));
    EXPECT_FALSE(DES::Decrypt("YWJjZGVmZ2g=")); // 8 bytes that are no valid padding under this key
    // Five bytes are no DES key, which takes eight.
    DES::Key("short");
    EXPECT_FALSE(DES::Encrypt("abc"));
}

TEST_F(CipherTest, FilesComeBackByteForByteAndAnEmptyOneBecomesOnePaddingBlock)
{
    std::string content;
    // The cast wraps modulo 256, and as 7 is odd the content runs through all byte values, zero
    // and line ends included.
    for (int i = 0; i < 1000; ++i)
        content += static_cast<char>(i * 7);
    const fs::path source = Write("plain.bin", content);
    const fs::path sealed = tempRoot() / "sealed.bin";
    ASSERT_TRUE(DES::EncryptFile(source, sealed));
    EXPECT_NE(Read(sealed), content);
    // With one path the file is replaced in place, so the result is read back from the same name.
    ASSERT_TRUE(DES::DecryptFile(sealed));
    EXPECT_EQ(Read(sealed), content);

    const fs::path empty = Write("empty.bin", "");
    ASSERT_TRUE(DES::EncryptFile(empty));
    EXPECT_EQ(fs::file_size(empty), 8u);
    ASSERT_TRUE(DES::DecryptFile(empty));
    EXPECT_EQ(fs::file_size(empty), 0u);
}

TEST_F(CipherTest, AFailureLeavesTheFilesAsTheyWere)
{
    const fs::path missing = tempRoot() / "missing.bin";
    const fs::path dest = tempRoot() / "dest.bin";
    EXPECT_FALSE(DES::DecryptFile(missing, dest));
    EXPECT_FALSE(fs::exists(dest));

    // Not enciphered under this key: deciphering in place fails and keeps the file.
    const fs::path plain = Write("plain.txt", "seven bytes and more");
    // The text is 20 bytes, not a multiple of the 8-byte block, so it cannot be a whole cipher
    // text.
    EXPECT_FALSE(DES::DecryptFile(plain));
    EXPECT_EQ(Read(plain), "seven bytes and more");
    // A failed call must not leave its temporary file behind either.
    for (const auto& entry : fs::directory_iterator(tempRoot()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp."), std::string::npos) << entry.path();
}

} // namespace
