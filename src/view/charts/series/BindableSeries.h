#pragma once

#include <optional>

/** Ties the states of series together: a master has the legend entry, and its followers go on and off with it. */
class BindableSeries
{
public:
    /** The group is the key that the chart gave to this series. */
    void setMaster(unsigned group) { masterGroup = group; }
    std::optional<unsigned> getMasterGroup() const { return masterGroup; }

    /** Call before the series is added to a chart. */
    void setFollower(unsigned masterKey) { followedKey = masterKey; }
    std::optional<unsigned> getFollowedKey() const { return followedKey; }

private:
    std::optional<unsigned> masterGroup;
    std::optional<unsigned> followedKey;
};
