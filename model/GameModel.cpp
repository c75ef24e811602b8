#include "model/GameModel.h"

#include <algorithm>
#include <chrono>
#include <new>
#include <set>
#include <utility>

#include "tree/GameLine.h"

namespace {

Stone other(Stone side) { return side == Black ? White : Black; }

GameModel::Monotonic steadyClock() {
    return [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    };
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

LogEntry entry(LogEntry::Kind kind) {
    LogEntry e;
    e.kind = kind;
    return e;
}

}  // namespace

// ---------------------------------------------------------------- the log

void GameLog::append(LogEntry e) {
    if (e.kind == LogEntry::Kind::Separator) section_ = entries_.size();
    entries_.push_back(std::move(e));
}

void GameLog::dropFromStep(std::int32_t step) {
    for (std::size_t i = section_; i < entries_.size(); ++i)
        if (entries_[i].isStepLine() && entries_[i].step >= step) {
            entries_.resize(i);
            ++rewrites_;
            rewrittenFrom_ = i;
            return;
        }
}

void GameLog::replace(std::vector<LogEntry> entries) {
    entries_ = std::move(entries);
    ++rewrites_;
    rewrittenFrom_ = 0;
    findSection();
}

void GameLog::findSection() {
    section_ = 0;
    for (std::size_t i = entries_.size(); i-- > 0;)
        if (entries_[i].kind == LogEntry::Kind::Separator) {
            section_ = i;
            return;
        }
}

// ---------------------------------------------------------------- the session

GameModel::GameModel()
    : now_(steadyClock()), listeners_(std::make_shared<Subscription::Listeners>()) {
    info_.blackName = typed_[0] = "Black";
    info_.whiteName = typed_[1] = "White";
    log_.append(entry(LogEntry::Kind::Heading));
    log_.append(entry(LogEntry::Kind::Rule));
    start_ = StonesAtStart(record_);
    rebuildTree();
    anchor();
    follow();
}

std::string GameModel::simplifiedName(const std::string& name) {
    std::string out;
    bool blank = false;
    for (char c : name) {
        if (isBlank(c)) {
            blank = true;
            continue;
        }
        if (blank && !out.empty()) out.push_back(' ');
        blank = false;
        out.push_back(c);
    }
    return out;
}

// ---------------------------------------------------------------- telling the changes

GameParts PartsOf(GameChange what) {
    using P = GamePart;
    // What a game replaced brings: everything a follower may show.
    const GameParts all = P::Board | P::Step | P::Line | P::TreeShape | P::Properties |
                          P::Markup | P::Info | P::Names | P::Status | P::Clock | P::Log |
                          P::Editing;
    switch (what) {
        case GameChange::Moved:
            return P::Board | P::Step | P::Played | P::TreeShape | P::Properties | P::Info |
                   P::Clock | P::Log;
        case GameChange::Passed:
            return P::Step | P::Played | P::TreeShape | P::Properties | P::Info | P::Status |
                   P::Clock | P::Log;
        case GameChange::Stepped:
            return P::Board | P::Step | P::Clock;
        case GameChange::Edited:
            return P::Board;
        case GameChange::StatusChanged:
            return P::Status | P::Clock;
        case GameChange::Counted:
            return P::Board | P::Status | P::Count | P::Info | P::Clock | P::Log;
        case GameChange::Started:
            return all | P::Begun;
        case GameChange::Opened:
            return all | P::Opened;
        case GameChange::Restored:
            return all | P::Restored;
        case GameChange::TimedOut:
        case GameChange::Resigned:
            return P::Status | P::Info | P::Clock | P::Log;
        case GameChange::InfoEdited:
            return P::Info | P::Names;
        case GameChange::Continued:
            return P::Board | P::Status | P::Info | P::Clock | P::Log;
        case GameChange::LineChosen:
            return P::Line | P::Board | P::Step | P::Status | P::Info | P::Names | P::Clock |
                   P::Log;
        case GameChange::NamesEdited:
            return P::Names;
        case GameChange::Annotated:
            return P::Properties;
        case GameChange::Noted:
            return P::Log;
        case GameChange::ClockCharged:
            return P::ClockTime;
        case GameChange::ClockPaused:
            return P::Clock;
        case GameChange::TreeShaped:
            return P::TreeShape;
        case GameChange::Marked:
            return P::Markup | P::Properties;
        case GameChange::EditingChanged:
            return P::Editing;
        case GameChange::CountChecked:
            return P::Board | P::Count | P::Log;
    }
    return all;
}

struct GameModel::Subscription::Listeners {
    struct Entry {
        std::uint64_t id;
        Listener listener;
    };
    std::vector<Entry> entries;
    std::uint64_t lastId = 0;
    bool telling = false;
    bool dropped = false;  // an entry was emptied while telling: compacted after
};

GameModel::Subscription::Subscription(std::weak_ptr<Listeners> listeners, std::uint64_t id)
    : listeners_(std::move(listeners)), id_(id) {}

GameModel::Subscription::Subscription(Subscription&& other) noexcept
    : listeners_(std::move(other.listeners_)), id_(std::exchange(other.id_, 0)) {}

GameModel::Subscription& GameModel::Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        Subscription gone(std::move(*this));
        listeners_ = std::move(other.listeners_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

GameModel::Subscription::~Subscription() {
    const std::shared_ptr<Listeners> list = listeners_.lock();
    if (!list || id_ == 0) return;
    auto& entries = list->entries;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].id == id_) {
            // Emptied in place while a change is told, so that the telling goes on in order.
            if (list->telling) {
                entries[i].listener = nullptr;
                list->dropped = true;
            } else {
                entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
            }
            return;
        }
}

void GameModel::subscribe(Listener listener) const {
    listeners_->entries.push_back({++listeners_->lastId, std::move(listener)});
}

GameModel::Subscription GameModel::subscribeWhile(Listener listener) const {
    subscribe(std::move(listener));
    return Subscription(listeners_, listeners_->lastId);
}

void GameModel::subscribeEdits(EditListener listener) {
    editListeners_.push_back(std::move(listener));
}

void GameModel::journal(Edit edit) {
    if (unjournalled_ > 0 || edit.empty()) return;
    if (edit.revisionAfter == 0) {
        edit.revisionBefore = contentRevision_;
        contentChanged();
        edit.revisionAfter = contentRevision_;
    }
    for (const EditListener& listener : editListeners_) listener(edit);
}

