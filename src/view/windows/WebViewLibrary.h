#pragma once

/** Call before the first web view is made, on the message thread.

    Loading the web view's library starts a thread of its own, and JUCE unloads the library at shut-down while that
    thread still runs in it, which would end the program with a crash. This keeps the library loaded until the end.
*/
void keepWebViewLibraryLoaded();
