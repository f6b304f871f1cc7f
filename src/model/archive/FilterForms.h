/*
 * Lays out target curves, and the filters designed for them, as XML elements. One function
 * template per type serves both directions, so the order of its element() calls is the order of
 * the tags in the file, and the reader insists on that order and on the names. The stored class
 * version decides which members are present; what an older version lacks is defaulted or leaves
 * the entry marked invalid.
 */
#pragma once

#include "model/ChannelFilters.h"
#include "model/Targets.h"
#include "model/archive/JuceForms.h"
#include "model/archive/ToolboxForms.h"

// The writer stores these numbers, and on reading serialize() receives the stored one. A new
// member needs a higher number and a test for it, or older files fail on the missing tag.
BOOST_CLASS_VERSION(kavritoolbox::targetParamS, 2)
BOOST_CLASS_VERSION(kavri::ChannelFilters, 2)
BOOST_CLASS_VERSION(kavri::FiltersForSampleRate, 1)

namespace kavri::archive
{

template <typename Archive>
void fiirElement(Archive& archive, const char* name, kavritoolbox::FiirFilterPtr& filter)
{
    // When reading, this first text is only a placeholder, which the archive's text replaces
    // before it is turned back into a filter.
    auto text = FiltersForSampleRate::fiirToText(filter.get());
    textElement(archive, name, text);
    if constexpr (isReading<Archive>)
        filter = FiltersForSampleRate::fiirFromText(text);
}

} // namespace kavri::archive

namespace boost::serialization
{

template <typename Archive>
void serialize(Archive& archive, kavritoolbox::targetBreakPointS& point, unsigned /*version*/)
{
    using kavri::archive::element;
    element(archive, "freq", point.freq);
    element(archive, "gain", point.gain);
}

template <typename Archive>
void serialize(Archive& archive, kavritoolbox::targetParamS& target, unsigned version)
{
    using kavri::archive::element;
    element(archive, "tgtBreakPoints", target.tgtBreakPoints);
    element(archive, "HPSlopeOn", target.HPSlopeOn);
    element(archive, "LPSlopeOn", target.LPSlopeOn);
    element(archive, "f_HP", target.f_HP);
    element(archive, "f_LP", target.f_LP);
    element(archive, "HPorder", target.HPorder);
    element(archive, "LPorder", target.LPorder);
    element(archive, "lowLimitHz", target.lowLimitHz);
    element(archive, "highLimitHz", target.highLimitHz);
    if (version >= 1)
    {
        element(archive, "tilt_per_oct", target.tilt_per_oct);
        element(archive, "specStartMode", target.specStartMode);
        element(archive, "specEndMode", target.specEndMode);
        element(archive, "type_LP", target.type_LP);
        element(archive, "type_HP", target.type_HP);
    }

    // Version 1 has these four too, but its values are not to be trusted.
    if (version < 2)
    {
        // Writing passes the current version, 2, so this block runs on reading alone and never
        // alters a target being saved. The version 1 tags must still be read above to get past
        // them; type_HP is kept as read.
        target.tilt_per_oct = kavri::defaultTiltDbPerOctave;
        target.specStartMode = 0;
        target.specEndMode = 0;
        target.type_LP = 0;
    }
}

template <typename Archive>
void serialize(Archive& archive, kavri::FiltersForSampleRate& filters, unsigned version)
{
    using kavri::archive::element;
    element(archive, "sr", filters.sr);
    element(archive, "timeCorrFIR", filters.timeCorrFIR);
    element(archive, "mixedPhaseFIR", filters.mixedPhaseFIR);
    element(archive, "minPhaseFIR", filters.minPhaseFIR);
    if (version >= 1)
    {
        kavri::archive::fiirElement(archive, "mixedPhaseFIIR", filters.mixedPhaseFIIR);
        kavri::archive::fiirElement(archive, "minPhaseFIIR", filters.minPhaseFIIR);
        element(archive, "mixedPhaseFIIRImpResponse", filters.mixedPhaseFIIRImpResponse);
        element(archive, "mixedPhaseFIIRSpectrum", filters.mixedPhaseFIIRSpectrum);
    }
}

template <typename Archive>
void serialize(Archive& archive, kavri::ChannelFilters& channel, unsigned version)
{
    using kavri::archive::element;
    element(archive, "valid", channel.valid);
    element(archive, "filters", channel.filters);
    // Runs after `valid` was read, so that the stored flag is overruled: a version 1 entry with
    // valid = true loads its filters but ends up with false.
    if (version >= 2)
        element(archive, "serverInputData", channel.serverInputData);
    else
        channel.valid = false;
}

} // namespace boost::serialization
