// Pebbler killed with SIGKILL at random points of a game, then started again: the game it
// offers back is, field by field and with its log, one it had autosaved, and never older
// than the last autosave the disk had confirmed. The game is played by a child process
// of this executable, a window driven by a seeded script; the parent kills it and then
// restores into a window of its own.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <map>
#include <random>

#include "ui/window/Application.h"
#include "ui/session/AutosaveScheduler.h"
#include "ui/board/BoardView.h"
#include "ui/board/PaintBox.h"
#include "ui/session/RecentGames.h"
#include "ui/session/Autosave.h"
#include "tests/ui/TestHome.h"
#include "ui/session/SessionQuestions.h"
#include "model/GameModel.h"
#include "ui/window/MainWindow.h"
#include "ui/window/WindowSnapshot.h"
#include "ui/session/WindowState.h"

namespace {

constexpr const char* kChildFlag = "--play-child";

// The game a snapshot holds, without the time it was taken and the session's notes, as a
// restore gives it back (a live part over a snapshot makes the same game as a snapshot
// of it would).
QByteArray digest(Snapshot s) {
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
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(s.process.data()),
                                qsizetype(s.process.size())));
    const std::vector<unsigned char> state = StateBytes(s.state);
    hash.addData(
        QByteArrayView(reinterpret_cast<const char*>(state.data()), qsizetype(state.size())));
    return hash.result().toHex();
}

class Answers : public SessionQuestions {
public:
    int restoreAsked = 0;
    bool restoreGame(QWidget*, const QString&) override {
        ++restoreAsked;
        return true;
    }
    CloseAnswer saveBeforeClosing(QWidget*, const QString&) override {
        return CloseAnswer::DontSave;
    }
    void showMessage(QWidget*, const QString& text) override {
        ADD_FAILURE() << text.toStdString();
    }
};

// The child: plays random commands every few milliseconds and tells the parent on its
// standard output of each snapshot before it goes to the writer ("submit <digest>") and
// of each write the disk confirmed ("done <serial>").
int playChild(unsigned seed) {
    MainWindow form;
    form.show();
    form.resize(800, 700);
    Answers answers;
    form.autosave().setQuestions(&answers);
    form.autosave().autosave().setIntervals(3, 20);
    form.autosave().autosave().beforeSubmit = [](const Snapshot& s) {
        std::printf("submit %s %s\n", digest(s).constData(),
                    s.state.value("session.changed").c_str());
        std::fflush(stdout);
    };
    QObject::connect(&form.autosave().autosave(), &AutosaveScheduler::written,
                     [](quint64 serial, bool ok, const QString&) {
                         if (!ok) return;
                         std::printf("done %llu\n", static_cast<unsigned long long>(serial));
                         std::fflush(stdout);
                     });
    form.autosave().start();
    std::mt19937 random(seed);
    QTimer script;
    QObject::connect(&script, &QTimer::timeout, [&] {
        const int roll = int(random() % 100);
        const int lines = form.game.size;
        const int x = int(random() % unsigned(lines)), y = int(random() % unsigned(lines));
        const BoardGeometry g = BoardGeometryFor(form.boardPanel->width(), lines);
        if (roll < 70) {
            const Qt::MouseButton button = random() % 2 ? Qt::LeftButton : Qt::RightButton;
            form.board->mousePressed(button, {}, g.at(x), g.at(y));
        } else if (roll < 77) {
            if (form.game.playing) form.actionPass->trigger();
        } else if (roll < 85) {
            form.actionStepBack->trigger();
        } else if (roll < 90) {
            form.actionStepForward->trigger();
        } else if (roll < 93) {
            // What Game Info does: names and komi edited.
            form.blackNameEdit->setText(QStringLiteral("Black %1").arg(random() % 100));
            GameInfo info = form.gameInfo;
            info.komi = Komi{int(random() % 20) - 5};
            form.model().editInfo(info);
        } else if (roll < 95) {
            form.actionNumbers->trigger();
        } else if (roll < 98) {
            if (form.game.step > 20) form.actionEnd->trigger();
            if (random() % 20 == 0) form.actionResign->trigger();
        } else if (random() % 4 == 0) {  // a new game about every 200 commands
            form.sizeCombo->setCurrentIndex(int(random() % 4));
            form.actionNew->trigger();
        }
    });
    script.start(2);
    return QCoreApplication::exec();
}

struct ChildLog {
    struct Submitted {
        QByteArray digest;
        bool changed;  // a game with nothing since New is not offered back
    };
    std::vector<Submitted> submitted;  // snapshot 1, 2, ...
    quint64 lastDone = 0;
};

