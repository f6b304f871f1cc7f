#pragma once

#include "filter_sets/reader/Elements.h"
#include "filter_sets/reader/Parser.h"

namespace kavri::parser::FIIR
{

/** Reads "Coefficients" elements. Its buffers grow with the numbers it finds, never with the counts declared. */
class BlockReader
{
public:
    /** On success the block points into this reader, until the next call. */
    EResult read(const Element& coefficients, Coefficients& block);

private:
    EResult readTaps(const Element& coefficients);
    EResult readSections(const Element& coefficients);
    const char* readExtra(const Element& coefficients);

    std::vector<float> taps;
    std::vector<SecondOrderSection> sections;
    std::string extra;
};

} // namespace kavri::parser::FIIR
