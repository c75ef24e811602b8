// The menus' keys: every caption reachable by a letter, no two alike in one menu, in
// every language; the English captions without an '&' reachable all the same.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QTest>

#include "ui/language/Language.h"
#include "ui/window/MenuMnemonics.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/window/MainWindow.h"

namespace {

// The lists whose items are names, not commands: the languages, each in itself, and the
// games and files lately used.
bool isNameList(const QMenu* menu) {
    return menu->objectName() == QLatin1String("languageMenu") ||
           menu->objectName() == QLatin1String("recentGamesMenu");
}

// The English captions that are written without an '&' and keep their words.
const QStringList kPlainEnglish = {"View", "Numbers", "Content", "About..."};

// Each menu's items without a key, and the keys two of its items share, as readable lines.
// A translation marks every key in its captions; English only leaves out kPlainEnglish's.
void checkLevel(const QString& where, const QList<QAction*>& items, bool english,
                QStringList& faults) {
    QMap<QChar, QString> seen;
    for (QAction* a : items) {
        if (a->isSeparator() || !a->isVisible()) continue;
        const QChar key = MenuMnemonics::keyOf(a, items);
        const bool marked = !MenuMnemonics::ownKeyOf(a->text()).isNull();
        if (!marked && !(english && kPlainEnglish.contains(a->text())))
            faults << where + QStringLiteral(": \"%1\" marks no key").arg(a->text());
        if (key.isNull())
            faults << where + QStringLiteral(": \"%1\" has no key").arg(a->text());
        else if (seen.contains(key))
            faults << where + QStringLiteral(": \"%1\" and \"%2\" share %3").arg(seen[key], a->text(), key);
        else
            seen[key] = a->text();
        if (a->menu() && !isNameList(a->menu()))
            checkLevel(where + QStringLiteral(" > ") + a->text(), a->menu()->actions(), english,
                       faults);
    }
}

struct English {
    ~English() { Language::apply(QStringLiteral("en")); }
};

}  // namespace

// Resign once shared G with Go to Step; View, Numbers, Content and About had no key at all.
TEST(MenuKeys, EveryMenuOfEveryLanguageHasDistinctKeys) {
    English guard;
    for (const char* code : {"en", "de", "ja", "ko", "zh_CN", "zh_TW"}) {
        Language::apply(QString::fromLatin1(code));
        MainWindow form;
        QStringList faults;
        checkLevel(QString::fromLatin1(code), form.mainMenu->actions(), code == std::string("en"),
                   faults);
        EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
    }
}

class MenuKeysShown : public ShownForm {};

// The English captions stay as they are written, and still answer to their letters.
TEST_F(MenuKeysShown, EnglishCaptionsWithoutAnAmpersandAnswerToTheirLetter) {
    ASSERT_EQ(form->viewMenu->title(), "View");
    ASSERT_EQ(form->actionNumbers->text(), "Numbers");
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form.get(), Qt::Key_V, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->viewMenu->isVisible(); }, 2000)) << "Alt+V opened nothing";
    QTest::keyClick(form->viewMenu, Qt::Key_N);
    EXPECT_TRUE(form->actionNumbers->isChecked());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form->viewMenu->isVisible(); }, 2000));
    QList<QAction*> help = form->helpMenu->actions();
    EXPECT_EQ(MenuMnemonics::keyOf(form->actionHelpContents, help), QChar('C'));
    EXPECT_EQ(MenuMnemonics::keyOf(form->actionAbout, help), QChar('A'));

    // A translation marks its own keys: the English Alt+V goes with the English words.
    auto altV = [&] {
        int n = 0;
        for (QShortcut* k : form->findChildren<QShortcut*>())
            n += k->key() == QKeySequence(Qt::ALT | Qt::Key_V);
        return n;
    };
    EXPECT_EQ(altV(), 1);
    English guard;
    Language::apply(QStringLiteral("de"));
    QCoreApplication::processEvents();
    ASSERT_EQ(form->viewMenu->title(), "&Ansicht");
    EXPECT_EQ(altV(), 0);
    Language::apply(QStringLiteral("en"));
    QCoreApplication::processEvents();
    EXPECT_EQ(altV(), 1);
}
