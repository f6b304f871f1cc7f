#pragma once

#include "DView.h"
#include "core/ImageId.h"

#include <juce_graphics/juce_graphics.h>

/** The numbers are stored in project files. */
enum class ERoomType : int
{
    chair = 0,
    sofa = 1,
    auditorium = 2
};

/** A kind of listening area: its pictures, and where the microphone goes in each. */
struct BasicRoom
{
    static constexpr unsigned positionCount = 9;

    struct View
    {
        ImageId picture;

        /** From the middle of the room's widget to each marker's top left corner. The sweet spot comes first. */
        juce::Point<int> positions[positionCount];
    };

    const View& getView(DView::ViewMode mode) const
    {
        return mode == DView::TopView ? top : mode == DView::FrontalView ? frontal : oblique;
    }

    ERoomType type;
    const char* name;
    ImageId icon;
    View top, frontal, oblique;
};

/** The rooms that a list such as "Sofa;Chair" names, in the order of their types. The sofa when it names none. */
std::vector<BasicRoom> roomsNamedIn(const juce::String& list);
