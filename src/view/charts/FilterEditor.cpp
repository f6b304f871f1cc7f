/*
 * Fills a frequency chart with six base series: two averages, the filter, the target, and two that
 * hold the responses of all positions. Positions get no series of their own here; they are extra
 * curves of those last two, told apart by their keys. Group members add their own averages, filter
 * and passive target, while their positions join the channel's two shared series. Switching views
 * sets IMPULSE_VIEW in the configuration and announces it.
 */
#include "FilterEditor.h"

#include "SettingsRange.h"
#include "core/ResourceManager.h"
#include "core/SettingKeys.h"
#include "series/FrequencyResponse.h"

using chart::BaseSeries;

namespace
{
// A row of the tables below. Each create() makes a new series, so the channel and its members
// share a look but no object. Only base series use zOrder.
struct Style
{
    BaseSeries role;
    const char* name;
    unsigned id;
    float lineWidth;
    unsigned colour;
    int zOrder;

    std::shared_ptr<ChartSeries> create() const
    {
        auto series = std::make_shared<FrequencyResponse>(name, id, lineWidth);
        series->setColour(ChartColourContainer::getPaletteColour(colour));
        return series;
    }
};

// Both createSeries() and addGroupMember() walk this table, so a row added here appears for the
// channel and for each member.
constexpr Style channelStyles[] = {
    {BaseSeries::averageBefore, "Avg. Spectrum (before)", 10, 2.0f, FilterEditor::averageBeforeColour, 400},
    {BaseSeries::averageAfter, "Avg. Spectrum (after)", 5, 2.0f, FilterEditor::averageAfterColour, 300},
    {BaseSeries::filter, "Filter", 4, 1.5f, FilterEditor::filterColour, 200}};

// Only the channel has these two. The positions of members are added to them as curves.
constexpr Style positionStyles[] = {
    {BaseSeries::allBefore, "All (before)", 8, 1.5f, FilterEditor::allBeforeColour, 600},
    {BaseSeries::allAfter, "All (after)", 3, 1.5f, FilterEditor::allAfterColour, 500}};

constexpr int targetZOrder = 100;

/** The chart's own positions are keyed by their numbers; each member has a block of keys above those. */
constexpr unsigned keysPerChannel = 10000;

// The + 1 keeps member 0 clear of the chart's own positions: position 7 is key 7 for the channel,
// 10007 for member 0 and 30007 for member 2. Position numbers must stay below keysPerChannel, or a
// key falls into the next member's block.
unsigned curveKeyOf(unsigned measurement, unsigned member)
{
    return (member + 1) * keysPerChannel + measurement;
}
} // namespace

FilterEditor::FilterEditor(unsigned ownChannel, bool isLockMode)
    : ChannelChart("Spectrum", chart::Kind::frequency, ownChannel, isLockMode)
{
    snapshotImage = getImage(ImageId::spectrumIcon);
    addView(*this);

    auto& axes = getCoordinateSystem();
    axes.setXAxisLabel("Frequency, Hz");
    axes.setYAxisLabel("Normalized level, dB");
    axes.setXAxisType(AxisType::logarithmic);
    createSeries();

    const auto hz = chart::readRange(settings::spectrumMinHz, settings::spectrumMaxHz);
    const auto db = chart::readRange(settings::spectrumMinDb, settings::spectrumMaxDb);
    // The lower ends of both axes come first, then the upper ends: minX, minY, maxX, maxY.
    showRange({hz.getStart(), db.getStart(), hz.getEnd(), db.getEnd()});
}

void FilterEditor::createSeries()
{
    for (const auto& style : channelStyles)
        addBaseSeries(style.role, style.create(), style.zOrder);

    const auto target = std::make_shared<TargetCurve>();
    target->setColour(getPaletteColour(targetColour));
    addBaseSeries(BaseSeries::target, target, targetZOrder);
    // The target refers to the average by its key, so the loop over channelStyles has to run
    // first.
    target->setReferenceSeries(getBaseSeries(BaseSeries::averageBefore)->getKey());

    for (const auto& style : positionStyles)
        addBaseSeries(style.role, style.create(), style.zOrder);
}

// The cast is unchecked. It relies on createSeries() having registered a TargetCurve for this
// role.
TargetCurve& FilterEditor::getTargetCurve() const
{
    return static_cast<TargetCurve&>(*getBaseSeries(BaseSeries::target));
}

