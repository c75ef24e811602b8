// The engine process against a stand-in engine: answers, refusals, positions sent only as
// far as the engine lacks them, and an engine that answers garbage, crashes or hangs. Each
// start asks the engine's name first, which decides the arguments of the rules.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <optional>

#include "tests/ui/EngineTestSupport.h"
#include "ui/computer/GtpEngine.h"

namespace {

using Commands = std::vector<std::string>;

// Sends through `engine` and waits for the answer.
struct Asker {
    explicit Asker(GtpEngine& e) : engine(e) {}
    GtpEngine& engine;
    std::optional<GtpResult> last;

    GtpResult ask(const std::string& command, GtpEngine::Wait wait = GtpEngine::Wait::Quick) {
        return request({}, {}, command, wait);
    }
    GtpResult request(const Commands& position, const Commands& fallback,
                      const std::string& command, GtpEngine::Wait wait = GtpEngine::Wait::Quick,
                      const Commands& timing = {}) {
        last.reset();
        engine.request(position, fallback, command, wait, [this](const GtpResult& r) { last = r; },
                       timing);
        EXPECT_FALSE(last.has_value()) << "answered from within the call";
        EXPECT_TRUE(waitUntil([this] { return last.has_value(); })) << command;
        return last.value_or(GtpResult{});
    }
};


const Commands kPreamble = {"boardsize 9", "clear_board", "komi 0"};

Commands with(Commands base, std::initializer_list<std::string> more) {
    base.insert(base.end(), more);
    return base;
}

}  // namespace

// Answers and refusals come back from the event loop; a position goes out once, and the
// next request sends only the moves after it, counting the move the engine made itself.
TEST(GtpEngine, AnswersAndSendsOnlyWhatThePositionLacks) {
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("log"));
    GtpEngine engine;
    engine.setCommandLine(fakeEngine(QStringLiteral("good"), log));
    EXPECT_TRUE(engine.available());
    QSignalSpy busy(&engine, &GtpEngine::busyChanged);
    QSignalSpy failed(&engine, &GtpEngine::failed);
    Asker asker(engine);

    GtpResult r = asker.ask("protocol_version");
    EXPECT_EQ(r.status, GtpResult::Success);
    EXPECT_EQ(r.text, "2");
    r = asker.ask("showboard");
    EXPECT_EQ(r.status, GtpResult::Refused);
    EXPECT_EQ(r.text, "unknown command");
    ASSERT_GE(busy.size(), 2);
    EXPECT_EQ(busy.first().first().toBool(), true);
    EXPECT_EQ(busy.last().first().toBool(), false);
    EXPECT_FALSE(engine.busy());

    const Commands first = with(kPreamble, {"play B C7"});
    r = asker.request(first, {}, "genmove w", GtpEngine::Wait::Thinking);
    EXPECT_EQ(r.text, "E5");
    engine.notePlayed("play W E5");
    r = asker.request(with(first, {"play W E5", "play B D4"}), {}, "reg_genmove w");
    EXPECT_TRUE(r.ok());
    // Another game: everything again.
    r = asker.request(with(kPreamble, {"play B A1"}), {}, "");
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(logged(log),
              QStringList({"name", "protocol_version", "showboard", "boardsize 9", "clear_board",
                           "komi 0",
                           "play B C7", "genmove w", "play B D4", "reg_genmove w", "boardsize 9",
                           "clear_board", "komi 0", "play B A1"}));
    EXPECT_TRUE(failed.isEmpty());
}

// The clock goes out after a whole position and before the command, the first of its
// commands the engine takes; time_left before each command that carries it. Under no
// limit only an engine that was told a limit hears of it.
TEST(GtpEngine, TellsTheClock) {
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("log"));
    GtpEngine engine;
    engine.setCommandLine(fakeEngine(QStringLiteral("good"), log));
    engine.setClock({"kgs-time_settings byoyomi 60 30 5", "time_settings 60 30 1"}, true);
    Asker asker(engine);
    const Commands first = with(kPreamble, {"play B C7"});
    EXPECT_EQ(asker.request(first, {}, "genmove w", GtpEngine::Wait::Thinking, {"time_left W 60 0"}).text,
              "E5");
    engine.notePlayed("play W E5");
    EXPECT_TRUE(asker.request(with(first, {"play W E5", "play B D4"}), {}, "genmove w",
                              GtpEngine::Wait::Thinking, {"time_left W 52 0"})
                    .ok());
    engine.setClock({"time_settings 0 1 0"}, false);
    EXPECT_TRUE(asker.request(kPreamble, {}, "genmove b").ok());
    engine.stop();
    EXPECT_TRUE(asker.request(kPreamble, {}, "genmove b").ok());
    EXPECT_EQ(logged(log),
              QStringList({"name", "boardsize 9", "clear_board", "komi 0", "play B C7",
                           "kgs-time_settings byoyomi 60 30 5", "time_settings 60 30 1",
                           "time_left W 60 0", "genmove w", "play B D4", "time_left W 52 0",
                           "genmove w", "boardsize 9", "clear_board", "komi 0",
                           "time_settings 0 1 0", "genmove b", "name", "boardsize 9",
                           "clear_board", "komi 0", "genmove b"}));
}

