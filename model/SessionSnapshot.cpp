#include "model/SessionSnapshot.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "model/GameModel.h"
#include "files/ProcessFile.h"
#include "files/SgfTime.h"
#include "tree/GameLine.h"

using namespace session_state;

namespace {

constexpr const char* kStatus = "status";
constexpr const char* kNamesGiven = "name.given";  // "10": Black's in the info, White's not
constexpr const char* kLogEntry = "log.entry";
constexpr const char* kOldLog = "log";  // the log as text, as states before entries kept it
constexpr const char* kCount = "count";              // "blackArea whiteArea"
constexpr const char* kCountBlack = "count.black";   // the names counted for
constexpr const char* kCountWhite = "count.white";
constexpr const char* kCountParts = "count.parts";  // by territory: territory and prisoners
constexpr const char* kCountBoard = "count.board";  // the board counted, as the start is kept
constexpr const char* kOldResult = "result";         // the count's block as text
constexpr const char* kStart = "start";
constexpr const char* kControlTm = "clock.tm";
constexpr const char* kControlOt = "clock.ot";
constexpr const char* kMoveTime = "clock.moveTime";  // "step side tenths"
constexpr const char* kPaused = "clock.paused";
constexpr const char* kTimedOut = "clock.timedOut";
constexpr const char* kClockCounts = "clock.counts";  // "black white running side"
constexpr const char* kTreeKey = "tree";
constexpr const char* kLineKey = "tree.line";
// A state file above 64 MB is not read back; a tree whose text would take most of that
// is left out, so that the game still comes back from its record.
constexpr std::size_t kLargestTreeText = 32u << 20;

// The start position as one digit per point, 361 of them, row length 19.
std::string startText(const SgfBoard& board) {
    // The outer loop runs over x, so point (x, y) is digit x * 19 + y: (3, 15) is digit 72.
    // readStart counts the same way.
    std::string out;
    for (const auto& column : board)
        for (Stone s : column) out.push_back(char('0' + s));
    return out;
}

// May leave `board` partly filled when it returns false; RestoreSession then gives up the whole
// snapshot.
bool readStart(const std::string& s, SgfBoard& board) {
    if (s.size() != std::size_t(kBoardLines * kBoardLines)) return false;
    for (int x = 0; x < kBoardLines; ++x)
        for (int y = 0; y < kBoardLines; ++y) {
            const char c = s[std::size_t(x * kBoardLines + y)];
            // Keeps the cast below within the three values a point can have.
            if (c < '0' || c > '2') return false;
            board[x][y] = Stone(c - '0');
        }
    return true;
}

// An entry as numbers and three strings, each string preceded by its length.
std::string entryText(const LogEntry& e) {
    std::string out = std::to_string(int(e.kind)) + ' ' + std::to_string(e.step) + ' ' +
                      std::to_string(e.value) + ' ' + std::to_string(int(e.side)) + ' ' +
                      std::to_string(e.x) + ' ' + std::to_string(e.y) + ' ' +
                      std::to_string(e.territory) + ' ' + std::to_string(e.prisoners);
    for (const std::string* s : {&e.name, &e.result.text, &e.text}) {
        out += ' ' + std::to_string(s->size()) + ':';
        out += *s;
    }
    // Written only where it holds, so older states read alike.
    if (e.namesAlike) out += " =";
    return out;
}

bool readEntry(const std::string& text, LogEntry& e) {
    long long f[8] = {};
    int used = 0;
    if (std::sscanf(text.c_str(), "%lld %lld %lld %lld %lld %lld %lld %lld%n", &f[0], &f[1], &f[2],
                    &f[3], &f[4], &f[5], &f[6], &f[7], &used) != 8)
        return false;
    if (f[0] < 0 || f[0] > int(LogEntry::Kind::Doubtful) || f[3] < 0 || f[3] > 2) return false;
    for (int i : {1, 2, 4, 5, 6, 7})
        if (f[i] < INT32_MIN || f[i] > INT32_MAX) return false;
    e.territory = std::int32_t(f[6]);
    e.prisoners = std::int32_t(f[7]);
    e.kind = LogEntry::Kind(f[0]);
    e.step = std::int32_t(f[1]);
    e.value = std::int32_t(f[2]);
    e.side = Stone(f[3]);
    e.x = int(f[4]);
    e.y = int(f[5]);
    if ((e.x >= 0 || e.y >= 0) && (e.x < 0 || e.y < 0 || e.x >= kBoardLines || e.y >= kBoardLines))
        return false;
    std::size_t at = std::size_t(used);
    std::string result;
    for (std::string* s : {&e.name, &result, &e.text}) {
        if (at >= text.size() || text[at] != ' ') return false;
        char* end = nullptr;
        const unsigned long long n = std::strtoull(text.c_str() + at + 1, &end, 10);
        const std::size_t colon = std::size_t(end - text.c_str());
        if (colon >= text.size() || text[colon] != ':' || n > text.size() - colon - 1) return false;
        *s = text.substr(colon + 1, std::size_t(n));
        at = colon + 1 + std::size_t(n);
    }
    e.result = GameResult::fromSgf(result);
    e.namesAlike = text.compare(at, std::string::npos, " =") == 0;
    return at == text.size() || e.namesAlike;
}

// Splits at each newline and keeps empty lines: "a\n" gives "a" and "", and an empty text gives
// one empty line.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('\n', start);
        out.push_back(text.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos) return out;
        start = end + 1;
    }
}

