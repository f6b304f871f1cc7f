#pragma once

#include "model/KavriDocument.h"

/** The project has been read, but is not the current one yet. */
struct DocumentLoadedMessage : juce::Message
{
    explicit DocumentLoadedMessage(kavri::KavriDocument::Ptr loaded) : document(std::move(loaded)) {}

    const kavri::KavriDocument::Ptr document;
};

struct DocumentLoadError : juce::Message
{
    explicit DocumentLoadError(juce::String reason) : text(std::move(reason)) {}

    /** Empty when the user cancelled. */
    const juce::String text;
};

struct DocumentSaveMessage : juce::Message
{
};

struct DocumentSaveError : juce::Message
{
    explicit DocumentSaveError(juce::String reason) : text(std::move(reason)) {}

    const juce::String text;
};