PassiveTargetCurve* FilterEditor::getMemberTargetCurve(unsigned member) const
{
    // A null pointer stays null through the cast, which is how a channel that is no member yields
    // null.
    return static_cast<PassiveTargetCurve*>(getMemberSeries(member, BaseSeries::target).get());
}

std::array<std::shared_ptr<ChartSeries>, 2> FilterEditor::getPositionSeries() const
{
    return {getBaseSeries(BaseSeries::allBefore), getBaseSeries(BaseSeries::allAfter)};
}

void FilterEditor::setMeasurementResponse(unsigned measurement, chart::Response kind, chart::Curve curve)
{
    // The other positions use their plain number as key, which removeGroupMember() counts on to
    // leave them alone.
    auto& series = *getBaseSeries(roleOf(kind));
    if (measurement == 0)
        showResponse(series, roleOf(kind), std::move(curve));
    else
        series.addCurve(std::move(curve), measurement);
}

void FilterEditor::clearMeasurementResponses()
{
    for (const auto& series : getPositionSeries())
    {
        series->clearCurves();
        series->setDataProvider(nullptr);
    }
}

void FilterEditor::addGroupMember(unsigned member)
{
    // A second call for the same member must not replace series that already carry its curves.
    if (isGroupMember(member))
        return;

    for (const auto& style : channelStyles)
        addMemberSeries(member, style.role, style.create());

    const auto target = std::make_shared<PassiveTargetCurve>();
    addMemberSeries(member, BaseSeries::target, target);
    target->setReferenceSeries(getMemberSeries(member, BaseSeries::averageBefore)->getKey());
}

void FilterEditor::removeGroupMember(unsigned member)
{
    ChannelChart::removeGroupMember(member);
    // Integer division recovers the block: 30007 / 10000 is 3, which is member 2. The channel's
    // own keys give 0 and so match no member.
    for (const auto& series : getPositionSeries())
        series->removeCurves([=](unsigned key) { return key / keysPerChannel == member + 1; });
}

void FilterEditor::setGroupResponse(unsigned measurement, unsigned member, chart::Response kind, chart::Curve curve)
{
    // Position 0 is an extra curve here too, under key 10000 for member 0. The main curve stays
    // that of the channel's own position 0.
    getBaseSeries(roleOf(kind))->addCurve(std::move(curve), curveKeyOf(measurement, member));
}

void FilterEditor::removeMeasurementResponses(const std::vector<unsigned>& measurements, unsigned member)
{
    // The whole key is compared, so the same position of another member, or of the channel itself,
    // keeps its curve.
    for (const auto& series : getPositionSeries())
        for (const auto measurement : measurements)
            series->removeCurves([=](unsigned key) { return key == curveKeyOf(measurement, member); });
}

void FilterEditor::setGroupMemberStates(const chart::ChartControlsConfig& states, unsigned member)
{
    ChannelChart::setGroupMemberStates(states, member);
    // Members have no position series of their own, so these states go to the channel's two. They
    // hold for the positions of all channels in the chart, and the last call wins.
    getBaseSeries(BaseSeries::allBefore)->setState(states.ALL_BEFORE, false);
    getBaseSeries(BaseSeries::allAfter)->setState(states.ALL_AFTER, false);
}

void FilterEditor::autoscale()
{
    storeConfig();
    for (const auto& series : getPositionSeries())
        series->invalidate();
}

void FilterEditor::addAndShow(juce::Component* component)
{
    if (component != nullptr)
        addAndMakeVisible(component);
}

void FilterEditor::activate(int width, int height, bool animate)
{
    ChannelChart::activate(width, height, animate);
    // std::exchange returns the old value: true on the first call, which skips the signal, and
    // false on each later one.
    if (!std::exchange(firstActivation, false))
        activated(true);
    config.IMPULSE_VIEW = false;
    announceConfig();
}

void FilterEditor::deactivate(juce::Component* next, int width, int height, bool animate)
{
    ChannelChart::deactivate(next, width, height, animate);
    // When this view leaves, the impulse view takes its place, so the flag is the reverse of the
    // one set in activate().
    config.IMPULSE_VIEW = true;
    announceConfig();
}