namespace {

// A node's properties as spelt, for an edit to be undone exactly.
GameTree::Properties spelt(const GameTree& tree, GameTree::Node n) {
    GameTree::Properties out;
    const std::size_t count = tree.propertyCount(n);
    for (std::size_t i = 0; i < count; ++i)
        out.emplace_back(std::string(tree.rawId(n, i)), tree.values(n, i));
    return out;
}

EditPart propertiesPart(GameTree::Node n, GameTree::Properties before,
                        GameTree::Properties after) {
    EditPart part;
    part.kind = EditPart::Kind::Properties;
    part.node = n;
    part.before = std::move(before);
    part.after = std::move(after);
    return part;
}

EditPart placePart(EditPart::Kind kind, GameTree::Node n, std::size_t from, std::size_t to = 0) {
    EditPart part;
    part.kind = kind;
    part.node = n;
    part.from = from;
    part.to = to;
    return part;
}

}  // namespace

void GameModel::countRevisions(GameParts parts) {
    using P = GamePart;
    if (parts.any(P::TreeShape)) ++shapeRevision_;
    if (parts.any(P::TreeShape | P::Line | P::Properties | P::Markup)) ++treeRevision_;
}

void GameModel::announce(GameChange what, GameParts extra) {
    const ModelChange change{what, PartsOf(what) | extra};
    countRevisions(change.parts);
    queued_.push_back(change);
    if (announcing_) return;
    announcing_ = true;
    // Listeners may give commands; theirs are told once the change before them is told
    // to everyone, so every listener hears the changes in the order they were made.
    Subscription::Listeners& list = *listeners_;
    list.telling = true;
    for (std::size_t i = 0; i < queued_.size(); ++i) {
        const ModelChange told = queued_[i];
        for (std::size_t l = 0; l < list.entries.size(); ++l)
            if (list.entries[l].listener) list.entries[l].listener(told);
    }
    queued_.clear();
    list.telling = false;
    if (list.dropped) {
        std::erase_if(list.entries, [](const auto& e) { return !e.listener; });
        list.dropped = false;
    }
    announcing_ = false;
}

bool GameModel::computerPlays(Stone side) const {
    return (side == Black && computerBlack_) || (side == White && computerWhite_);
}

const std::string& GameModel::nameOf(Stone side) const { return shownName(side); }

void GameModel::nameLine(LogEntry& e) const {
    e.name = nameOf(e.side);
    e.namesAlike = nameOf(Black) == nameOf(White);
}

const std::string& GameModel::shownName(Stone side) const {
    const std::string& given = side == White ? info_.whiteName : info_.blackName;
    return given.empty() ? typed_[side == White ? 1 : 0] : given;
}

bool GameModel::onMainLine() const {
    if (!treeValid_ || tree_.line.empty()) return true;
    // Asked on every change by whatever shows the result: the walk up the line is made
    // again only when the line's end or the tree's shape moved.
    const GameTree::Node end = tree_.line.back();
    if (mainLineAsked_.shape == shapeRevision_ && mainLineAsked_.end == end) return mainLineAsked_.main;
    const GameTree& tree = tree_.tree;
    bool main = true;
    for (GameTree::Node n = end; main && tree.parent(n) != GameTree::kNoNode; n = tree.parent(n))
        main = tree.firstChild(tree.parent(n)) == n;
    mainLineAsked_ = {shapeRevision_, end, main};
    return main;
}

const GameResult& GameModel::result() const {
    static const GameResult none;
    // A game being played (continued from a step of a finished one) has no result yet.
    if (status_ == Play && record_.playing == 1) return none;
    if (!tree_.line.empty() && tree_.line.back() == lineResultEnd_) return lineResult_;
    if (!info_.result.decided()) return info_.result;
    return onMainLine() ? info_.result : none;
}

GameTree::Node GameModel::shownNode() const {
    const auto step = static_cast<std::size_t>(std::max(record_.step, 0));
    if (!treeValid_ || step >= tree_.line.size()) return GameTree::kNoNode;
    return tree_.line[step];
}

// ---------------------------------------------------------------- the clock

void GameModel::setTimeSource(Monotonic now) {
    now_ = std::move(now);
    anchor();
}

void GameModel::anchor() {
    anchor_ = now_();
    charged_ = 0;
}

void GameModel::follow() {
    if (paused_ && record_.clock.running != 1) paused_ = false;
    const bool want = record_.clock.running == 1 && !paused_;
    if (want == running_) return;
    running_ = want;
    if (!want) return;
    anchor();
    // Whole seconds are told from here on; a tenth here and there is none.
    shownSide_ = record_.toMove;
    shownSecond_ =
        (record_.toMove == White ? record_.clock.whiteTenths : record_.clock.blackTenths) / 10;
}

SideTime GameModel::timeOf(Stone side) const {
    // The count holds the time of every move made, also of those after a stepped-back
    // position: all of them say what is left.
    const std::int32_t count = side == Black ? record_.clock.blackTenths : record_.clock.whiteTenths;
    return sideTime(control_, times_.endsOf(side, record_.lastStep), count);
}

std::optional<SgfTimeLeft> GameModel::timeLeftAfter(std::int32_t step) const {
    const MoveTimes::Entry* e = times_.at(step);
    if (!limited() || !e) return std::nullopt;
    return SgfTimeLeftOf(control_, sideTime(control_, times_.endsOf(e->side, step), e->tenths));
}

void GameModel::holdClock(bool on) {
    if (on && holds_++ == 0) charge();
    if (!on && holds_ > 0 && --holds_ == 0) anchor();
}

bool GameModel::charge() {
    if (holds_ > 0) {
        anchor();  // nothing passes while a question is on screen
        return false;
    }
    if (running_) {
        const std::int64_t due = (now_() - anchor_) / kTenthMs;
        for (; charged_ < due; ++charged_) record_.clock.Tick();
    }
    if (!limited() || timedOut_ || record_.playing != 1 || record_.clock.running != 1) return false;
    const Stone mover = record_.toMove;
    if (mover != Black && mover != White) return false;
    if (!timeOf(mover).outOfTime) return false;
    // The side to move ran out of time: play ends as a resignation ends it.
    LogEntry e = entry(LogEntry::Kind::TimeOut);
    e.step = record_.step + 1;
    e.side = mover;
    nameLine(e);
    log_.append(std::move(e));
    endPlay();
    timedOut_ = true;
    stateResult(GameResult::onTime(other(mover)));
    follow();
    announce(GameChange::TimedOut);
    return true;
}

