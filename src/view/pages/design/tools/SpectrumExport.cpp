/*
 * Exports the average spectrum of each channel in the current project as XML. The dialogs come
 * first, then the document is built in memory under the project's lock, and last it replaces the
 * chosen file. Each channel gets its levels and a list of equally many frequencies, as two
 * separate texts.
 */
#include "DesignTools.h"

#include "SavedFiles.h"

#include "core/ApplicationFolders.h"
#include "core/Product.h"
#include "core/Prompts.h"
#include "core/Text.h"
#include "model/KavriFileManager.h"

namespace
{

constexpr auto spectrumNamespace = "urn:kavri:spectrum:1";

void addSpectrum(juce::XmlElement& spectra, std::span<const float> levelsDb, unsigned sampleRate)
{
    auto& spectrum = *spectra.createNewChildElement("SingleSpectrum");
    spectrum.setAttribute("type", -1);
    spectrum.setAttribute("isLogFreqScale", 0);
    spectrum.setAttribute("isBinaryData", 0);
    spectrum.setAttribute("isBigEndian", 0);
    spectrum.setAttribute("nbrOfPoints", static_cast<int>(levelsDb.size()));

    std::vector<float> frequencies(levelsDb.size());
    // The bins are spread evenly from 0 to half the sample rate: five levels at 48000 Hz lie at 0,
    // 6000, 12000, 18000 and 24000. Bin 0 keeps the zero that the vector starts with. With no
    // level or just one the loop does not run, so the divisor is never zero.
    for (std::size_t bin = 1; bin < frequencies.size(); ++bin)
        frequencies[bin] = static_cast<float>(sampleRate / 2.0 * double(bin) / double(frequencies.size() - 1));

    spectrum.createNewChildElement("dBSpectrum")->addTextElement(floatArrayToText(levelsDb));
    spectrum.createNewChildElement("freqVectHz")->addTextElement(floatArrayToText(frequencies));
}

juce::XmlElement buildSpectrumXml(const kavri::KavriDocument& document, const juce::String& fileName)
{
    // Held until the return, so that the channel count and the levels belong together. It is free
    // again before the file is written.
    const juce::ScopedLock locked(document.lock);
    juce::XmlElement root(product::maker);
    root.setAttribute("xmlns", spectrumNamespace);

    auto& header = *root.createNewChildElement("SpectrumXML");
    header.setAttribute("SpectrumCount", static_cast<int>(document.channels));
    header.setAttribute("CreationDate", juce::Time::getCurrentTime().formatted("%Y-%m-%d"));
    header.setAttribute("FileName", fileName);
    header.setAttribute("NumberRepresentation", "FloatingPoint");

    auto& spectra = *header.createNewChildElement("Spectra");
    for (unsigned channel = 0; channel < document.channels; ++channel)
    {
        // A channel without data still gets an element, with 0 points, which keeps SpectrumCount
        // equal to the number of children.
        const auto data = document.findChannelData(channel);
        addSpectrum(spectra, data != nullptr ? data->avgSpectrum : std::span<const float>(), document.srPlay);
    }
    return root;
}

} // namespace

void exportSpectrum()
{
    const auto document = kavri::currentDocument();
    const auto proposal =
        getApplicationFolder(FolderType::Filters).getChildFile(toLegalFileName(document->title) + "_spectrum");

    auto& prompts = Prompts::get();
    // The levels are read only after the user has agreed to the file, so they are those of that
    // moment and not of when the dialog opened.
    if (const auto file = prompts.chooseFileName("Export spectrum as...", proposal, "*.xml");
        file && prompts.mayReplace(*file))
        warnUnlessSaved(*file, replaceFile(*file, buildSpectrumXml(*document, file->getFileName())));
}
