/*
 * Turns the messages of one TCP client into calls on the shared processor and sends back what they
 * yield. The constructor subscribes the handlers and then opens the link; commands, requests and
 * mode changes all run through link.answer, each with the Step it belongs to. Measurement mode
 * adds a second thread, which sends microphone blocks over the same link until another mode
 * message replaces or ends it, the session is destroyed or the connection drops. A filter download
 * lives in one FilterReceiver that stays after its last chunk, so that a late cancellation or a
 * repeated chunk still finds it.
 */
#include "ClientSession.h"

#include "Descriptions.h"

#include <stdexcept>

namespace virtual_device
{

using namespace kavriio;

namespace
{

// streamMicrophone looks at its stop token between calls of tap.next with this period, so a longer
// one can make ending the stream take longer.
constexpr std::chrono::milliseconds microphonePollPeriod{20};

/** The driver sends only a few turns, which must be long enough to set a level by. */
constexpr std::size_t noisePeriodsPerTurn = 60;

// play looks the type up with at(), so a stimulus without an entry here throws std::out_of_range
// before the processor is touched.
const std::map<Stimulus, Signal> signals{{Stimulus_kSineLogSweep, Signal::sweep},
                                         {Stimulus_kNoise, Signal::noise},
                                         {Stimulus_kSubwooferLevelCal, Signal::subwooferSweep}};

/** The volume's travel from 0 to 1 is even in decibels. */
Volume volumeOf(const Processor& processor)
{
    const double decibels = processor.getVolumeDb();
    Volume volume;
    volume.set_deviceindex(0);
    // 0 dB gives 1 and minVolumeDb gives 0; a quarter of minVolumeDb gives 0.75. The Volume
    // handler in subscribeToControls is the inverse, so the two must change together.
    volume.set_volume(static_cast<float>(1 - decibels / Processor::minVolumeDb));
    volume.set_description(juce::String(decibels, 1).toStdString() + " dB");
    return volume;
}

ChannelAttenuation attenuationOf(const Processor& processor, unsigned output)
{
    ChannelAttenuation attenuation;
    attenuation.set_deviceindex(0);
    attenuation.set_channel(output);
    // Sent as a share of maxAttenuationDb: half of it gives 0.5, which the ChannelAttenuation
    // handler multiplies back.
    attenuation.set_attenuation(static_cast<float>(processor.getAttenuationDb(output) / Processor::maxAttenuationDb));
    return attenuation;
}

ActiveFilterSlot activeSlotOf(const Processor& processor)
{
    ActiveFilterSlot slot;
    slot.set_deviceindex(0);
    slot.set_slotindex(processor.getActiveSlot());
    return slot;
}

FilteringState filteringOf(const Processor& processor)
{
    FilteringState state;
    state.set_deviceindex(0);
    state.set_isfiltering(processor.isFiltering());
    return state;
}

StimulusState stimulusStateOf(const Processor& processor)
{
    StimulusState state;
    state.set_progress(processor.getProgress());
    // Uses the progress already in the message instead of asking the processor again, so that the
    // two fields cannot contradict each other.
    state.set_isplaying(state.progress() < 1);
    return state;
}

} // namespace

ClientSession::ClientSession(std::unique_ptr<juce::StreamingSocket> socket, Processor& deviceProcessor, Faults& faults)
    : processor(deviceProcessor), link(faults, processor.options.tcpHook)
{
    on<Ping>([this](const Ping&) { link.send(Pong()); });
    on<Request>([this](const Request& request) { answerRequest(request); });
    on<OperationModeInfo>([this](const OperationModeInfo& mode) { changeMode(mode); });
    subscribeToControls();
    subscribeToDownloads();
    // Opened last, because a message that came in before its subscription would find no handler.
    link.open(std::move(socket));
}

void ClientSession::subscribeToControls()
{
    onCommand<StartStimulus>(Step::playStimulus, [this](const auto& command) { play(command); });
    onCommand<StopStimulus>(Step::stopStimulus, [this](const auto&) { processor.stop(); });
    onCommand<Volume>(Step::setVolume, [this](const auto& command)
                      { processor.setVolumeDb(Processor::minVolumeDb * (1 - command.volume())); });
    onCommand<ChannelAttenuation>(
        Step::setAttenuation, [this](const auto& command)
        { processor.setAttenuationDb(command.channel(), command.attenuation() * Processor::maxAttenuationDb); });
    onCommand<FilteringState>(Step::setFiltering,
                              [this](const auto& command) { processor.setFiltering(command.isfiltering()); });
    onCommand<ActiveFilterSlot>(Step::setActiveSlot,
                                [this](const auto& command) { processor.setActiveSlot(command.slotindex()); });
    // Removing is storing a default-made Slot. A download into the same slot is not told, and
    // cancelling it still puts back the content that it found at its start.
    onCommand<RemoveFilter>(Step::discard, [this](const auto& command) { processor.setSlot(command.slotindex(), {}); });
}

void ClientSession::subscribeToDownloads()
{
    // The type of the message picks the FilterReceiver overload. The download is looked up at each
    // call, so a missing one throws inside the function given to link.answer.
    const auto receive = [this](const auto& message) { currentDownload().receive(message); };
    // emplace destroys an earlier download first. If the new receiver's constructor throws, the
    // optional stays empty, and the parts that follow end in the exception of currentDownload.
    onCommand<LoadFilter>(Step::beginLoad, [this](const auto& command) { download.emplace(processor, command); });
    onCommand<FilterChannel>(Step::loadChannel, receive);
    onCommand<FilterData>(Step::loadChannel, receive);
    onCommand<DownloadCancelled>(Step::discard, receive);
    on<FilterDataChunk>(
        [=, this](const FilterDataChunk& chunk)
        {
            // onCommand fixes the step when subscribing, but here it depends on the chunk and must
            // be known before link.answer is called. Without a download this is false, and receive
            // then throws.
            const bool isLast = download && download->isCompletedBy(chunk);
            link.answer(chunk, isLast ? Step::endLoad : Step::loadData, [&] { receive(chunk); });
        });
}

FilterReceiver& ClientSession::currentDownload()
{
    if (!download)
        throw std::invalid_argument("No download has begun");
    return *download;
}

void ClientSession::answerRequest(const Request& request)
{
    // Each case hands over a function and not a finished reply, so that the processor is read only
    // when link.answer calls it. A type without a case returns without using the link.
    const auto answer = [&](Step step, auto function) { link.answer(request, step, function); };
    switch (request.requesttype())
    {
    case Request::RequestType_kGetProtocolInfo:
        return answer(Step::describe, describeProtocol);
    case Request::RequestType_kGetUnit:
        return answer(Step::describe, [&] { return describeUnit(processor); });
    case Request::RequestType_kGetTopologyInfo:
        return answer(Step::describe, [&] { return describeTopologies(processor.options.topology); });
    case Request::RequestType_kGetStimulusInfo:
        return answer(Step::describe, [&] { return describeStimuli(processor.options); });
    case Request::RequestType_kGetVolume:
        return answer(Step::getVolume, [&] { return volumeOf(processor); });
    case Request::RequestType_kGetChannelAttenuation:
        return answer(Step::getAttenuation, [&] { return attenuationOf(processor, request.channel()); });
    case Request::RequestType_kGetActiveFilterSlot:
        return answer(Step::getActiveSlot, [&] { return activeSlotOf(processor); });
    case Request::RequestType_kGetFilteringState:
        return answer(Step::getFiltering, [&] { return filteringOf(processor); });
    case Request::RequestType_kGetStimulusState:
        return answer(Step::stimulusState, [&] { return stimulusStateOf(processor); });
    }
}

void ClientSession::changeMode(const OperationModeInfo& mode)
{
    const auto measure = [&]
    {
        processor.setSampleRate(static_cast<int>(mode.samplerate()));
        // Assigning an empty jthread asks the old thread to stop and joins it. Without this line
        // the new thread would start before the assignment below had joined the old one, and two
        // streams with separate packet numbers would overlap.
        microphone = {};
        // The tap is made here and not on the new thread, so listening has begun when this
        // function returns. The closure then holds the tap for as long as the thread uses it.
        microphone = std::jthread([this, tap = processor.listen()](const std::stop_token& stopped)
                                  { streamMicrophone(*tap, stopped); });
    };
    const auto audition = [&]
    {
        processor.stop();
        microphone = {};
    };

    if (mode.mode() == OperationMode_kMeasurement)
        link.answer(mode, Step::startCapture, measure);
    else
        link.answer(mode, Step::stopStimulus, audition);
}

void ClientSession::play(const StartStimulus& command)
{
    const auto signal = signals.at(command.stimulustype());
    std::vector<unsigned> turns;
    // Channels {0, 2} become the turns {0, 2} for a sweep, and sixty times 0 followed by sixty
    // times 2 for noise.
    for (const unsigned output : command.channels())
        turns.insert(turns.end(), signal == Signal::noise ? noisePeriodsPerTurn : 1, output);

    processor.setSampleRate(static_cast<int>(command.samplerate()));
    processor.play(signal, std::move(turns));
}

void ClientSession::streamMicrophone(MicrophoneTap& tap, const std::stop_token& stopped)
{
    for (unsigned number = 0; !stopped.stop_requested() && isConnected();)
    {
        const auto block = tap.next(microphonePollPeriod);
        // The link is asked only once there is a block. A block that it holds back is dropped
        // without using up a number: if the second of three is dropped, the others go out as 0 and
        // 1.
        if (!block || !link.passes(Step::audio))
            continue;

        AudioData packet;
        packet.set_packetnumber(number++);
        packet.mutable_data()->Add(block->begin(), block->end());
        link.send(packet);
    }
}

} // namespace virtual_device
