/*
 * Runs one engine process and feeds it a queue of operations, each a position, then clock and
 * timing commands, then the command itself. request queues an operation and schedules pump, which
 * starts the process if needed and works out what the engine's board lacks. From there sendNext
 * writes one line, readOutput hands the reply to answered, and answered moves the operation on
 * until finish calls its callback. Timeouts, crashes, bad output and stops all end in fail, which
 * drops the process and empties the queue. Signals and callbacks may call back into the engine, so
 * state is settled before they run.
 */
#include "ui/computer/GtpEngine.h"

#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>

#include "gtp/GtpRules.h"
#include "ui/settings/Settings.h"

namespace {

constexpr int kErrorTailBytes = 400;
constexpr int kAnswerLimitSeconds = 30;
constexpr int kMoveLimitSeconds = 120;

QString quoted(const std::string& command) {
    return QStringLiteral("\"") + QString::fromStdString(command) + QStringLiteral("\"");
}

// The name each command line's engine answered, for every engine of the program: one
// that starts again, or another of the same command, knows its arguments from the start.
QHash<QString, QString>& answeredNames() {
    static QHash<QString, QString> names;
    return names;
}

}  // namespace

QString GtpEngine::defaultCommandLine() {
    return QStringLiteral("/usr/games/gnugo --mode gtp --level 10");
}

GtpEngine::GtpEngine(QObject* parent) : QObject(parent), commandLine_(defaultCommandLine()) {
    const Settings settings(QStringLiteral("engine"));
    const auto ms = [&settings](const QString& key, int seconds) {
        // Fractions count, so 0.5 gives 500 ms. The cap of 86400 seconds makes 86,400,000 ms,
        // which still fits an int.
        return int(std::clamp(settings.value(key, seconds).toDouble(), 0.0, 86400.0) * 1000);
    };
    quickMs_ = ms(QStringLiteral("answerLimit"), kAnswerLimitSeconds);
    thinkingMs_ = ms(QStringLiteral("moveLimit"), kMoveLimitSeconds);
    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, [this] {
        if (queue_.empty()) return;
        // These are copies, which matters because fail empties the queue they were read from.
        const auto [command, ms] = waitingFor();
        fail(tr("the engine gave no answer to %1 within %2 s")
                 .arg(quoted(command))
                 .arg(ms / 1000.0),
             true, QString::fromStdString(command));
    });
}

GtpEngine::~GtpEngine() {
    // The callbacks belong to objects that may be going away with us: none is called.
    queue_.clear();
    // Discarded processes that have not ended yet are still children, so this finds them as well
    // as the current one. They are disconnected first, so that their ending does not run handlers
    // on a half-destroyed engine.
    for (QProcess* p : findChildren<QProcess*>()) {
        disconnect(p, nullptr, this, nullptr);
        p->kill();
        p->waitForFinished(1000);  // a killed process ends at once; this only reaps it
        delete p;
    }
    process_ = nullptr;
}

void GtpEngine::setCommandLine(const QString& commandLine) {
    // Stopping comes first, so that waiting commands fail under the old command line. The old
    // process is disconnected by then and cannot set startFailed_ again after it is cleared.
    stop();
    commandLine_ = commandLine;
    startFailed_ = false;
    startFailure_.clear();
}

void GtpEngine::setRules(Rules rules) {
    if (rules == rules_) return;
    rules_ = rules;
    stop();
}

QStringList GtpEngine::startCommand() const {
    QStringList words = QProcess::splitCommand(commandLine_);
    if (words.isEmpty()) return words;
    std::vector<std::string> given;
    for (qsizetype i = 1; i < words.size(); ++i) given.push_back(words[i].toStdString());
    // Empty until an engine of this command line has answered name. The result can therefore
    // change after the first answer, which is what nameAnswered checks for.
    const std::string name = answeredNames().value(commandLine_).toStdString();
    for (const std::string& a : GtpRulesArguments(name, given, rules_))
        words << QString::fromStdString(a);
    return words;
}

QString GtpEngine::engineName() const { return answeredNames().value(commandLine_); }

void GtpEngine::setTimeouts(int quickMs, int thinkingMs) {
    quickMs_ = quickMs;
    thinkingMs_ = thinkingMs;
}

void GtpEngine::setClock(const std::vector<std::string>& choices, bool limited) {
    if (choices == clockChoices_ && limited == clockLimited_) return;
    clockChoices_ = choices;
    clockLimited_ = limited;
    // Nothing is sent here: pump sends the clock with the next request that has both a position
    // and a command.
    clockTold_ = false;
}