void GameModel::chargeTime() {
    if (charge()) return;
    const std::int32_t count =
        record_.toMove == White ? record_.clock.whiteTenths : record_.clock.blackTenths;
    // A new mover's clock is told from its next whole second on.
    if (record_.toMove != shownSide_) {
        shownSide_ = record_.toMove;
        shownSecond_ = count / 10;
    }
    if (running_ && count / 10 != shownSecond_) {
        shownSecond_ = count / 10;
        announce(GameChange::ClockCharged);
    }
}

bool GameModel::togglePause() {
    if (!paused_ && record_.clock.running != 1) return false;
    charge();
    paused_ = !paused_;
    follow();
    announce(GameChange::ClockPaused);
    return true;
}

void GameModel::setNextControl(const TimeControl& control) {
    next_ = control.valid() ? control : TimeControl{};
}

// ---------------------------------------------------------------- the tree

void GameModel::rebuildTree() {
    SgfWriteInfo info;
    info.setup = start_;
    try {
        treeValid_ = SgfGameOfRecord(record_, info, tree_).ok;
    } catch (const std::bad_alloc&) {
        treeValid_ = false;
    }
    // The date is the save's, not the game's start.
    if (treeValid_) tree_.tree.remove(GameTree::root(), "DT");
    if (!treeValid_) tree_ = SgfGame{};
}

void GameModel::putComments(const std::vector<StepComment>& comments) {
    for (const StepComment& c : comments) {
        if (!treeValid_ || c.step < 0 || static_cast<std::size_t>(c.step) >= tree_.line.size())
            continue;
        const GameTree::Node n = tree_.line[static_cast<std::size_t>(c.step)];
        if (!c.text.empty()) tree_.tree.set(n, "C", {c.text});
        if (!c.name.empty()) tree_.tree.set(n, "N", {c.name});
    }
}

void GameModel::editShownProperty(const char* id, const std::string& text) {
    const GameTree::Node n = shownNode();
    if (n == GameTree::kNoNode || text == tree_.tree.value(n, id)) return;
    GameTree::Properties before = spelt(tree_.tree, n);
    if (text.empty())
        tree_.tree.remove(n, id);
    else
        tree_.tree.set(n, id, {text});
    journal({{propertiesPart(n, std::move(before), spelt(tree_.tree, n))}, GameChange::Annotated, {}, {}});
    announce(GameChange::Annotated);
}

void GameModel::setStepProperty(std::int32_t step, const std::string& id,
                                  const std::string& value) {
    if (!treeValid_ || step < 0 || static_cast<std::size_t>(step) >= tree_.line.size()) return;
    const GameTree::Node n = tree_.line[static_cast<std::size_t>(step)];
    if (value.empty())
        tree_.tree.remove(n, id);
    else
        tree_.tree.set(n, id, {value});
    contentChanged();
    announce(GameChange::Annotated);
}

void GameModel::setLineProperty(const std::string& id,
                                  const std::vector<std::string>& valuesByStep) {
    if (!treeValid_) return;
    const std::size_t steps = std::min(valuesByStep.size(), tree_.line.size());
    for (std::size_t step = 0; step < steps; ++step) {
        if (valuesByStep[step].empty())
            tree_.tree.remove(tree_.line[step], id);
        else
            tree_.tree.set(tree_.line[step], id, {valuesByStep[step]});
    }
    contentChanged();
    announce(GameChange::Annotated);
}

void GameModel::followPlay(Stone mover) {
    bool grew = !treeValid_;
    // The game at the board takes a move after stepping back as its main line; a record
    // explored keeps its main line first and gets a variation.
    if (treeValid_) grew = FollowSgfMove(tree_, record_, !finished_);
    if (grew || limited()) contentChanged();
    times_.record(record_.step, mover, mover == Black ? record_.clock.blackTenths : record_.clock.whiteTenths);
    // The move's node keeps the time its player had left.
    if (const auto left = timeLeftAfter(record_.step);
        left && treeValid_ && static_cast<std::size_t>(record_.step) < tree_.line.size()) {
        const GameTree::Node n = tree_.line[static_cast<std::size_t>(record_.step)];
        const bool black = mover == Black;
        for (auto [id, value] : {std::pair{black ? "BL" : "WL", &left->left},
                                 std::pair{black ? "OB" : "OW", &left->count}}) {
            if (value->empty())
                tree_.tree.remove(n, id);
            else
                tree_.tree.set(n, id, {*value});
        }
    }
    // A move or pass that makes the main line another game than the one a result was read
    // for takes the result off; on a variation explored, the game's result stays.
    if (grew && info_.result.decided() && onMainLine()) info_.result = {};
    lineResultEnd_ = GameTree::kNoNode;
}

// ---------------------------------------------------------------- play

bool GameModel::clickPoint(int x, int y, bool rightButton) {
    if (editing_) return false;
    if (x < 0 || y < 0 || x >= record_.size || y >= record_.size) return false;
    charge();
    Stone& cell = record_.board[x][y];
    const Stone before = cell;
    switch (status_) {
        case Play:
            if (cell != Empty) return false;
            {
                const std::int32_t step = record_.step;
                const bool stepped = record_.step < record_.lastStep;
                record_.PlayAt(x, y);
                if (cell == Empty) return false;
                // A move at a stepped-back position begins another line: the log follows it.
                if (stepped) log_.dropFromStep(step + 1);
                LogEntry e = entry(LogEntry::Kind::Move);
                e.step = record_.step;
                e.side = cell;
                e.x = x;
                e.y = y;
                nameLine(e);
                log_.append(std::move(e));
                followPlay(cell);
            }
            break;
        case Kill:
            cell = Empty;
            break;
        case Fill:
            if (cell == Empty) cell = rightButton ? White : Black;
            break;
        case Pause:
        case Stop:
            break;
    }
    if (cell == before) return false;
    if (status_ != Play) contentChanged();  // the process file keeps the board as it stands
    follow();
    announce(status_ == Play ? GameChange::Moved : GameChange::Edited);
    return true;
}

