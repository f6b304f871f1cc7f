#pragma once

#include <juce_core/juce_core.h>

/** Trimmed, in lower case, and without punctuation. */
std::string normaliseMicName(const juce::String& name);

/** From 0 to 1: the share of neighbouring byte pairs that two names have in common. */
double nameSimilarity(std::string_view a, std::string_view b);

/** The calibration files of a folder, by the microphone names in their headers. */
class KnownMicrophones
{
public:
    struct Match
    {
        juce::File file;
        double similarity = 0;
    };

    explicit KnownMicrophones(const juce::File& folder);

    /** The file whose name is most like the device's, if that is near enough to be the same microphone. */
    std::optional<Match> find(const juce::String& deviceName) const;

private:
    void readHeader(const juce::File& file);

    std::map<std::string, juce::File> files;
};
