/*
 * Places the real measurements page in a workflow window with a project, scripted prompts and the
 * Wiring. A test calls show to enter the page, uses load to exchange the measurements under it,
 * and reads the markers back as one line of text from states.
 */
#pragma once

#include "controller/Wiring.h"
#include "fixtures/Projects.h"
#include "measurement/MeasurementManager.h"
#include "model/hub/DataProxy.h"
#include "support/MessageLoop.h"
#include "support/ScriptedPrompts.h"
#include "support/WorkflowWindow.h"
#include "view/pages/design/GraphPage.h"
#include "view/pages/levels/LevelsPage.h"
#include "view/pages/measurements/MeasurementPageComponent.h"
#include "view/pages/measurements/MeasurementsPage.h"

#include <gmock/gmock.h>

/** The measurement step in a wired workflow, with an unmeasured stereo project. */
struct MeasurementsFixture : testing::Test
{
    /* Runs before the members are destroyed, so measuring has ended while the window and the
       project still exist. */
    ~MeasurementsFixture() override { MeasurementManager::getInstance()->stopAndWait(); }

    void show()
    {
        /* The page has to be unlocked before goTo can reach it, and the detour through levels
           makes it a fresh entry. */
        WorkflowManager::getInstance()->unlockUpTo(PageKind::measurements);
        window.goTo(PageKind::levels);
        window.goTo(PageKind::measurements);
        test::deliverMessages();
    }

    /** Leaves a project as a file would, with measurements that hold nothing. */
    void load(std::initializer_list<unsigned> positions)
    {
        project->measurements.clear();
        for (const unsigned position : positions)
            project->measurements[position] = new kavri::MultiChannelMeasurement;
        /* The page does not notice an edit to the project by itself, so the change has to be
           announced. */
        DataProxy::getInstance()->dataRefreshed();
    }

    Microphone& marker(std::size_t position) { return *test::findWidgets<Microphone>(window).at(position); }
    MeasurementWidget& room() { return test::widget<MeasurementWidget>(window); }
    MeasurementWidgetButton& roomButton(const char* name)
    {
        return test::widget<MeasurementWidgetButton>(window, name);
    }

    /** What the markers' tooltips say, up to the last one that has something to say: "PASSED READY". */
    std::string states()
    {
        juce::StringArray words;
        /* Keeps the last word of each tooltip. "NOT TAKEN" becomes a dash first, or it would be
           cut to "TAKEN". Markers reading PASSED, NOT TAKEN, READY, NOT TAKEN give "PASSED -
           READY": dashes at the end are trimmed, one in a gap stays. */
        for (auto* each : test::findWidgets<Microphone>(window))
            words.add(each->getTooltip().replace("NOT TAKEN", "-").fromLastOccurrenceOf(" ", false, false));
        return words.joinIntoString(" ").trimCharactersAtEnd("- ").toStdString();
    }

    test::ScriptedPrompts prompts;
    /* Not const, because a test may put another document in its place. */
    kavri::KavriDocument::Ptr project = test::newProject(2);
    test::WorkflowWindow window{{test::emptyPage(PageKind::setup, "Sound system"),
                                 test::emptyPage(PageKind::inputs, "Microphone"), factoryOf<LevelsPage>(),
                                 factoryOf<MeasurementsPage>(), factoryOf<GraphPage>(),
                                 test::emptyPage(PageKind::filterExport, "Export")}};
    Wiring wiring;
};
