/*
 * Shows the current task as a bar with its message and, where allowed, a cancel button, and hides
 * itself when there is no task. A change signalled by the task manager leads to refresh(), which
 * stores progress and message and calls placeText() to lay out the text and decide whether the
 * timer is needed. Timer ticks advance the text and the stripes, and paint() draws from that
 * state.
 */
#include "ProgressBarComponent.h"

#include "core/ResourceManager.h"
#include "core/TaskManager.h"
#include "view/look/Drawing.h"

namespace
{
const juce::Colour barColour{0xff858b98};
const juce::Colour textColour{0xff1c2332};

constexpr float fontHeight = 13.0f;
constexpr int tickPeriodMs = 40;
constexpr int cancelButtonSize = 16;
constexpr int cancelButtonMargin = 2;

Task::Ptr shownTask()
{
    return TaskManager::getInstance()->findTask(TaskManager::currentTask);
}

juce::Image renderCancelIcon()
{
    auto image = createSoftwareImage(cancelButtonSize, cancelButtonSize);
    juce::Graphics g(image);
    g.fillAll(barColour);
    g.setColour(juce::Colours::antiquewhite);
    g.drawLine(4.0f, 4.0f, 12.0f, 12.0f, 2.0f);
    g.drawLine(12.0f, 4.0f, 4.0f, 12.0f, 2.0f);
    return image;
}

/** One band that rises to the right, and the gap after it. */
juce::Image renderStripeTile(int height)
{
    auto image = createSoftwareImage(2 * height, height);
    // Each row is a run as long as the tile is high, starting one pixel further left than the row
    // above. At height 4 the top row covers x 3 to 6 and the bottom row 0 to 3, in a tile 8 wide.
    for (int row = 0; row < height; ++row)
        image.clear({row, height - 1 - row, height, 1}, juce::Colours::white);
    return image;
}
} // namespace

ProgressBarComponent::ProgressBarComponent()
{
    const auto icon = renderCancelIcon();
    cancelButton.setImages(false, false, false, icon, 0.5f, {}, icon, 1.0f, {}, icon, 1.0f, {});
    cancelButton.onClick = []
    {
        // Looked up at the click, since the task shown earlier may have ended by then.
        if (const auto task = shownTask())
            task->cancel();
    };
    addChildComponent(cancelButton);

    tasksConnection = TaskManager::getInstance()->tasksChanged.connect([this] { refresh(); });
    refresh();
}

void ProgressBarComponent::refresh()
{
    const auto task = shownTask();
    setVisible(task != nullptr);
    // Comes before placeText(), because the button's visibility decides the width of the bar area.
    cancelButton.setVisible(task != nullptr && task->isCancellable());
    if (task == nullptr)
    {
        stopTimer();
        return;
    }

    progress = task->getProgress();
    // The title doubles as storage for the message: placeText() reads it back from there.
    setTitle(task->getMessage());
    placeText();
}

void ProgressBarComponent::placeText()
{
    const juce::Font font(fontHeight);
    const float textWidth = font.getStringWidthFloat(getTitle());
    textLayout = layOutText(getTitle(), font, textColour, juce::Justification::centredLeft, 5 * textWidth);
    scroller = {textWidth, static_cast<float>(getBarArea().getWidth())};

    // The timer runs only while stripes or text move. One that is already running keeps its tick
    // count, so a progress update does not make the stripes jump back.
    if (!isBusy() && !scroller.scrolls())
    {
        stopTimer();
    }
    else if (!isTimerRunning())
    {
        tickCount = 0;
        startTimer(tickPeriodMs);
    }
    repaint();
}

juce::Rectangle<int> ProgressBarComponent::getBarArea() const
{
    // A visible button takes 16 + 2 * 2 = 20 pixels, so a component 200 wide leaves a bar of 180.
    return getLocalBounds().withTrimmedRight(cancelButton.isVisible() ? cancelButtonSize + 2 * cancelButtonMargin : 0);
}

void ProgressBarComponent::resized()
{
    cancelButton.setBounds(getWidth() - cancelButtonMargin - cancelButtonSize, cancelButtonMargin, cancelButtonSize,
                           cancelButtonSize);
    // A hidden bar can wait, as refresh() places the text when a task appears.
    if (isVisible())
        placeText();
}

void ProgressBarComponent::timerCallback()
{
    ++tickCount;
    scroller.tick();
    repaint();
}

void ProgressBarComponent::paint(juce::Graphics& g)
{
    const auto bar = getBarArea();
    // Keeps stripes and scrolling text from running under the cancel button.
    g.reduceClipRegion(bar);
    g.setColour(isBusy() ? barColour.withAlpha(juce::uint8{0x7f}) : barColour);
    if (isBusy())
        paintStripes(g);
    else if (progress > 0)
        g.fillRect(bar.withWidth(static_cast<int>(static_cast<float>(bar.getWidth()) * progress)));

    g.drawRect(bar);
    textLayout.draw(g, bar.toFloat().withX(scroller.getOffset()));
}

void ProgressBarComponent::paintStripes(juce::Graphics& g)
{
    // The tile depends only on the height, so it is rendered again only when that changes.
    if (stripeTile.getHeight() != getHeight())
        stripeTile = renderStripeTile(getHeight());
    // The row moves one pixel left per tick and starts over after a whole tile, which hides the
    // jump: at height 20 the offset runs from 0 to -39.
    drawImageRow(g, stripeTile, {-(tickCount % stripeTile.getWidth()), 0}, getWidth(), true);
}
