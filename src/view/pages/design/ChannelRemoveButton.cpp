/*
 * Draws the link picture that suits the pointer's state.
 */
#include "ChannelRemoveButton.h"

#include "core/ResourceManager.h"

ChannelRemoveButton::ChannelRemoveButton()
{
    setComponentID("Detach");
    setRepaintsOnMouseActivity(true);
}

void ChannelRemoveButton::paint(juce::Graphics& g)
{
    // The press is tested first, since the pointer is normally still over the button while it is
    // held.
    const auto image = isMouseButtonDown() ? ImageId::unlinkButtonOver
                       : isMouseOver()     ? ImageId::unlinkButton
                                           : ImageId::linkButton;
    g.drawImageAt(getImage(image), 0, 0);
}
