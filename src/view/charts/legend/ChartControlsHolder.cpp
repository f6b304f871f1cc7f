#include "ChartControlsHolder.h"

#include <numeric>

namespace
{
constexpr int rowHeight = 25;
constexpr int zoomControlsTop = 10;
constexpr int zoomControlsGap = 5;

std::vector<int> findColumnWidths(const std::vector<std::vector<ChartControl*>>& lines)
{
    std::vector<int> widths;
    for (const auto& line : lines)
    {
        widths.resize(std::max(widths.size(), line.size()));
        for (std::size_t column = 0; column < line.size(); ++column)
            widths[column] = std::max(widths[column], line[column]->getPreferredWidth());
    }
    return widths;
}
} // namespace

void ChartControlsHolder::addEntry(ChartControlSource& source)
{
    addAndMakeVisible(*entries.emplace_back(std::make_unique<ChartControl>(source)));
    layOut();
}

void ChartControlsHolder::removeEntry(const ChartControlSource& source)
{
    if (std::erase_if(entries, [&](const auto& entry) { return &entry->getSource() == &source; }) > 0)
        layOut();
}

void ChartControlsHolder::addZoomControls(std::function<void()> requestZoomOut)
{
    if (zoomControls != nullptr)
        return;

    zoomControls = std::make_unique<ZoomControls>(std::move(requestZoomOut));
    addAndMakeVisible(*zoomControls);
    layOut();
}

void ChartControlsHolder::setZoomLabel(const juce::String& text)
{
    if (zoomControls != nullptr)
        zoomControls->setText(text.containsIgnoreCase("max") ? text : text + "x");
}

void ChartControlsHolder::resized()
{
    if (getWidth() > 0)
        layOut();
}

std::vector<ChartControlsHolder::Line> ChartControlsHolder::arrangeInLines() const
{
    const auto channelOf = [](const Line& group) { return group.front()->getSource().getChannel(); };

    std::vector<Line> groups;
    for (const auto& entry : entries)
    {
        const auto group = std::ranges::find(groups, entry->getSource().getChannel(), channelOf);
        (group != groups.end() ? *group : groups.emplace_back()).push_back(entry.get());
    }

    std::vector<Line> lines;
    for (auto& group : groups)
    {
        std::ranges::sort(group, std::greater(), [](auto* entry) { return entry->getSource().getId(); });
        const auto middle = group.begin() + std::ssize(group) / 2;
        lines.emplace_back(group.begin(), middle);
        lines.emplace_back(middle, group.end());
    }
    return lines;
}

void ChartControlsHolder::layOut()
{
    const auto lines = arrangeInLines();
    const auto widths = findColumnWidths(lines);

    int y = 0;
    for (const auto& line : lines)
    {
        int x = 0;
        for (std::size_t column = 0; column < line.size(); ++column)
        {
            line[column]->setBounds(x, y, widths[column], rowHeight);
            x += widths[column];
        }
        y += rowHeight;
    }

    if (zoomControls != nullptr)
    {
        const int width = zoomControls->getPreferredWidth();
        zoomControls->setBounds(getWidth() - width, zoomControlsTop, width,
                                std::min(rowHeight, zoomControls->getPreferredHeight()));
        zoomControls->setVisible(zoomControls->getX() >= std::reduce(widths.begin(), widths.end()) + zoomControlsGap);
    }

    if (std::exchange(lastHeight, y) != y)
        listeners.call([y](auto& listener) { listener.legendHeightChanged(y); });
}
