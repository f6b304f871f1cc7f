/*
 * Stacks the rows of a channel map in a scrolling view and carries out what they report, on the
 * current device and in the current project. A change of output or subwoofer flag first has to
 * clear away measurements that it would invalidate, while names and gains are stored without
 * asking. Keys act on a selected row through the same calls as the mouse, so both take one path.
 * One flag tells whether a test signal is running, and it is cleared whenever a signal stops or
 * fails to start.
 */
#include "ChannelMapsComponent.h"

#include "audio/AudioManager.h"
#include "core/Prompts.h"
#include "model/KavriFileManager.h"

namespace
{
/** A device plays its signal once for each entry of a list, so a long list makes it last. */
constexpr unsigned testSignalRepeats = 3600;
constexpr float gainStepDb = 1;

constexpr int headerHeight = 24;
constexpr int scrollBarThickness = 16;

DeviceEntry currentDevice()
{
    return AudioManager::getInstance()->getCurrentDevice();
}

void stopStimulus()
{
    if (const auto playback = currentDevice(); playback.hasDevice())
        playback.device->stopStimulus();
}

/** Measurements only hold for the channels as they were. False when the user would rather keep them. */
bool makeWayForChange()
{
    // Without measurements there is nothing to lose, so the change goes ahead unasked.
    if (kavri::currentDocument()->getMeasurementIds().empty())
        return true;
    if (!confirmChannelConfigurationChange())
        return false;

    // This also drops the channel records, so callers must afterwards write back all rows and not
    // just the changed one.
    clearCurrentDocument();
    return true;
}
} // namespace

// The rows keep a reference to the plan held here. It needs at least one channel, since the first
// row is highlighted at once and the selection wraps by the number of rows.
ChannelMapsComponent::ChannelMapsComponent(ChannelMapPlan mapPlan) : plan(std::move(mapPlan))
{
    Listener& listener = *this;
    for (unsigned channel = 0; channel < plan.channels.size(); ++channel)
        rowContainer.addAndMakeVisible(rows.add(std::make_unique<Row>(channel, plan, listener)));
    highlight(*rows.getFirst());

    viewPort.setViewedComponent(&rowContainer, false);
    viewPort.setScrollBarsShown(true, false);
    viewPort.setScrollBarThickness(scrollBarThickness);
    viewPort.setWantsKeyboardFocus(false);
    addAndMakeVisible(viewPort);

    bindKeys();
    setWantsKeyboardFocus(true);
    // The component is not on screen during construction and could not take the focus yet, so the
    // request is posted for later.
    postCommandMessage(takeFocus);
}

ChannelMapsComponent::~ChannelMapsComponent()
{
    // The device was given this object when the signal started, so the signal must not outlast it.
    if (testSignalPlaying)
        stopStimulus();
}

void ChannelMapsComponent::writeToDocument(kavri::KavriDocument& document) const
{
    for (const auto* row : rows)
        storeChannelRecord(document, row->channel, row->getRecord());
}

void ChannelMapsComponent::stopTestSignals()
{
    for (auto* row : rows)
        row->stopTestSignal();
}

void ChannelMapsComponent::handleCommandMessage(int command)
{
    if (command == stopSignals)
        stopTestSignals();
    else if (command == takeFocus)
        focusIfShowing();
}

bool ChannelMapsComponent::playTestSignal(Row& row)
{
    // A control that is disabled while it has the focus would take the keys away with it.
    focusIfShowing();
    highlight(row);
    // Makes the space and arrow keys act on the row that plays, even if it was started with the
    // mouse.
    selectedRow = rows.indexOf(&row);
    for (auto* other : rows)
        other->setEnabled(other == &row);

    const auto playback = currentDevice();
    if (!playback.hasDevice())
    {
        // The other rows have already been disabled, so a failed start needs the same restoring as
        // a stop.
        testSignalStopped(row);
        return false;
    }

    // For channel 2 the list is 2, 2, 2 and so on, which keeps the signal on one channel.
    const std::vector channels(testSignalRepeats, row.channel);
    const auto kind = row.getRecord().isSubwoofer ? tonvale_io::Device::Stimulus_kSubwooferLevelCalibration
                                                  : tonvale_io::Device::Stimulus_kNoise;
    testSignalPlaying =
        playback.device->playStimulus(kind, channels.data(), testSignalRepeats, this) == tonvale_io::Result_kOk;
    if (testSignalPlaying)
        return true;

    // Fetched before the stop below, which calls the device again and could replace the message.
    const auto reason = playback.getLastErrorMessage();
    testSignalStopped(row);
    Prompts::get().showMessageAsync(Prompts::Icon::WarningIcon, "Play error",
                                    "Play stimulus failed" + (reason.isNotEmpty() ? ":\n" + reason : reason));
    return false;
}