bool GtpEngine::available() const {
    if (startFailed_) return false;
    const QStringList words = QProcess::splitCommand(commandLine_);
    if (words.isEmpty()) return false;
    const QString& program = words.first();
    // A program with a slash is taken as a path and checked directly; a bare name is looked up in
    // PATH.
    if (program.contains(QLatin1Char('/'))) {
        const QFileInfo info(program);
        return info.isFile() && info.isExecutable();
    }
    return !QStandardPaths::findExecutable(program).isEmpty();
}

void GtpEngine::send(const std::string& command, Wait wait, Done done) {
    request({}, {}, command, wait, std::move(done));
}

void GtpEngine::request(const std::vector<std::string>& position,
                        const std::vector<std::string>& fallback, const std::string& command,
                        Wait wait, Done done, const std::vector<std::string>& timing,
                        int limitMs) {
    Operation op;
    op.limitMs = limitMs;
    op.timing = timing;
    op.position = position;
    op.fallback = fallback;
    op.command = command;
    op.wait = wait;
    op.done = std::move(done);
    queue_.push_back(std::move(op));
    // One scheduled pump is enough for several requests made in a row. Going through the event
    // loop also keeps a failed start from calling done before request has returned.
    if (!pumpQueued_) {
        pumpQueued_ = true;
        QMetaObject::invokeMethod(this, &GtpEngine::pump, Qt::QueuedConnection);
    }
    updateBusy();
}

// The text must equal the matching command of the next position. If it differs, the prefix test in
// pump fails and the whole position is sent again.
void GtpEngine::notePlayed(const std::string& playCommand) { sent_.push_back(playCommand); }

void GtpEngine::stop() { fail(tr("the engine was stopped"), false); }

void GtpEngine::pump() {
    pumpQueued_ = false;
    // With an operation under way there is nothing to do: finish schedules the next pump.
    if (inFlight_ || queue_.empty()) return;
    if (!process_) {
        // A failed start has already gone through fail, which answered everything in the queue.
        if (!startProcess()) return;
        // Asked first, so that an engine known by its name gets its rules' arguments
        // before any position is sent.
        Operation name;
        name.command = "name";
        name.done = [this](const GtpResult& r) {
            // Failed means the process is gone, not that the engine has no name; recording it
            // would wipe a name already known.
            if (r.status != GtpResult::Failed) nameAnswered(r);
        };
        queue_.push_front(std::move(name));
    }
    if (inFlight_ || queue_.empty()) return;
    Operation& op = queue_.front();
    // What the board lacks is worked out only now: the operations before this one may
    // have changed it (a move the engine generated).
    const bool continues = !sent_.empty() && sent_.size() <= op.position.size() &&
                           std::equal(sent_.begin(), sent_.end(), op.position.begin());
    if (continues) {
        op.toSend.assign(op.position.begin() + std::ptrdiff_t(sent_.size()), op.position.end());
    } else {
        // A bare command has no position and leaves the board alone, so what the engine has taken
        // stays on record.
        if (!op.position.empty()) {
            sent_.clear();
            clockTold_ = false;  // a new board may come with a clock of its own
        }
        op.toSend = op.position;
    }
    op.extras.clear();
    // The clock goes with a question about a position, not with one such as its name.
    if (!op.command.empty() && !op.position.empty()) {
        // A fresh process in an unlimited game is told nothing. Once it has been told a limit,
        // processLimited_ lets the change to no limit go out one time, and the assignment below
        // then clears it.
        if (!clockTold_ && (clockLimited_ || processLimited_) && !clockChoices_.empty())
            op.extras.push_back(clockChoices_);
        clockTold_ = true;
        processLimited_ = clockLimited_;
        // Each is a list of one, so a refusal simply moves on to the next.
        for (const std::string& t : op.timing) op.extras.push_back({t});
    }
    inFlight_ = true;
    sendNext();
}

void GtpEngine::sendNext() {
    // The operation may be gone once write returns, since a listener of sent can stop the engine;
    // nothing here reads op after that.
    const Operation& op = queue_.front();
    if (op.next < op.toSend.size())
        write(op.toSend[op.next], quickMs_);
    else if (op.extra < op.extras.size())
        write(op.extras[op.extra][op.choice], quickMs_);
    else if (!op.command.empty())
        write(op.command, limitOf(op));
    else
        finish(GtpResult{GtpResult::Success, QString()});
}

