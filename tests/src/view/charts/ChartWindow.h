/*
 * Stacks a filter editor and an impulse chart of channel 0 in one on-screen component, as a base
 * for chart tests. Curves come from the data hub through show, which creates the series, hands
 * them their data and ends with a repaint. Pixel positions and curve shapes are worth reading only
 * after such a repaint, so render belongs between a change and a check. The free functions build
 * synthetic curves for tests that need no project.
 */
#pragma once

#include "model/hub/DataProxy.h"
#include "support/Mouse.h"
#include "support/Widgets.h"
#include "support/WorkflowWindow.h"
#include "view/charts/FilterEditor.h"
#include "view/charts/ImpulseChart.h"

namespace test
{
/** Both charts of channel 0 on the screen, 800 by 600 pixels. */
struct ChartWindow : ScopedLook, juce::Component
{
    explicit ChartWindow(bool lockMode = false) : editor(0, lockMode), impulses(0, lockMode, false)
    {
        editor.addView(impulses);
        addAndMakeVisible(editor);
        showOnScreen(*this, 800, 600);
    }

    /** The background that the filter design page gives them. */
    void paint(juce::Graphics& g) override
    {
        const auto height = static_cast<float>(getHeight());
        g.setGradientFill(
            juce::ColourGradient::vertical(juce::Colour(0xff1283b9), height / 2, juce::Colour(0xff003a62), height));
        g.fillAll();
    }

    void resized() override
    {
        editor.setBounds(getLocalBounds());
        // Both charts get the same bounds, so switching between them needs no new layout.
        impulses.setBounds(getLocalBounds());
    }

    /** Painting is what brings the series up to date. */
    juce::Image render() { return takeScreenshot(*this); }

    /** Shows a channel from the data hub, with the target of channel 0. Any other channel joins its group. */
    void show(unsigned channel)
    {
        using enum chart::BaseSeries;
        const auto& hub = *DataProxy::getInstance();
        const auto record = hub.findChannel(channel);
        const bool isMember = channel != 0;
        if (isMember)
        {
            // The member has to be added before its series are looked up below.
            editor.addGroupMember(channel);
            impulses.addGroupMember(channel);
        }
        else
            impulses.createSeries(hub.getIds());

        const auto series = [=](ChannelChart& owner, chart::BaseSeries role)
        { return isMember ? owner.getMemberSeries(channel, role) : owner.getBaseSeries(role); };
        series(editor, averageBefore)->setDataProvider(record->spectrum);
        series(editor, averageAfter)->setDataProvider(record->qvSpectrum);
        series(editor, filter)->setDataProvider(record->filter);
        series(impulses, averageBefore)->setDataProvider(record->impulse);
        series(impulses, averageAfter)->setDataProvider(record->qvImpulse);
        // The target is read from channel 0 even for a member, so a group shows one common target.
        // The cast relies on this role being held by a BreakpointSeries.
        static_cast<BreakpointSeries&>(*series(editor, target))
            .setParameters(BreakpointSeries::targetOf(hub.findChannel(0)));

        // Positions are filled in for channel 0 alone, which is why showPosition reads index 0 of
        // each list.
        if (!isMember)
            for (const auto id : hub.getIds())
                showPosition(*hub.findMeasurement(id));
        // Scaling comes after the impulses have been handed over, as it depends on their peaks.
        impulses.autoscale();
        render();
    }

    FilterEditor editor;
    ImpulseChart impulses;

private:
    void showPosition(const MeasurementViewData& position)
    {
        editor.setMeasurementResponse(position.id, chart::Response::before, position.spectra[0]);
        editor.setMeasurementResponse(position.id, chart::Response::after, position.qvSpectra[0]);
        impulses.setMeasurementResponse(position.id, chart::Response::before, position.impulses[0]);
        impulses.setMeasurementResponse(position.id, chart::Response::after, position.qvImpulses[0]);
    }
};

/** Samples at 48 kHz, or bins up to 24 kHz. */
inline chart::Curve makeCurve(const std::vector<float>& values, bool isTimeData = false)
{
    kavritoolbox::Vector<float> samples;
    samples.assign(values);
    return std::make_shared<ChannelDataContainer>(&samples, 48000, isTimeData);
}

/** One bin per Hz. */
inline chart::Curve flatSpectrum(float levelDb, std::size_t bins = 24000)
{
    // The default of 24000 bins over 24 kHz gives the 1 Hz spacing; another count stretches the
    // bins over the same 24 kHz.
    return makeCurve(std::vector(bins, levelDb));
}
} // namespace test
