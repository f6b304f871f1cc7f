#pragma once

#include "ChartControlsHolder.h"

/** The legend strip of a chart. */
class ChartControls final : public ChartControlsHolder
{
};
