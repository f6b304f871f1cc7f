/*
 * Fills an impulse chart with four base series and gives each further position a pair of series of
 * its own. The first position uses the base pair; the others get followers, which copy the look of
 * the base series and refer to it by key. Two maps lead from a position's number to the keys of
 * its pair, one for the channel and one per member. createSeries() has to name the positions
 * before responses arrive, and a member has to be added before its own.
 */
#include "ImpulseChart.h"

#include "SettingsRange.h"
#include "core/ResourceManager.h"
#include "core/SettingKeys.h"
#include "series/ImpulseResponse.h"

#include <ranges>

using chart::BaseSeries;

namespace
{
constexpr float averageLineWidth = 2.0f;
constexpr float thinLineWidth = 1.5f;
// Leaves a tenth above the highest peak, so that it does not touch the plot's edge.
constexpr float headroom = 1.1f;
constexpr float millisecondsPerSecond = 1000;
} // namespace

ImpulseChart::ImpulseChart(unsigned ownChannel, bool isLockMode, bool isSubwoofer)
    : ChannelChart("Impulse Response", chart::Kind::impulse, ownChannel, isLockMode)
{
    snapshotImage = getImage(ImageId::impulseIcon);
    getCoordinateSystem().setXAxisLabel("Time, ms");
    createBaseSeries();

    const auto ms = chart::readRange(settings::impulseMinMs,
                                     isSubwoofer ? settings::subwooferImpulseMaxMs : settings::impulseMaxMs);
    const auto amplitude = chart::readRange(settings::impulseMinAmplitude, settings::impulseMaxAmplitude);
    // The settings are in milliseconds and the curves in seconds: a range from -5 to 20 becomes
    // -0.005 to 0.02.
    setXRange(ms.getStart() / millisecondsPerSecond, ms.getEnd() / millisecondsPerSecond);
    setYRange(amplitude.getStart(), amplitude.getEnd());
}

void ImpulseChart::createBaseSeries()
{
    const auto add = [this](BaseSeries role, const char* name, unsigned id, float width, unsigned colour, int zOrder)
    {
        const auto series = std::make_shared<ImpulseResponse>(name, id, width);
        series->setColour(getPaletteColour(colour));
        addBaseSeries(role, series, zOrder);
    };
    // addFollowers() reads caption, colour and z-order from these two, so a change here reaches
    // the followers of all positions.
    add(BaseSeries::allBefore, "All (before)", 9, thinLineWidth, allBeforeColour, 400);
    add(BaseSeries::allAfter, "All (after)", 4, thinLineWidth, allAfterColour, 300);
    add(BaseSeries::averageBefore, "Avg.Imp.Resp. (before)", 10, averageLineWidth, averageBeforeColour, 200);
    add(BaseSeries::averageAfter, "Avg.Imp.Resp. (after)", 5, averageLineWidth, averageAfterColour, 100);
}

void ImpulseChart::createSeries(const std::vector<unsigned>& measurements)
{
    // The followers go before the map is cleared, because it holds the keys by which they are
    // found.
    for (const auto& pair : std::views::values(positions))
        removeFollowers(pair);
    positions.clear();

    const auto before = getBaseSeries(BaseSeries::allBefore);
    const auto after = getBaseSeries(BaseSeries::allAfter);
    // The base pair outlives the old positions, so it must lose their curves before the first new
    // position takes it over.
    before->setDataProvider(nullptr);
    after->setDataProvider(nullptr);

    // For the list 4, 7, 4, position 4 takes the base pair, 7 gets followers, and the second 4 is
    // skipped. An empty list leaves no position, and later responses are ignored.
    for (const auto measurement : measurements)
        if (positions.empty())
            positions[measurement] = {before->getKey(), after->getKey()};
        else if (!positions.contains(measurement))
            positions[measurement] = addFollowers(getChannel());
}

// The owner is the channel itself for its own positions, or a member for that member's. Look and
// z-order are copied from the base series once, at creation.
ImpulseChart::SeriesPair ImpulseChart::addFollowers(unsigned owner)
{
    const auto follow = [&](BaseSeries role, unsigned id)
    {
        const auto master = getBaseSeries(role);
        const auto series = std::make_shared<ImpulseResponse>(master->getCaption(), id, thinLineWidth);
        series->setColour(master->getColour());
        series->setRestoreState(chart::State::off);
        series->setFollower(master->getKey());
        return addSeries(series, owner, master->getZOrder());
    };
    // Braces evaluate from left to right, so the series for before is added first.
    return {follow(BaseSeries::allBefore, 8), follow(BaseSeries::allAfter, 3)};
}

