#pragma once

#include <juce_events/juce_events.h>

/** Tells the help pane which file of the HTML folder to show. */
struct GoToURLMessage : juce::Message
{
    explicit GoToURLMessage(juce::String name) : documentName(std::move(name)) {}

    const juce::String documentName;
};
