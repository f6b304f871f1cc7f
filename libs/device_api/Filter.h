#pragma once

namespace tonvale_io
{

/** One channel's filter in a FilterSet. Its texts are UTF-8 and live as long as it does. */
class Filter
{
public:
    virtual ~Filter() = default;

    virtual const char* getName() const = 0;

    /** A second line to show beside the name; may be empty. */
    virtual const char* getDescription() const = 0;

    /** The device's output, counted from 0. Two filters of one slot overlap when their channels are equal. */
    virtual int getChannel() const = 0;

    /** In dB. */
    virtual float getGain() const = 0;

    /** In milliseconds. */
    virtual float getDelay() const = 0;
};

} // namespace tonvale_io
