/*
 * Centres the task bar at half the header's width less 50 pixels, so 450 in a header of 1000; a
 * header narrower than the bar leaves the bar's width unchanged.
 */
#include "HeaderWindow.h"

void HeaderWindow::resized()
{
    constexpr int taskBarTop = 5;
    constexpr int taskBarHeight = 70;

    if (getWidth() >= taskBarWidth)
        taskBarWidth = getWidth() / 2 - 50;
    taskBar.setBounds(getWidth() / 2 - taskBarWidth / 2, taskBarTop, taskBarWidth, taskBarHeight);
}