// A count's block as older states wrote it: its names and areas are in its middle lines.
std::optional<GameCount> countOfBlock(const std::vector<std::string>& block) {
    if (block.size() != 4) return std::nullopt;
    GameCount count;
    for (int i : {1, 2}) {
        // The last "__" is the divider, so a name may hold one itself: "a__b__34" is the name
        // "a__b" with an area of 34.
        const std::size_t cut = block[i].rfind("__");
        if (cut == std::string::npos) return std::nullopt;
        (i == 1 ? count.blackName : count.whiteName) = block[i].substr(0, cut);
        (i == 1 ? count.blackArea : count.whiteArea) = std::atoi(block[i].c_str() + cut + 2);
    }
    return count;
}

constexpr const char* kJournalKind = "journal.kind";  // "move", "pass" or "live"
constexpr const char* kJournalStep = "journal.step";
constexpr const char* kJournalPoint = "journal.point";  // "x y"

// What a capture holds that a move may change, but for the record, the log, the tree and
// the times of earlier steps.
void addSmallEntries(const GameModel& session, StateEntries& st) {
    const GO& game = session.record();
    st.add(kStatus, std::to_string(int(session.status())));
    st.add("length", std::to_string(game.lastStep));
    st.add(kBlackName, session.shownName(Black));
    st.add(kWhiteName, session.shownName(White));
    st.add(kNamesGiven, std::string(session.info().blackName.empty() ? "0" : "1") +
                            (session.info().whiteName.empty() ? "0" : "1"));
    const SgfTimeProperties p = SgfTimeOf(session.control());
    st.add(kControlTm, p.tm);
    st.add(kControlOt, p.ot);
    if (const MoveTimes::Entry* e = session.moveTimes().at(game.lastStep))
        st.add(kMoveTime, std::to_string(e->step) + ' ' + std::to_string(int(e->side)) + ' ' +
                              std::to_string(e->tenths));
    st.add(kTimedOut, session.timedOut() ? "1" : "0");
}

std::string recordBytes(const StateEntries& record) {
    const std::vector<unsigned char> bytes = StateBytes(record);
    return std::string(bytes.begin(), bytes.end());
}

long long stepOfTime(const std::string& line) { return std::atoll(line.c_str()); }

