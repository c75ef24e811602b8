// The program started in a desktop's language, as main() starts it: run by ctest under
// several locales, each naming the translation it must end up with.
#include <gtest/gtest.h>

#include <QAction>
#include <QByteArray>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QToolButton>

#include "ui/window/Application.h"
#include "ui/language/Language.h"
#include "ui/window/MainWindow.h"

namespace {

// The test runner sets this variable for each run, next to the locale. Unset, it reads as an empty
// string, which is not "en", so the English test would skip and the translation test would run.
QString expected() { return qEnvironmentVariable("PEBBLER_EXPECTED_LANGUAGE"); }

}  // namespace

// Relies on main() having pointed the settings at a fresh folder and applied the saved choice
// before any test runs; nothing in these tests saves a language, so their order doesn't matter.
TEST(SystemLanguage, IsTheDesktopsWhenNoneWasChosen) {
    EXPECT_EQ(Language::saved(), QString());
    EXPECT_EQ(Language::current(), expected());
}

// In English, or a locale Pebbler has no translation for, every text is the original.
TEST(SystemLanguage, EnglishKeepsEveryTextAsWritten) {
    // This condition and the one in the next test are opposites, so each run executes just one of
    // the two window tests and reports the other as skipped.
    if (expected() != QLatin1String("en")) GTEST_SKIP() << "not an English run";
    MainWindow form;
    // Texts are compared exactly, so ampersands, uneven capitals and trailing spaces, as in
    // "Change game status ", are part of what is checked. Tidying an entry here without the
    // matching source text makes the test fail.
    const struct {
        QString shown;
        const char* original;
    } texts[] = {
        {form.gameMenu->title(), "&Game"},
        {form.controlMenu->title(), "&Control"},
        {form.viewMenu->title(), "View"},
        {form.helpMenu->title(), "&Help"},
        {form.actionNew->text(), "&New"},
        {form.actionSave->text(), "&Save Process"},
        {form.actionLoad->text(), "&Load Process"},
        {form.actionSaveText->text(), "Save &As Text"},
        {form.actionPass->text(), "&Pass"},
        {form.actionStepBack->text(), "&Undo"},
        {form.actionStepForward->text(), "&Reset"},
        {form.actionEnd->text(), "&End"},
        {form.actionSemitransparent->text(), "&Semitransparent "},
        {form.actionNumbers->text(), "Numbers"},
        {form.actionHelpContents->text(), "Content"},
        {form.actionAbout->text(), "About..."},
        {form.newButton->text(), "New"},
        {form.newButton->toolTip(), "Start a new game"},
        {form.loadButton->text(), "Load"},
        {form.loadButton->toolTip(), "Load process from *.go file"},
        {form.saveButton->text(), "Save"},
        {form.saveButton->toolTip(), "Save process as *.go file"},
        {form.saveTextButton->text(), "Save &As Text"},
        {form.saveTextButton->toolTip(), "Save the game as text file"},
        {form.passButton->text(), "Pass"},
        {form.passButton->toolTip(), "Pass this step"},
        {form.stepBackButton->text(), "Undo"},
        {form.stepBackButton->toolTip(), "Take a step back"},
        {form.stepForwardButton->text(), "Reset"},
        {form.stepForwardButton->toolTip(), "take a step forward"},
        {form.endButton->text(), "End Game"},
        {form.endButton->toolTip(), "Change game status "},
        {form.sizeLabel->text(), "Board Size:"},
        {form.handicapLabel->text(), "Handicap:"},
        {form.handicapCombo->toolTip(), "Set handicap only when board size is 19"},
        {form.blackNameEdit->text(), "Black"},
        {form.whiteNameEdit->text(), "White"},
        {form.statusPanels[0]->text(), "Current Step:"},
        {form.statusPanels[2]->text(), "Current Player:"},
        {form.statusPanels[3]->text(), "Black"},
        {form.statusPanels[4]->text(), "Game Status:"},
        {form.statusPanels[5]->text(), "PLAY"},
        {form.statusPanels[7]->text(), "Press F1 to view help."},
        {form.logLines().value(0), "Message"},
    };
    // EXPECT rather than ASSERT, so one run reports every text that differs.
    for (const auto& t : texts) EXPECT_EQ(t.shown, QString::fromLatin1(t.original));
}

// In a translated language the window is in it from the start.
TEST(SystemLanguage, ATranslationIsThereFromTheStart) {
    if (expected() == QLatin1String("en")) GTEST_SKIP() << "an English run";
    MainWindow form;
    // These show only that a menu, a button and the status hint have left English; which language
    // is in force is checked by the first test.
    EXPECT_NE(form.gameMenu->title(), QStringLiteral("&Game"));
    EXPECT_NE(form.endButton->text(), QStringLiteral("End Game"));
    EXPECT_NE(form.statusPanels[7]->text(), QStringLiteral("Press F1 to view help."));
}

int main(int argc, char** argv) {
    // Settings go to a folder of this run's own: no language has been chosen there.
    QTemporaryDir home;
    // Stops with a failing exit code before any test could touch the user's real settings.
    if (!home.isValid()) return 1;
    const QByteArray root = home.path().toLocal8Bit();
    qputenv("HOME", root);
    // Where these variables are set they take precedence over HOME, so changing HOME alone could
    // still lead to the user's own folders.
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
        // For example, XDG_CONFIG_HOME becomes the folder xdg_config_home below the temporary one.
        const QByteArray dir = root + "/" + QByteArray(name).toLower();
        QDir().mkpath(QString::fromLocal8Bit(dir));
        qputenv(name, dir);
    }
    // Created after the environment is in place, so settings are looked up in the new folders.
    // Being declared after `home`, it is also destroyed before the folder is removed.
    PebblerApplication app(argc, argv);
    // Must come before the tests, which build their windows expecting the language to be in force
    // already.
    Language::apply(Language::saved());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
