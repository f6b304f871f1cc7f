#pragma once

/** Hears that a legend needs another height. */
class ChartControlsHolderListener
{
public:
    virtual ~ChartControlsHolderListener() = default;

    virtual void legendHeightChanged(int height) = 0;
};
