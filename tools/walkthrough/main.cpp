#include "WalkthroughApplication.h"

START_JUCE_APPLICATION(walkthrough::WalkthroughApplication)