// An engine's own lines before its first answer are told, and it is used as any other.
TEST(GtpEngine, BannerLinesAreToldAndSkipped) {
    GtpEngine engine;
    engine.setCommandLine(fakeEngine(QStringLiteral("banner")));
    QSignalSpy banner(&engine, &GtpEngine::bannerLine);
    QSignalSpy failed(&engine, &GtpEngine::failed);
    Asker asker(engine);
    EXPECT_EQ(asker.ask("name").text, "Fake");
    EXPECT_EQ(asker.ask("protocol_version").text, "2");
    ASSERT_EQ(banner.size(), 2);
    EXPECT_EQ(banner[0].first().toString(), "MyEngine 1.0");
    EXPECT_EQ(banner[1].first().toString(), "loading network... done");
    EXPECT_TRUE(failed.isEmpty());
}

// A move the engine refuses (its ko rule is not Pebbler's) is set up as stones instead;
// when it refuses those too, the request says which command it refused.
TEST(GtpEngine, FallsBackToSetUpStonesWhenAMoveIsRefused) {
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("log"));
    GtpEngine engine;
    engine.setCommandLine(fakeEngine(QStringLiteral("refuse"), log));
    Asker asker(engine);
    GtpResult r = asker.request(with(kPreamble, {"play B C7", "play W A1", "play B J1"}),
                                with(kPreamble, {"play B C7", "play B J1"}), "genmove w");
    EXPECT_EQ(r.status, GtpResult::Success);
    EXPECT_EQ(r.text, "E5");
    EXPECT_EQ(logged(log), QStringList({"name", "boardsize 9", "clear_board", "komi 0", "play B C7",
                                        "play W A1", "boardsize 9", "clear_board", "komi 0",
                                        "play B C7", "play B J1", "genmove w"}));
    r = asker.request(with(kPreamble, {"play W A1"}), with(kPreamble, {"play W A1"}), "genmove b");
    EXPECT_EQ(r.status, GtpResult::Refused);
    EXPECT_EQ(r.text, "the engine refused \"play W A1\": illegal move");
    EXPECT_EQ(logged(log).count(QStringLiteral("genmove b")), 0);
}

