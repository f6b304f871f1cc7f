/*
 * Turns a filter set into one line of XML text, pushes that through a chain of gzip, AES and
 * Base64 stages ending in a string, and writes the string to the stream in one call. Key and
 * vector are derived from the settings again on each call. A std::exception from any stage ends as
 * a false return, before anything has gone to the stream.
 */
#include "FilterCipher.h"

#include "core/SettingKeys.h"

// The file format prescribes MD5.
#define CRYPTOPP_ENABLE_NAMESPACE_WEAK 1
#include <cryptopp/aes.h>
#include <cryptopp/base64.h>
#include <cryptopp/gzip.h>
#include <cryptopp/md5.h>
#include <cryptopp/modes.h>

namespace
{

using namespace CryptoPP;

constexpr unsigned deflateLevel = 9;
constexpr unsigned log2WindowSize = 15;

const byte* bytesOf(std::string_view text)
{
    return reinterpret_cast<const byte*>(text.data());
}

std::string encipher(const std::string& plainText)
{
    const auto passPhrase = settings::filterFilePassPhrase.get().toStdString();
    SecByteBlock key(Weak::MD5::DIGESTSIZE);
    Weak::MD5().CalculateDigest(key, bytesOf(passPhrase), passPhrase.size());

    const auto secret = settings::filterFileSecret.get().toStdString();
    // A view into `secret`, which must outlive the construction of the cipher. A secret of 32
    // characters gives the 16 from offset 16 on; one of 30 leaves only 15, and throws.
    const auto vector = std::string_view(secret).substr(secret.size() / 2);
    if (vector.size() < AES::BLOCKSIZE)
        throw std::length_error("The secret is too short");

    OFB_Mode<AES>::Encryption cipher(key, key.size(), bytesOf(vector));
    constexpr bool detectUncompressible = true, breakLines = false;

    // Each stage owns the one that it is given.
    std::string text;
    auto* encoding = new Base64Encoder(new StringSink(text), breakLines);
    // The `true` pumps the whole text and ends the message inside the constructor, so `text` is
    // complete at the return.
    const StringSource source(
        plainText, true,
        new Gzip(new StreamTransformationFilter(cipher, encoding), deflateLevel, log2WindowSize, detectUncompressible));
    return text;
}

} // namespace

bool writeEncryptedFilterFile(const juce::XmlElement& filterSet, juce::OutputStream& stream)
try
{
    const auto text = encipher(filterSet.toString(juce::XmlElement::TextFormat().singleLine()).toStdString());
    return stream.write(text.data(), text.size());
}
catch (const std::exception&)
{
    return false;
}
