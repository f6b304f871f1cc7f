/*
 * Builds a complete project from repeatable noise, for tests that save, load and compare.
 * filledProject() fills the document's own fields first, then the measurements, then the results
 * and filters of each channel, drawing from one random generator throughout. noise() supplies the
 * curves and noiseFilter() the small filters. A newly saved field needs a value other than its
 * default here, or a test cannot notice that it got lost.
 */
#pragma once

#include "model/KavriDocument.h"

namespace test
{

inline kavritoolbox::Vector<float> noise(std::size_t length, juce::Random& random)
{
    kavritoolbox::Vector<float> samples(length);
    // nextFloat() lies in [0, 1), so the samples lie in [-0.5, 0.5).
    std::ranges::generate(samples, [&] { return random.nextFloat() - 0.5f; });
    return samples;
}

inline kavritoolbox::FiirFilterPtr noiseFilter(juce::Random& random)
{
    auto filter = kavritoolbox::fiirCreate();
    // Four taps are drawn first and the section's first coefficient after them; the other three
    // coefficients are fixed, so a test can name them.
    fiirSetFir(filter.get(), noise(4, random));
    fiirAddSection(filter.get(), random.nextFloat(), 0.25f, 0.5f, -1.0f);
    fiirCook(filter.get());
    return filter;
}

/** A project in which nothing that is saved has its default value. Every curve is `length` samples of noise. */
inline kavri::KavriDocument::Ptr filledProject(unsigned channels, unsigned positions, std::size_t length)
{
    // The fixed seed makes two calls with the same arguments give the same project within one
    // build.
    juce::Random random(1);
    const auto curve = [&] { return noise(length, random); };

    kavri::KavriDocument::Ptr project = new kavri::KavriDocument;
    // The leading space, the accented letter, the markup characters and the quotes all have to
    // survive being written as XML.
    project->title = juce::String::fromUTF8(" Sal\xC3\xB3n <&> \"1\"");
    project->filterCreationDate = "24-12-2026";
    project->filterCreationTime = "20:15:00";
    // The two rates differ, so a mix-up of playback and capture shows.
    project->srPlay = 48000;
    project->srCapture = 44100;
    project->channels = channels;
    project->recChannel = 4;
    project->roomType = 2;
    project->customSystem = project->gainDelayInFilter = true;
    project->deletedMicIds = {11, 12};
    project->record = "Microphone";
    project->playback = "plugin:device";
    project->miccalpoints = {{20, -1.5f}, {20000, 2}};
    project->miccalfile = juce::File("/calibration/mic.txt");
    project->filterSampleRates = {44100, 48000, 96000};
    project->topology["FIR"][48000].set("NbrOfFIRTaps", "4096");
    project->topology["FIR"][48000].set("Note", "");

    using enum chart::State;
    project->channelconfig = {{on, off, lockedOn, on, off, on, false, true, {{1, 2, 3, 4}, {5, 6, 7, 8}}},
                              {off, on, on, lockedOn, on, off, true, false, {{-1, -2, 3, 4}}},
                              1,
                              {{1, {0, 1}}, {2, {}}}};

    for (unsigned position = 0; position < positions; ++position)
    {
        // The map's pointer takes ownership of the new object, and the reference is only for
        // filling it in.
        auto& measurement = *(project->measurements[position] = new kavri::MultiChannelMeasurement);
        measurement.nbrOfChannels = channels;
        measurement.isAsync = true;
        measurement.Stimulus = {20.1, 20000, 500, 96000, 4800, 2, 17, 1, 2, 0.3};
        measurement.waveform = {1.0f};
        // C++ leaves the order in which arguments are evaluated open, so which noise lands in
        // which curve can depend on the compiler. Compare projects with each other, not with fixed
        // samples.
        for (unsigned channel = 0; channel < channels; ++channel)
            measurement.setChannelMeasurement(channel, std::make_unique<kavri::ChannelMeasurement>(
                                                           curve(), curve(), 0.3f, -7, 44100u, curve(), curve()));
    }

    for (unsigned channel = 0; channel < channels; ++channel)
    {
        project->chinfomap[channel] = {"Speaker " + std::to_string(channel), project->noOutput, 3.5f, true, true};
        project->chtargets[channel] = {
            {{30, 1}, {9000, -2}}, {}, 0.3f, 1, 2, true, true, 40, 18000, 4, 6, 3, 5, 20, 20000};

        auto& data = *(project->chdata[channel] = new kavri::ChannelData);
        for (auto* samples : {&data.avgImpResp, &data.avgSpectrum, &data.avgQVImpResp, &data.avgQVSpectrum})
            *samples = curve();
        for (auto* value :
             {&data.gainCorrection_dB, &data.delayCorrection_ms, &data.gainOverride_dB, &data.delayOverride_ms})
            *value = random.nextFloat();

        // Nothing has been stored for this channel yet; the call creates the entry that is filled
        // below.
        const auto filters = project->getChannelFilters(channel);
        filters->valid = true;
        filters->serverInputData = {{44100, 48000}, {{0.0125, 1.01}}, true, 48000, 30, 20, 0.1f, true};
        for (const auto rate : project->filterSampleRates)
        {
            filters->setTimeCorrFIR(rate, curve());
            filters->setMixedPhaseFIR(rate, curve());
            filters->setMinPhaseFIR(rate, curve());

            auto& atRate = filters->getFilters(rate);
            atRate.mixedPhaseFIIR = noiseFilter(random);
            atRate.minPhaseFIIR = noiseFilter(random);
            atRate.mixedPhaseFIIRImpResponse = curve();
            atRate.mixedPhaseFIIRSpectrum = curve();
        }
    }
    // Lets tests see that a successful save clears the flag and a failed one leaves it set.
    project->modified = true;
    return project;
}

} // namespace test
