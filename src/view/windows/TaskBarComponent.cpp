/*
 * Draws the product's logo centred in the upper half and gives the lower half, less a border, to
 * the progress bar, which is added hidden because it shows itself once there is a task.
 */
#include "TaskBarComponent.h"

#include "core/Features.h"
#include "core/ResourceManager.h"

TaskBarComponent::TaskBarComponent()
{
    lookAndFeelChanged();
    addChildComponent(progressBar);
}

void TaskBarComponent::lookAndFeelChanged()
{
    logo = ResourceManager::getInstance()->getImage("assets/img/" + features::productLogo.get());
    repaint();
}

void TaskBarComponent::paint(juce::Graphics& g)
{
    g.setOpacity(0.9f);
    g.drawImageAt(logo, getWidth() / 2 - logo.getWidth() / 2, getHeight() / 4 - logo.getHeight() / 2);
}

void TaskBarComponent::resized()
{
    progressBar.setBounds(getLocalBounds().withY(getHeight() / 2).withHeight(getHeight() / 2).reduced(50, 8));
}
