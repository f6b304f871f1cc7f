#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The partner's logo in the header, as the edition's features ask for it. */
class PartnerLogo
{
public:
    PartnerLogo();

    void draw(juce::Graphics& g) const;

private:
    juce::Image logo, shadow;
};