bool GameModel::pass() {
    if (editing_) return false;
    if (record_.playing == 0) return false;
    charge();
    if (record_.playing == 0) return false;  // the time ran out first
    const std::int32_t before = record_.step;
    const bool stepped = record_.step < record_.lastStep;
    const Stone passer = record_.toMove;
    record_.Pass();
    if (record_.step == before) return false;  // refused: the step could not be numbered
    if (stepped) log_.dropFromStep(before + 1);
    LogEntry e = entry(LogEntry::Kind::Pass);
    e.step = record_.step;
    e.side = passer;
    nameLine(e);
    log_.append(std::move(e));
    if (record_.playing == 0) {
        status_ = Pause;
        finished_ = true;
    }
    followPlay(passer);
    follow();
    announce(GameChange::Passed);
    return true;
}

bool GameModel::stepTo(std::int64_t target) {
    charge();
    const std::int32_t before = record_.step;
    target = std::clamp<std::int64_t>(target, 0, std::max(record_.lastStep, 0));
    while (record_.step > target) record_.StepBack();
    while (record_.step < target) record_.StepForward();
    if (record_.step == before) return false;
    follow();
    announce(GameChange::Stepped);
    return true;
}

bool GameModel::takeBack() {
    charge();
    const std::int32_t before = record_.step;
    if (before <= 0) return false;
    record_.StepBack();
    // Against the computer in a game in play, its answer goes back with the move it answered.
    const Stone mover = record_.toMove;
    const bool inPlay = status_ == Play && record_.playing == 1;
    if (inPlay && record_.step > 0 && computerPlays(mover) && !computerPlays(other(mover)))
        record_.StepBack();
    follow();
    announce(GameChange::Stepped);
    return true;
}

bool GameModel::end() {
    if (editing_) return false;
    charge();
    switch (status_) {
        case Play:
            record_.playing = 0;  // the clock goes on counting for the player to move
            status_ = Pause;
            finished_ = true;
            break;
        case Pause:
            status_ = Kill;
            break;
        case Kill:
            status_ = Fill;
            break;
        case Fill:
            countByRules();
            status_ = Stop;
            stateResult(GameResult::byScore(record_.blackArea, record_.whiteArea, info_.komi));
            break;
        case Stop:
            return false;
    }
    contentChanged();  // the record's status, as the process file keeps it
    follow();
    announce(status_ == Stop ? GameChange::Counted : GameChange::StatusChanged);
    return true;
}

void GameModel::countByRules() {
    GameCount c{shownName(Black), shownName(White)};
    for (int x = 0; x < record_.size; ++x)
        for (int y = 0; y < record_.size; ++y) c.counted[x][y] = record_.board[x][y];
    c.komi = info_.komi;
    if (!CountsTerritory(RulesFromText(info_.rules))) {
        bool wasEmpty[kBoardLines][kBoardLines] = {};
        for (int x = 0; x < record_.size; ++x)
            for (int y = 0; y < record_.size; ++y) wasEmpty[x][y] = record_.board[x][y] == Empty;
        record_.CountArea();
        for (int x = 0; x < record_.size; ++x)
            for (int y = 0; y < record_.size; ++y)
                if (wasEmpty[x][y]) c.owner[x][y] = record_.board[x][y];
    } else {
        const TerritoryCount t = CountTerritory(record_, PlayedBoard(record_, start_));
        c.owner = t.owner;
        c.byTerritory = true;
        c.blackTerritory = t.blackTerritory;
        c.blackPrisoners = t.blackPrisoners;
        c.whiteTerritory = t.whiteTerritory;
        c.whitePrisoners = t.whitePrisoners;
        // The board is filled with its territory as the area count fills it.
        for (int x = 0; x < record_.size; ++x)
            for (int y = 0; y < record_.size; ++y)
                if (t.owner[x][y] != Empty) record_.board[x][y] = t.owner[x][y];
        // The record keeps each side's score where the area count keeps its areas, so the
        // result is scored (and scored again for a new komi) the same way.
        record_.blackArea = t.blackScore();
        record_.whiteArea = t.whiteScore();
    }
    c.blackArea = record_.blackArea;
    c.whiteArea = record_.whiteArea;
    log_.append(entry(LogEntry::Kind::ResultHeader));
    for (const Stone side : {Black, White}) {
        LogEntry e = entry(LogEntry::Kind::Area);
        e.side = side;
        nameLine(e);
        e.value = side == Black ? c.blackArea : c.whiteArea;
        if (c.byTerritory) {
            e.territory = side == Black ? c.blackTerritory : c.whiteTerritory;
            e.prisoners = side == Black ? c.blackPrisoners : c.whitePrisoners;
        }
        log_.append(std::move(e));
    }
    log_.append(entry(LogEntry::Kind::ResultFooter));
    count_ = std::move(c);
    ++countRevision_;
}

bool GameModel::checkCount(const StoneBoard& engine) {
    if (status_ != Stop || !count_) return false;
    // Where a dead stone stood the engine names the stone, not the point's owner.
    const StoneBoard played = PlayedBoard(record_, start_);
    std::vector<Point> doubtful;
    std::string names;
    for (int y = 0; y < record_.size; ++y)
        for (int x = 0; x < record_.size; ++x) {
            const Stone ours = count_->owner[x][y];
            if (ours == Empty || played[x][y] != Empty || engine[x][y] == ours) continue;
            doubtful.push_back({x, y});
            if (!names.empty()) names += ' ';
            names += {char('a' + x), char('a' + y)};
        }
    count_->doubtful = doubtful;
    if (!doubtful.empty()) {
        LogEntry e = entry(LogEntry::Kind::Doubtful);
        e.value = std::int32_t(doubtful.size());
        e.text = std::move(names);
        log_.append(std::move(e));
    }
    announce(GameChange::CountChecked);
    return true;
}

bool GameModel::countStale() const {
    return status_ == Stop && count_ &&
           (count_->byTerritory != CountsTerritory(RulesFromText(info_.rules)) ||
            count_->komi != info_.komi);
}

void GameModel::recount() {
    for (int x = 0; x < record_.size; ++x)
        for (int y = 0; y < record_.size; ++y) record_.board[x][y] = count_->counted[x][y];
    countByRules();
    stateResult(GameResult::byScore(record_.blackArea, record_.whiteArea, info_.komi));
}

