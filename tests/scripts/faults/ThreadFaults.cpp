// Commits one fault that the thread sanitizer must report, and nothing else.
// usage: thread_faults race|lock-order|wrong-unlock|use-after-free|strlen-race

#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace
{

using namespace std::chrono_literals;

/** Long enough for the other thread to have done its part; a sleep orders nothing for the sanitizer. */
constexpr auto otherThreadsTurn = 100ms;

int sharedCount = 0;
char sharedText[16] = "fault";
std::mutex first;
std::mutex second;

void race()
{
    std::thread writer([] { sharedCount = 1; });
    std::this_thread::sleep_for(otherThreadsTurn);
    sharedCount = 2;
    writer.join();
    std::printf("%d\n", sharedCount);
}

/** Two threads take the same two locks in opposite orders, one after the other, so that nothing deadlocks. */
void lockBoth(std::mutex& outer, std::mutex& inner)
{
    const std::lock_guard outerLock(outer);
    const std::lock_guard innerLock(inner);
}

void lockOrder()
{
    std::thread(lockBoth, std::ref(first), std::ref(second)).join();
    std::thread(lockBoth, std::ref(second), std::ref(first)).join();
}

void wrongUnlock()
{
    std::thread([] { first.lock(); }).join();
    first.unlock();
}

void useAfterFree()
{
    auto* value = new int(1);
    std::thread writer(
        [value]
        {
            std::this_thread::sleep_for(otherThreadsTurn);
            *value = 2;
        });
    delete value;
    writer.join();
}

void strlenRace()
{
    std::thread writer([] { sharedText[1] = 'A'; });
    std::this_thread::sleep_for(otherThreadsTurn);
    std::printf("%zu\n", std::strlen(sharedText));
    writer.join();
}

} // namespace

int main(int argc, char** argv)
{
    const std::map<std::string, std::function<void()>> faults{{"race", race},
                                                              {"lock-order", lockOrder},
                                                              {"wrong-unlock", wrongUnlock},
                                                              {"use-after-free", useAfterFree},
                                                              {"strlen-race", strlenRace}};
    const auto fault = argc == 2 ? faults.find(argv[1]) : faults.end();
    if (fault == faults.end())
    {
        std::fprintf(stderr, "usage: thread_faults race|lock-order|wrong-unlock|use-after-free|strlen-race\n");
        return 2;
    }
    fault->second();
    return 0;
}
