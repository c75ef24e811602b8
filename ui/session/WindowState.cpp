#include "WindowState.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <optional>
#include <string>

#include "GameClock.h"
#include "GameTreePanel.h"
#include "LogView.h"
#include "ProcessFile.h"
#include "Unit1.h"

using namespace window_state;

namespace {

constexpr const char* kStatus = "status";
constexpr const char* kLog = "log";
constexpr const char* kBlackClock = "clock.black";
constexpr const char* kWhiteClock = "clock.white";
constexpr const char* kHint = "hint";
constexpr const char* kSizeList = "list.size";
constexpr const char* kHandicapList = "list.handicap";
constexpr const char* kResult = "result";
constexpr const char* kStart = "start";
constexpr const char* kViewPrefix = "view.";

std::string utf8(const QString& s) { return s.toUtf8().toStdString(); }
QString text(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// The start position as one digit per point, 361 of them, row length 19.
std::string startText(const SgfBoard& board) {
    std::string out;
    for (const auto& column : board)
        for (Stone s : column) out.push_back(char('0' + s));
    return out;
}

bool readStart(const std::string& s, SgfBoard& board) {
    if (s.size() != std::size_t(kBoardLines * kBoardLines)) return false;
    for (int x = 0; x < kBoardLines; ++x)
        for (int y = 0; y < kBoardLines; ++y) {
            const char c = s[std::size_t(x * kBoardLines + y)];
            if (c < '0' || c > '2') return false;
            board[x][y] = Stone(c - '0');
        }
    return true;
}

QList<QAction*> viewOptions(const TForm1& form) {
    QList<QAction*> out;
    for (QAction* a : form.View1->actions())
        if (a->isCheckable() && !a->objectName().isEmpty()) out << a;
    return out;
}

}  // namespace

Snapshot CaptureWindow(const TForm1& form) {
    Snapshot s;
    // The process file's info block keeps names, komi, result, the steps' comments and
    // the rest of the info.
    GameInfo info = form.gameInfo;
    if (form.gameTree) info.stepComments = form.gameTree->commentsByStep();
    s.process = ProcessBytes(form.game, &info);
    StateEntries& st = s.state;
    st.add(kStatus, std::to_string(int(form.gameStatus)));
    st.add(kStep, std::to_string(form.game.step));
    st.add(kLength, std::to_string(form.game.lastStep));
    st.add(kBlackName, utf8(form.BPlayerName->text()));
    st.add(kWhiteName, utf8(form.WPlayerName->text()));
    st.add(kLog, utf8(form.Memo1->toPlainText()));
    st.add(kBlackClock, utf8(form.lbBlackTime->text()));
    st.add(kWhiteClock, utf8(form.lbWhiteTime->text()));
    st.add(kHint, utf8(form.statusPanels[7]->text()));
    st.add(kSizeList, std::to_string(form.ComboBox1->currentIndex()));
    st.add(kHandicapList, std::to_string(form.ComboBox2->currentIndex()));
    for (const QString& line : form.resultLines) st.add(kResult, utf8(line));
    st.add(kStart, startText(form.startStones));
    for (QAction* a : viewOptions(form))
        st.add(kViewPrefix + utf8(a->objectName()), a->isChecked() ? "1" : "0");
    if (form.gameClock) form.gameClock->capture(st);
    if (form.gameTree) form.gameTree->capture(st);
    return s;
}

FileResult RestoreWindow(TForm1& form, const Snapshot& snapshot) {
    const StateEntries& st = snapshot.state;
    const int status = std::atoi(st.value(kStatus, "-1").c_str());
    if (status < Play || status > Stop)
        return FileResult::failure(
            Text(QT_TRANSLATE_NOOP("Files", "the saved state has no game status")));
    SgfBoard start{};
    if (!readStart(st.value(kStart), start))
        return FileResult::failure(
            Text(QT_TRANSLATE_NOOP("Files", "the saved state has no start position")));
    GO record = form.game;
    std::optional<GameInfo> info;
    if (FileResult r = LoadProcessBytes(record, snapshot.process, &info); !r.ok) return r;
    form.game = std::move(record);

    form.gameStatus = GameStatus(status);
    form.BPlayerName->setText(text(st.value(kBlackName)));
    form.WPlayerName->setText(text(st.value(kWhiteName)));
    for (QLineEdit* box : {form.BPlayerName, form.WPlayerName}) box->setCursorPosition(0);
    // After the boxes, which the info follows as they change.
    if (info) form.gameInfo = std::move(*info);
    // The steps' comments go on the game's tree unless the saved tree comes back.
    if (form.gameTree) form.gameTree->adoptComments(form.gameInfo.stepComments);
    form.Memo1->setPlainText(text(st.value(kLog)));
    // Shown from its newest line, as play leaves it.
    form.Memo1->moveCursor(QTextCursor::End);
    form.logView->textReplaced();
    form.lbBlackTime->setText(text(st.value(kBlackClock)));
    form.lbWhiteTime->setText(text(st.value(kWhiteClock)));
    form.statusPanels[7]->setText(text(st.value(kHint)));
    form.ComboBox1->setCurrentIndex(std::atoi(st.value(kSizeList, "0").c_str()));
    form.ComboBox2->setCurrentIndex(std::atoi(st.value(kHandicapList, "0").c_str()));
    form.resultLines.clear();
    for (const std::string& line : st.values(kResult)) form.resultLines << text(line);
    form.startStones = start;
    // Through the items themselves, so that each option's own handler applies it.
    for (QAction* a : viewOptions(form)) {
        const std::string key = kViewPrefix + utf8(a->objectName());
        if (!st.has(key)) continue;
        if ((st.value(key) == "1") != a->isChecked()) a->trigger();
    }
    if (form.gameClock) form.gameClock->restore(st);
    if (form.gameTree) form.gameTree->restore(st);
    if (form.BoardArea->isVisible()) form.fillBoardRoom();
    form.applyGeometryRule();
    form.RedrawBoard();
    form.UpdateStatusBar();
    return FileResult::success();
}

QString savedAtFormat(bool today) {
    // Formats in the language shown, as its readers write a date.
    return today ? QCoreApplication::translate("WindowState", "HH:mm", "time of a save today")
                 : QCoreApplication::translate("WindowState", "yyyy-MM-dd HH:mm",
                                               "date and time of a save");
}

QString savedAtText(const QString& savedAt) {
    const QDateTime when = QDateTime::fromString(savedAt, Qt::ISODate);
    if (!when.isValid()) return savedAt;
    const QDateTime local = when.toLocalTime();
    return local.toString(savedAtFormat(local.date() == QDate::currentDate()));
}