// Follows the same order of stages as sendNext. The two must change together, or a timeout would
// name the wrong command.
std::pair<std::string, int> GtpEngine::waitingFor() const {
    const Operation& op = queue_.front();
    if (op.next < op.toSend.size()) return {op.toSend[op.next], quickMs_};
    if (op.extra < op.extras.size()) return {op.extras[op.extra][op.choice], quickMs_};
    return {op.command, limitOf(op)};
}

int GtpEngine::limitOf(const Operation& op) const {
    if (op.wait == Wait::Quick) return quickMs_;
    // A limitMs of -1 falls back to the move limit, 0 means no limit, and 45000 gives 45 seconds.
    return op.limitMs >= 0 ? op.limitMs : thinkingMs_;
}

void GtpEngine::nameAnswered(const GtpResult& result) {
    // A refusal is stored as an empty name, and the engine goes on with the arguments that gives.
    const QString name = result.ok() ? result.text.trimmed() : QString();
    answeredNames()[commandLine_] = name;
    // Once only: an engine that names itself otherwise on each start is not started again
    // and again.
    if (startCommand() == startedAs_ || restartedForName_) {
        restartedForName_ = false;
        return;
    }
    // Started before its name was known: again, with the arguments its name calls for.
    // What waits stays queued for the new process.
    restartedForName_ = true;
    // Discarding disconnects the process, so its end is not reported as a failure. The new process
    // has an empty board, hence sent_ is cleared too.
    discardProcess();
    reader_.clear();
    sent_.clear();
    if (!queue_.empty() && !pumpQueued_) {
        pumpQueued_ = true;
        QMetaObject::invokeMethod(this, &GtpEngine::pump, Qt::QueuedConnection);
    }
}

void GtpEngine::write(const std::string& command, int ms) {
    std::string line = command;
    std::replace(line.begin(), line.end(), '\n', ' ');  // one command, one line
    process_->write(QByteArray::fromStdString(line + "\n"));
    // A limit of 0 must stop the timer, not start it, since a timer of 0 ms would fire at once.
    if (ms > 0)
        timer_->start(ms);
    else
        timer_->stop();
    emit sent(QString::fromStdString(line));  // last: a listener may stop the engine
}

void GtpEngine::answered(const GtpReply& reply) {
    timer_->stop();
    Operation& op = queue_.front();
    const QString text = QString::fromUtf8(reply.text);
    // Clock and timing stage. With choices a and b, a refused a leads to b; a refused b, or either
    // one accepted, leads to the next list.
    if (op.next >= op.toSend.size() && op.extra < op.extras.size()) {
        if (!reply.success && op.choice + 1 < op.extras[op.extra].size()) {
            ++op.choice;
        } else {
            ++op.extra;
            op.choice = 0;
        }
        sendNext();
        return;
    }
    if (op.next >= op.toSend.size()) {
        finish(GtpResult{reply.success ? GtpResult::Success : GtpResult::Refused, text});
        return;
    }
    if (reply.success) {
        // Recorded one at a time as the engine accepts them, so sent_ matches the board even
        // partway through a position.
        sent_.push_back(op.toSend[op.next++]);
        sendNext();
        return;
    }
    // Copied before toSend may be replaced, as the message below needs it.
    const std::string refused = op.toSend[op.next];
    // The board stands partway through a refused position, so the next request must not build on
    // it.
    sent_.clear();
    if (!op.onFallback && !op.fallback.empty()) {
        // Allows a single switch: a refusal within the fallback ends the operation as Refused.
        op.onFallback = true;
        op.toSend = op.fallback;
        op.next = 0;
        sendNext();
        return;
    }
    finish(GtpResult{GtpResult::Refused,
                     tr("the engine refused %1: %2").arg(quoted(refused), text)});
}

void GtpEngine::finish(const GtpResult& result) {
    timer_->stop();
    // Taken off the queue before its callback runs, because the callback may queue more commands
    // or stop the engine.
    Operation op = std::move(queue_.front());
    queue_.pop_front();
    inFlight_ = false;
    if (!queue_.empty() && !pumpQueued_) {
        pumpQueued_ = true;
        QMetaObject::invokeMethod(this, &GtpEngine::pump, Qt::QueuedConnection);
    }
    if (op.done) op.done(result);
    // Comes after the callback, so that one which queues a follow-up keeps the engine busy without
    // a brief change to idle.
    updateBusy();
}

