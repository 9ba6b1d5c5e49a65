/*
 * Wraps OpenSSL's EVP and random functions so that callers deal only in strings. Input that may
 * come from outside, such as ciphertext or Base64 text, fails by returning nullopt, while failures
 * in key derivation, hashing and random bytes throw through Require. Both cipher directions share
 * RunAesCbc, and the hash and the UUID get their text form from ToHex. No state is kept between
 * calls.
 */
#include "engine/storage/crypto.hpp"

#include <fmt/format.h>
#include <memory>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <stdexcept>

namespace engine::crypto {
namespace {

enum class Direction { Decrypt, Encrypt };

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

int Length(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

void Require(int status, const char* what) {
    if (status != 1) {
        throw std::runtime_error(fmt::format("The cryptography library failed at {}", what));
    }
}

std::optional<std::string> RunAesCbc(std::string_view input, std::string_view key, std::string_view initVector,
                                     Direction direction) {
    // The library reads 32 and 16 bytes through bare pointers and never learns the real lengths,
    // so shorter strings would be read past their end.
    if (key.size() != AES_256_KEY_SIZE || initVector.size() != AES_BLOCK_SIZE) {
        return std::nullopt;
    }
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes when encrypting: 20 bytes become 32, and 16 become 32 as well.
    // One spare block is therefore always enough.
    std::string output(input.size() + AES_BLOCK_SIZE, '\0');
    int body = 0;
    int tail = 0;
    // The chain stops at the first step that fails. The final step writes behind what the update
    // produced, and when decrypting it is the one that checks the padding.
    const bool ok = context &&
                    EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, In(key), In(initVector),
                                      direction == Direction::Encrypt) == 1 &&
                    EVP_CipherUpdate(context.get(), Out(output), &body, In(input), Length(input)) == 1 &&
                    EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail) == 1;
    if (!ok) {
        return std::nullopt;
    }
    // Cuts the spare room off, leaving the bytes that the two steps reported.
    output.resize(static_cast<std::size_t>(body) + static_cast<std::size_t>(tail));
    return output;
}

} // namespace

std::string Pbkdf2Sha1(std::string_view password, std::string_view salt, int iterations, std::size_t length) {
    std::string key(length, '\0');
    Require(PKCS5_PBKDF2_HMAC_SHA1(password.data(), Length(password), In(salt), Length(salt), iterations, Length(key),
                                   Out(key)),
            "deriving a key");
    return key;
}

std::optional<std::string> EncryptAesCbc(std::string_view plain, std::string_view key, std::string_view initVector) {
    return RunAesCbc(plain, key, initVector, Direction::Encrypt);
}

std::optional<std::string> DecryptAesCbc(std::string_view cipher, std::string_view key, std::string_view initVector) {
    return RunAesCbc(cipher, key, initVector, Direction::Decrypt);
}

std::string Sha512Hex(std::string_view bytes) {
    // SHA-512 gives 64 raw bytes, which ToHex doubles to 128 digits.
    std::string digest(64, '\0');
    Require(EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, EVP_sha512(), nullptr), "hashing");
    return ToHex(digest);
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    Require(RAND_bytes(Out(bytes), Length(bytes)), "drawing random bytes");
    return bytes;
}

std::string RandomUuid() {
    std::string bytes = RandomBytes(16);
    // The upper four bits hold version 4, for random UUIDs: 0xAB becomes 0x4B.
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);
    // The top two bits hold the variant, binary 10: 0xFF becomes 0xBF.
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);
    const std::string hex = ToHex(bytes);
    return fmt::format("{}-{}-{}-{}-{}", hex.substr(0, 8), hex.substr(8, 4), hex.substr(12, 4), hex.substr(16, 4),
                       hex.substr(20));
}

std::string ToHex(std::string_view bytes) {
    std::string hex;
    for (const char byte : bytes) {
        // Without the cast a signed char would format 0xFF as a negative number instead of ff.
        hex += fmt::format("{:02x}", static_cast<unsigned char>(byte));
    }
    return hex;
}

std::string ToBase64(std::string_view bytes) {
    // Every started group of 3 bytes takes 4 characters: 4 bytes need 8. EVP_EncodeBlock also
    // writes a closing zero, which lands on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(Out(text), In(bytes), Length(bytes));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const std::string_view digits = text.substr(0, text.find_last_not_of('=') + 1);
    const std::size_t padding = text.size() - digits.size();
    // The decoder would skip white space around the text, so strictness has to come from here. An
    // equals sign before the end is refused too, as it is not in the alphabet.
    if (text.size() % 4 != 0 || padding > 2 || digits.find_first_not_of(ALPHABET) != std::string_view::npos) {
        return std::nullopt;
    }
    std::string bytes(text.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(Out(bytes), In(text), Length(text)) < 0) {
        return std::nullopt;
    }
    // The decoder counts padding as zero bytes. TWE= has one padding sign and decodes to 3 bytes,
    // of which the last is dropped, leaving Ma.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

} // namespace engine::crypto
