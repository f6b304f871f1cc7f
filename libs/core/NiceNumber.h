#pragma once

/** A readable axis step: from 10 upwards rounded up to the leading digit (37 gives 40), from 1 to 10 rounded down.

    Values below 1 follow the same rules five decimal places further on. Anything but a positive finite number gives 0.
*/
float niceNumber(float step);
