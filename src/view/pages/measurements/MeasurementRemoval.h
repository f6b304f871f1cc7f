#pragma once

// The two halves of removing a position from the current project. Message thread only, while no job runs.

/** Drops the measurement with the averages and filters that rest on it, and refreshes the data hub. */
void removeMeasurement(unsigned position);

/** True when it has started to average the remaining positions, which the measurement manager's listeners hear of as
    completedProcessing for the removed one. Without the sweet spot, or with too few left, filter design is locked.
*/
bool averageAgainOrLockDesign(unsigned removedPosition);