// Plays the journal's moves and passes again on `session`, just restored from the snapshot
// they follow, and then takes the state the last records give: the clock, the names, the
// options and the times of the steps replayed, as they stood when written.
void replayJournal(GameModel& session, const std::vector<std::string>& journal) {
    StateEntries overlay;
    std::vector<std::string> times;
    std::vector<long long> replayed;
    bool any = false;
    for (const std::string& bytes : journal) {
        StateEntries record;
        if (!ReadStateBytes(std::span(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()),
                            record)
                 .ok)
            break;
        const std::string kind = record.value(kJournalKind);
        if (kind != "live") {
            const long long step = std::atoll(record.value(kJournalStep, "-1").c_str());
            // A record that does not follow the game as replayed so far ends the replay.
            if (step < 1 || session.record().lastStep != step - 1) break;
            session.stepTo(step - 1);
            int x = -1, y = -1;
            bool made = false;
            if (kind == "move" &&
                std::sscanf(record.value(kJournalPoint).c_str(), "%d %d", &x, &y) == 2)
                made = session.clickPoint(x, y);
            else if (kind == "pass")
                made = session.pass();
            if (!made || session.record().step != step || session.record().lastStep != step) break;
            replayed.push_back(step);
            for (const std::string& t : record.values(kMoveTime)) times.push_back(t);
            any = true;
        }
        for (const auto& [key, value] : record.entries())
            if (key.rfind("journal.", 0) != 0 && key != kMoveTime) overlay.set(key, value);
    }
    if (!any && overlay.entries().empty()) return;
    Snapshot again = CaptureSession(session);
    std::vector<std::string> kept;
    for (const std::string& t : again.state.values(kMoveTime))
        if (std::find(replayed.begin(), replayed.end(), stepOfTime(t)) == replayed.end())
            kept.push_back(t);
    again.state.remove(kMoveTime);
    for (const std::vector<std::string>* list : {&kept, &times})
        for (const std::string& t : *list) again.state.add(kMoveTime, t);
    for (const auto& [key, value] : overlay.entries()) again.state.set(key, value);
    RestoreSession(session, again);
}

}  // namespace

std::string JournalMoveRecord(const GameModel& session, bool passed, const StateEntries& extra) {
    const GO& game = session.record();
    StateEntries record;
    record.add(kJournalKind, passed ? "pass" : "move");
    record.add(kJournalStep, std::to_string(game.lastStep));
    if (!passed) record.add(kJournalPoint, std::to_string(game.lastX) + ' ' + std::to_string(game.lastY));
    addSmallEntries(session, record);
    const StateEntries live = CaptureLive(session);
    for (const auto& [key, value] : live.entries()) record.add(key, value);
    for (const auto& [key, value] : extra.entries()) record.set(key, value);
    return recordBytes(record);
}

std::string JournalLiveRecord(const GameModel& session, const StateEntries& extra) {
    StateEntries record;
    record.add(kJournalKind, "live");
    const StateEntries live = CaptureLive(session);
    for (const auto& [key, value] : live.entries()) record.add(key, value);
    for (const auto& [key, value] : extra.entries()) record.set(key, value);
    return recordBytes(record);
}

// Status and start are the entries RestoreSession refuses to go without. The log and the clock are
// left out, which sends RestoreSession to its fallbacks for them.
StateEntries StateOfRecord(const GO& record) {
    StateEntries st;
    // As an opened file shows it: an ended game paused.
    st.add(kStatus, std::to_string(int(record.playing ? Play : Pause)));
    st.add(kStep, std::to_string(record.step));
    st.add(kStart, startText(StonesAtStart(record)));
    return st;
}

StateEntries CaptureLive(const GameModel& session) {
    const GO& game = session.record();
    StateEntries st;
    st.add(kStep, std::to_string(game.step));
    st.add(kClockCounts, std::to_string(game.clock.blackTenths) + ' ' +
                             std::to_string(game.clock.whiteTenths) + ' ' +
                             std::to_string(int(game.clock.running)) + ' ' +
                             std::to_string(game.clock.side));
    st.add(kPaused, session.paused() ? "1" : "0");
    return st;
}

Snapshot CaptureSession(const GameModel& session) {
    TreeTextCache cache;
    return CaptureSession(session, cache);
}

