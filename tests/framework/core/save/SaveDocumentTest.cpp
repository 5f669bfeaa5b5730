/*
 * Fixes the binary save format byte by byte and checks that what is written can be read back. A
 * file is the mark FSD1, a four-byte check value, a flag byte and the body, which holds the
 * version and then the tree. The tests build on this layout: some compare exact bytes, others put
 * together damaged files or bodies and expect a refusal or a fall back to the backup. The helpers
 * at the top turn hex into bytes and back and run documents through memory streams.
 */
#include "framework/core/save/SaveDocument.h"

#include <sstream>

#include "framework/core/save/SaveBinary.h"
#include "framework/core/save/SaveDocumentAsset.h"
#include "framework/core/save/SaveStream.h"
#include "platform/Disk.h"
#include "platform/Encoding.h"
#include "support/Testing.h"

using namespace Platform;
using namespace QMFramework;

namespace {

constexpr std::string_view Key = "0123456789abcdef";

std::string Hex(std::string_view bytes) {
    std::string text;
    // Going through unsigned char keeps bytes above 0x7f from being formatted as negative numbers
    // where char is signed.
    for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
    return text;
}

// Spaces only group the digits and are dropped first; what remains must be pairs of hex digits.
std::string Bytes(std::string hex) {
    std::erase(hex, ' ');
    std::string bytes;
    for (std::size_t at = 0; at < hex.size(); at += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(at, 2), nullptr, 16));
    return bytes;
}

std::string FileBytes(const SaveDocument& document, std::string_view key) {
    std::stringstream stream;
    document.SaveToBinary(stream, key);
    return stream.str();
}

bool Loads(const std::string& bytes, std::string_view key) {
    std::stringstream stream(bytes);
    return SaveDocument::LoadFromBinary(stream, key).has_value();
}

// Holds the awkward cases: a text too long for a one-byte length, a non-ASCII letter, a key used
// twice, an empty array, and "$-1" and "$0", which resemble references to earlier keys but must
// survive as plain text.
SaveDocument Sample() {
    return SaveDocument(7, {{"text", std::string(300, 'x') + "é"},
                            {"$-1", SaveArray{1.5, true, "$0", SaveObject{{"text", -2}}, SaveArray()}}});
}

}  // namespace

TEST(SaveDocument, EncodesByteForByte) {
    EXPECT_EQ(FileBytes(SaveDocument(), ""), Bytes("46534431 69df2265 00 00000000 00000000"));

    // A key seen before is written as "$" and its index, so the inner "A" becomes "$0" (022430:
    // length 2, then the two characters). Empty values are left out and not counted, which is why
    // the last case has one member and one element.
    const std::pair<SaveObject, const char*> cases[] = {
        {{{"A", 1}}, "00000000 01000000 0141 04 000000000000f03f"},
        {{{"A", SaveObject{{"A", true}}}}, "00000000 01000000 0141 01 01000000 022430 05 01"},
        {{{"gone", SaveValue()}, {"A", SaveArray{SaveValue(), "b"}}}, "00000000 01000000 0141 02 01000000 03 0162"}};
    for (const auto& [root, hex] : cases) EXPECT_EQ(Hex(SaveDocument(root).ToRawBytes()), Hex(Bytes(hex)));
}

TEST(SaveDocument, TheCipherMatchesRfc6229) {
    const struct {
        const char *key, *atStart, *at4096;
    } cases[] = {
        {"0102030405", "b2396305f03dc027ccc3524a0a1118a8", "ff25b58995996707e51fbdf08b34d875"},
        {"0102030405060708090a0b0c0d0e0f10", "9ac7cc9a609d1ef7b2932899cde41b97", "a36a4c301ae8ac13610ccbc12256cacc"}};
    for (const auto& [key, atStart, at4096] : cases) {
        // Enciphering zeros yields the bare key stream, which can then be compared at offsets 0
        // and 4096.
        std::string stream(4096 + 16, '\0');
        SaveStream::Rc4(Bytes(key)).ProcessInPlace(stream);
        EXPECT_EQ(Hex(stream.substr(0, 16)), atStart);
        EXPECT_EQ(Hex(stream.substr(4096)), at4096);
    }
}

TEST(SaveDocument, AKeyEnciphersTheBodyAndMasksTheCheckValue) {
    std::string body = Sample().ToRawBytes();
    SaveStream::Rc4(Key).ProcessInPlace(body);
    BinaryWriter check;
    // The check value is computed over the enciphered body, then masked. The mask has the bytes of
    // Key's first four characters, lowest byte first.
    check.Write(Encoding::Crc32(body) ^ 0x33323130);
    const std::string enciphered = FileBytes(Sample(), Key);
    EXPECT_EQ(enciphered, "FSD1" + check.Bytes() + '\1' + body);

    EXPECT_TRUE(Loads(enciphered, Key));
    EXPECT_FALSE(Loads(enciphered, ""));
    EXPECT_FALSE(Loads(enciphered, "another key"));
    // Offset 8 is the flag, after four bytes of mark and four of check value. The check covers
    // only the body, so changing the flag does not spoil it.
    EXPECT_TRUE(Loads(FileBytes(Sample(), "").replace(8, 1, "\2"), Key)) << "any other flag means plain";
}

