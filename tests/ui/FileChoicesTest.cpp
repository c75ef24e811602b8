// What the file dialogs suggest and remember, the dialogs themselves, and the lists after a
// game is opened.
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QSettings>
#include <memory>

#include "ui/dialogs/FileChoices.h"
#include "ui/files/GameFiles.h"
#include "tests/ui/FileTestSupport.h"
#include "files/ProcessFile.h"

TEST(FileChoices, SuggestedNamesAreSafeFileNames) {
    const QDate day(2026, 12, 22);
    const struct {
        const char* black;
        const char* white;
        const char* extension;
        QString want;
    } cases[] = {
        {"Black", "White", ".sgf", "Black-White-2026-12-22.sgf"},
        {"Ann Lee", "Bo/b", ".go", "Ann_Lee-Bo_b-2026-12-22.go"},
        {"", "   ", ".txt", "Black-White-2026-12-22.txt"},
        {"../..", "a*?<>|:\"\\b", ".png", "Black-a_b-2026-12-22.png"},
        {"-rf", ".hidden.", ".sgf", "rf-hidden-2026-12-22.sgf"},
        {"Åsa", "李昌镐", ".sgf", "Åsa-李昌镐-2026-12-22.sgf"},
        {"tab\there\nnewline", "x", ".sgf", "tab_here_newline-x-2026-12-22.sgf"},
        {"0123456789012345678901234567890123456789toolong", "W", ".go",
         "0123456789012345678901234567890123456789-W-2026-12-22.go"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(suggestedFileName(QString::fromUtf8(c.black), QString::fromUtf8(c.white), day,
                                    QString::fromLatin1(c.extension)),
                  c.want)
            << c.black << " / " << c.white;
}

// The save dialogs suggest the players' names and today; every dialog opens in the folder
// of the file last chosen, also in a window started later, but not in one since removed.
TEST_F(FileCommands, DialogsSuggestANameAndStartWhereTheLastFileWas) {
    QSettings().remove(QStringLiteral("dialogs/folder"));
    form->blackNameEdit->setText("Ann Lee");
    form->whiteNameEdit->setText("Bob");
    const QDate before = QDate::currentDate();
    dialogs.names = {path("first"), path("second"), QString()};
    form->onSaveSgf();
    form->onSavePicture();
    form->onLoad();
    const QDate after = QDate::currentDate();
    ASSERT_EQ(dialogs.shown.size(), 3u);
    ASSERT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("; ").toStdString();
    EXPECT_TRUE(QFileInfo::exists(path("first.sgf")));
    EXPECT_TRUE(QFileInfo::exists(path("second.png")));

    const QString sgf = dialogs.shown[0].suggestion;
    EXPECT_TRUE(sgf == "Ann_Lee-Bob-" + before.toString(Qt::ISODate) + ".sgf" ||
                sgf == "Ann_Lee-Bob-" + after.toString(Qt::ISODate) + ".sgf")
        << sgf.toStdString();
    EXPECT_TRUE(dialogs.shown[0].folder.isEmpty());
    EXPECT_TRUE(dialogs.shown[1].suggestion.endsWith(".png"));
    EXPECT_EQ(dialogs.shown[1].folder, dir.path());
    EXPECT_TRUE(dialogs.shown[2].suggestion.isEmpty()) << "an open dialog suggests nothing";
    EXPECT_EQ(dialogs.shown[2].folder, dir.path());
    EXPECT_EQ(dialogs.shown[2].filter, "*.go") << "the pattern stays";

    MainWindow later;
    later.clockTimer->stop();
    FakeDialogs answers;
    later.setFileDialogs(&answers);
    later.onOpenSgf();
    ASSERT_EQ(answers.shown.size(), 1u);
    EXPECT_EQ(answers.shown[0].folder, dir.path());

    ASSERT_TRUE(QDir(dir.path()).mkdir("gone"));
    answers.names = {path("gone/game"), QString()};
    later.onSave();
    ASSERT_TRUE(QDir(path("gone")).removeRecursively());
    later.onSave();
    ASSERT_EQ(answers.shown.size(), 3u);
    EXPECT_TRUE(answers.shown[2].folder.isEmpty()) << answers.shown[2].folder.toStdString();
    later.setFileDialogs(nullptr);
}

// The desktop's dialogs as the commands build them: named filters over the same patterns,
// the start folder and name, and a name typed without its extension found with it.
TEST_F(FileCommands, DesktopDialogsNameTheirFiltersAndAddTheExtension) {
    const struct {
        const FileDialogSetting& setting;
        bool save;
        const char* filter;
    } cases[] = {
        {form->files->saveProcessDialog, true, "Pebbler games (*.go)"},
        {form->files->loadProcessDialog, false, "Pebbler games (*.go)"},
        {form->files->saveTextDialog, true, "Text (*.txt)"},
        {form->files->saveSgfDialog, true, "SGF game records (*.sgf)"},
        {form->files->openSgfDialog, false, "SGF game records (*.sgf)"},
        {form->files->savePictureDialog, true, "PNG pictures (*.png)"},
    };
    for (const auto& c : cases) {
        std::unique_ptr<QFileDialog> d(QtFileDialogs::makeDialog(form.get(), c.setting, c.save));
        EXPECT_EQ(d->nameFilters(), QStringList({c.filter})) << c.filter;
        EXPECT_EQ(d->acceptMode(), c.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    }

    FileDialogSetting save = form->files->saveSgfDialog;
    save.folder = dir.path();
    save.suggestion = "Black-White-2026-12-22.sgf";
    std::unique_ptr<QFileDialog> s(QtFileDialogs::makeDialog(form.get(), save, true));
    EXPECT_EQ(QDir(s->directory()).absolutePath(), QDir(dir.path()).absolutePath());
    EXPECT_EQ(s->selectedFiles(), QStringList({path("Black-White-2026-12-22.sgf")}));

    writeFile(path("game.go"), "not read here");
    FileDialogSetting open = form->files->loadProcessDialog;
    open.folder = dir.path();
    open.suggestion = "game";  // as typed
    std::unique_ptr<QFileDialog> o(QtFileDialogs::makeDialog(form.get(), open, false));
    o->setOption(QFileDialog::DontUseNativeDialog);
    // Were the name refused, the dialog would say so in a message box: close it.
    QTimer::singleShot(2000, [] {
        if (QWidget* box = QApplication::activeModalWidget()) box->close();
    });
    o->open();
    static_cast<QDialog*>(o.get())->accept();  // as the Open button does
    EXPECT_EQ(o->result(), QDialog::Accepted);
    EXPECT_EQ(o->selectedFiles(), QStringList({path("game.go")}));
}

// After Load or Open the lists show the game's size and no handicap, and the next New
// starts a game like it; a refused file leaves the lists alone.
TEST_F(FileCommands, ListsFollowTheOpenedGame) {
    newGame(9);
    ASSERT_TRUE(SaveProcess(form->game, path("nine.go").toStdString()).ok);
    writeFile(path("thirteen.sgf"), "(;GM[1]FF[4]SZ[13]HA[2]AB[dd][jj]PL[W];W[cc])");
    writeFile(path("six.sgf"), "(;GM[1]FF[4]SZ[6];B[cc];W[dd])");
    writeFile(path("broken.sgf"), "(;GM[1]FF[4]SZ[25];B[cc];W[cc])");

    const struct {
        void (MainWindow::*command)();
        QString typed;
        const char* size;
    } cases[] = {
        {&MainWindow::onLoad, path("nine"), "9"},  // typed without ".go"
        {&MainWindow::onOpenSgf, path("thirteen.sgf"), "13"},
        {&MainWindow::onOpenSgf, path("six"), "6"},
    };
    for (const auto& c : cases) {
        newGame(19, 4);
        dialogs.names = {c.typed};
        (form.get()->*c.command)();
        ASSERT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("; ").toStdString();
        EXPECT_EQ(form->sizeCombo->currentText(), c.size);
        EXPECT_EQ(form->handicapCombo->currentText(), "0");
        form->actionNew->trigger();
        EXPECT_EQ(form->game.size, QString(c.size).toInt());
        EXPECT_EQ(form->game.step, 0);
    }
    // A size the list lacked takes its place in the descending list.
    QStringList sizes;
    for (int i = 0; i < form->sizeCombo->count(); ++i) sizes << form->sizeCombo->itemText(i);
    EXPECT_EQ(sizes, QStringList({"19", "17", "15", "14", "13", "11", "9", "7", "6", "5", "3"}));

    newGame(15, 0);
    form->sizeCombo->setCurrentText("17");
    form->handicapCombo->setCurrentText("3");
    dialogs.names = {path("broken.sgf")};
    form->onOpenSgf();
    EXPECT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(form->sizeCombo->currentText(), "17");
    EXPECT_EQ(form->handicapCombo->currentText(), "3");
    EXPECT_EQ(form->game.size, 15);
}