Snapshot CaptureSession(const GameModel& session, TreeTextCache& cache) {
    Snapshot s;
    const GO& game = session.record();
    // The process file's info block keeps names, komi, result, the steps' comments and
    // the rest of the info.
    GameInfo info = session.info();
    if (const SgfGame* tree = session.tree()) info.stepComments = CommentsOfLine(*tree);
    s.process = ProcessBytes(game, &info);
    StateEntries& st = s.state;
    st.add(kStatus, std::to_string(int(session.status())));
    st.add("length", std::to_string(game.lastStep));
    // The names as shown; "given" says whether the game info has them or only the boxes.
    st.add(kBlackName, session.shownName(Black));
    st.add(kWhiteName, session.shownName(White));
    st.add(kNamesGiven, std::string(session.info().blackName.empty() ? "0" : "1") +
                            (session.info().whiteName.empty() ? "0" : "1"));
    for (const LogEntry& e : session.log().entries()) st.add(kLogEntry, entryText(e));
    if (const auto& count = session.count()) {
        st.add(kCount, std::to_string(count->blackArea) + ' ' + std::to_string(count->whiteArea));
        if (count->byTerritory)
            st.add(kCountParts, std::to_string(count->blackTerritory) + ' ' +
                                    std::to_string(count->blackPrisoners) + ' ' +
                                    std::to_string(count->whiteTerritory) + ' ' +
                                    std::to_string(count->whitePrisoners));
        st.add(kCountBlack, count->blackName);
        st.add(kCountWhite, count->whiteName);
        st.add(kCountBoard, startText(count->counted));
    }
    st.add(kStart, startText(session.startStones()));
    const SgfTimeProperties p = SgfTimeOf(session.control());
    st.add(kControlTm, p.tm);
    st.add(kControlOt, p.ot);
    for (const MoveTimes::Entry& e : session.moveTimes().entries())
        st.add(kMoveTime, std::to_string(e.step) + ' ' + std::to_string(int(e.side)) + ' ' +
                              std::to_string(e.tenths));
    st.add(kTimedOut, session.timedOut() ? "1" : "0");
    const StateEntries live = CaptureLive(session);
    for (const auto& [key, value] : live.entries()) st.add(key, value);
    if (const SgfGame* tree = session.tree()) {
        if (cache.revision != session.treeRevision() || !cache.text) {
            cache.text = SgfGameAsText(*tree);
            cache.revision = session.treeRevision();
        }
        const SgfGameText& text = *cache.text;
        if (text.tree.size() + text.line.size() <= kLargestTreeText) {
            st.add(kTreeKey, text.tree);
            st.add(kLineKey, text.line);
        }
    }
    return s;
}

