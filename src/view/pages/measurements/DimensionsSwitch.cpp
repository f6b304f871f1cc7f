/*
 * Fills a combo box with the views and passes the user's pick on as a signal, without storing it
 * as the mode; that is left to a later changeMode.
 */
#include "DimensionsSwitch.h"

DimensionsSwitch::DimensionsSwitch()
{
    combo.setTextWhenNothingSelected(nameOf(ObliqueView));
    combo.setTextWhenNoChoicesAvailable("Change view");
    // The enum values serve as item ids. They start at 1 because JUCE keeps id 0 for no selection.
    for (const auto choice : allModes)
        combo.addItem(nameOf(choice), choice);
    // DView's initialiser stored the default mode without calling setViewMode, so the combo box
    // has to be given it here.
    setViewMode(getViewMode());

    combo.onChange = [this] { comboBoxChanged(); };
    combo.setSize(width, height);
    addAndMakeVisible(combo);
}

void DimensionsSwitch::comboBoxChanged()
{
    const int id = combo.getSelectedId();
    viewModeChanged(id == 0 ? ObliqueView : static_cast<ViewMode>(id));
}