bool GtpEngine::startProcess() {
    QStringList words = startCommand();
    if (words.isEmpty()) {
        startFailed_ = true;
        fail(tr("no engine command is set"));
        return false;
    }
    // Kept whole, before the program is taken off, for nameAnswered to compare with startCommand.
    startedAs_ = words;
    const QString program = words.takeFirst();
    reader_.clear();
    errorTail_.clear();
    answeredOnce_ = false;
    clockTold_ = false;
    processLimited_ = false;
    process_ = new QProcess(this);
    process_->setProcessChannelMode(QProcess::SeparateChannels);
    connect(process_, &QProcess::readyReadStandardOutput, this, &GtpEngine::readOutput);
    connect(process_, &QProcess::readyReadStandardError, this, [this] {
        errorTail_ += process_->readAllStandardError();
        // Only the end is kept, as the message on exit quotes just the last line.
        if (errorTail_.size() > kErrorTailBytes) errorTail_ = errorTail_.right(kErrorTailBytes);
    });
    connect(process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart) return;  // a stop is reported by finished
        startFailed_ = true;
        startFailure_ = tr("could not start the engine \"%1\": %2")
                            .arg(commandLine_, process_->errorString());
        fail(startFailure_);
    });
    connect(process_, &QProcess::finished, this, [this](int exitCode, QProcess::ExitStatus status) {
        // Ending before its first answer, it never worked: a wrong program or
        // arguments, not a crash in play.
        if (!answeredOnce_) startFailed_ = true;
        QString message = status == QProcess::CrashExit
                              ? tr("the engine crashed")
                              : tr("the engine stopped (exit code %1)").arg(exitCode);
        const QString said = QString::fromLocal8Bit(errorTail_).trimmed();
        if (!said.isEmpty()) message += QStringLiteral(": ") + said.split(QLatin1Char('\n')).last();
        if (!answeredOnce_) startFailure_ = message;
        fail(message);
    });
    process_->start(program, words);
    // A start can fail within start itself; the handler above has then called fail, which set
    // process_ to null.
    return process_ != nullptr;
}

void GtpEngine::readOutput() {
    reader_.feed(process_->readAllStandardOutput().toStdString());
    for (const std::string& line : reader_.takeBanner()) {
        emit bannerLine(QString::fromUtf8(line).left(200));
        // A listener of bannerLine may have stopped the engine.
        if (!process_) return;
    }
    if (reader_.garbage()) {
        fail(tr("the engine answered something that is not GTP: \"%1\"")
                 .arg(QString::fromUtf8(reader_.garbageLine()).left(80)));
        return;
    }
    // One read can hold several replies, and handling any of them may discard the process, so both
    // are checked on each round.
    while (process_) {
        const std::optional<GtpReply> reply = reader_.next();
        if (!reply) break;
        if (!inFlight_) {
            fail(tr("the engine answered a command it was not given: \"%1\"")
                     .arg(QString::fromUtf8(reply->text).left(80)));
            return;
        }
        // A refusal counts too: it shows that the program speaks GTP, so a later exit is not taken
        // for a failed start.
        answeredOnce_ = true;
        answered(*reply);
    }
}

void GtpEngine::discardProcess() {
    if (!process_) return;
    QProcess* p = process_;
    process_ = nullptr;
    disconnect(p, nullptr, this, nullptr);
    // Reaped from the event loop once it has ended; deleting it now would wait for that.
    connect(p, &QProcess::finished, p, &QObject::deleteLater);
    // A process that is not running will not emit finished, so it is deleted without waiting for
    // that. deleteLater is needed because this can run inside one of the process's own signals.
    if (p->state() == QProcess::NotRunning)
        p->deleteLater();
    else
        p->kill();
}

void GtpEngine::fail(const QString& message, bool announce, const QString& hungOn) {
    timer_->stop();
    restartedForName_ = false;
    discardProcess();
    reader_.clear();
    sent_.clear();
    // Moved out first, so that commands queued by a listener or a callback land in the fresh queue
    // and start a new process instead of failing with these.
    std::deque<Operation> waiting = std::move(queue_);
    queue_.clear();
    inFlight_ = false;
    if (announce) emit failed(message, hungOn);
    for (Operation& op : waiting)
        if (op.done) op.done(GtpResult{GtpResult::Failed, message});
    updateBusy();
}

void GtpEngine::updateBusy() {
    const bool now = busy();
    // Callers report after every change; only a real switch between busy and idle is emitted.
    if (now == busyShown_) return;
    busyShown_ = now;
    emit busyChanged(now);
}
