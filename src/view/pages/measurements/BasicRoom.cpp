/*
 * Holds the built-in rooms as constant tables and picks from them those that a list names.
 */
#include "BasicRoom.h"

namespace
{
// Each view lists its nine offsets in the order of the position numbers. In a widget of 600 by 400
// the first offset of the top view, -12 and -43, puts that marker's corner at 288, 157. A tenth
// pair would not compile, but a missing one would silently become 0, 0.
constexpr BasicRoom chair{
    ERoomType::chair,
    "Chair",
    ImageId::chairIcon,
    {ImageId::chairTop,
     {{-12, -43}, {-41, -54}, {-42, -15}, {16, -16}, {15, -53}, {15, -64}, {-41, -64}, {-42, -28}, {16, -29}}},
    {ImageId::chairFront,
     {{-6, -106}, {-43, -92}, {-33, -85}, {22, -87}, {32, -94}, {31, -122}, {-42, -122}, {-32, -115}, {21, -115}}},
    {ImageId::chair,
     {{-11, -94}, {-38, -74}, {-21, -66}, {20, -80}, {3, -90}, {2, -114}, {-39, -99}, {-21, -89}, {21, -104}}},
};

constexpr BasicRoom sofa{
    ERoomType::sofa,
    "Sofa",
    ImageId::sofaIcon,
    {ImageId::sofaTop,
     {{-6, -24}, {-37, -47}, {-82, -47}, {-82, -4}, {-37, -4}, {26, -4}, {70, -4}, {70, -47}, {26, -47}}},
    {ImageId::sofaFront,
     {{-6, -94}, {-39, -107}, {-85, -87}, {-84, -107}, {-40, -87}, {28, -107}, {69, -87}, {70, -107}, {28, -87}}},
    {ImageId::sofa,
     {{-24, -102}, {-66, -105}, {-103, -77}, {-77, -69}, {-35, -79}, {11, -106}, {51, -117}, {23, -143}, {-11, -117}}},
};

constexpr BasicRoom auditorium{
    ERoomType::auditorium,
    "Auditorium",
    ImageId::auditoriumIcon,
    {ImageId::auditoriumTop,
     {{-6, -51}, {21, -46}, {78, -46}, {-33, -47}, {-90, -47}, {-34, -120}, {22, -120}, {-33, 25}, {20, 26}}},
    {ImageId::auditoriumFront,
     {{-12, -70}, {18, -70}, {77, -70}, {-41, -69}, {-100, -70}, {-39, -126}, {16, -126}, {-43, -2}, {19, -1}}},
    {ImageId::auditorium,
     {{-19, -90}, {-1, -97}, {38, -112}, {-45, -78}, {-90, -60}, {-82, -121}, {-43, -134}, {5, -31}, {50, -51}}},
};
} // namespace

std::vector<BasicRoom> roomsNamedIn(const juce::String& list)
{
    const auto names = juce::StringArray::fromTokens(list, ";", {});
    std::vector rooms{chair, sofa, auditorium};
    // Filtering the full table keeps the order of the types and ignores repeated or unknown names.
    // Names must match exactly, including case and spaces: "Sofa; Chair" gives the sofa alone, as
    // the second token starts with a space.
    std::erase_if(rooms, [&](const BasicRoom& room) { return !names.contains(room.name); });
    return rooms.empty() ? std::vector{sofa} : rooms;
}
