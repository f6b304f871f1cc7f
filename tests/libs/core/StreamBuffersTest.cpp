/*
 * Pushes the same 70000 bytes through the stream buffers and back, then checks contents, reported
 * fractions and error state. A failure inside a buffer can't leave through the standard stream, so
 * the buffer keeps it and the last two tests ask the buffer for it afterwards.
 */
#include "core/StreamBuffers.h"
#include "core/Task.h"

#include <gmock/gmock.h>

namespace
{

struct Receiver : kavri::IProgressCallback
{
    void progress(double fraction) override
    {
        fractions.push_back(fraction);
        if (cancels)
            throw TaskCancelledException();
    }

    std::vector<double> fractions;
    bool cancels = false;
};

std::string sampleText()
{
    std::string text(70000, '\0');
    for (std::size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<char>(i * 7 + i / 256);
    return text;
}

} // namespace

TEST(StreamBuffers, WriteWholeBlocksAndReportEach)
{
    juce::MemoryOutputStream sink;
    Receiver receiver;
    std::uint64_t size = 0;
    {
        // A std::ostream does not flush when it is destroyed, so the inner scope ends both buffers
        // before the sink and the size are read.
        OutputStreamBufferWithCallback<char> buffer(sink, &receiver, 65536);
        SizeofOutputStreamBuffer<char> counter(size);
        std::ostream(&buffer) << sampleText();
        std::ostream(&counter) << sampleText();
    }
    EXPECT_EQ(std::string(static_cast<const char*>(sink.getData()), sink.getDataSize()), sampleText());
    // Half of the announced 65536 is 32768 bytes, so 70000 bytes go out as 32768, 32768 and 4464.
    // The last block passes the announced total and still reports 1.0.
    EXPECT_THAT(receiver.fractions, testing::ElementsAre(0.5, 1.0, 1.0));
    EXPECT_EQ(size, 70000u);
}

TEST(StreamBuffers, PutBackWorksAcrossBlocks)
{
    const auto text = sampleText();
    juce::MemoryInputStream source(text.data(), text.size(), false);
    InputStreamBuffer<char> buffer(source);
    std::istream stream(&buffer);

    std::string read;
    while (stream.get() != EOF)
    {
        // At the end of a block peek() loads the next one, so unget() has to bring back a
        // character of the block before.
        stream.peek();
        stream.unget();
        read += static_cast<char>(stream.get());
    }
    EXPECT_EQ(read, text);
}

TEST(StreamBuffers, LatchAFailedWrite)
{
    char space[100];
    juce::MemoryOutputStream full(space, sizeof space);
    OutputStreamBuffer<char> buffer(full);
    std::ostream(&buffer) << sampleText() << std::flush;
    EXPECT_TRUE(buffer.hasFailed());
}

TEST(StreamBuffers, LatchACancellation)
{
    const auto text = sampleText();
    juce::MemoryInputStream source(text.data(), text.size(), false);
    Receiver receiver;
    receiver.cancels = true;
    InputStreamBufferWithCallback<char> buffer(source, -1, source.getTotalLength(), &receiver, source);

    EXPECT_EQ(std::istream(&buffer).get(), EOF);
    EXPECT_THROW(buffer.rethrowIfInterrupted(), TaskCancelledException);
}
