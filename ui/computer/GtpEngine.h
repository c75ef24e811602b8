#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "gtp/GtpProtocol.h"
#include "game/TerritoryCount.h"

class QProcess;
class QTimer;

// The outcome of one command: the engine's answer, its refusal ("?" and its reason), or a
// failure of the engine itself (it could not start, stopped, hung or answered garbage).
struct GtpResult {
    enum Status { Success, Refused, Failed } status = Failed;
    QString text;  // the answer or the refusal's text; for Failed the reason
    bool ok() const { return status == Success; }
};

// A Go engine in a process of its own, spoken to over GTP without ever blocking the
// window: commands are queued and sent one at a time, each answer comes back through its
// callback from the event loop, and each command has a timeout. When the engine fails,
// it is stopped, every waiting command gets Failed and failed() says why once; the next
// command starts it afresh. Each start first asks the engine its name, which decides the
// arguments it is started with for the game's rules.
class GtpEngine : public QObject {
    Q_OBJECT
public:
    // How long a command may take: a move (genmove) is limited by the clock or the move
    // limit, every other command by the answer limit.
    enum class Wait { Quick, Thinking };
    using Done = std::function<void(const GtpResult&)>;

    // The engine Pebbler starts unless the settings name another.
    static QString defaultCommandLine();

    explicit GtpEngine(QObject* parent = nullptr);
    ~GtpEngine() override;

    // The program and its arguments, as a shell would split them. Stops a running engine.
    void setCommandLine(const QString& commandLine);
    QString commandLine() const { return commandLine_; }
    // Arguments the engine gets after those of its command line (the game's rules);
    // a change stops a running engine, and the next command starts it with them.
    void setRules(Rules rules);
    // The program and the arguments the engine is started with: its command line's, then
    // those of the rules. Empty when no command is set.
    QStringList startCommand() const;
    // Milliseconds a Quick command (the answer limit) and a Thinking one without a limit of
    // its own (the move limit) may take before the engine counts as hung; 0 is no limit.
    // Both start as the settings say: engine/answerLimit and engine/moveLimit, in seconds,
    // 30 and 120 unless set.
    void setTimeouts(int quickMs, int thinkingMs);
    int answerLimitMs() const { return quickMs_; }
    int moveLimitMs() const { return thinkingMs_; }
    // The commands that tell the engine the game's clock (GtpTimeSettings), tried in turn
    // until one is taken. They go out before the command of a request with a position
    // (not a bare send) after each start, after a whole position is sent and when they
    // change; under no limit (`limited` false) only to an engine that was told a limit.
    // A refusal of all of them is no error.
    void setClock(const std::vector<std::string>& choices, bool limited);

    // True when the command names a program that exists and may be run, and it has not
    // failed to start, or ended before its first answer, since the command was set.
    bool available() const;
    // Why the last start failed (could not run, or ended before its first answer, with
    // what it said), or empty when no start has failed since the command was set.
    QString startFailure() const { return startFailure_; }

    // Queues `command`; `done` is called later from the event loop, never from within send.
    void send(const std::string& command, Wait wait, Done done);
    // Queues `command` after bringing the engine's board to the position `position` sets up
    // (GtpPositionCommands), sending only what follows the commands the board already took
    // when they begin the same way. When the engine refuses one of them, `fallback`
    // (GtpBoardCommands) is sent from the start instead. Requests and commands run one
    // after another, each whole. An empty `command` only sets the position. `timing`
    // (time_left) goes out right before `command`, after the clock when it is due; a
    // refusal of those is no error. `limitMs`, when not negative, is the limit of a
    // Thinking `command` in place of the move limit (0 none).
    void request(const std::vector<std::string>& position, const std::vector<std::string>& fallback,
                 const std::string& command, Wait wait, Done done,
                 const std::vector<std::string>& timing = {}, int limitMs = -1);
    // The engine has changed its own board by `playCommand` (the move genmove made), so
    // the next request does not send it again.
    void notePlayed(const std::string& playCommand);
    // The next request sends the whole position again.
    void forgetPosition() { sent_.clear(); }

    // True while a command is waiting for its answer or for its turn.
    bool busy() const { return inFlight_ || !queue_.empty(); }
    // True while the engine's process runs.
    bool running() const { return process_ != nullptr; }
    // What the engine of the command line answered to `name` when it last started, or empty.
    QString engineName() const;
    // Ends the engine's process; waiting commands get Failed, and failed() is not emitted.
    void stop();

signals:
    // The engine started or stopped working on commands.
    void busyChanged(bool busy);
    // The engine failed and was stopped; `message` says what happened, for a person.
    // `hungOn` is the command it gave no answer to in time, empty for any other fault.
    void failed(const QString& message, const QString& hungOn);
    // A line the engine printed before its first answer (its name, what it loads).
    void bannerLine(const QString& line);
    // A command went out to the engine, as written.
    void sent(const QString& command);

private:
    // One command, or a position and then a command.
    struct Operation {
        std::vector<std::string> position, fallback;
        std::string command;
        Wait wait = Wait::Quick;
        int limitMs = -1;
        Done done;
        std::vector<std::string> toSend;  // the position commands still to go out
        std::size_t next = 0;
        bool onFallback = false;
        std::vector<std::string> timing;
        // After the position: the clock and the timing, each a list of commands to try in
        // turn; then the command.
        std::vector<std::vector<std::string>> extras;
        std::size_t extra = 0, choice = 0;
    };

    void pump();
    void sendNext();
    // The command the front operation waits for, and how long it may take.
    std::pair<std::string, int> waitingFor() const;
    // Writes `command`, which may take `ms` (0 no limit).
    void write(const std::string& command, int ms);
    int limitOf(const Operation& op) const;
    void answered(const GtpReply& reply);
    void finish(const GtpResult& result);
    bool startProcess();
    void readOutput();
    void fail(const QString& message, bool announce = true, const QString& hungOn = QString());
    // The name answered at a start: kept for the command line, and the engine started
    // again when it is one whose rules come with its arguments.
    void nameAnswered(const GtpResult& result);
    void discardProcess();
    void updateBusy();

    QString commandLine_;
    Rules rules_ = Rules::Chinese;
    int quickMs_ = 0;
    int thinkingMs_ = 0;
    bool startFailed_ = false;
    QString startFailure_;
    std::vector<std::string> clockChoices_;
    bool clockLimited_ = false;
    bool clockTold_ = false;        // the running engine has the clock as it stands
    bool processLimited_ = false;   // the running engine was told a limit
    bool answeredOnce_ = false;  // the running process has answered a command
    QProcess* process_ = nullptr;
    QTimer* timer_ = nullptr;
    GtpReplyReader reader_;
    std::deque<Operation> queue_;  // the front one is under way when inFlight_
    bool inFlight_ = false;
    bool pumpQueued_ = false;
    bool busyShown_ = false;
    QByteArray errorTail_;           // the end of what the engine wrote to its error output
    std::vector<std::string> sent_;  // the position commands the engine's board has taken
    QStringList startedAs_;          // the program and arguments the process was started with
    bool restartedForName_ = false;  // the process was started again for its name's arguments
};
