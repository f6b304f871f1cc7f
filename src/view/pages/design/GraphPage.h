#pragma once

#include "ChannelsContainer.h"
#include "DesignButtons.h"
#include "FilterCreation.h"
#include "core/ExecuteFunctionMessageHandler.h"
#include "view/workflow/WorkPage.h"

/** The step that shapes the target curves and has the filters designed.

    Its channel area is built when the page is shown, and dropped when the workflow is reset or a project is loaded.
*/
class GraphPage final : public WorkPage, private utility::ExecuteFunctionMessageHandler
{
public:
    GraphPage();

    void pageShown() override;
    void pageHidden() override { shown = false; }
    void refresh() override;
    void setNextEnabled(bool enabled) override;
    void setPageEnabled(bool jobsRunning) override;

    /** Gives the target to every channel of the active group, if there is one. Warns when it cannot be used. */
    void applyTarget(const kavritoolbox::targetParamS& target);

private:
    using TargetSource = std::optional<kavritoolbox::targetParamS> (*)(std::span<const unsigned> group);

    void initContent() override;
    void resizeContent() override;

    /** Hears of a new look, which may have hidden the target tools. A child of the frame that is never seen. */
    struct LookAndFeelChangedListener final : juce::Component
    {
        std::function<void()> changed;
        void lookAndFeelChanged() override
        {
            if (changed)
                changed();
        }
    };

    void connectButtons();
    void updateToolVisibility();
    void applyTargetFrom(TargetSource source);
    void editCrossovers();
    void editDelaysAndGains();
    void updateTools();
    void clearChannels();

    /** Empty without an active group. */
    std::vector<unsigned> getActiveGroup() const;

    FilterCreation filterCreation;
    DesignButtons buttons{frame};
    LookAndFeelChangedListener lookListener;
    std::unique_ptr<ChannelsContainer> channelArea;
    bool shown = false;
    boost::signals2::scoped_connection dataConnection, resetConnection;
};
