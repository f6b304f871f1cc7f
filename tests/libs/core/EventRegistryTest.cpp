/*
 * Pins the ids that event types get, and the order in which handlers are called when the list
 * changes during a dispatch.
 */
#include "core/EventRegistry.h"

#include <gmock/gmock.h>

using kavri::transport::ETransport;

// Keep the name and the global namespace: both enter the mangled name, and so the expected id.
struct CStartCaptureEvent : kavri::CEvent<CStartCaptureEvent>
{
};

namespace
{

struct Listener : kavri::CEventHandler<CStartCaptureEvent, ETransport::messageManager>
{
    explicit Listener(std::function<void()> onEvent) : action(std::move(onEvent)) {}
    void handleTypedEvent(const CStartCaptureEvent&) override { action(); }
    std::function<void()> action;
};

} // namespace

TEST(EventRegistry, IdsHashTheMangledName)
{
    EXPECT_EQ(CStartCaptureEvent().eventId, 0xD8E155CEu);
    EXPECT_EQ(kavri::registerEventType("abc"), 0xF355C740u);
    // The byte counts as a signed char: 0x80 is -128, which widens to 0xFFFFFF80.
    EXPECT_EQ(kavri::registerEventType("\x80"), 0xFFFFFF80u);
}

TEST(EventRegistry, HandlersMayComeAndGoDuringADispatch)
{
    std::string calls;
    std::unique_ptr<Listener> second;
    const Listener first(
        [&]
        {
            if ((calls += '1') == "1")
                second = std::make_unique<Listener>([&] { calls += 'n'; });
        });
    second = std::make_unique<Listener>([&] { calls += '2'; });
    const Listener third([&] { calls += '3'; });

    const CStartCaptureEvent event;
    // The first dispatch gives "13": the old second handler is gone, and its replacement has to
    // wait. The real-time dispatch reaches nobody, and the last one adds "13n".
    kavri::dispatchEvent(&event, ETransport::messageManager);
    kavri::dispatchEvent(&event, ETransport::captureRealTime);
    kavri::dispatchEvent(&event, ETransport::messageManager);
    EXPECT_EQ(calls, "1313n");
}
