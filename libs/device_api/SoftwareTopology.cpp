/*
 * Describes the size of the software filters for the one topology name it accepts, in upper or
 * lower case; at 44100 Hz, 918 taps are rounded up to NbrOfFIRTaps=920.
 */
#include "SoftwareTopology.h"

#include "TextBuffer.h"

#include <strings.h>

namespace tonvale_io
{

EResult describeSoftwareTopology(const char* topology, unsigned sampleRate, char* text, unsigned size)
{
    if (topology == nullptr || text == nullptr)
        return Result_kParameterNull;
    if (strcasecmp(topology, "FIIR") != 0)
        return Result_kTopologyNotSupported;

    return writeText("NbrOfFIRTaps=" + std::to_string(softwareFirTaps(sampleRate)) +
                         ";NbrOfIIRSections=" + std::to_string(softwareIirSections),
                     text, size);
}

} // namespace tonvale_io
