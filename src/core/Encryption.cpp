#include "core/Encryption.h"

#include "engine/base/PerRun.h"
#include "engine/host/Application.h"

#include <openssl/evp.h>

#include <algorithm>
#include <bit>
#include <cstring>

namespace Zor::Core::Data {
namespace {

using Engine::DataError;

static_assert(std::endian::native == std::endian::little, "Numbers are stored as their bytes in memory");

constexpr std::size_t kKeyLength = 32;
constexpr char kKeyPadding = '*';
constexpr std::size_t kBlockLength = 16;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string ToBase64(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Bytes(text), Bytes(bytes), int(bytes.size())));
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string bytes(text.size() + 3, '\0');
    const int length = EVP_DecodeBlock(Bytes(bytes), Bytes(text), int(text.size()));
    // The library counts the padding as data.
    const int padding = int(text.ends_with("=")) + int(text.ends_with("=="));
    if (length < padding) throw DataError("The stored value is not Base64");
    bytes.resize(length - padding);
    return bytes;
}

class Provider {
public:
    enum Direction { kDecrypt = 0, kEncrypt = 1 };

    Provider() {
        const std::string_view identifier = Engine::Application::kIdentifier;
        key = identifier.substr(0, std::min(identifier.size() - 1, kKeyLength - 1));
        key.resize(kKeyLength, kKeyPadding);
    }

    std::string Run(Direction direction, std::string_view input) {
        std::string output(input.size() + kBlockLength, '\0');
        int body = 0;
        int tail = 0;
        if (!EVP_CipherInit_ex2(context.get(), cipher.get(), Bytes(key), nullptr, direction, nullptr) ||
            !EVP_CipherUpdate(context.get(), Bytes(output), &body, Bytes(input), int(input.size())) ||
            !EVP_CipherFinal_ex(context.get(), Bytes(output) + body, &tail))
            throw DataError("The stored value has a broken length or padding");
        output.resize(body + tail);
        return output;
    }

private:
    std::string key;
    std::unique_ptr<EVP_CIPHER, decltype(&EVP_CIPHER_free)> cipher{
        EVP_CIPHER_fetch(nullptr, "AES-256-ECB", nullptr), &EVP_CIPHER_free};
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context{EVP_CIPHER_CTX_new(),
                                                                            &EVP_CIPHER_CTX_free};
};

} // namespace

void Encryption::SetupProvider() {
    Engine::PerRun<Provider>();
}

std::string Encryption::EncryptString(std::string_view sourceString) {
    if (sourceString.empty()) return {};
    return ToBase64(Engine::PerRun<Provider>().Run(Provider::kEncrypt, sourceString));
}

std::string Encryption::DecryptString(std::string_view sourceString) {
    if (sourceString.empty()) return {};
    return Engine::PerRun<Provider>().Run(Provider::kDecrypt, FromBase64(sourceString));
}

std::string Encryption::EncryptBytes(const void* bytes, std::size_t count) {
    return EncryptString(ToBase64({static_cast<const char*>(bytes), count}));
}

void Encryption::DecryptBytes(std::string_view source, void* bytes, std::size_t count) {
    if (source.empty()) return;
    const std::string decoded = FromBase64(DecryptString(source));
    if (decoded.size() < count) throw DataError("The stored value is too short for its type");
    std::memcpy(bytes, decoded.data(), count);
}

} // namespace Zor::Core::Data
