/*
 * Shows one position's state as a picture, a cursor and a tooltip. setState is the one place where
 * state, picture and size change, which keeps them in step.
 */
#include "Microphone.h"

#include "core/ResourceManager.h"

namespace
{
struct Appearance
{
    // Empty for a state without a picture. The marker then shrinks to zero size and can't be
    // clicked.
    std::optional<ImageId> image;
    const char* word;
};

/** By state. */
constexpr Appearance appearances[]{
    {ImageId::microInvisible, "NOT TAKEN"},   {ImageId::microReady, "READY"},
    {ImageId::microFailed, "FAILED"},         {std::nullopt, "TAKEN"},
    {ImageId::microPassed, "PASSED"},         {ImageId::microMeasuring, "MEASURING"},
    {ImageId::microProcessing, "PROCESSING"},
};
} // namespace

// Positions count from 0 in the code and from 1 in texts, so position 0 is called "Position 1".
Microphone::Microphone(unsigned listeningPosition)
    : Component("Position " + juce::String(listeningPosition + 1)), position(listeningPosition)
{
    setState(NotTaken);
}

void Microphone::setState(State newState)
{
    state = newState;
    image = imageForState(state);
    setSize(image.getWidth(), image.getHeight());
    // Only the cursor depends on the state; mouseUp emits `clicked` in all of them.
    setMouseCursor(state == Passed || state == Failed ? juce::MouseCursor::PointingHandCursor
                                                      : juce::MouseCursor::NormalCursor);
    repaint();
}

juce::Image Microphone::imageForState(State state)
{
    const auto id = appearances[state].image;
    return id ? getImage(*id) : juce::Image();
}

juce::String Microphone::getTooltip()
{
    return "Measurement #" + juce::String(position + 1) + " " + appearances[state].word;
}
