#pragma once

// The session's tests: questions answered by the test, windows that autosave into a state
// folder of the test's own.
#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSettings>
#include <deque>
#include <memory>
#include <vector>

#include "ui/session/AutosaveScheduler.h"
#include "ui/board/BoardView.h"
#include "tests/ui/FileTestSupport.h"
#include "ui/session/RecentGames.h"
#include "ui/window/WindowSnapshot.h"
#include "ui/session/Autosave.h"
#include "ui/session/WindowState.h"

// Answers from queues (an empty queue answers No and Cancel) and records what was asked.
class FakeQuestions : public SessionQuestions {
public:
    std::deque<bool> restore;
    std::deque<CloseAnswer> close;
    QStringList asked;
    QStringList messages;

    bool restoreGame(QWidget*, const QString& question) override {
        asked << question;
        if (restore.empty()) return false;
        const bool answer = restore.front();
        restore.pop_front();
        return answer;
    }
    CloseAnswer saveBeforeClosing(QWidget*, const QString& question) override {
        asked << question;
        if (close.empty()) return CloseAnswer::Cancel;
        const CloseAnswer answer = close.front();
        close.pop_front();
        return answer;
    }
    void showMessage(QWidget*, const QString& text) override { messages << text; }
};

// A window of the session tests: shown, clock stopped, autosave timings short.
struct SessionWindow {
    std::unique_ptr<MainWindow> form = std::make_unique<MainWindow>();
    FakeQuestions questions;
    FakeDialogs dialogs;

    SessionWindow() {
        form->clockTimer->stop();
        form->setFileDialogs(&dialogs);
        form->autosave().setQuestions(&questions);
        form->autosave().autosave().setIntervals(5, 20);
        form->show();
        form->resize(900, 750);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    ~SessionWindow() {
        if (form) {
            form->setFileDialogs(nullptr);
            form->autosave().setQuestions(nullptr);
        }
    }
    MainWindow* operator->() const { return form.get(); }
    Autosave& autosave() const { return form->autosave(); }

    void click(const std::string& name, Qt::MouseButton button = Qt::LeftButton) {
        const QPoint p = pointOf(name);
        const BoardGeometry g = BoardGeometryFor(form->boardPanel->width(), form->game.size);
        QTest::mouseClick(form->boardBox, button, {}, QPoint(g.at(p.x()), g.at(p.y())));
    }
    void play(std::initializer_list<const char*> points) {
        for (const char* p : points) click(p);
    }
    void newGame(int size) {
        form->sizeCombo->setCurrentText(QString::number(size));
        form->handicapCombo->setCurrentText(QStringLiteral("0"));
        form->actionNew->trigger();
    }
    // Waits for the coalescing timer and the writer.
    void settle() {
        QTest::qWait(30);
        autosave().autosave().wait();
        QCoreApplication::processEvents();
    }
};

// What a snapshot holds apart from when it was taken and the session's own notes, as a
// restore gives it back: a snapshot read with the journal after it makes the same game as a
// capture of the game those records reached.
inline Snapshot gameOf(Snapshot s) {
    GameModel back;
    if (RestoreSession(back, s).ok) {
        Snapshot again = CaptureSession(back);
        for (const auto& [key, value] : s.state.entries())
            if (key.rfind("session.", 0) == 0) again.state.set(key, value);
        s = std::move(again);
    }
    for (const char* key : {window_state::kSavedAt, "session.inFile", "session.changed", "session.file",
                            "session.fileStamp"})
        s.state.remove(key);
    return s;
}

// A state folder of the test's own, and no recent files left by another test.
class AutosaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QSettings().remove(QStringLiteral("RecentFiles"));
    }
    QString root() const { return dir.filePath(QStringLiteral("state")); }
    QString path(const QString& name) const { return dir.filePath(name); }
    QStringList sessionFolders() const {
        return QDir(root() + "/sessions").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    }

    QTemporaryDir dir;
};