void ImpulseChart::removeFollowers(const SeriesPair& pair)
{
    // The first position's pair consists of base series, which follow nothing and therefore stay.
    // A key whose series is already gone is skipped, so a pair may be removed after its owner was.
    for (const auto key : {pair.before, pair.after})
        if (const auto series = getSeries(key); series != nullptr && series->getFollowedKey())
            removeSeries(key);
}

void ImpulseChart::setMeasurementResponse(unsigned measurement, chart::Response kind, chart::Curve curve)
{
    if (!positions.contains(measurement))
        return;

    // The check above also keeps operator[] from inserting a position with two zero keys.
    auto& series = *getSeries(positions[measurement].of(kind));
    // Curve numbers start at 1: position 0 is number 1.
    series.setMainCurveNumber(measurement + 1);
    showResponse(series, roleOf(kind), std::move(curve));
}

void ImpulseChart::addGroupMember(unsigned member)
{
    if (isGroupMember(member))
        return;

    // The members' averages are drawn thinner than the channel's own, 1.5 against 2.
    addMemberSeries(member, BaseSeries::averageBefore,
                    std::make_shared<ImpulseResponse>("Avg. Imp. Response (before)", 10, thinLineWidth));
    addMemberSeries(member, BaseSeries::averageAfter,
                    std::make_shared<ImpulseResponse>("Avg. Imp. Response (after)", 5, thinLineWidth));
}

void ImpulseChart::removeGroupMember(unsigned member)
{
    ChannelChart::removeGroupMember(member);
    // For a member without responses, operator[] makes an empty map, the loop does nothing, and
    // erase() drops the entry again.
    for (const auto& pair : std::views::values(memberPositions[member]))
        removeFollowers(pair);
    memberPositions.erase(member);
}

void ImpulseChart::setGroupResponse(unsigned measurement, unsigned member, chart::Response kind, chart::Curve curve)
{
    if (!isGroupMember(member) || !positions.contains(measurement))
        return;

    auto& pairs = memberPositions[member];
    // A member's pairs are made when the first response for a position arrives, both series at
    // once, whichever kind it is. The second kind then finds its series ready.
    if (!pairs.contains(measurement))
        pairs[measurement] = addFollowers(member);
    showResponse(*getSeries(pairs[measurement].of(kind)), roleOf(kind), std::move(curve));
}

void ImpulseChart::removeMeasurementResponses(const std::vector<unsigned>& measurements, unsigned member)
{
    // extract() takes the entry out of the map and hands it over, so the keys can still be read
    // while the map no longer knows them. An unknown position gives an empty handle, which skips
    // the removal.
    for (const auto measurement : measurements)
        if (const auto entry = memberPositions[member].extract(measurement))
            removeFollowers(entry.mapped());
}

chart::State ImpulseChart::getStateToStore(const ChartSeries& series) const
{
    // All channels share one stored configuration, and one without correction must not switch off the others' curves.
    return series.isLocked() ? chart::State::on : series.getState();
}

void ImpulseChart::autoscale()
{
    const auto data = dataRange();
    // The axis is symmetric around 0, so the larger of the two extremes decides. Data from -0.8 to
    // 0.5 give an amplitude of 0.88, and an axis from -0.88 to 0.88.
    const float amplitude = headroom * std::max(data.maxY, -data.minY);
    setYRange(-amplitude, amplitude);
    // A time range that is already set is kept; only the amplitude is fitted again.
    if (!hasXRange())
        setXRange(data.minX, data.maxX);
    storeConfig();
}

void ImpulseChart::activate(int width, int height, bool animate)
{
    ChannelChart::activate(width, height, animate);
    // False stands for this view, as FilterEditor passes true for its own. The flag below is
    // likewise the reverse of the one that FilterEditor sets, but it is not announced from here.
    activated(false);
    config.IMPULSE_VIEW = true;
}

void ImpulseChart::deactivate(juce::Component* next, int width, int height, bool animate)
{
    ChannelChart::deactivate(next, width, height, animate);
    config.IMPULSE_VIEW = false;
}
