#pragma once

#include <juce_core/juce_core.h>

/** Writes the document gzipped, enciphered with AES-128 in OFB mode, and as Base64. False on any failure.

    The key is the MD5 digest of the setting "FilterFilePassPhrase". The initialisation vector is the 16 bytes from the
    middle of the setting "FilterFileSecret" on.
*/
bool writeEncryptedFilterFile(const juce::XmlElement& filterSet, juce::OutputStream& stream);