FileResult RestoreSession(GameModel& session, const Snapshot& snapshot) {
    const StateEntries& st = snapshot.state;
    const int status = std::atoi(st.value(kStatus, "-1").c_str());
    if (status < Play || status > Stop)
        return FileResult::failure(
            Text(QT_TRANSLATE_NOOP("Files", "the saved state has no game status")));
    GameModel::Restored r;
    if (!readStart(st.value(kStart), r.start))
        return FileResult::failure(
            Text(QT_TRANSLATE_NOOP("Files", "the saved state has no start position")));
    std::optional<GameInfo> info;
    if (FileResult result = LoadProcessBytes(r.record, snapshot.process, &info); !result.ok)
        return result;
    r.status = GameStatus(status);
    if (info) r.info = std::move(*info);
    const std::string given = st.value(kNamesGiven, "11");
    r.typed[0] = st.value(kBlackName);
    r.typed[1] = st.value(kWhiteName);
    r.info.blackName = given.size() == 2 && given[0] == '0' ? std::string() : r.typed[0];
    r.info.whiteName = given.size() == 2 && given[1] == '0' ? std::string() : r.typed[1];

    // What changed after the snapshot while only the clock ran or the players stepped:
    // the step first, whose steps switch the clock's side, then the clock as it stood.
    GO& game = r.record;
    if (st.has(kStep)) {
        const long long step = std::atoll(st.value(kStep).c_str());
        if (step >= 0 && step <= game.lastStep) {
            while (game.step > step) game.StepBack();
            while (game.step < step) game.StepForward();
        }
    }
    long long black = 0, white = 0, running = 0, side = 0;
    if (std::sscanf(st.value(kClockCounts).c_str(), "%lld %lld %lld %lld", &black, &white,
                    &running, &side) == 4 &&
        black >= 0 && black <= INT32_MAX && white >= 0 && white <= INT32_MAX &&
        (running == 0 || running == 1)) {
        game.clock.blackTenths = std::int32_t(black);
        game.clock.whiteTenths = std::int32_t(white);
        game.clock.running = std::uint8_t(running);
        game.clock.side = std::int32_t(side);
    }

    for (const std::string& line : st.values(kLogEntry)) {
        LogEntry e;
        if (readEntry(line, e)) r.log.push_back(std::move(e));
    }
    if (!st.has(kLogEntry) && st.has(kOldLog))
        for (std::string& line : lines(st.value(kOldLog))) {
            LogEntry e;
            e.kind = LogEntry::Kind::Note;
            e.text = std::move(line);
            r.log.push_back(std::move(e));
        }
    if (!st.has(kLogEntry) && !st.has(kOldLog)) {
        for (LogEntry::Kind kind : {LogEntry::Kind::Heading, LogEntry::Kind::Rule,
                                    LogEntry::Kind::Separator}) {
            LogEntry e;
            e.kind = kind;
            r.log.push_back(e);
        }
        r.listLog = true;
    }
    if (st.has(kCount)) {
        GameCount count;
        if (std::sscanf(st.value(kCount).c_str(), "%d %d", &count.blackArea, &count.whiteArea) == 2) {
            count.blackName = st.value(kCountBlack);
            count.whiteName = st.value(kCountWhite);
            count.byTerritory =
                std::sscanf(st.value(kCountParts).c_str(), "%d %d %d %d", &count.blackTerritory,
                            &count.blackPrisoners, &count.whiteTerritory,
                            &count.whitePrisoners) == 4;
            // The count's fill is what the board holds beyond the board counted. A state
            // that did not keep that board counts again from the filled one.
            if (!readStart(st.value(kCountBoard), count.counted))
                for (int x = 0; x < game.size; ++x)
                    for (int y = 0; y < game.size; ++y) count.counted[x][y] = game.board[x][y];
            for (int x = 0; x < game.size; ++x)
                for (int y = 0; y < game.size; ++y)
                    if (count.counted[x][y] == Empty) count.owner[x][y] = game.board[x][y];
            r.count = count;
        }
    } else {
        r.count = countOfBlock(st.values(kOldResult));
    }

    // A state written before the clock kept its own entries: what the file rule gave.
    if (st.has(kControlTm)) {
        r.clockKnown = true;
        r.control = TimeControlFromSgf(st.value(kControlTm), st.value(kControlOt));
        for (const std::string& line : st.values(kMoveTime)) {
            long long step = 0, s = 0, tenths = 0;
            if (std::sscanf(line.c_str(), "%lld %lld %lld", &step, &s, &tenths) != 3) continue;
            if (step < 0 || step > INT32_MAX || (s != Black && s != White) || tenths < 0 ||
                tenths > INT32_MAX)
                continue;
            r.times.record(std::int32_t(step), Stone(s), std::int32_t(tenths));
        }
        r.timedOut = st.value(kTimedOut) == "1";
        r.paused = st.value(kPaused) == "1";
    }

    // The saved tree when its line holds the restored record, else the tree the record
    // makes, with the comments the process file gave.
    if (st.has(kTreeKey)) {
        SgfGame saved;
        const std::size_t steps = static_cast<std::size_t>(std::max(game.lastStep, 0)) + 1;
        try {
            if (SgfGameOfText({st.value(kTreeKey), st.value(kLineKey)}, steps, saved) &&
                SgfLineHoldsRecord(saved, game, r.start))
                r.tree = std::move(saved);
        } catch (const std::bad_alloc&) {
        }
    }
    session.restore(std::move(r));
    if (!snapshot.journal.empty()) replayJournal(session, snapshot.journal);
    return FileResult::success();
}