void GameModel::stateResult(const GameResult& result) {
    // The root's result is the main line's: a variation explored keeps its own aside.
    if (onMainLine()) {
        info_.result = result;
        lineResultEnd_ = GameTree::kNoNode;
    } else {
        lineResult_ = result;
        lineResultEnd_ = tree_.line.back();
    }
    contentChanged();
    LogEntry e = entry(LogEntry::Kind::Winner);
    e.result = result;
    log_.append(std::move(e));
}

void GameModel::endPlay() {
    finished_ = true;
    record_.playing = 0;
    record_.clock.Stop();
    status_ = Stop;
    count_.reset();  // no count: the SGF carries no result block
}

bool GameModel::resign() {
    if (editing_) return false;
    if (status_ == Stop) return false;
    charge();
    if (status_ == Stop) return false;  // the time ran out first
    const Stone loser = record_.toMove == White ? White : Black;
    LogEntry e = entry(LogEntry::Kind::Resign);
    e.step = record_.step + 1;
    e.side = loser;
    nameLine(e);
    log_.append(std::move(e));
    endPlay();
    stateResult(GameResult::byResignation(other(loser)));
    follow();
    announce(GameChange::Resigned);
    return true;
}

// The board as play left it at the shown step. Stones taken off or set by hand in the end
// phase and the territory the count fills leave no event, so they are gone again.
void GameModel::putBackPlayedBoard() {
    const StoneBoard played = PlayedBoard(record_, start_);
    for (int x = 0; x < record_.size; ++x)
        for (int y = 0; y < record_.size; ++y) record_.board[x][y] = played[x][y];
}

bool GameModel::continueFromHere() {
    if (record_.playing == 1 && status_ == Play) return false;
    charge();
    if (status_ == Kill || status_ == Fill || status_ == Stop) putBackPlayedBoard();
    record_.playing = 1;
    // The passes that ended the game are behind the players now: two more end it again.
    record_.passes = 0;
    // Play going on past the end of the main line makes another game than the one the
    // result was for; from an earlier step the moves go into a variation, and the result
    // stays with the main line.
    const GameTree::Node shown = shownNode();
    if ((shown == GameTree::kNoNode || tree_.tree.firstChild(shown) == GameTree::kNoNode) &&
        onMainLine() && info_.result.decided()) {
        info_.result = {};
        contentChanged();
    }
    lineResultEnd_ = GameTree::kNoNode;
    status_ = Play;
    if ((record_.clock.side == Black) != (record_.toMove == Black)) record_.clock.Switch();
    record_.clock.Start();
    LogEntry e = entry(LogEntry::Kind::Continued);
    e.step = record_.step;
    log_.append(std::move(e));
    follow();
    announce(GameChange::Continued);
    return true;
}

bool GameModel::chooseVariation(GameTree::Node child, Text* problem, Text* note) {
    if (status_ != Play && status_ != Pause) return false;
    const GameTree::Node shown = shownNode();
    if (shown == GameTree::kNoNode || child == GameTree::kNoNode || tree_.tree.parent(child) != shown)
        return false;
    const auto step = static_cast<std::size_t>(record_.step);
    if (step + 1 < tree_.line.size() && tree_.line[step + 1] == child) return stepBy(1);
    charge();
    const std::int32_t branch = record_.step;
    // The line left keeps the game info in its own info node; the line chosen brings its
    // own, when it has another.
    const GameTree::Node left = tree_.line.empty() ? GameTree::root() : tree_.line.back();
    const GameTree::Node infoLeft = SgfInfoNode(tree_.tree, left);
    const FileResult r = SwitchSgfLine(tree_, child, record_, note);
    if (!r.ok) {
        if (problem) *problem = r.text;
        return false;
    }
    if (SgfInfoNode(tree_.tree, tree_.line.back()) != infoLeft) {
        PutSgfInfo(tree_.tree, left, info_);
        GameInfo chosen = SgfInfoOfLine(tree_.tree, tree_.line.back());
        for (auto name : {&GameInfo::blackName, &GameInfo::whiteName})
            chosen.*name = simplifiedName(chosen.*name);
        info_ = std::move(chosen);
    }
    status_ = record_.playing ? Play : Pause;
    listLineFrom(branch + 1);
    follow();
    announce(GameChange::LineChosen);
    return true;
}

bool GameModel::goToNode(GameTree::Node node) {
    if (!treeValid_ || node >= tree_.tree.nodeCount() || tree_.line.empty()) return false;
    const GameTree& tree = tree_.tree;
    std::vector<GameTree::Node> path;  // the line's nodes by depth, root first
    for (GameTree::Node n = tree_.line.back(); n != GameTree::kNoNode; n = tree.parent(n))
        path.push_back(n);
    std::reverse(path.begin(), path.end());
    std::size_t depth = 0;
    for (GameTree::Node n = tree.parent(node); n != GameTree::kNoNode; n = tree.parent(n)) ++depth;
    if (depth < path.size() && path[depth] == node) {
        // On the line: the first step whose node is this one or below it.
        std::size_t k = 0;
        for (std::size_t s = 0; s < tree_.line.size(); ++s) {
            while (path[k] != tree_.line[s]) ++k;
            if (k >= depth) return stepTo(static_cast<std::int64_t>(s));
        }
        return false;
    }
    if (status_ != Play && status_ != Pause) return false;
    charge();
    const std::vector<GameTree::Node> before = tree_.line;
    if (!SwitchSgfLine(tree_, node, record_).ok) return false;
    showOtherLine(before, GameChange::LineChosen);
    return true;
}

void GameModel::showOtherLine(const std::vector<GameTree::Node>& before, GameChange what,
                              GameParts extra) {
    using P = GamePart;
    status_ = record_.playing ? Play : Pause;
    // The log is listed again from where the lines part.
    std::size_t same = 0;
    while (same < before.size() && same < tree_.line.size() && before[same] == tree_.line[same])
        ++same;
    listLineFrom(static_cast<std::int32_t>(same));
    follow();
    announce(what, extra | P::Line | P::Board | P::Step | P::Status | P::Clock | P::Log);
}