void ChannelMapsComponent::testSignalStopped(Row& row)
{
    highlight(row);
    for (auto* each : rows)
        each->setEnabled(true);
    stopStimulus();
    testSignalPlaying = false;
}

void ChannelMapsComponent::targetChannelChanged(Row& row, unsigned oldOutput, unsigned newOutput)
{
    // The box already shows the new output, so a refusal has to put the old one back.
    if (!makeWayForChange())
        return row.setTarget(oldOutput);

    // A gain belongs to its output, and stays with it.
    const auto holdsNewOutput = [&](Row* other) { return other != &row && other->getRecord().output == newOutput; };
    // If another row holds the output, the two rows trade. When a row on output 0 with 3 dB picks
    // output 1, held by a row with 6 dB, that row moves to output 0 with 3 dB and this one gets 6
    // dB. The device is not told, since no output's attenuation changes.
    if (const auto other = std::ranges::find_if(rows, holdsNewOutput); other != rows.end())
    {
        // Must be read before the other row's gain is overwritten below.
        const float attenuationOfNew = (*other)->getRecord().attenuation;
        (*other)->setTarget(oldOutput);
        (*other)->setGain(juce::dontSendNotification, row.getRecord().attenuation);
        row.setGain(juce::dontSendNotification, attenuationOfNew);
    }
    else
    {
        // Nobody holds the new output, so its gain comes from the device.
        row.setGain(juce::dontSendNotification, plan.readAttenuation(currentDevice(), newOutput));
    }

    highlight(row);
    // A trade alters two rows, and clearing may have removed all records, so every row is written.
    writeToDocument(*kavri::currentDocument());
    AudioManager::getInstance()->tryStartAudioStream();
}

void ChannelMapsComponent::rowSelected(Row& row)
{
    highlight(row);
    // A name has no effect on measurements, so nothing is asked and this row alone is stored.
    storeChannelRecord(*kavri::currentDocument(), row.channel, row.getRecord());
}

void ChannelMapsComponent::channelGainChanged(Row& row, float attenuationDb)
{
    highlight(row);
    // Without a device, neither the device nor the project takes the new gain.
    if (const auto playback = currentDevice(); playback.hasDevice())
    {
        playback.device->setChannelAttenuation(row.getRecord().output, attenuationDb);
        storeChannelRecord(*kavri::currentDocument(), row.channel, row.getRecord());
    }
}

void ChannelMapsComponent::channelToggleChanged(Row& row, bool isSubwoofer)
{
    // The toggle has already flipped when this is called, so a refusal flips it back without a
    // report.
    if (makeWayForChange())
        writeToDocument(*kavri::currentDocument());
    else
        row.setSubwoofer(!isSubwoofer);
}

void ChannelMapsComponent::bindKeys()
{
    const auto bind = [this](int key, bool repeats, std::function<void()> action)
    {
        const auto consume = [action](const juce::KeyPress&)
        {
            action();
            // Reports the key as used, so that it goes no further.
            return true;
        };
        keyHandler.addKeyHandler(key, consume, !repeats);
    };

    bind(juce::KeyPress::upKey, false, [this] { moveSelection(-1); });
    bind(juce::KeyPress::downKey, false, [this] { moveSelection(+1); });
    // The slider has its greatest attenuation at the left end, so the left key adds attenuation
    // and the right key takes it away. These two keys alone repeat while held.
    bind(juce::KeyPress::leftKey, true, [this] { stepSelectedGain(+gainStepDb); });
    bind(juce::KeyPress::rightKey, true, [this] { stepSelectedGain(-gainStepDb); });
    bind(juce::KeyPress::spaceKey, false, [this] { toggleTestSignal(); });
    addKeyListener(&keyHandler);
}

