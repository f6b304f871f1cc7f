#pragma once

// The gain of the recording path, as a linear factor. Its slider is linear from silence up to 0 dB, and goes on in
// decibels up to +20 dB.

inline constexpr double unityGainPosition = 0.7;

double gainAtPosition(double position);
double positionOfGain(double gain);

/** The input's own fader attenuates and software amplifies. Without a fader, gains from 0 to 1 stand for -40 to 0 dB.
 */
void applyInputGain(double gain);

/** The gain that would have to be applied to reach the present state. Negative when the fader cannot be read. */
double readInputGain();