bool GameModel::deleteVariation(GameTree::Node node) {
    if (!treeValid_ || node == GameTree::root() || node >= tree_.tree.nodeCount() ||
        tree_.line.empty())
        return false;
    GameTree& tree = tree_.tree;
    const GameTree::Node parent = tree.parent(node);
    if (parent == GameTree::kNoNode) return false;
    bool shownThrough = false;
    for (GameTree::Node n = tree_.line.back(); n != GameTree::kNoNode && !shownThrough;
         n = tree.parent(n))
        shownThrough = n == node;
    Edit edit{{placePart(EditPart::Kind::Detached, node, tree.childIndex(node))},
              GameChange::TreeShaped, {}, {}};
    if (!shownThrough) {
        tree.detach(node);
        journal(edit);
        announce(GameChange::TreeShaped);
        return true;
    }
    if (status_ != Play && status_ != Pause) return false;
    charge();
    // Played on a copy first: a line that cannot be played leaves the tree whole.
    SgfGame shaped = tree_;
    shaped.tree.detach(node);
    GO played = record_;
    if (!SwitchSgfLine(shaped, parent, played).ok) return false;
    // A step shown before the variation stays shown.
    while (played.step > record_.step) played.StepBack();
    edit.before = {tree_.line.back(), record_.step};
    const std::vector<GameTree::Node> before = std::move(tree_.line);
    tree_ = std::move(shaped);
    record_ = std::move(played);
    edit.after = {tree_.line.back(), record_.step};
    journal(std::move(edit));
    showOtherLine(before, GameChange::TreeShaped);
    return true;
}

bool GameModel::makeMainLine(GameTree::Node node) {
    if (!treeValid_ || node >= tree_.tree.nodeCount()) return false;
    GameTree& tree = tree_.tree;
    Edit edit{{}, GameChange::TreeShaped, {}, {}};
    for (GameTree::Node n = node; tree.parent(n) != GameTree::kNoNode; n = tree.parent(n)) {
        if (tree.firstChild(tree.parent(n)) == n) continue;
        edit.parts.push_back(placePart(EditPart::Kind::Order, n, tree.childIndex(n), 0));
        tree.promote(n);
    }
    if (edit.empty()) return false;
    journal(std::move(edit));
    announce(GameChange::TreeShaped);
    return true;
}

bool GameModel::moveVariation(GameTree::Node node, bool up) {
    if (!treeValid_ || node >= tree_.tree.nodeCount()) return false;
    const std::size_t from = tree_.tree.childIndex(node);
    if (!tree_.tree.moveChild(node, up)) return false;
    journal({{placePart(EditPart::Kind::Order, node, from, tree_.tree.childIndex(node))},
             GameChange::TreeShaped, {}, {}});
    announce(GameChange::TreeShaped);
    return true;
}

std::string GameModel::positionSgf(GameTree::Node node) const {
    if (!treeValid_ || node >= tree_.tree.nodeCount()) return {};
    GO played = record_;
    std::vector<GameTree::Node> line;
    std::int32_t step = 0;
    if (!PlaySgfLine(tree_.tree, node, played, line, {}, &step).ok) return {};
    while (played.step > step) played.StepBack();
    std::string black, white;
    for (int x = 0; x < played.size; ++x)
        for (int y = 0; y < played.size; ++y) {
            const std::string point = {'[', char('a' + x), char('a' + y), ']'};
            if (played.board[x][y] == Black) black += point;
            if (played.board[x][y] == White) white += point;
        }
    std::string sgf = "(;FF[4]GM[1]CA[UTF-8]SZ[" + std::to_string(played.size) + "]";
    if (!black.empty()) sgf += "AB" + black;
    if (!white.empty()) sgf += "AW" + white;
    sgf += played.toMove == White ? "PL[W]" : "PL[B]";
    return sgf + ")\n";
}

void GameModel::listLineFrom(std::int32_t first) {
    // The log follows the line now shown: its steps from `first` on are the new line's.
    first = std::max(first, 1);  // step 0 is no move
    log_.dropFromStep(first);
    listGame(first);
}

// ---------------------------------------------------------------- games

void GameModel::newGame(std::int32_t size, std::int32_t handicap, Komi komi, std::string date,
                          std::string rules) {
    record_.NewGame(size, handicap);
    finished_ = false;
    lineResultEnd_ = GameTree::kNoNode;
    contentChanged();
    GameInfo info;
    info.blackName = shownName(Black);
    info.whiteName = shownName(White);
    info.komi = komi;
    info.komiGiven = true;  // the komi chosen for new games
    info.date = std::move(date);
    info.rules = std::move(rules);
    info_ = std::move(info);
    status_ = Play;
    count_.reset();
    start_ = StonesAtStart(record_);
    log_.append(entry(LogEntry::Kind::Separator));
    rebuildTree();
    // A new game takes the next limit, and its file will name it.
    control_ = next_;
    SetTimeControlOfInfo(info_, control_);
    startClock();
    announce(GameChange::Started);
}

void GameModel::startClock() {
    times_.clear();
    timedOut_ = false;
    paused_ = false;
    running_ = false;
    follow();
    anchor();
}

void GameModel::listGame(std::int32_t from) {
    const GO& game = record_;
    const std::int32_t last = game.lastStep;
    if (last < from) return;
    log_.reserveMore(static_cast<std::size_t>(last - from) + 1);
    struct Placement {
        std::int32_t step;
        int x, y;
    };
    std::vector<Placement> placements;
    std::vector<bool> setUp(static_cast<std::size_t>(last) + 1, false);  // listed as such
    for (int x = 0; x < game.size; ++x)
        for (int y = 0; y < game.size; ++y)
            for (const Action& a : game.history[x][y]) {
                if (a.step < from || a.step > last) continue;
                if (a.setup)
                    setUp[static_cast<std::size_t>(a.step)] = true;
                else if (a.removed == 0)
                    placements.push_back(Placement{a.step, x, y});
            }
    std::sort(placements.begin(), placements.end(),
              [](const Placement& a, const Placement& b) { return a.step < b.step; });
    // Players alternate: the one to move now makes step `step` + 1.
    const auto mover = [&](std::int32_t s) {
        return (std::int64_t{s} - game.step - 1) % 2 == 0 ? game.toMove : game.opponent;
    };
    auto next = placements.begin();
    for (std::int32_t s = from; s <= last; ++s) {
        while (next != placements.end() && next->step < s) ++next;
        const bool placed = next != placements.end() && next->step == s;
        LogEntry e = entry(setUp[static_cast<std::size_t>(s)] ? LogEntry::Kind::SetUp
                           : placed                         ? LogEntry::Kind::Move
                                                            : LogEntry::Kind::Pass);
        e.step = s;
        e.side = mover(s) == White ? White : Black;
        nameLine(e);
        if (placed && e.kind == LogEntry::Kind::Move) {
            e.x = next->x;
            e.y = next->y;
        }
        log_.append(std::move(e));
    }
}