TEST(SaveDocument, EveryFormReadsBack) {
    const std::filesystem::path path = Testing::TempFolder() / "save";
    ASSERT_TRUE(Sample().Save(path, Key));
    SaveDocumentAsset asset;
    asset.SetDocument(Sample());

    for (const SaveDocument& read :
         {SaveDocument::Load(path, Key).value(), asset.Document(),
          SaveDocument::FromCompressedBase64String(Sample().ToCompressedBase64String()).value(),
          SaveDocument(7, SaveObject::FromBase64String(Sample().Root.ToBase64String()).value())}) {
        EXPECT_EQ(read.Version, 7);
        EXPECT_EQ(read.Root.ToJsonString(), Sample().Root.ToJsonString());
    }
    EXPECT_GT(SaveDocument::GetCreationDateUtc(path, {}).Year(), 2000);
}

TEST(SaveDocument, TheCloudCopyIsPaddedToItsBuffer) {
    EXPECT_EQ(Encoding::FromBase64(SaveObject().ToBase64String()), std::string(256, '\0'));
    // The count takes 4 bytes, the key 2, the type 1 and the text's length 2. So 247 characters
    // fill 256 exactly, 248 need 257 and double the buffer to 512, and 1000 need 1009, which
    // doubling would not reach, so the buffer takes just that size.
    for (const auto& [length, size] : {std::pair(247, 256u), {248, 512u}, {1000, 1009u}})
        EXPECT_EQ(Encoding::FromBase64(SaveObject{{"A", std::string(length, 'x')}}.ToBase64String()).size(), size);
}

TEST(SaveDocument, RefusesHostileBodies) {
    std::string deep = "01000000 0141 02";
    for (int depth = 0; depth < 100'000; ++depth) deep += "01000000 02";

    // In order: a count far beyond the data, a negative count, a key length beyond the data, an
    // endless length, a reference before any key was read, a negative reference, two unknown
    // types, a number cut short and arrays nested 100,000 deep. Each must end in an exception, not
    // in a huge allocation or an exhausted stack.
    const std::string cases[] = {"ffffff7f",
                                 "ffffffff",
                                 "01000000 ffffffff07 41",
                                 "01000000 ffffffffffffffffffff01",
                                 "01000000 022430 05 01",
                                 "01000000 03242d32 05 01",
                                 "01000000 0141 00",
                                 "01000000 0141 06",
                                 "01000000 0141 04 0000",
                                 deep};
    for (const std::string& hex : cases)
        EXPECT_THROW(SaveDocument::FormRawBytes(Bytes("00000000" + hex)), std::runtime_error) << hex.substr(0, 40);
}

TEST(SaveDocument, TheBackupServesWhenTheFileIsMissingOrCannotBeDecoded) {
    const std::filesystem::path file = Testing::TempFolder() / "save.bin";
    SaveDocument(1).SaveToBinary(file, "");
    // The second save keeps the first as the backup, so version 1 below means the backup was read.
    SaveDocument(2).SaveToBinary(file, "");

    // The check value fits this body, so it is the unknown type 09 that fails, during decoding.
    const std::string body = Bytes("02000000 01000000 0141 09");
    BinaryWriter check;
    check.Write(Encoding::Crc32(body));
    Disk::Write(file, "FSD1" + check.Bytes() + '\0' + body);
    EXPECT_EQ(SaveDocument::LoadFromBinary(file, "").value().Version, 1);

    std::filesystem::remove(file);
    EXPECT_EQ(SaveDocument::LoadFromBinary(file, "").value().Version, 1);
    // A directory in the file's place exists but cannot be read as a save.
    std::filesystem::create_directory(file);
    EXPECT_EQ(SaveDocument::LoadFromBinary(file, "").value().Version, 1);

    Disk::Write(Testing::TempFolder() / "save.bin.bkp", "FSD1");
    EXPECT_FALSE(SaveDocument::LoadFromBinary(file, ""));
}

TEST(SaveDocument, ATreeThatCouldNotBeReadBackLeavesTheSaveAlone) {
    const std::filesystem::path path = Testing::TempFolder() / "save";
    SaveDocument(1).Save(path);
    SaveObject deep;
    // Wrapping MaxDepth times around the innermost object gives one level more than MaxDepth.
    for (int depth = 0; depth < BinaryReader::MaxDepth; ++depth) deep = {{"A", deep}};

    const Testing::LogCapture log;
    EXPECT_FALSE(SaveDocument(2, deep).Save(path));
    // As a key, "$0" would be read back as a reference, so it is refused when saving.
    EXPECT_FALSE(SaveDocument(2, {{"$0", 1}}).Save(path));
    EXPECT_EQ(log.errors.size(), 2u);
    EXPECT_EQ(SaveDocument::Load(path).value().Version, 1);
}
