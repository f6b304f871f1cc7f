/*
 * Lets archives hold JUCE strings, files, string pairs and reference-counted objects. Each form
 * starts from the current value, passes a plain equivalent through the archive, and converts it
 * back only when reading.
 */
#pragma once

#include "model/archive/Archive.h"
#include "model/files/PlainText.h"

namespace kavri::archive
{

/** As UTF-8. */
template <typename Archive>
void textElement(Archive& archive, const char* name, juce::String& text)
{
    auto bytes = text.toStdString();
    element(archive, name, bytes);
    if constexpr (isReading<Archive>)
        text = textFromUtf8(bytes);
}

} // namespace kavri::archive

namespace boost::serialization
{

template <typename Archive>
void serialize(Archive& archive, juce::File& file, unsigned /*version*/)
{
    auto path = file.getFullPathName();
    kavri::archive::textElement(archive, "path", path);
    if constexpr (kavri::archive::isReading<Archive>)
        file = juce::File::createFileWithoutCheckingPath(path); // It may come from another operating system.
}

template <typename Archive>
void serialize(Archive& archive, juce::StringPairArray& pairs, unsigned /*version*/)
{
    int count = pairs.size();
    kavri::archive::element(archive, "count", count);
    for (int i = 0; i < count; ++i)
    {
        // When reading into an empty set, index i lies past the end, where a StringArray gives an
        // empty string; the archive then overwrites the pair. Keys already in the set stay unless
        // the archive names them too.
        std::pair pair{pairs.getAllKeys()[i].toStdString(), pairs.getAllValues()[i].toStdString()};
        kavri::archive::element(archive, "pair", pair);
        if constexpr (kavri::archive::isReading<Archive>)
            pairs.set(kavri::textFromUtf8(pair.first), kavri::textFromUtf8(pair.second));
    }
}

template <typename Archive, typename T>
void serialize(Archive& archive, juce::ReferenceCountedObjectPtr<T>& pointer, unsigned /*version*/)
{
    // The form has no mark for null, so writing one throws. Reading puts a new object in place,
    // and other holders of the old one keep that.
    if constexpr (kavri::archive::isReading<Archive>)
        pointer = new T;
    else if (pointer == nullptr)
        throw std::invalid_argument("The project lacks one of its objects");
    kavri::archive::element(archive, "obj", *pointer);
}

} // namespace boost::serialization
