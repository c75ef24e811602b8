#pragma once

// The file commands' tests: dialogs answered by the test, and a window wired to them.
#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "ui/board/BoardView.h"
#include "files/SgfCollection.h"
#include "tests/ui/UiTestSupport.h"

// Answers the file commands' questions from queues and records what was asked.
class FakeDialogs : public FileDialogs {
public:
    std::deque<QString> names;  // answers to the save and open dialogs, in order
    bool replace = true;        // answer to "replace it?"
    QStringList asked;          // "save:*.go", "open:*.go", "replace:<path>"
    QStringList messages;
    std::vector<FileDialogSetting> shown;  // every save and open dialog, as it was asked for

    QString getSaveFileName(QWidget*, const FileDialogSetting& d) override {
        asked << "save:" + d.filter;
        shown.push_back(d);
        return next();
    }
    QString getOpenFileName(QWidget*, const FileDialogSetting& d) override {
        asked << "open:" + d.filter;
        shown.push_back(d);
        return next();
    }
    bool confirmOverwrite(QWidget*, const QString& path) override {
        asked << "replace:" + path;
        return replace;
    }
    void showMessage(QWidget*, const QString& text) override { messages << text; }
    std::deque<int> games;  // answers to the list of a file's games (-1 cancels)
    std::function<void()> whileChoosingGame;  // what happens while the list is shown
    bool agree = true;      // answer to a question
    int chooseGame(QWidget*, const SgfCollection& c, std::size_t current) override {
        asked << QString("games:%1 at %2").arg(c.games.size()).arg(current + 1);
        if (whileChoosingGame) whileChoosingGame();
        if (games.empty()) return 0;
        const int g = games.front();
        games.pop_front();
        return g;
    }
    bool confirm(QWidget*, const QString& question) override {
        asked << "confirm:" + question;
        return agree;
    }
    // Answers to "changed on disk since it was opened" (empty: Cancel).
    std::deque<ChangedOnDisk> onDisk;
    ChangedOnDisk askChangedOnDisk(QWidget*, const QString& path) override {
        asked << "changed:" + path;
        if (onDisk.empty()) return ChangedOnDisk::Cancel;
        const ChangedOnDisk answer = onDisk.front();
        onDisk.pop_front();
        return answer;
    }

private:
    QString next() {
        if (names.empty()) return QString();
        QString n = names.front();
        names.pop_front();
        return n;
    }
};

inline QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The points where two records' boards differ, by name ("D4 "), empty when they agree.
inline std::string differences(const GO& a, const GO& b) {
    std::string out;
    if (a.size != b.size) return "size " + std::to_string(a.size) + "/" + std::to_string(b.size);
    for (int x = 0; x < a.size; ++x)
        for (int y = 0; y < a.size; ++y)
            if (a.board[x][y] != b.board[x][y])
                out += ColumnLetter(x).toStdString() + std::to_string(y + 1) + " ";
    return out;
}

// A shown window whose file commands ask `dialogs`, with a fresh folder for files.
class FileCommands : public ShownForm {
protected:
    void SetUp() override {
        ShownForm::SetUp();
        ASSERT_TRUE(dir.isValid());
        form->setFileDialogs(&dialogs);
    }
    void TearDown() override { form->setFileDialogs(nullptr); }
    QString path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    FakeDialogs dialogs;
};
