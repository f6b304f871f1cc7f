#include "Prompts.h"

#include "DesktopPrompts.h"
#include "TaskManager.h"

#include <future>

namespace
{

Prompts* installed = nullptr;

bool isCallerToldToEnd()
{
    const auto* job = juce::ThreadPoolJob::getCurrentThreadPoolJob();
    return (job != nullptr && job->shouldExit()) || juce::MessageManager::getInstance()->hasStopMessageBeenSent();
}

/** False when nobody is left to answer: the message thread may be waiting for the caller to finish. */
bool answerOnMessageThread(std::function<bool()> prompt)
{
    if (juce::MessageManager::existsAndIsCurrentThread())
        return prompt();

    const auto task = std::make_shared<std::packaged_task<bool()>>(std::move(prompt));
    auto answer = task->get_future();
    TaskManager::getInstance()->executeFunction([task] { (*task)(); });

    while (answer.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready)
        if (isCallerToldToEnd())
            return false;
    return answer.get();
}

} // namespace

Prompts& Prompts::get()
{
    static DesktopPrompts desktop;
    return installed != nullptr ? *installed : desktop;
}

void Prompts::install(Prompts* replacement)
{
    installed = replacement;
}

std::optional<juce::File> Prompts::chooseFileToSave(const juce::String& title, const juce::File& proposal,
                                                    const juce::String& extension)
{
    const auto typed = chooseFileName(title, proposal, "*." + extension);
    if (!typed)
        return std::nullopt;

    const auto file = typed->withFileExtension(extension);
    return mayReplace(file) ? std::optional(file) : std::nullopt;
}

bool Prompts::mayReplace(const juce::File& file)
{
    return !file.exists() || ask(Icon::WarningIcon, juce::translate("File already exists"),
                                 "There's already a file called: " + file.getFullPathName() +
                                     "\n\nAre you sure you want to overwrite it?",
                                 juce::translate("Overwrite"));
}

void showMessageBoxOnMessageThread(Prompts::Icon icon, const juce::String& title, const juce::String& text)
{
    answerOnMessageThread(
        [=]
        {
            Prompts::get().showMessage(icon, title, text);
            return true;
        });
}

bool showOkCancelBoxOnMessageThread(Prompts::Icon icon, const juce::String& title, const juce::String& text)
{
    return answerOnMessageThread([=] { return Prompts::get().ask(icon, title, text); });
}

void showTranslatedInfoBox(const juce::String& key)
{
    showMessageBoxOnMessageThread(Prompts::Icon::InfoIcon, juce::translate(key + "Title"),
                                  juce::translate(key + "Message"));
}
