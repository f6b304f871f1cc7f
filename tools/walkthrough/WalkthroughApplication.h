#pragma once

#include "controller/KavriApplication.h"

namespace walkthrough
{

/** The program as it is shipped, with a scripted user in front of it. scripts/walkthrough starts it, with the output
    folder and the number of positions as its arguments.
*/
class WalkthroughApplication final : public KavriApplication
{
public:
    void initialise(const juce::String& commandLine) override;
};

} // namespace walkthrough
