// Errors raised on a worker thread reach the screen through the GUI thread,
// while a modal window runs there, and the worker waits for them.

#include "sendwise/sendwise.h"

#include "shared_dialogs/core/errortexts.h"
#include "shared_dialogs/dialogs/errorprocs.h"

#include "common/testsupport/guitesthelpers.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QThread>

#include <atomic>
#include <memory>

#include <gtest/gtest.h>

namespace sendwise {
namespace {

using namespace lumiscroll::test;

// A modal window standing for the progress window of a send: while it runs,
// it starts the worker; it closes when the worker has finished.
class ModalWithWorker {
public:
    // The object name is what run() uses to find the window once it shows.
    explicit ModalWithWorker(std::function<void()> body) : m_body(std::move(body))
    {
        m_window.setObjectName(QStringLiteral("ModalProbe"));
        m_window.setWindowTitle(QStringLiteral("Sending"));
    }

    // The worker is started from inside the modal loop, so whatever it reports arrives while
    // exec() is running. The window has no other way to close here: if the body does not return,
    // neither does exec().
    void run()
    {
        whenWindowShown(QStringLiteral("ModalProbe"), [this](QWidget*) {
            m_worker.reset(QThread::create([this] {
                m_body();
                m_returned = true;
            }));
            // The window lives on the GUI thread, so accept is queued to it rather than run on the
            // worker. Connected before the start, so that a very short body cannot finish
            // unnoticed.
            QObject::connect(m_worker.get(), &QThread::finished, &m_window, &QDialog::accept);
            m_worker->start();
        });
        m_window.exec();
        ASSERT_NE(m_worker, nullptr);
        // The finished signal comes shortly before the thread has really ended, and a QThread must
        // not be destroyed while it runs.
        EXPECT_TRUE(m_worker->wait(QDeadlineTimer(30000)));
    }

    bool workerReturned() const { return m_returned; }

private:
    std::function<void()> m_body;
    QDialog m_window;
    std::unique_ptr<QThread> m_worker;
    // Set on the worker after the body returns and read on the GUI thread, hence atomic. While it
    // is false, the reporting call is still holding the worker.
    std::atomic<bool> m_returned{false};
};

TEST(WorkerErrorTest, testBoxFromWorkerShowsOnGuiThreadWhileModalRuns)
{
    // Starts at -1, so the 0 checked at the end must come from ErrorMessage.
    std::atomic<std::int32_t> result{-1};
    ModalWithWorker modal([&] { result = ErrorMessage(101, 0, QStringLiteral("A.sht"), {}, {}, {}, false, 0, 1); });
    bool seen = false;
    whenWindowShown(QStringLiteral("ErrorBox"), [&](QWidget* box) {
        seen = true;
        EXPECT_EQ(box->thread(), qApp->thread());
        EXPECT_TRUE(findWindow(QStringLiteral("ModalProbe")) != nullptr);
        EXPECT_FALSE(modal.workerReturned()) << "the worker must wait for the user";
        const core::ErrorTexts expected = core::errorTexts(101, 0, QStringLiteral("A.sht"), {}, {}, {}, 1);
        EXPECT_EQ(textOf(box, QStringLiteral("ErrorText")),
                  QStringList(expected.rows.begin(), expected.rows.end()).join(QLatin1Char('\n')));
        saveScreenshot(box, QStringLiteral("ErrorBox_fromWorker_101_sk"));
        click(box, QStringLiteral("OKButton"));
    });
    modal.run();
    EXPECT_TRUE(seen);
    EXPECT_TRUE(modal.workerReturned());
    EXPECT_EQ(result, 0);
}

// The handler looks at the report but does not answer it. The report has to close by itself, or
// the worker would stay held and the modal window open.
TEST(WorkerErrorTest, testTimedReportFromWorkerClosesAndReleasesTheWorker)
{
    ModalWithWorker modal([] { ErrorMessage(333, 0, QStringLiteral("ttyS0"), {}, {}, {}, true, 200, 0); });
    bool seen = false;
    whenWindowShown(QStringLiteral("TReportForm"), [&](QWidget* form) {
        seen = true;
        EXPECT_EQ(form->thread(), qApp->thread());
        EXPECT_FALSE(modal.workerReturned());
    });
    modal.run();
    EXPECT_TRUE(seen);
    EXPECT_TRUE(modal.workerReturned());
}

// Three codes and one exception text make four boxes. Each call holds the worker until its box is
// answered, so the next box comes after the click.
TEST(WorkerErrorTest, testSeveralReportsOfOnePassAreShownInTurn)
{
    ModalWithWorker modal([] {
        for (std::int32_t code : {101, 102, 103})
            ErrorMessage(code, 0, {}, {}, {}, {}, false, 0, 0);
        SendErrorProc(QStringLiteral(" Exception: x occured in Wirelink.dll (SendAllExe)"));
    });
    int boxes = 0;
    // A std::function, so that it can pass itself on for the next box; it is captured by reference
    // and must outlive run().
    std::function<void(QWidget*)> answer = [&](QWidget* box) {
        ++boxes;
        click(box, QStringLiteral("OKButton"));
        // One watch serves one box, so it is renewed after the first three; after the fourth none
        // is left waiting.
        if (boxes < 4)
            whenWindowShown(QStringLiteral("ErrorBox"), answer);
    };
    whenWindowShown(QStringLiteral("ErrorBox"), answer);
    modal.run();
    EXPECT_EQ(boxes, 4);
    EXPECT_TRUE(modal.workerReturned());
}

TEST(WorkerErrorTest, testGuiThreadWaitingForTheWorkerStillShowsItsError)
{
    // After its modal window has closed, a send waits for its worker; an
    // error the worker reports meanwhile must not stall both threads.
    std::unique_ptr<QThread> worker(
        QThread::create([] { SendErrorProc(QStringLiteral(" Exception: late occured in Wirelink.dll (SendAllExe)")); }));
    bool seen = false;
    whenWindowShown(QStringLiteral("ErrorBox"), [&](QWidget* box) {
        seen = true;
        // The suffix is not part of the text the worker passed in; it is added on the way to the
        // box.
        EXPECT_TRUE(textOf(box, QStringLiteral("ErrorText")).endsWith(QStringLiteral(" called from Sendwise.dll")));
        click(box, QStringLiteral("OKButton"));
    });
    worker->start();
    // A plain QThread::wait() would block the GUI thread while the worker waits for its box to be
    // answered there.
    waitForWorker(*worker);
    EXPECT_TRUE(seen);
    EXPECT_TRUE(worker->isFinished());
}

} // namespace
} // namespace sendwise
