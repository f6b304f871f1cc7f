/*
 * Stores sample vectors, zeros in polar form and the input of a single-channel computation. A
 * sample vector is a size element followed by its raw floats as Base64, with one function per
 * direction; the other types use one template for both.
 */
#pragma once

#include "model/SingleChannelServerComputationInputData.h"
#include "model/archive/Archive.h"
#include "toolbox/Vector.h"

#include <bit>
#include <cstring>

/** The records that both the project file and the design server's messages hold. */
namespace boost::serialization
{

static_assert(std::endian::native == std::endian::little, "Samples are stored as they lie in memory");

inline void serialize(kavri::archive::XmlWriter& archive, kavritoolbox::Vector<float>& samples, unsigned /*version*/)
{
    auto size = static_cast<int>(samples.size());
    kavri::archive::element(archive, "size", size);
    // The data has no tag of its own. One float is 4 bytes, hence 6 characters and the padding
    // "==".
    if (size > 0)
        archive.save_binary(samples.data(), samples.size() * sizeof(float));
}

inline void serialize(kavri::archive::XmlReader& archive, kavritoolbox::Vector<float>& samples, unsigned /*version*/)
{
    int size = 0;
    kavri::archive::element(archive, "size", size);
    samples.clear();
    if (size <= 0)
        return;

    // A negative size has been turned away above; the cast would make it huge.
    const auto count = static_cast<std::size_t>(size);
    // Throws unless all the bytes are there, so a false size allocates no vector. The product is
    // taken in 64 bits, as the largest int times 4 exceeds 32.
    const auto bytes = archive.readBytes(std::uint64_t{sizeof(float)} * count);
    samples = kavritoolbox::Vector<float>(count);
    std::memcpy(samples.data(), bytes.data(), bytes.size());
}

template <typename Archive>
void serialize(Archive& archive, kavritoolbox::cplxZeroPolarForm& zero, unsigned /*version*/)
{
    using kavri::archive::element;
    element(archive, "normAngle", zero.normAngle);
    element(archive, "radius", zero.radius);
}

template <typename Archive>
void serialize(Archive& archive, kavritoolbox::SingleChannelServerComputationInputData& request, unsigned /*version*/)
{
    using kavri::archive::element;
    element(archive, "desiredSampleRates", request.desiredSampleRates);
    element(archive, "excessPhaseZeros", request.excessPhaseZeros);
    element(archive, "reverseSign", request.reverseSign);
    element(archive, "sampleRate", request.sampleRate);
    element(archive, "filterLengthMs", request.filterLengthMs);
    element(archive, "winLengthMs", request.winLengthMs);
    element(archive, "magnDistThreshold", request.magnDistThreshold);
    element(archive, "isValid", request.isValid);
}

} // namespace boost::serialization
