#pragma once

#include "model/curves/ChannelDataContainer.h"

#include <memory>
#include <string>
#include <vector>

/** What the views show of one position. Each list has one entry per channel; a curve without data is empty, never
    null. A view that keeps a curve keeps its shared pointer.
*/
struct MeasurementViewData
{
    using Curves = std::vector<std::shared_ptr<ChannelDataContainer>>;

    unsigned id = 0;
    Curves spectra;
    Curves qvSpectra;
    Curves impulses;
    Curves qvImpulses;
    std::vector<std::string> names;
};