void GameModel::openGame(OpenedGame game) {
    record_ = std::move(game.record);
    const GameInfo& given = game.info;
    GameInfo info = given;
    for (auto [name, side] : {std::pair{&GameInfo::blackName, Black},
                              std::pair{&GameInfo::whiteName, White}}) {
        if (game.emptyNamesKeepCurrent && (given.*name).empty() && game.emptyNamesStayEmpty) {
            // An SGF record that names nobody: the boxes show the default names, not those
            // of the game before it.
            info.*name = std::string();
            typed_[side == White ? 1 : 0] = defaultNames_[side == White ? 1 : 0];
        } else if (game.emptyNamesKeepCurrent && (given.*name).empty())
            info.*name = shownName(side);
        else
            info.*name = simplifiedName(given.*name);
        if (!(info.*name).empty()) typed_[side == White ? 1 : 0] = info.*name;
    }
    info.stepComments.clear();
    info_ = std::move(info);
    start_ = StonesAtStart(record_);
    count_.reset();
    if (game.tree) {
        tree_ = std::move(*game.tree);
        treeValid_ = true;
    } else {
        rebuildTree();
        putComments(game.comments.empty() ? given.stepComments : game.comments);
    }
    // A finished record stays finished: no clock runs to decide it again. A game that
    // ended is shown ended, as two passes in play leave it; one with a result (a
    // resignation, a time-out, a count) as its end left it.
    const RecordEnd end = EndOfRecord(record_, info_.result);
    if (end != RecordEnd::Open) {
        record_.playing = 0;
        record_.clock.Stop();
    }
    finished_ = end != RecordEnd::Open;
    lineResultEnd_ = GameTree::kNoNode;
    contentChanged();
    status_ = end == RecordEnd::Decided ? Stop : record_.playing == 0 ? Pause : Play;
    log_.append(entry(LogEntry::Kind::Separator));
    listGame();
    if (end != RecordEnd::Open && info_.result.decided()) {
        LogEntry e = entry(LogEntry::Kind::Winner);
        e.result = info_.result;
        log_.append(std::move(e));
    }
    // A file's game takes the limit the file names when its clocks start from nothing, as
    // an SGF game's do; the counts of a process file say nothing of when each move ended,
    // which byo-yomi, Canadian and Fischer time need, so its game counts up.
    const bool fresh = record_.clock.blackTenths == 0 && record_.clock.whiteTenths == 0;
    control_ = fresh ? TimeControlOfInfo(info_) : TimeControl{};
    startClock();
    if (limited()) resumeTimesOfTree();
    announce(GameChange::Opened);
}

void GameModel::resumeTimesOfTree() {
    if (!treeValid_ || record_.playing != 1) return;
    struct Resumed {
        Stone side;
        std::int32_t step, charged;
    };
    std::vector<Resumed> resumed;
    for (const Stone side : {Black, White}) {
        const auto left = SgfTimeLeftOnLine(tree_, side, record_.lastStep);
        if (!left) continue;
        const auto ends = EndsForTimeLeft(control_, left->leftTenths, left->count);
        if (!ends) continue;
        // The ends before the last go on the side's moves before that one, newest last.
        std::vector<Resumed> own{{side, left->step, ends->back()}};
        for (std::int32_t s = left->step; s-- > 1 && own.size() < ends->size();)
            if (MoveOf(tree_.tree, tree_.line[static_cast<std::size_t>(s)], record_.size).colour == side)
                own.push_back({side, s, (*ends)[ends->size() - 1 - own.size()]});
        // A line without the moves the block holds cannot say where it stands.
        if (own.size() < ends->size()) continue;
        (side == Black ? record_.clock.blackTenths : record_.clock.whiteTenths) = ends->back();
        resumed.insert(resumed.end(), own.begin(), own.end());
    }
    std::sort(resumed.begin(), resumed.end(),
              [](const Resumed& a, const Resumed& b) { return a.step < b.step; });
    for (const Resumed& r : resumed) times_.record(r.step, r.side, r.charged);
}

void GameModel::restore(Restored r) {
    const std::vector<StepComment> comments = std::move(r.info.stepComments);
    record_ = std::move(r.record);
    info_ = std::move(r.info);
    info_.stepComments.clear();
    for (int i : {0, 1})
        if (!r.typed[i].empty()) typed_[i] = std::move(r.typed[i]);
    status_ = r.status;
    start_ = r.start;
    count_ = std::move(r.count);
    if (count_) count_->komi = info_.komi;  // a count is kept made again at every change of komi
    log_.replace(std::move(r.log));
    if (r.listLog) listGame();
    if (r.tree) {
        tree_ = std::move(*r.tree);
        treeValid_ = true;
    } else {
        rebuildTree();
        putComments(comments);
    }
    if (r.clockKnown) {
        control_ = r.control;
        times_ = std::move(r.times);
        timedOut_ = r.timedOut;
        paused_ = r.paused && record_.clock.running == 1;
    } else {
        // A state written before the clock kept its own entries: what the file rule gave.
        const bool fresh = record_.clock.blackTenths == 0 && record_.clock.whiteTenths == 0;
        control_ = fresh ? TimeControlOfInfo(info_) : TimeControl{};
        times_.clear();
        timedOut_ = false;
        paused_ = false;
    }
    // A game in play goes on at the board; any other is a record explored.
    finished_ = status_ != Play || EndOfRecord(record_, info_.result) != RecordEnd::Open;
    lineResultEnd_ = GameTree::kNoNode;
    contentChanged();
    running_ = false;
    follow();
    anchor();
    announce(GameChange::Restored);
}

