#pragma once

/** Something that shows the listening area from one of three directions. It starts in the edition's default. */
class DView
{
public:
    enum ViewMode
    {
        TopView = 1,
        FrontalView,
        ObliqueView
    };

    static constexpr ViewMode allModes[]{TopView, FrontalView, ObliqueView};

    virtual ~DView() = default;

    /** Does nothing for the present mode, so a change cannot run in circles between views. */
    void changeMode(ViewMode newMode);
    ViewMode getViewMode() const { return mode; }

    static const char* nameOf(ViewMode viewMode);
    static ViewMode defaultViewMode();

private:
    /** Shows the mode that has just been stored. */
    virtual void setViewMode(ViewMode newMode) = 0;

    ViewMode mode = defaultViewMode();
};
