#pragma once

#include <juce_core/juce_core.h>

#include <thread>

/** Answers the program's design requests over HTTP, one at a time, for as long as it lives. */
class DesignServer
{
public:
    struct Response
    {
        int status = 200;
        juce::MemoryBlock body;
    };

    /** Gives the response to a request's body; tests bring their own to play a faulty server. */
    using Handler = std::function<Response(const juce::MemoryBlock&)>;

    static Response design(const juce::MemoryBlock& request);

    /** Port 0 takes a free one. Throws std::runtime_error when it cannot listen. */
    explicit DesignServer(int port = 0, const juce::String& host = "127.0.0.1", Handler handler = design);
    ~DesignServer();

    /** What the setting "DspServerUrl" takes. */
    const juce::String& getUrl() const { return url; }

private:
    void serve(std::stop_token stop);

    const Handler respond;
    juce::StreamingSocket listener;
    juce::String url;
    std::jthread thread;
};
