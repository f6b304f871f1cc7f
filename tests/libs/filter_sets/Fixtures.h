/*
 * Supplies the filter set tests with documents, reference signals and a one-step topology build.
 * Blocks are turned into XML and nested by blockXml, channelXml and documentXml, and readSet
 * parses the result into a set. From there sourceOf picks channels, and Load builds a topology
 * from that source and keeps the bytes and the error. PlainSource can stand in for the set when a
 * test needs bare responses, and responseOf computes what a block should sound like without the
 * code under test.
 */
#pragma once

#include "core/Text.h"
#include "filter_sets/FIIRSourceImpl.h"
#include "filter_sets/KeyValuePairs.h"
#include "filter_sets/reader/Parser.h"
#include "filter_sets/topology/TopologyFactories.h"

#include <gmock/gmock.h>

#include <numbers>

namespace test
{

using Samples = std::vector<float>;

// The counts come from the vectors and so agree with the lists; a test that needs a wrong count
// writes its own XML. Attributes and children go in unescaped, so the caller must escape them.
inline std::string blockXml(int rate, const kavri::FIIRBlock& block, const std::string& attributes = {},
                            const std::string& children = {})
{
    std::string sections;
    for (const auto& [a1, a2, b0, b1] : block.sections)
        sections += "<section>" + floatArrayToText(Samples{a1, a2, b0, b1}).toStdString() + "</section>";

    return "<Coefficients Topology='FIIR' Fs='" + std::to_string(rate) + "' " + attributes + "><FIR NbrOfTaps='" +
           std::to_string(block.taps.size()) + "'><taps>" + floatArrayToText(block.taps).toStdString() +
           "</taps></FIR><IIR NbrOfSections='" + std::to_string(block.sections.size()) + "'>" + sections + "</IIR>" +
           children + "</Coefficients>";
}

// The document counts channels from one: channel 4 is written as Number='5'.
inline std::string channelXml(int channel, const std::string& blocks, const std::string& attributes = {})
{
    return "<Channel Number='" + std::to_string(channel + 1) + "' " + attributes + ">" + blocks + "</Channel>";
}

inline std::string documentXml(const std::string& channels)
{
    return "<Kavri><Tonvale ProjectName='Room' Technology='Live'>" + channels + "</Tonvale></Kavri>";
}

inline std::unique_ptr<FilterSetsImpl> readSet(const std::string& channels, const juce::PropertySet* settings = nullptr)
{
    auto set = std::make_unique<FilterSetsImpl>(false, "", "", settings);
    // EXPECT rather than ASSERT, because ASSERT can only be used in functions returning void. The
    // set is therefore returned even if parsing failed.
    EXPECT_EQ(kavri::parser::FIIR::parse(documentXml(channels).c_str(), set.get(), "Kavri"), kavri::parser::FIIR::ok);
    return set;
}

/** The block's impulse response, straight from the difference equation. */
inline Samples responseOf(const kavri::FIIRBlock& block, std::size_t length)
{
    Samples response = block.taps;
    response.resize(length);
    // The sections run side by side, each with its own state, and their outputs are added up. They
    // begin right after the last tap, so the number of taps also sets their delay.
    for (const auto& [a1, a2, b0, b1] : block.sections)
    {
        double previous = 0, beforePrevious = 0;
        // Adding on the left avoids an unsigned underflow when there are more taps than length.
        for (std::size_t m = 0; block.taps.size() + m < length; ++m)
        {
            // The input is a single 1 at m = 0, so b0 and b1 enter once each. With a1 = -0.5, b0 =
            // 0.3 and the rest 0 the output runs 0.3, 0.15, 0.075.
            const double output = (m == 0 ? b0 : m == 1 ? b1 : 0) - a1 * previous - a2 * beforePrevious;
            beforePrevious = std::exchange(previous, output);
            response[block.taps.size() + m] += static_cast<float>(output);
        }
    }
    return response;
}

/** The energy of the difference over a range, relative to that of the expected signal. */
inline double errorDb(const Samples& actual, const Samples& expected, std::size_t begin, std::size_t end)
{
    double error = 0, energy = 0;
    for (std::size_t i = begin; i < end; ++i)
    {
        error += std::pow(actual.at(i) - expected.at(i), 2);
        energy += std::pow(expected[i], 2);
    }
    // Both sums are energies, hence the factor 10: an error of a thousandth of the amplitude gives
    // -60 dB. Equal signals give minus infinity, and an empty range gives NaN.
    return 10 * std::log10(error / energy);
}

// The time constant is in samples: after that many the envelope has fallen to 1/e. The sine starts
// at 0 for n = 0.
inline double decayingSine(std::size_t n, double cyclesPerSample, double timeConstant)
{
    const auto time = static_cast<double>(n);
    return std::exp(-time / timeConstant) * std::sin(2 * std::numbers::pi * cyclesPerSample * time);
}

/** A source of nothing but FIRs, which keeps what is logged. */
struct PlainSource final : kavri::topology::IFIRSource
{
    explicit PlainSource(std::vector<Samples> responses) : firs(std::move(responses)) {}

    // Ignores the rate and throws on an index out of range. The reference points into firs, which
    // must not change while it is in use.
    const Samples& getFullRateFIR(unsigned index, int) override { return firs.at(index); }
    double getMaxGain(unsigned) const override { return 0; }
    float getDelay(unsigned) const override { return 0; }
    float getGain(unsigned) const override { return 0; }
    unsigned getChannelNumber(unsigned index) const override { return index; }
    juce::String getName(unsigned) const override { return "L"; }
    unsigned getNumChannels() const override { return static_cast<unsigned>(firs.size()); }
    void log(int level, const juce::String& text) override { logged.emplace_back(level, text.toStdString()); }

    std::vector<Samples> firs;
    std::vector<std::pair<int, std::string>> logged;
};

/** One build at 48 kHz, into a block that is not empty beforehand. */
struct Load
{
    // The topology must be a name createTopology knows, since the handler is used without a null
    // check. An empty error afterwards means success.
    Load(const char* topology, const char* parameters, kavri::topology::IFIRSource& source,
         const juce::PropertySet& settings = {}, kavri::topology::ProgressFunction progress = {})
    {
        // A recognisable pattern and a copy of it reveal a build that fails after it has begun to
        // write.
        bytes.fillWith(0x55);
        const auto before = bytes;
        const auto handler = kavri::topology::createTopology(topology, std::move(progress));
        const auto result = handler->build(source, parseKeyValuePairs(parameters), 48000, bytes, settings);
        error = result.getErrorMessage().toStdString();
        EXPECT_TRUE(result.wasOk() || bytes == before) << "A failed build changed the block";
    }

    Samples floats() const
    {
        Samples values;
        for (juce::MemoryInputStream stream(bytes, false); !stream.isExhausted();)
            values.push_back(stream.readFloat());
        return values;
    }

    juce::MemoryBlock bytes{1000};
    std::string error;
};

// Fixed to 48000, the rate at which Load builds.
inline std::unique_ptr<FIIRSourceImpl> sourceOf(FilterSetsImpl& set, const std::vector<unsigned>& channels)
{
    return FIIRSourceImpl::create(set, channels, 48000);
}

} // namespace test
