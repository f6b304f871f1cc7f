/*
 * Checks how posted messages find their handlers and when posted functions run. Both tests collect
 * letters in a string, so one comparison covers order and omissions.
 */
#include "core/ExecuteFunctionMessageHandler.h"
#include "support/MessageLoop.h"

#include <gmock/gmock.h>

namespace
{

struct Apple : juce::Message
{
};
// Derived from Apple, yet it must not reach the Apple handler.
struct GreenApple : Apple
{
};
struct Pear : juce::Message
{
};

struct Basket : utility::MessageListenerHandler<Apple>, utility::MessageListenerHandler<Pear>
{
    explicit Basket(std::string& into) : received(into) {}
    void handleTypedMessage(const Apple&) override { received += 'a'; }
    void handleTypedMessage(const Pear&) override { received += 'p'; }
    std::string& received;
};

} // namespace

TEST(TypedMessages, ReachTheHandlerOfTheirExactTypeWhileItLives)
{
    std::string received;
    Basket basket(received);
    basket.postMessage(new Pear);
    basket.postMessage(new GreenApple);
    basket.postMessage(new Apple);
    // This basket dies at the end of the statement, before delivery, so its apple is dropped.
    Basket(received).postMessage(new Apple);

    test::deliverMessages();
    EXPECT_EQ(received, "pa");
}

TEST(PostedFunctions, RunInOrderOfDueTimeAndAtTheLatestOnDestruction)
{
    std::string order;
    {
        utility::ExecuteFunctionMessageHandler executor;
        const auto post = [&](char name, unsigned delayMs)
        { executor.executeFunction([&order, name] { order += name; }, delayMs); };

        // Due in an hour, so only the executor's destruction can run it, although it was posted
        // first.
        post('e', 3'600'000);
        post('a', 0);
        post('b', 0);
        post('c', 20);
        post('d', 20);
        // Four letters suffice: "e" is still waiting when the block ends. Equal delays keep the
        // order of posting.
        ASSERT_TRUE(test::runUntil([&] { return order.size() == 4; }));
    }
    EXPECT_EQ(order, "abcde");
}
