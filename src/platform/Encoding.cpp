/*
 * Converts byte strings to and from Base64 through OpenSSL and gzip through zlib, and computes
 * CRC-32 sums. Gzip and Gunzip each set up a stream and hand it to Pump. That runs it to its end
 * in blocks and frees it even when it throws.
 */
#include "platform/Encoding.h"

#include <openssl/evp.h>

#define ZLIB_CONST
#include <zlib.h>

#include <climits>
#include <memory>
#include <stdexcept>

#include "platform/RawBytes.h"

namespace Platform::Encoding {
namespace {

// Adding 16 makes zlib use the gzip wrapper instead of its own, in both directions.
constexpr int GzipWindowBits = MAX_WBITS + 16;
constexpr int MemoryLevel = 8;

int SizeOf(std::string_view bytes) {
    // Half of INT_MAX leaves room for Base64, whose output is a third longer and is counted in an
    // int.
    if (bytes.size() > INT_MAX / 2) throw std::runtime_error("too much data to encode");
    return static_cast<int>(bytes.size());
}

/// Runs all of `input` through a stream that `step` advances and `end` frees.
std::string Pump(z_stream& stream, int (*step)(z_stream*, int), int (*end)(z_stream*), std::string_view input,
                 std::size_t maxSize) {
    const std::unique_ptr<z_stream, int (*)(z_stream*)> cleanup(&stream, end);
    stream.next_in = RawBytes(input);
    stream.avail_in = SizeOf(input);

    std::string output, block(16384, '\0');
    while (true) {
        stream.next_out = RawBytes(block);
        stream.avail_out = SizeOf(block);
        const int status = step(&stream, Z_FINISH);
        output.append(block, 0, block.size() - stream.avail_out);

        if (output.size() > maxSize) throw std::runtime_error("the gzip data is too large");
        if (status == Z_STREAM_END) return output;
        // A full block only means that more output may wait. Room left over without the end of the
        // stream means the input broke off or is corrupt.
        if (stream.avail_out != 0) throw std::runtime_error("the gzip data is damaged");
    }
}

}  // namespace

std::string ToBase64(std::string_view bytes) {
    // Four bytes make (4 + 2) / 3 * 4 = 8 characters; the extra one takes the terminating zero
    // that the library writes and the resize drops.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(RawBytes(text), RawBytes(bytes), SizeOf(bytes)));
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char letter) { return letter == ' ' || (letter >= '\t' && letter <= '\r'); });

    // The library takes "=" for a zero wherever it stands, and drops stray characters at the end.
    const std::size_t used = std::min(
        digits.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"), digits.size());
    const std::string_view padding = std::string_view(digits).substr(used);
    if (digits.size() % 4 != 0 || !std::string_view("==").starts_with(padding))
        throw std::runtime_error("the text is not Base64");

    // "TWE=" decodes to three bytes, and its one "=" takes the last off again, leaving "Ma".
    std::string bytes(digits.size() / 4 * 3, '\0');
    EVP_DecodeBlock(RawBytes(bytes), RawBytes(digits), SizeOf(digits));
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

std::string Gzip(std::string_view bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, MemoryLevel, Z_DEFAULT_STRATEGY) !=
        Z_OK)
        throw std::bad_alloc();
    return Pump(stream, deflate, deflateEnd, bytes, SIZE_MAX);
}

std::string Gunzip(std::string_view packed, std::size_t maxSize) {
    z_stream stream{};
    if (inflateInit2(&stream, GzipWindowBits) != Z_OK) throw std::bad_alloc();
    return Pump(stream, inflate, inflateEnd, packed, maxSize);
}

std::uint32_t Crc32(std::string_view bytes, std::uint32_t previous) {
    // An empty view may hold a null pointer, which zlib answers with its starting value 0, losing
    // the previous sum.
    return bytes.empty() ? previous : static_cast<std::uint32_t>(crc32_z(previous, RawBytes(bytes), bytes.size()));
}

}  // namespace Platform::Encoding