ChildLog parse(const QByteArray& out) {
    ChildLog log;
    for (const QByteArray& line : out.split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() == 3 && words[0] == "submit")
            log.submitted.push_back({words[1], words[2] == "1"});
        if (line.startsWith("done "))
            log.lastDone = std::max(log.lastDone, line.mid(5).toULongLong());
    }
    return log;
}

}  // namespace

TEST(Recovery, KilledAtRandomPointsGivesBackTheLastAutosave) {
    std::mt19937 random(20261222);
    int restored = 0;
    int keptInRecent = 0;
    int freshGames = 0;
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        useHome(env, home.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::SeparateChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {kChildFlag, QString::number(random())});
        ASSERT_TRUE(child.waitForStarted(5000));
        // Somewhere in the middle of the game, wherever the writer happens to be: a random
        // time after the first autosave, however slowly the child started.
        QByteArray out;
        QElapsedTimer clock;
        clock.start();
        while (!out.contains("done ") && clock.elapsed() < 20000) {
            child.waitForReadyRead(100);
            out += child.readAllStandardOutput();
        }
        ASSERT_TRUE(out.contains("done ")) << child.readAllStandardError().toStdString();
        const int killAfter = int(random() % 500);
        clock.restart();
        while (clock.elapsed() < killAfter) {
            child.waitForReadyRead(std::max<qint64>(1, killAfter - clock.elapsed()));
            out += child.readAllStandardOutput();
        }
        {
            // A second Pebbler started meanwhile leaves the running one's game alone.
            MainWindow other;
            Answers answers;
            other.autosave().setQuestions(&answers);
            other.autosave().start(env.value("XDG_STATE_HOME") + "/pebbler");
            EXPECT_EQ(answers.restoreAsked, 0);
            other.autosave().finish();
        }
        child.kill();  // SIGKILL
        ASSERT_TRUE(child.waitForFinished(5000));
        out += child.readAllStandardOutput();
        const ChildLog log = parse(out);
        ASSERT_LE(log.lastDone, log.submitted.size()) << child.readAllStandardError().toStdString();

        MainWindow form;
        Answers answers;
        form.autosave().setQuestions(&answers);
        form.autosave().start(env.value("XDG_STATE_HOME") + "/pebbler");
        // The newest snapshot on disk is the last confirmed one or one written after it,
        // whose confirmation the kill cut off.
        const std::size_t from = log.lastDone == 0 ? 0 : log.lastDone - 1;
        const std::vector<ChildLog::Submitted> candidates(log.submitted.begin() + from,
                                                          log.submitted.end());
        auto among = [&](const QByteArray& d) {
            return std::any_of(candidates.begin(), candidates.end(),
                               [&](auto& c) { return c.changed && c.digest == d; });
        };
        if (answers.restoreAsked == 0) {
            // A new game with nothing in it yet may be the newest on disk: nothing to offer.
            if (std::any_of(candidates.begin(), candidates.end(),
                            [](auto& c) { return !c.changed; })) {
                ++freshGames;
                continue;
            }
            // Else the kill came between New and the new game's first write: the game
            // New replaced, as last written, is the newest of Recent Games.
            const auto games = form.autosave().recent().games();
            ASSERT_FALSE(games.isEmpty()) << "nothing offered, last confirmed " << log.lastDone;
            Snapshot kept;
            ASSERT_TRUE(ReadSnapshot(QFile::encodeName(games[0].folder).toStdString(), kept).ok);
            EXPECT_TRUE(among(digest(kept))) << "last confirmed " << log.lastDone;
            ++keptInRecent;
            continue;
        }
        ASSERT_EQ(answers.restoreAsked, 1);
        const QByteArray back = digest(CaptureWindow(form));
        EXPECT_TRUE(among(back)) << "restored " << back.toStdString() << ", last confirmed "
                                 << log.lastDone << " of " << log.submitted.size();
        ++restored;
        form.autosave().finish();
    }
    EXPECT_GT(restored, 0);
    std::printf("restored %d, in Recent Games %d, a fresh game %d\n", restored, keptInRecent,
                freshGames);
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 3 && std::string(argv[1]) == kChildFlag) {
        PebblerApplication app(argc, argv);
        return playChild(unsigned(std::stoul(argv[2])));
    }
    // The parent's own settings and state go to a folder of this run's own.
    QTemporaryDir home;
    if (!useHome(home)) return 1;
    PebblerApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
