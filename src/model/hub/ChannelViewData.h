#pragma once

#include "model/curves/ChannelDataContainer.h"
#include "toolbox/TargetParams.h"

#include <memory>

/** What the views show of one channel. A curve without data is empty, never null.

    The hub replaces records and curves as the project changes; a view that keeps one keeps its shared pointer.
*/
struct ChannelViewData
{
    juce::String name;
    unsigned channel = 0;
    bool isNoEq = false;

    /** Averaged over the positions, as measured. */
    std::shared_ptr<ChannelDataContainer> spectrum;
    std::shared_ptr<ChannelDataContainer> impulse;

    /** The response of the correction filter at the play rate. */
    std::shared_ptr<ChannelDataContainer> filter;

    /** Averaged over the positions, as predicted with the filter in place. */
    std::shared_ptr<ChannelDataContainer> qvSpectrum;
    std::shared_ptr<ChannelDataContainer> qvImpulse;

    /** The copy that the views edit. */
    kavritoolbox::targetParamS target;
};
