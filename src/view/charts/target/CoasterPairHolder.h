#pragma once

/** Owns the two limit zones of a target, and decides where their inner edges may go. */
class CoasterPairHolder
{
public:
    virtual ~CoasterPairHolder() = default;

    /** Each takes an x in the owner's pixels, and answers whether the zone may follow it there. */
    virtual bool lowLimitMoved(int edge) = 0;
    virtual bool highLimitMoved(int edge) = 0;
};
