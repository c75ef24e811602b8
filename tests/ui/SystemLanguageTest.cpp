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

#include "Application.h"
#include "Language.h"
#include "Unit1.h"

namespace {

// The locale's translation comes from the environment of the run. When the variable is unset this
// is an empty string, which is not "en", so the English test is skipped and the translation test
// runs.
QString expected() { return qEnvironmentVariable("PEBBLER_EXPECTED_LANGUAGE"); }

}  // namespace

TEST(SystemLanguage, IsTheDesktopsWhenNoneWasChosen) {
    // An empty saved choice is the precondition for the next check. With a language stored in the
    // settings, the current one would no longer show what the desktop's locale leads to.
    EXPECT_EQ(Language::saved(), QString());
    EXPECT_EQ(Language::current(), expected());
}

// In English, or a locale Pebbler has no translation for, every text is the original.
TEST(SystemLanguage, EnglishKeepsEveryTextAsWritten) {
    // The two window tests split the runs between them: with "en" expected this one checks and the
    // next skips, and with any other value it is the other way round.
    if (expected() != QLatin1String("en")) GTEST_SKIP() << "not an English run";
    TForm1 form;
    const struct {
        // Each text is read from the window as the table is built and compared exactly, so
        // mnemonic ampersands, doubled spaces and trailing spaces count, as in "&Semitransparent
        // ".
        QString shown;
        const char* original;
    } texts[] = {
        {form.Game1->title(), "&Game"},
        {form.Contral1->title(), "&Control"},
        {form.View1->title(), "View"},
        {form.Help1->title(), "&Help"},
        {form.New1->text(), "&New"},
        {form.Save1->text(), "&Save Process"},
        {form.Load1->text(), "&Load Process"},
        {form.SaveAsTXT1->text(), "Save &As Text"},
        {form.Pass1->text(), "&Pass"},
        {form.Undo1->text(), "&Undo"},
        {form.Reset1->text(), "&Reset"},
        {form.End1->text(), "&End"},
        {form.semitransparent1->text(), "&Semitransparent "},
        {form.Numbers1->text(), "Numbers"},
        {form.Content1->text(), "Content"},
        {form.About1->text(), "About..."},
        {form.SpeedButton2->text(), "New"},
        {form.SpeedButton2->toolTip(), "Start a new game"},
        {form.SpeedButton3->text(), "Load"},
        {form.SpeedButton3->toolTip(), "Load process from  *.go  file"},
        {form.SpeedButton4->text(), "Save"},
        {form.SpeedButton4->toolTip(), "Save process as  *.go file"},
        {form.SpeedButton8->text(), "Save &As Text"},
        {form.SpeedButton8->toolTip(), "Save the game as text file"},
        {form.SpeedButton1->text(), "Pass"},
        {form.SpeedButton1->toolTip(), "Pass this step"},
        {form.SpeedButton5->text(), "Undo"},
        {form.SpeedButton5->toolTip(), "Take a step back"},
        {form.SpeedButton6->text(), "Reset"},
        {form.SpeedButton6->toolTip(), "take a step forward"},
        {form.SpeedButton7->text(), "End Game"},
        {form.SpeedButton7->toolTip(), "Change game status "},
        {form.Label3->text(), "Board Size:"},
        {form.Label4->text(), "Handicap:"},
        {form.ComboBox2->toolTip(), "Set handicap only when board size is 19"},
        {form.BPlayerName->text(), "Black"},
        {form.WPlayerName->text(), "White"},
        {form.statusPanels[0]->text(), "Current Step:"},
        {form.statusPanels[2]->text(), "Current Player:"},
        {form.statusPanels[3]->text(), "Black"},
        {form.statusPanels[4]->text(), "Game Status:"},
        {form.statusPanels[5]->text(), "PLAY"},
        {form.statusPanels[7]->text(), "Press F1 to view help."},
        {form.logLines().value(0), "Message"},
    };
    // EXPECT lets the loop go on after a mismatch, so one run reports every text that differs.
    for (const auto& t : texts) EXPECT_EQ(t.shown, QString::fromLatin1(t.original));
}

// In a translated language the window is in it from the start.
TEST(SystemLanguage, ATranslationIsThereFromTheStart) {
    if (expected() == QLatin1String("en")) GTEST_SKIP() << "an English run";
    TForm1 form;
    // The test asks only that the text is no longer the English one, so the same code serves each
    // translated locale without holding its words.
    EXPECT_NE(form.Game1->title(), QStringLiteral("&Game"));
    EXPECT_NE(form.SpeedButton7->text(), QStringLiteral("End Game"));
    EXPECT_NE(form.statusPanels[7]->text(), QStringLiteral("Press F1 to view help."));
}

// The order matters here: the folders are set before the application object exists, and the
// language is applied before a test builds a window.
int main(int argc, char** argv) {
    // Settings go to a folder of this run's own: no language has been chosen there.
    QTemporaryDir home;
    if (!home.isValid()) return 1;
    const QByteArray root = home.path().toLocal8Bit();
    qputenv("HOME", root);
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
        // The folder is named after the variable in lower case: XDG_CONFIG_HOME points at
        // xdg_config_home below the temporary folder.
        const QByteArray dir = root + "/" + QByteArray(name).toLower();
        QDir().mkpath(QString::fromLocal8Bit(dir));
        qputenv(name, dir);
    }
    // As a local declared after the temporary folder, the application is destroyed before it, so
    // the folder outlasts whatever the application still writes on its way out.
    PebblerApplication app(argc, argv);
    // No test applies a language itself, so both window tests rely on this call.
    Language::apply(Language::saved());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