// Garbage, a crash and a hang past the timeout each stop the engine with one message;
// the command under way and those waiting behind it fail; the window's loop goes on all
// the while; the next command starts a fresh engine.
TEST(GtpEngine, SurvivesGarbageCrashAndHang) {
    struct Case {
        const char* mode;
        const char* message;
        int thinkingMs = 300;
    } cases[] = {
        {"garbage", "the engine answered something that is not GTP: \"thinking very hard\""},
        {"crash", "the engine crashed"},
        {"hang", "the engine gave no answer to \"genmove b\" within 0.3 s"},
        // Stopped by its length, long before the time runs out.
        {"flood", "the engine answered something that is not GTP: \"= E5\"", 3000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        GtpEngine engine;
        engine.setCommandLine(fakeEngine(QString::fromLatin1(c.mode)));
        engine.setTimeouts(5000, c.thinkingMs);
        QSignalSpy failed(&engine, &GtpEngine::failed);
        int ticks = 0;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
        ticker.start(10);

        std::vector<GtpResult> results;
        for (const char* command : {"name", "genmove b", "protocol_version"})
            engine.send(command, GtpEngine::Wait::Thinking,
                        [&results](const GtpResult& r) { results.push_back(r); });
        ASSERT_TRUE(waitUntil([&] { return results.size() == 3; }));
        EXPECT_EQ(results[0].text, "Fake");
        for (int i : {1, 2}) {
            EXPECT_EQ(results[i].status, GtpResult::Failed);
            EXPECT_EQ(results[i].text, QString::fromLatin1(c.message));
        }
        ASSERT_EQ(failed.size(), 1);
        EXPECT_EQ(failed.first().first().toString(), QString::fromLatin1(c.message));
        EXPECT_FALSE(engine.running());
        EXPECT_FALSE(engine.busy());
        if (std::string(c.mode) == "hang") {
            EXPECT_GE(ticks, 10);  // 300 ms of a 10 ms timer
        }

        Asker asker(engine);
        EXPECT_EQ(asker.ask("protocol_version").text, "2");
        EXPECT_TRUE(engine.available());
    }
}

// A program that is not there, or cannot run, is no engine: the command fails at once
// with the reason, and the engine counts as unavailable until its command changes.
TEST(GtpEngine, ProgramThatCannotStart) {
    QTemporaryDir dir;
    const QString notAProgram = dir.filePath(QStringLiteral("engine"));
    ASSERT_TRUE(writeProgram(notAProgram,
                             "\x7f"
                             "ELF not really"));

    GtpEngine engine;
    engine.setCommandLine(dir.filePath(QStringLiteral("missing")));
    EXPECT_FALSE(engine.available());
    engine.setCommandLine(QString());
    EXPECT_FALSE(engine.available());

    engine.setCommandLine(notAProgram);
    EXPECT_TRUE(engine.available());
    QSignalSpy failed(&engine, &GtpEngine::failed);
    Asker asker(engine);
    const GtpResult r = asker.ask("protocol_version");
    EXPECT_EQ(r.status, GtpResult::Failed);
    EXPECT_TRUE(r.text.startsWith(QStringLiteral("could not start the engine \"") + notAProgram))
        << r.text.toStdString();
    EXPECT_EQ(failed.size(), 1);
    EXPECT_FALSE(engine.available());
    EXPECT_EQ(engine.startFailure(), r.text);

    // A program that ends before its first answer (wrong arguments) never worked either.
    engine.setCommandLine(QStringLiteral("bash -c \"echo no such option >&2; exit 3\""));
    EXPECT_TRUE(engine.available());
    EXPECT_EQ(asker.ask("protocol_version").text,
              "the engine stopped (exit code 3): no such option");
    EXPECT_FALSE(engine.available());
    EXPECT_EQ(engine.startFailure(), "the engine stopped (exit code 3): no such option");
    engine.setCommandLine(fakeEngine(QStringLiteral("good")));
    EXPECT_TRUE(engine.available());
    EXPECT_TRUE(engine.startFailure().isEmpty());
}

// The rules' arguments follow the engine's answer to name, not its program's file name:
// GNU Go behind a script of another name is started again with them once it has named
// itself, and another engine of that command line has them from its start.
TEST(GtpEngine, RulesFollowTheEnginesName) {
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("log"));
    const QString command = fakeEngine(QStringLiteral("gnugo"), log);
    GtpEngine engine;
    engine.setCommandLine(command);
    engine.setRules(Rules::Japanese);
    EXPECT_FALSE(engine.startCommand().contains("--japanese-rules"));  // not known yet
    Asker asker(engine);
    EXPECT_EQ(asker.ask("protocol_version").text, "2");
    EXPECT_EQ(engine.engineName(), "GNU Go");
    EXPECT_TRUE(engine.startCommand().contains("--japanese-rules"));
    EXPECT_EQ(logged(log), QStringList({"started with: ", "name", "started with: --japanese-rules",
                                        "name", "protocol_version"}));

    GtpEngine other;
    other.setCommandLine(command);
    Asker otherAsker(other);
    EXPECT_EQ(otherAsker.ask("protocol_version").text, "2");
    EXPECT_EQ(logged(log).mid(5),
              QStringList({"started with: --chinese-rules", "name", "protocol_version"}));

    // Any other engine is started as its command line says.
    GtpEngine plain;
    plain.setCommandLine(fakeEngine(QStringLiteral("good")));
    plain.setRules(Rules::Japanese);
    EXPECT_EQ(Asker(plain).ask("protocol_version").text, "2");
    EXPECT_EQ(plain.engineName(), "Fake");
    EXPECT_EQ(plain.startCommand(), QProcess::splitCommand(fakeEngine(QStringLiteral("good"))));
}
