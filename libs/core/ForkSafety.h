#pragma once

/** Call first in main, while the program has one thread.

    JUCE's web view forks and then asks for the executable's path before it execs. The first answer registers an exit
    handler under a lock of the C library that another thread may hold at the fork, and the child would then wait for
    ever. Asked once here, the answer is kept.
*/
void prepareForForks();

/** Call first in main. In the web view's child, which is a second run of this program, it makes the child end with the
    program that it serves: after a crash the child would otherwise go on for good. Any other run is left alone.
*/
void followParentInWebViewChild(int argc, const char* const* argv);
