#pragma once

#include <juce_core/juce_core.h>

namespace test
{

/** An empty folder that goes with this object. */
struct TemporaryFolder
{
    TemporaryFolder() { folder.createDirectory(); }
    ~TemporaryFolder() { folder.deleteRecursively(); }

    juce::File operator/(const juce::String& name) const { return folder.getChildFile(name); }

    const juce::File folder =
        juce::File::getSpecialLocation(juce::File::tempDirectory).getChildFile(juce::Uuid().toString());

    JUCE_DECLARE_NON_COPYABLE(TemporaryFolder)
};

} // namespace test
