/*
 * Exercises the task list, the timed hints and the prompts from the message thread. Changes reach
 * the list as messages, so the tests deliver those before they look at it.
 */
#include "core/TaskManager.h"
#include "core/TimedMessageTask.h"
#include "support/MessageLoop.h"
#include "support/ScriptedPrompts.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <future>

class Tasks : public testing::Test
{
protected:
    ~Tasks() override { TaskManager::getInstance(true); }

    TaskManager& list = *TaskManager::getInstance();
};

TEST_F(Tasks, CancellingSeveralReachesEachWorkerThatAllowsIt)
{
    const auto load = list.addCancellableTask("Load", false);
    const auto save = list.addTask("Save", false);
    list.updateTask(load, 0.5f);
    test::deliverMessages();

    // The combined task joins the messages and averages the progress: (0.5 + 0) / 2 = 0.25.
    // Cancelling it makes updates throw for the cancellable task alone.
    const auto all = list.findTask(TaskManager::currentTask);
    EXPECT_EQ(all->getMessage(), "Load / Save");
    EXPECT_EQ(all->getProgress(), 0.25f);

    all->cancel();
    EXPECT_THROW(list.updateTask(load, 0.6f), TaskCancelledException);
    EXPECT_THROW(list.updateTaskMessage(load, "Still loading"), TaskCancelledException);
    EXPECT_NO_THROW(list.updateTask(save, 0.6f));
}

TEST_F(Tasks, ADelayedRemovalShowsTheTaskAsComplete)
{
    const auto id = list.addTask("Design", true);
    // The delay of an hour keeps the task in the list while the test looks at it.
    list.removeTask(id, 3'600'000);
    test::deliverMessages();
    EXPECT_EQ(list.findTask(id)->getProgress(), 1.0f);
}

TEST_F(Tasks, HintsGoByThemselvesOrWhenTakenAway)
{
    TimedMessageTask::show("Brief", 10);
    TimedMessageTask::show("Lasting", 3'600'000);
    test::deliverMessages();
    ASSERT_TRUE(test::runUntil([&] { return list.getTasks().size() == 1; }));

    TimedMessageTask::removeMessage("Lasting");
    test::deliverMessages();
    EXPECT_TRUE(list.getTasks().empty());
}

TEST_F(Tasks, AWorkerWaitsForTheUsersAnswer)
{
    test::ScriptedPrompts user;
    user.answers = {true};

    auto answer = std::async(std::launch::async, showOkCancelBoxOnMessageThread, Prompts::Icon::QuestionIcon, "T", "Q");
    // The prompt needs this thread's message loop, which get() would block, so the loop runs until
    // the question has been shown.
    ASSERT_TRUE(test::runUntil([&] { return !user.shown.empty(); }));
    EXPECT_TRUE(answer.get());
}

TEST(Prompts, AskAboutTheFinalNameBeforeAFileIsReplaced)
{
    const test::TemporaryFolder folder;
    (folder / "room.kprj").create();

    test::ScriptedPrompts user;
    // The first two choices become the existing room.kprj, so each uses up an answer: false gives
    // no file, true gives the file. Nothing is called hall.kprj, so the third choice needs no
    // answer.
    user.files = {folder / "room", folder / "room", folder / "hall"};
    user.answers = {false, true};

    EXPECT_EQ(user.chooseFileToSave("Save", {}, "kprj"), std::nullopt);
    EXPECT_EQ(user.chooseFileToSave("Save", {}, "kprj"), folder / "room.kprj");
    EXPECT_EQ(user.chooseFileToSave("Save", {}, "kprj"), folder / "hall.kprj");
}
