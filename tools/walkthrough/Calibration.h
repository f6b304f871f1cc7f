#pragma once

#include "BoxWatcher.h"
#include "Timings.h"

#include "view/workflow/PageKind.h"

namespace walkthrough
{

/** One user's way through the program, from the first page to "Exit". It acts only through the mouse and the keyboard,
    and reads the program's state only to know when to go on. Message thread only.
*/
class Calibration
{
public:
    /** The virtual device must keep filters.wav in the output folder. */
    Calibration(const juce::File& outputFolder, int positionCount);

    /** Throws a std::exception when the program does not do what the user expects. */
    void run();

private:
    void chooseDevice();
    void chooseMicrophone();
    void setLevels();
    void measure(int position);
    void optimize();
    void exportFilters();
    void saveProject();
    void loadProject();

    /** Keeps a picture of the page that is showing, and goes on to the next. */
    void proceed(const juce::String& picture, PageKind next);

    /** Presses the button that opens this file chooser, picks the project, and answers how long the job took. */
    double pickProjectFile(const juce::String& button, const juce::String& confirmation,
                           const std::function<bool()>& isDone);

    const juce::File output;
    const juce::File projectFile = output.getChildFile("project.kprj");
    const int positions;
    const Screen screen{output};
    BoxWatcher boxes{screen};
    Timings timings;
};

} // namespace walkthrough