void GameModel::editInfo(GameInfo edited) {
    const bool komiChanged = edited.komi != info_.komi;
    // A result edited by hand stands; otherwise RE follows RU and KM.
    const bool resultKept = edited.result == info_.result;
    if (komiChanged) edited.komiGiven = true;
    for (auto [name, side] : {std::pair{&GameInfo::blackName, Black},
                              std::pair{&GameInfo::whiteName, White}}) {
        edited.*name = simplifiedName(edited.*name);
        if (!(edited.*name).empty()) typed_[side == White ? 1 : 0] = edited.*name;
    }
    const std::uint64_t before = contentRevision_;  // a count scored again moves it on
    EditPart part;
    part.kind = EditPart::Kind::Info;
    part.infoBefore = info_;
    info_ = std::move(edited);
    const bool recounted = resultKept && countStale();
    if (recounted) recount();
    part.infoAfter = info_;
    Edit edit{{std::move(part)}, GameChange::InfoEdited, {}, {}};
    edit.revisionBefore = before;
    contentChanged();
    edit.revisionAfter = contentRevision_;
    journal(std::move(edit));
    announce(GameChange::InfoEdited,
             recounted ? GamePart::Board | GamePart::Count | GamePart::Log : GameParts{});
}

void GameModel::setName(Stone side, const std::string& name) {
    std::string& kept = side == White ? info_.whiteName : info_.blackName;
    // The box showing a name the info lacks is no name typed.
    if (kept == name || (kept.empty() && name == shownName(side))) return;
    kept = name;
    typed_[side == White ? 1 : 0] = name;
    contentChanged();
    announce(GameChange::NamesEdited);
}

void GameModel::setDefaultNames(std::string black, std::string white) {
    defaultNames_[0] = std::move(black);
    defaultNames_[1] = std::move(white);
}

void GameModel::addNote(std::string text) {
    LogEntry e = entry(LogEntry::Kind::Note);
    e.text = std::move(text);
    log_.append(std::move(e));
    announce(GameChange::Noted);
}

void GameModel::setComputerPlays(Stone side, bool plays) {
    (side == Black ? computerBlack_ : computerWhite_) = plays;
}

void GameModel::setEditing(bool on) {
    if (on == editing_) return;
    // Edit mode holds the game: neither clock counts while it is on.
    holdClock(on);
    editing_ = on;
    announce(GameChange::EditingChanged);
}

void GameModel::setComputerName(Stone side, const std::string& name) {
    const int i = side == White ? 1 : 0;
    std::string& kept = side == White ? info_.whiteName : info_.blackName;
    if (!name.empty()) {
        if (computerName_[i].empty() || kept != computerName_[i]) beforeComputer_[i] = kept;
        computerName_[i] = name;
        if (kept == name) return;
        kept = name;
    } else {
        if (computerName_[i].empty()) return;
        const bool stillShown = kept == computerName_[i];
        computerName_[i].clear();
        if (!stillShown) return;  // a name typed or opened since stays
        kept = beforeComputer_[i];
    }
    contentChanged();
    announce(GameChange::NamesEdited);
}

// ---------------------------------------------------------------- the steps of an edit

GameTree::Node GameModel::addNode(GameTree::Node parent, bool first) {
    if (!treeValid_ || parent >= tree_.tree.nodeCount()) return GameTree::kNoNode;
    return tree_.tree.addChild(parent, first);
}

bool GameModel::applyEditPart(const EditPart& part, bool forward) {
    GameTree& tree = tree_.tree;
    if (part.kind != EditPart::Kind::Info && (!treeValid_ || part.node >= tree.nodeCount()))
        return false;
    switch (part.kind) {
        case EditPart::Kind::Properties: {
            // Every spelling of an identifier goes, so that the node holds exactly these.
            std::set<std::string> ids;
            const std::size_t count = tree.propertyCount(part.node);
            for (std::size_t i = 0; i < count; ++i) ids.insert(std::string(tree.rawId(part.node, i)));
            for (const std::string& id : ids) tree.remove(part.node, GameTree::shortId(id));
            for (const auto& [id, values] : forward ? part.after : part.before)
                tree.add(part.node, id, values);
            break;
        }
        case EditPart::Kind::Added:
        case EditPart::Kind::Detached:
            if ((part.kind == EditPart::Kind::Added) == forward)
                tree.attach(part.node, part.from);
            else
                tree.detach(part.node);
            break;
        case EditPart::Kind::Order:
            tree.attach(part.node, forward ? part.to : part.from);
            break;
        case EditPart::Kind::Info: {
            const GameInfo& info = forward ? part.infoAfter : part.infoBefore;
            info_ = info;
            for (auto [name, side] :
                 {std::pair{&GameInfo::blackName, 0}, std::pair{&GameInfo::whiteName, 1}})
                if (!(info.*name).empty()) typed_[side] = info.*name;
            break;
        }
    }
    return true;
}

bool GameModel::replayLine(GameTree::Node end, GameTree::Node show, std::int32_t step,
                           GameChange what, GameParts extra) {
    if (!treeValid_) return false;
    charge();
    GO played = record_;
    const std::vector<GameTree::Node> before = tree_.line;
    if (!SwitchSgfLine(tree_, end, played).ok) return false;
    std::int32_t target = step;
    // The step of `show`: the first whose node is it or one below it.
    std::vector<GameTree::Node> path;
    for (GameTree::Node k = tree_.line.back(); k != GameTree::kNoNode; k = tree_.tree.parent(k))
        path.push_back(k);
    std::reverse(path.begin(), path.end());
    const auto at = std::find(path.begin(), path.end(), show);
    if (at != path.end()) {
        const std::size_t depth = static_cast<std::size_t>(at - path.begin());
        std::size_t k = 0;
        for (std::size_t s = 0; s < tree_.line.size(); ++s) {
            while (path[k] != tree_.line[s]) ++k;
            if (k >= depth) {
                target = static_cast<std::int32_t>(s);
                break;
            }
        }
    }
    while (played.step > target) played.StepBack();
    record_ = std::move(played);
    start_ = StonesAtStart(record_);
    showOtherLine(before, what, extra);
    return true;
}

bool GameModel::recountIfStale() {
    if (!countStale()) return false;
    recount();
    return true;
}

void GameModel::reviseContent(std::optional<std::uint64_t> revision) {
    if (revision)
        contentRevision_ = *revision;
    else
        contentChanged();
}