void ChannelMapsComponent::moveSelection(int delta)
{
    // Remembered first, because stopping clears the flag.
    const bool wasPlaying = testSignalPlaying;
    if (wasPlaying)
        rows[selectedRow]->stopTestSignal();

    // Adding the row count avoids a negative remainder. With 8 rows, going up from row 0 gives (0
    // - 1 + 8) % 8 = 7, and going down from row 7 gives 0.
    selectedRow = (selectedRow + delta + rows.size()) % rows.size();
    auto& row = *rows[selectedRow];
    if (wasPlaying)
        row.startTestSignal();
    highlight(row);
    scrollTo(row);
}

void ChannelMapsComponent::stepSelectedGain(float moreAttenuationDb)
{
    // Notifies like a drag of the slider, so the device and the project follow. At 0 dB the right
    // key asks for a gain of +1, which the slider limits to 0.
    if (auto& row = *rows[selectedRow]; plan.shows(ChannelMapPlan::gain))
        row.setGain(juce::sendNotificationSync, row.getRecord().attenuation + moreAttenuationDb);
}

void ChannelMapsComponent::toggleTestSignal()
{
    if (testSignalPlaying)
        rows[selectedRow]->stopTestSignal();
    else
        rows[selectedRow]->startTestSignal();
}

void ChannelMapsComponent::highlight(const Row& row)
{
    for (auto* each : rows)
        each->setHighlighted(each == &row);
}

void ChannelMapsComponent::scrollTo(const Row& row)
{
    // The view moves only as far as the row needs. For a row at 200 with height 40 in a view 160
    // high, this is 80: a view at 0 moves to 80, one at 240 moves up to 200, and one at 100 stays.
    const int lowestTop = row.getBottom() - viewPort.getViewHeight();
    viewPort.setViewPosition(0, std::min(row.getY(), std::max(viewPort.getViewPositionY(), lowestTop)));
}

void ChannelMapsComponent::focusIfShowing()
{
    // A component that is not on screen cannot take the focus.
    if (isShowing())
        grabKeyboardFocus();
}

void ChannelMapsComponent::paint(juce::Graphics& g)
{
    const auto drawHeader = [&](const char* text, int x, juce::Colour colour = juce::Colours::black)
    {
        g.setColour(colour);
        g.drawText(text, x, 0, 150, headerHeight, juce::Justification::centredLeft);
    };

    // The headings follow the columns that the rows lay out for themselves, so the two layouts
    // must be changed together.
    const int testX = plan.shows(ChannelMapPlan::output) ? 311 : 145;
    g.setFont(15.0f);
    drawHeader("Channel name", 8);
    if (plan.shows(ChannelMapPlan::output))
        drawHeader("Output channel", 145);
    drawHeader("Test", testX);
    drawHeader("Level", testX + 58);
    if (plan.shows(ChannelMapPlan::subwoofer))
        drawHeader("Subwoofer", testX + 203, plan.customSystem ? juce::Colours::black : juce::Colours::grey);
    if (plan.shows(ChannelMapPlan::gain))
        drawHeader("Channel volume", testX + (plan.shows(ChannelMapPlan::subwoofer) ? 291 : 203));
}

void ChannelMapsComponent::resized()
{
    // The container takes its full height even if that exceeds the view, which then scrolls: ten
    // rows need 400 pixels. The headings stay put, as they are drawn outside the view.
    rowContainer.setSize(getWidth(), rows.size() * Row::height);
    for (int index = 0; index < rows.size(); ++index)
        rows[index]->setBounds(0, index * Row::height, getWidth(), Row::height);
    viewPort.setBounds(getLocalBounds().withTrimmedTop(headerHeight));
}
