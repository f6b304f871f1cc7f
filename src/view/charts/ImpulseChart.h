#pragma once

#include "ChannelChart.h"

/** A channel's impulse responses over seconds, labelled in milliseconds. The second view of a FilterEditor. */
class ImpulseChart final : public ChannelChart
{
public:
    /** Comes with its four base series, and shows the range of the user's settings, a longer one for a subwoofer. */
    ImpulseChart(unsigned channel, bool lockMode, bool isSubwoofer);

    /** Makes an empty pair of series for each position, in place of the last ones. The first pair is the base series.
     */
    void createSeries(const std::vector<unsigned>& measurements);

    /** Ignores a position that createSeries() was not given. */
    void setMeasurementResponse(unsigned measurement, chart::Response kind, chart::Curve curve) override;

    /** A member has both averages. */
    void addGroupMember(unsigned member) override;
    void removeGroupMember(unsigned member) override;

    /** Ignores an unknown position, and a channel that is no member. */
    void setGroupResponse(unsigned measurement, unsigned member, chart::Response kind, chart::Curve curve) override;
    void removeMeasurementResponses(const std::vector<unsigned>& measurements, unsigned member) override;

    /** Fits the amplitude axis to the highest peak. */
    void autoscale() override;

    void activate(int width, int height, bool animate) override;
    void deactivate(juce::Component* next, int width, int height, bool animate) override;

private:
    struct SeriesPair
    {
        unsigned before = 0;
        unsigned after = 0;

        unsigned of(chart::Response kind) const { return kind == chart::Response::before ? before : after; }
    };
    using PairsByPosition = std::map<unsigned, SeriesPair>;

    void createBaseSeries();
    SeriesPair addFollowers(unsigned owner);
    void removeFollowers(const SeriesPair& pair);
    chart::State getStateToStore(const ChartSeries& series) const override;

    PairsByPosition positions;
    std::map<unsigned, PairsByPosition> memberPositions;
};
