#pragma once

/** What a level meter shows: the level and its held peak, each from 0 to 1 along a scale in dB. */
class MeterReading
{
public:
    /** The scale runs from this far below full scale up to full scale. */
    static constexpr float rangeDb = 36.0f;

    /** Takes one tick's level, where 1 is full scale. */
    void update(float amplitude);

    float getLevel() const { return level; }
    float getPeak() const { return peak; }

private:
    float level = 0;
    float peak = 0;
    int ticksSincePeak = 0;
};
