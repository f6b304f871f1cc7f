/*
 * Lays out the measurements of a project: the stimulus, the result of each channel and the
 * averages over them. Channel results are the one part whose two directions differ. The writer
 * hands Boost a map of raw pointers, while the reader takes the same tags apart through
 * ChannelPointer and then passes ownership of each result to the measurement.
 */
#pragma once

#include "model/ChannelData.h"
#include "model/MultiChannelMeasurement.h"
#include "model/archive/ToolboxForms.h"

// A class without such a line is stored as version 0.
BOOST_CLASS_VERSION(kavri::ChannelData, 1)
BOOST_CLASS_VERSION(kavri::MultiChannelMeasurement::SStimulusParameters, 1)

namespace boost::serialization
{

// Boost calls this when it writes through a pointer, and ChannelPointer::Object calls it directly
// when reading, so both paths depend on this one order of tags.
template <typename Archive>
void serialize(Archive& archive, kavri::ChannelMeasurement& result, unsigned /*version*/)
{
    using kavri::archive::element;
    element(archive, "gain", result.gain);
    element(archive, "delay", result.delay);
    element(archive, "sr", result.sr);
    element(archive, "impresp", result.impresp);
    element(archive, "spectrum", result.spectrum);
    element(archive, "qvimpresp", result.qvimpresp);
    element(archive, "qvspectrum", result.qvspectrum);
}

} // namespace boost::serialization

namespace kavri::archive
{

/** Channel measurements are written as tracked pointers. Boost would look such a pointer up by the file's class and
    object ids without checking them, so the element is read as a plain object instead.
*/
struct ChannelPointer
{
    /** Boost skips an object whose id it has met before, and the target then stays null. */
    struct Object
    {
        void serialize(XmlReader& archive, unsigned version)
        {
            // Allocated here and not earlier, so that a target still null afterwards shows that
            // Boost skipped this call.
            target = std::make_unique<ChannelMeasurement>();
            boost::serialization::serialize(archive, *target, version);
        }

        std::unique_ptr<ChannelMeasurement> target;
    };

    void serialize(XmlReader& archive, unsigned /*version*/)
    {
        // A stored null leaves the target empty, and channelsElement() passes that null on to the
        // measurement.
        if (archive.isAtNullPointer())
            return;

        // The element's tag is already open and carries the attributes of the object itself. The
        // null name makes XmlReader look for no further tag, neither before the contents nor after
        // them.
        element(archive, nullptr, object);
        if (object.target == nullptr)
            throw std::runtime_error("A channel measurement is stored twice");
    }

    Object object;
};

} // namespace kavri::archive

// At this level Boost reads no class id, version or object id for the wrapper. They stay in the
// parser for Object, to which they belong; without these two lines the wrapper would use them up.
BOOST_CLASS_IMPLEMENTATION(kavri::archive::ChannelPointer, boost::serialization::object_serializable)
BOOST_CLASS_TRACKING(kavri::archive::ChannelPointer, boost::serialization::track_never)

namespace kavri::archive
{

inline void channelsElement(XmlWriter& archive, MultiChannelMeasurement& measurement)
{
    // Held until the element is written, since the map below has only plain pointers to results
    // that the measurement holds.
    const juce::ScopedLock guard(measurement.mutex);
    std::map<unsigned, ChannelMeasurement*> pointers;
    for (const auto& [channel, result] : measurement.channels)
        pointers[channel] = result.get();
    element(archive, "channels", pointers);
}

inline void channelsElement(XmlReader& archive, MultiChannelMeasurement& measurement)
{
    // The whole map is read before the first channel is handed over, so damage within it leaves
    // the measurement's channels as they were.
    std::map<unsigned, ChannelPointer> pointers;
    element(archive, "channels", pointers);
    for (auto& [channel, pointer] : pointers)
        measurement.setChannelMeasurement(channel, std::move(pointer.object.target));
}

} // namespace kavri::archive

namespace boost::serialization
{

template <typename Archive>
void serialize(Archive& archive, kavri::MultiChannelMeasurement::SStimulusParameters& stimulus, unsigned version)
{
    using kavri::archive::element;
    element(archive, "start", stimulus.start);
    element(archive, "end", stimulus.end);
    element(archive, "fadeOutWinStartHzFromEnd", stimulus.fadeOutWinStartHzFromEnd);
    element(archive, "length", stimulus.length);
    element(archive, "silence", stimulus.silence);
    element(archive, "iterations", stimulus.iterations);
    element(archive, "totalNbrOfSweeps", stimulus.totalNbrOfSweeps);
    // A version 0 stimulus has no ramp tags, and these members keep the values they had before the
    // read.
    if (version >= 1)
    {
        element(archive, "rampStartFreq", stimulus.rampStartFreq);
        element(archive, "rampEndFreq", stimulus.rampEndFreq);
        element(archive, "rampFinalAmplitude", stimulus.rampFinalAmplitude);
    }
}

template <typename Archive>
void serialize(Archive& archive, kavri::MultiChannelMeasurement& measurement, unsigned /*version*/)
{
    using kavri::archive::element;
    element(archive, "nbrOfChannels", measurement.nbrOfChannels);
    element(archive, "isAsync", measurement.isAsync);
    element(archive, "Stimulus", measurement.Stimulus);
    // The archive's type picks the overload. Both use the same tag, at this place in the order.
    kavri::archive::channelsElement(archive, measurement);
    element(archive, "waveform", measurement.waveform);
}

template <typename Archive>
void serialize(Archive& archive, kavri::ChannelData& data, unsigned version)
{
    using kavri::archive::element;
    element(archive, "avgImpResp", data.avgImpResp);
    element(archive, "avgSpectrum", data.avgSpectrum);
    element(archive, "avgQVImpResp", data.avgQVImpResp);
    element(archive, "avgQVSpectrum", data.avgQVSpectrum);
    element(archive, "gainCorrection_dB", data.gainCorrection_dB);
    element(archive, "delayCorrection_ms", data.delayCorrection_ms);
    // Without the tags of version 1 both overrides stay as they were constructed or last set.
    if (version >= 1)
    {
        element(archive, "gainOverride_dB", data.gainOverride_dB);
        element(archive, "delayOverride_ms", data.delayOverride_ms);
    }
}

} // namespace boost::serialization
