/*
 * Draws the export page's tiles and starts their drags. A drag carries one of the export_drag
 * strings and its source tile; the string tells a drop target what is meant. A set tile spans the
 * stripes from its lowest to its highest filter: getBoundsIn() places it in the slot's cell, and
 * resized() places the filters inside it, both counting in stripeHeight so that the filters line
 * up with the outputs.
 */
#include "ExportTiles.h"

#include "model/KavriFileManager.h"

namespace
{

constexpr float cornerSize = 6;
constexpr float fontHeight = 14;

/** The strip along a set's left edge that holds its name. */
constexpr int nameStripWidth = 18;

// Leaves dark blue and the bold font set in the graphics context, and the callers draw their text
// with these.
void paintTile(juce::Graphics& g, const juce::Component& tile)
{
    constexpr float hoverWhitening = 1.0f / 6;
    const bool hovered = tile.isMouseOver();
    const auto shape = tile.getLocalBounds().toFloat().reduced(2);

    g.setColour(juce::Colours::lightblue.interpolatedWith(juce::Colours::white, hovered ? hoverWhitening : 0));
    g.fillRoundedRectangle(shape, cornerSize);
    if (hovered)
    {
        g.setColour(juce::Colours::blue);
        g.drawRoundedRectangle(shape, cornerSize, 1.5f);
    }

    // White could hardly be read on this blue.
    g.setColour(juce::Colours::darkblue);
    g.setFont(juce::Font(fontHeight, juce::Font::bold));
}

// mouseDrag() keeps coming while the mouse moves, so a drag that is already active is left alone.
// A tile outside a drag container does nothing.
void startDrag(juce::Component& tile, const char* description)
{
    auto* page = juce::DragAndDropContainer::findParentDragContainerFor(&tile);
    if (page != nullptr && !page->isDragAndDropActive())
        page->startDragging(description, &tile);
}

} // namespace

DocumentFilterWrapperComponent::DocumentFilterWrapperComponent() : Component("projectTile")
{
    setRepaintsOnMouseActivity(true);
    setMouseCursor(juce::MouseCursor::DraggingHandCursor);
}

void DocumentFilterWrapperComponent::paint(juce::Graphics& g)
{
    paintTile(g, *this);
    g.drawFittedText(kavri::currentDocument()->getDocumentTitle(), getLocalBounds().reduced(6),
                     juce::Justification::centred, 4);
}

void DocumentFilterWrapperComponent::mouseDrag(const juce::MouseEvent& event)
{
    // Shift counts at the moment the drag starts. Pressing or releasing it later changes nothing,
    // because startDrag() ignores calls during a drag.
    startDrag(*this, event.mods.isShiftDown() ? export_drag::filterInShifted : export_drag::filterIn);
}

ExportFilterComponent::ExportFilterComponent(const DeviceContents::FilterInfo& filter) : Component(filter.name)
{
    setTooltip(filter.tooltip);
    setRepaintsOnMouseActivity(true);
}

void ExportFilterComponent::paint(juce::Graphics& g)
{
    const auto shape = getLocalBounds().toFloat().reduced(1);
    g.setColour(juce::Colours::whitesmoke);
    g.fillRoundedRectangle(shape, cornerSize);

    g.setColour(juce::Colours::blue);
    g.setFont(fontHeight);
    g.drawFittedText(getName(), juce::BorderSize(3, 3, 1, 3).subtractedFrom(getLocalBounds()),
                     juce::Justification::centred, 2, 1.0f);
    if (isMouseOver())
        g.drawRoundedRectangle(shape, cornerSize, 1.2f);
}

// The set's name is read before the set is moved into info, and outermost is computed from info,
// which is declared ahead of it; keep that order. The set must hold at least one filter, as
// minmax() has no result for an empty range.
ExportFilterSetComponent::ExportFilterSetComponent(DeviceContents::SetInfo set)
    : Component(set.name),
      info(std::move(set)),
      outermost(std::ranges::minmax(info.filters, {}, &DeviceContents::FilterInfo::stripe))
{
    setTooltip(info.tooltip);
    setRepaintsOnMouseActivity(true);
    for (const auto& filter : info.filters)
    {
        // The filters cover most of the tile, and a drag that starts on one of them means the set.
        auto& tile = *filterTiles.add(std::make_unique<ExportFilterComponent>(filter));
        tile.addMouseListener(this, false);
        addAndMakeVisible(tile);
    }
}

// Both end stripes count: filters on stripes 2 and 3 give y = 100 and a height of 100.
juce::Rectangle<int> ExportFilterSetComponent::getBoundsIn(int cellWidth) const
{
    const int stripes = outermost.max.stripe - outermost.min.stripe + 1;
    return {0, stripeHeight * outermost.min.stripe, cellWidth, stripeHeight * stripes};
}

void ExportFilterSetComponent::paint(juce::Graphics& g)
{
    paintTile(g, *this);
    // Turns the text a quarter anticlockwise and moves it down by the tile's height, so the name
    // reads upwards along the left edge. In a tile 100 high, the point (2, 2) lands at (2, 98),
    // which is why the text's width below is taken from the height.
    g.addTransform(juce::AffineTransform::rotation(-juce::MathConstants<float>::halfPi)
                       .translated(0, static_cast<float>(getHeight())));
    g.drawText(info.name, 2, 2, getHeight() - 5, nameStripWidth - 2, juce::Justification::centred, true);
}

void ExportFilterSetComponent::resized()
{
    constexpr int inset = 8;
    // The tiles were added in the order of info.filters, so one index serves both. In a set that
    // starts at stripe 2, the filter on stripe 3 gets y = 50 + 8 = 58 and a height of 34.
    for (int index = 0; const auto& filter : info.filters)
        filterTiles[index++]->setBounds(nameStripWidth, stripeHeight * (filter.stripe - outermost.min.stripe) + inset,
                                        getWidth() - nameStripWidth - inset, stripeHeight - 2 * inset);
}

void ExportFilterSetComponent::mouseDrag(const juce::MouseEvent&)
{
    // Drags that begin on a filter tile arrive here too, and passing the set as the source lets
    // the trash can find it by its cast.
    startDrag(*this, export_drag::filterOut);
}
