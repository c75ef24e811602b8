// The window in each of its languages: translated words, texts that fit their fixed
// boxes, switching while running, and CJK text drawn with real glyphs.
#include <gtest/gtest.h>

#include <QTableView>
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QSet>
#include <QFile>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QApplication>
#include <QHelpEvent>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <QTreeWidget>
#include <memory>

#include "tests/ui/FileTestSupport.h"
#include "files/SgfCollection.h"
#include "ui/analysis/ScoreGraph.h"
#include "ui/dialogs/GameInfoDialog.h"
#include "ui/dialogs/GamesInFile.h"
#include "ui/language/Translatable.h"
#include "ui/help/HelpWindow.h"
#include "ui/language/Language.h"
#include "ui/window/MainWindow.h"

namespace {

const QStringList kTranslations = {QStringLiteral("de"), QStringLiteral("ja"),
                                   QStringLiteral("ko"), QStringLiteral("zh_CN"),
                                   QStringLiteral("zh_TW")};

// Puts English back whatever a test did.
struct LanguageGuard {
    ~LanguageGuard() { Language::apply(QStringLiteral("en")); }
};

// Text drawn with `font`, as pixels.
QImage drawn(const QString& text, const QFont& font) {
    QImage image(64, 32, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QRect(0, 0, 64, 32), Qt::AlignLeft | Qt::AlignVCenter, text);
    return image;
}

}  // namespace

TEST(Language, LocalesChooseTheirTranslation) {
    struct Case {
        const char* locale;
        const char* expected;
    } cases[] = {
        {"ja_JP", "ja"},    {"ko_KR", "ko"},    {"zh_CN", "zh_CN"}, {"zh_SG", "zh_CN"},
        {"zh_TW", "zh_TW"}, {"zh_HK", "zh_TW"}, {"de_DE", "de"},    {"de_AT", "de"},
        {"en_US", "en"},    {"fr_FR", "en"},    {"C", "en"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Language::resolve(QString::fromLatin1(c.locale)), QString::fromLatin1(c.expected))
            << c.locale;
}

TEST(Language, EachTranslationReplacesTheWindowsWords) {
    LanguageGuard guard;
    for (const QString& code : kTranslations) {
        Language::apply(code);
        MainWindow form;
        EXPECT_NE(form.gameMenu->title(), QStringLiteral("&Game")) << code.toStdString();
        EXPECT_NE(form.actionNew->text(), QStringLiteral("&New")) << code.toStdString();
        EXPECT_NE(form.endButton->text(), QStringLiteral("End Game")) << code.toStdString();
        EXPECT_NE(form.statusPanels[5]->text(), QStringLiteral("PLAY")) << code.toStdString();
        EXPECT_NE(statusWord(Stop), QStringLiteral("STOP")) << code.toStdString();
    }
}

// The side panel and the status bar keep the sizes they were laid out with, so every
// translation must fit them as it stands.
TEST(Language, TranslatedTextsFitTheirFixedBoxes) {
    LanguageGuard guard;
    for (const QString& code : kTranslations) {
        Language::apply(code);
        MainWindow form;
        auto fits = [&](QWidget* w, const QString& text, int room) {
            const int width = w->fontMetrics().horizontalAdvance(QString(text).remove('&'));
            EXPECT_LE(width, room) << code.toStdString() << ": \"" << text.toStdString()
                                   << "\" in " << w->objectName().toStdString();
        };
        for (QToolButton* b : form.controlPanel->findChildren<QToolButton*>())
            fits(b, b->text(), b->width() - 2);
        for (QLabel* label : {form.sizeLabel, form.handicapLabel})
            fits(label, label->text(), (label == form.sizeLabel ? form.sizeCombo : form.handicapCombo)
                                               ->x() - label->x());
        for (QLineEdit* name : {form.blackNameEdit, form.whiteNameEdit})
            fits(name, name->text(), name->width() - 4);
        for (int i : {0, 2, 4, 7})
            fits(form.statusPanels[i], form.statusPanels[i]->text(),
                 form.statusPanels[i]->contentsRect().width());
        // FILL once showed as "FÜLLE" in German.
        for (GameStatus status : {Play, Pause, Kill, Fill, Stop})
            fits(form.statusPanels[5], statusWord(status), form.statusPanels[5]->contentsRect().width());
        // What else panel 7 shows: the steps of ending a game, the engine at work.
        QLabel* hint = form.statusPanels[7];
        for (const char* source : {"Click on the board to take dead stones off",
                                   "Left/right click to fill in black/white stones.",
                                   "Play has ended: F6 to count, or Continue from Here"})
            fits(hint, QCoreApplication::translate("MainWindow", source), hint->contentsRect().width());
        fits(hint, QCoreApplication::translate("EngineControl", "Engine thinking..."),
             hint->contentsRect().width());
        // Panel 3 names the player to move: the default names.
        for (QLineEdit* name : {form.blackNameEdit, form.whiteNameEdit})
            fits(form.statusPanels[3], name->text(), form.statusPanels[3]->contentsRect().width());
    }
}

TEST(Language, SwitchingWhileRunningRetranslatesTheWindow) {
    LanguageGuard guard;
    Language::apply(QStringLiteral("en"));
    MainWindow form;
    ASSERT_EQ(form.gameMenu->title(), QStringLiteral("&Game"));
    Language::apply(QStringLiteral("ja"));
    QCoreApplication::processEvents();
    EXPECT_EQ(form.gameMenu->title(), QString::fromUtf8("ゲーム(&G)"));
    EXPECT_EQ(form.statusPanels[5]->text(), QString::fromUtf8("対局中"));
    EXPECT_EQ(form.statusPanels[7]->text(), QString::fromUtf8("F1 キーでヘルプを表示します。"));
    Language::apply(QStringLiteral("en"));
    QCoreApplication::processEvents();
    EXPECT_EQ(form.gameMenu->title(), QStringLiteral("&Game"));
    EXPECT_EQ(form.statusPanels[7]->text(), QStringLiteral("Press F1 to view help."));
}

TEST(Language, TheLanguageMenuOffersEveryChoiceAndRemembersIt) {
    LanguageGuard guard;
    MainWindow form;
    QMenu* menu = form.findChild<QMenu*>(QStringLiteral("languageMenu"));
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), Language::choices().size());
    menu->actions().at(5)->trigger();  // Korean
    EXPECT_EQ(Language::saved(), QStringLiteral("ko"));
    QCoreApplication::processEvents();
    EXPECT_EQ(form.controlMenu->title(), QString::fromUtf8("조작(&C)"));
    menu->actions().at(1)->trigger();  // English
    EXPECT_EQ(Language::saved(), QStringLiteral("en"));
}

// A glyph the fonts lack is drawn as a box; CJK names and log lines must not be.
TEST(Language, CjkTextIsDrawnWithRealGlyphs) {
    MainWindow form;
    const QImage missing = drawn(QString(QChar(0xE000)), form.logEdit->font());
    for (const char* text : {"黒", "白", "黑", "흑", "백"}) {
        for (const QFont& font : {QFont(form.logEdit->font()), form.blackNameEdit->font(),
                                  form.statusPanels[3]->font()}) {
            const QImage image = drawn(QString::fromUtf8(text), font);
            EXPECT_NE(image, missing) << text << " in " << font.family().toStdString();
            EXPECT_NE(image, drawn(QString(), font)) << text << " drew nothing";
        }
    }
}

// The game info commands and their dialog, with Qt's own buttons in the same language.
TEST(Language, GameInfoSpeaksEachLanguage) {
    LanguageGuard guard;
    const QStringList english = {"&Black:", "&White:", "Rank:", "&Komi:", "&Result:", "&Date:",
                                 "&Event:", "R&ound:", "&Place:", "R&ules:", "&Comment:", "Other:"};
    GameInfo info;
    info.others.push_back({"TM", {"600"}});  // so that "Other:" is shown too
    for (const QString& code : kTranslations) {
        Language::apply(code);
        MainWindow form;
        EXPECT_NE(form.actionGameInfo->text(), QStringLiteral("Game &Info...")) << code.toStdString();
        EXPECT_NE(form.actionResign->text(), QStringLiteral("Res&ign")) << code.toStdString();
        GameInfoDialog dialog(info);
        EXPECT_NE(dialog.windowTitle(), QStringLiteral("Game Info")) << code.toStdString();
        int labels = 0;
        for (QLabel* label : dialog.findChildren<QLabel*>()) {
            ++labels;
            // German players say "Komi" too.
            if (code == "de" && label->text() == QStringLiteral("&Komi:")) continue;
            EXPECT_FALSE(english.contains(label->text()))
                << code.toStdString() << ": " << label->text().toStdString();
        }
        EXPECT_EQ(labels, english.size() + 1) << code.toStdString();  // "Rank:" twice
        // The presets write their numbers as the komi field does: German showed "0,0"
        // beside "5.5".
        const QChar point = dialog.komi->locale().decimalPoint().front();
        // ... and as the result line and the estimates do: German showed "6,5" here but
        // "Weiß gewinnt mit 1.5" in the result.
        EXPECT_EQ(point, QLatin1Char('.')) << code.toStdString();
        // A comma typed, as German writes the komi, is the point.
        dialog.komi->clear();
        QTest::keyClicks(dialog.komi, QStringLiteral("7,5"));
        EXPECT_EQ(dialog.komi->value(), 7.5) << code.toStdString();
        EXPECT_TRUE(dialog.komi->text().contains(point)) << code.toStdString();
        EXPECT_EQ(dialog.commonKomi[2]->text(), QStringLiteral("5") + point + QStringLiteral("5"))
            << code.toStdString();
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        EXPECT_NE(buttons->button(QDialogButtonBox::Cancel)->text().remove('&'),
                  QStringLiteral("Cancel"))
            << code.toStdString();
    }
}

// Every winner line in every language, where the window shows it: panel 7.
TEST(Language, WinnerLinesAreTranslatedAndFitTheStatusBar) {
    LanguageGuard guard;
    const GameResult results[] = {
        GameResult::byScore(190, 171, Komi{13}), GameResult::byScore(171, 190, Komi{13}),
        GameResult::byScore(184, 177, Komi{14}), GameResult::byResignation(Black),
        GameResult::byResignation(White),        GameResult::onTime(Black),
        GameResult::onTime(White),               GameResult::fromSgf("B+F"),
        GameResult::fromSgf("W+F"),              GameResult::fromSgf("B+"),
        GameResult::fromSgf("W+"),               GameResult::fromSgf("Void"),
        GameResult::fromSgf("?"),
    };
    for (const QString& code : kTranslations) {
        Language::apply(code);
        MainWindow form;
        QLabel* panel = form.statusPanels[7];
        for (const GameResult& r : results) {
            const QString line = translated(r.winnerText());
            const std::string english = r.winnerLine();
            // German players say "Jigo" too.
            if (!(code == "de" && english == "Jigo")) {
                EXPECT_NE(line.toStdString(), english) << code.toStdString();
            }
            EXPECT_LE(panel->fontMetrics().horizontalAdvance(line), panel->contentsRect().width())
                << code.toStdString() << ": " << line.toStdString();
        }
        // The margin and a result read from a file stay as they were.
        EXPECT_TRUE(translated(results[0].winnerText()).contains("12.5")) << code.toStdString();
        EXPECT_TRUE(translated(results[12].winnerText()).contains("?")) << code.toStdString();
    }
}

TEST(Language, ResigningIsLoggedAndAnnouncedInTheLanguage) {
    LanguageGuard guard;
    Language::apply(QStringLiteral("ja"));
    MainWindow form;
    form.actionResign->trigger();
    EXPECT_EQ(form.logLines().mid(form.logLines().size() - 2),
              QStringList({QString::fromUtf8("1  黒  投了"), QString::fromUtf8("白 中押し勝ち")}));
    EXPECT_EQ(form.statusPanels[7]->text(), QString::fromUtf8("白 中押し勝ち"));
}

class LanguageFileMessages : public FileCommands {
protected:
    void TearDown() override {
        FileCommands::TearDown();
        Language::apply(QStringLiteral("en"));
    }
};

// A message made by the file formats reaches the user translated, its numbers and the
// file's name kept, the parts it is made of translated too.
TEST_F(LanguageFileMessages, AreShownInTheLanguage) {
    const QString file = path("short.go");
    writeFile(file, QByteArray(812, '\0'));
    const QString notes = path("notes");
    writeFile(notes, QByteArray("no game here"));
    struct Case {
        const char* code;
        const char* tooShort;  // the words the message must hold
    } cases[] = {
        {"ja", "短すぎます"}, {"ko", "너무 짧습니다"}, {"zh_CN", "太短"},
        {"zh_TW", "太短"},    {"de", "zu kurz"},
    };
    for (const Case& c : cases) {
        Language::apply(QString::fromLatin1(c.code));
        dialogs.messages.clear();
        dialogs.names = {file};
        form->onLoad();
        ASSERT_EQ(dialogs.messages.size(), 1) << c.code;
        const QString shown = dialogs.messages.front();
        EXPECT_TRUE(shown.startsWith(file)) << shown.toStdString();
        for (const char* part : {"812", "25368"}) {
            EXPECT_TRUE(shown.contains(part)) << shown.toStdString();
        }
        EXPECT_TRUE(shown.contains(QString::fromUtf8(c.tooShort))) << shown.toStdString();
        EXPECT_FALSE(shown.contains("too short")) << shown.toStdString();

        // A file that is neither kind: the sentence and both readers' reasons translated.
        dialogs.messages.clear();
        ASSERT_FALSE(form->openFromCommandLine({notes}));
        ASSERT_EQ(dialogs.messages.size(), 1) << c.code;
        EXPECT_FALSE(dialogs.messages.front().contains("neither")) << c.code;
        EXPECT_FALSE(dialogs.messages.front().contains("too short")) << c.code;
        EXPECT_TRUE(dialogs.messages.front().contains("notes")) << c.code;
    }
}

namespace {

// The keys a help page names: function keys and Ctrl combinations, German ones spelled as
// in English.
QSet<QString> keysOn(const QString& page) {
    QFile file(page);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QString text = QString::fromUtf8(file.readAll());
    text.replace(QStringLiteral("Strg+"), QStringLiteral("Ctrl+"))
        .replace(QStringLiteral("Umschalt+"), QStringLiteral("Shift+"));
    QSet<QString> keys;
    static const QRegularExpression kKey(QStringLiteral("<kbd>((F\\d+)|(Ctrl\\+[^<]+))</kbd>"));
    for (const QRegularExpressionMatch& m : kKey.globalMatch(text)) keys << m.captured(1);
    return keys;
}

}  // namespace

// A name nobody typed and the log's heading follow a switch of language; a typed name stays.
// They once kept the old language's words.
TEST(Language, DefaultNamesAndTheLogHeadingFollowASwitch) {
    LanguageGuard guard;
    Language::apply(QStringLiteral("en"));
    MainWindow form;
    form.whiteNameEdit->setText(QStringLiteral("Honinbo"));
    form.whiteNameEdit->textEdited(form.whiteNameEdit->text());
    for (const char* code : {"de", "ja", "en"}) {
        Language::apply(QString::fromLatin1(code));
        QCoreApplication::processEvents();
        EXPECT_EQ(form.blackNameEdit->text(), QCoreApplication::translate("MainWindow", "Black", "default name"))
            << code;
        EXPECT_EQ(form.whiteNameEdit->text(), QStringLiteral("Honinbo")) << code;
        EXPECT_EQ(form.logLines().value(0), QCoreApplication::translate("MainWindow", "Message")) << code;
        EXPECT_EQ(form.statusPanels[3]->text(), form.blackNameEdit->text()) << code;
        EXPECT_EQ(form.gameInfo.blackName, form.blackNameEdit->text().toStdString()) << code;
    }
    Language::apply(QStringLiteral("de"));
    QCoreApplication::processEvents();
    EXPECT_EQ(form.blackNameEdit->text(), QStringLiteral("Schwarz"));
}

// Each translation's help: its pages beside the English ones, naming every key the English
// shortcut page names, the help window opening at its contents page and turning to another
// language's when the language changes.
TEST(Language, HelpPagesInEachLanguage) {
    LanguageGuard guard;
    const QDir pages(helpPagesBeside(MainWindow::helpFilePath()));
    const QSet<QString> english = keysOn(pages.filePath("keys.html"));
    ASSERT_TRUE(english.contains("F6") && english.contains("Ctrl+I")) << "keys.html unread";
    Language::apply(QStringLiteral("en"));
    HelpWindow window(pages.path(), nullptr);
    EXPECT_EQ(window.browser()->source(), QUrl::fromLocalFile(pages.filePath("index.html")));
    for (const QString& code : kTranslations) {
        for (const char* page : {"index.html", "keys.html", "endgame.html"})
            EXPECT_TRUE(pages.exists(code + "/" + page)) << code.toStdString() << "/" << page;
        const QSet<QString> named = keysOn(pages.filePath(code + "/keys.html"));
        for (const QString& key : english)
            EXPECT_TRUE(named.contains(key)) << code.toStdString() << "/keys.html lacks " << key.toStdString();
        Language::apply(code);
        QCoreApplication::processEvents();
        EXPECT_EQ(window.browser()->source(), QUrl::fromLocalFile(pages.filePath(code + "/index.html")))
            << code.toStdString();
        EXPECT_NE(window.windowTitle(), QStringLiteral("Pebbler Help")) << code.toStdString();
        EXPECT_FALSE(window.browser()->toPlainText().isEmpty()) << code.toStdString();
    }
    Language::apply(QStringLiteral("en"));
    QCoreApplication::processEvents();
    EXPECT_EQ(window.browser()->source(), QUrl::fromLocalFile(pages.filePath("index.html")));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Pebbler Help"));
}

namespace {

// Every menu's title and item in the menu bar, depth first, but for the Language submenu
// whose items are each language's own name.
QStringList menuTexts(QMenu* menu) {
    QStringList out{menu->title()};
    if (menu->objectName() == QLatin1String("languageMenu")) return out;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator()) continue;
        if (a->menu())
            out << menuTexts(a->menu());
        else
            out << a->text();
    }
    return out;
}

QStringList menuBarTexts(const MainWindow& form) {
    QStringList out;
    for (QAction* a : form.mainMenu->actions())
        if (a->menu()) out << menuTexts(a->menu());
    return out;
}

}  // namespace

// Whatever another part of the program adds to the menus comes translated too.
TEST(Language, EveryMenuItemIsTranslated) {
    LanguageGuard guard;
    Language::apply(QStringLiteral("en"));
    const QStringList english = menuBarTexts(MainWindow());
    ASSERT_GT(english.size(), 30);
    // Words German Go players and programs use as they are.
    const QStringList sameInGerman = {QStringLiteral("&Engine...")};
    for (const QString& code : kTranslations) {
        Language::apply(code);
        const QStringList shown = menuBarTexts(MainWindow());
        ASSERT_EQ(shown.size(), english.size()) << code.toStdString();
        for (qsizetype i = 0; i < shown.size(); ++i) {
            if (code == "de" && sameInGerman.contains(english[i])) continue;
            EXPECT_NE(shown[i], english[i]) << code.toStdString() << ": untranslated "
                                            << english[i].toStdString();
        }
    }
}

// At its smallest the window shows every control whole, in every language: the side
// panel's controls inside it, the status bar's captions and values apart and whole (the
// hint line may be elided), and a 19-line board of 16-pixel cells. Narrower, at scale 2
// and 800 px wide, captions overprinted their values, the clock mark, the handicap box
// and "Save As Text" were cut, and the board shrank to 8-pixel cells.
TEST(Language, SmallestWindowShowsEveryControlWhole) {
    LanguageGuard guard;
    QStringList codes = kTranslations;
    codes.prepend(QStringLiteral("en"));
    for (const QString& code : codes) {
        Language::apply(code);
        MainWindow form;
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        form.resize(1, 1);
        QCoreApplication::processEvents();
        const std::string where = code.toStdString();
        EXPECT_EQ(form.size(), form.minimumSize()) << where;
        EXPECT_LT(form.minimumWidth(), 727) << where;
        EXPECT_LT(form.minimumHeight(), 548) << where;
        // The side panel's controls, inside it and inside the window.
        const QRect window = form.rect();
        for (QWidget* w : form.controlPanel->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(&form) || w->parentWidget()->inherits("QComboBox")) continue;
            const QRect r(w->mapTo(&form, QPoint(0, 0)), w->size());
            EXPECT_TRUE(window.contains(r)) << where << " " << w->objectName().toStdString();
            const QRect panel(form.sidePanel->mapTo(&form, QPoint(0, 0)), form.sidePanel->size());
            EXPECT_TRUE(panel.contains(r)) << where << " " << w->objectName().toStdString();
            if (auto* b = qobject_cast<QToolButton*>(w)) {
                const QString text = b->text().remove(QLatin1Char('&'));
                EXPECT_LE(b->fontMetrics().horizontalAdvance(text), b->width()) << where << " " << text.toStdString();
            }
        }
        // The status bar's panels but the hint line: apart, whole, and their text whole.
        for (int i = 0; i < 7; ++i) {
            QLabel* p = form.statusPanels[i];
            const QRect r(p->mapTo(&form, QPoint(0, 0)), p->size());
            EXPECT_TRUE(window.contains(r)) << where << " panel " << i;
            EXPECT_LE(p->fontMetrics().horizontalAdvance(p->text()), p->contentsRect().width())
                << where << " panel " << i << " " << p->text().toStdString();
            if (i > 0) {
                EXPECT_GT(p->x(), form.statusPanels[i - 1]->geometry().right()) << where << " panel " << i;
            }
        }
        // The board takes its room and its cells read.
        EXPECT_GE(form.board->cellSize(), 16) << where;
        const int room = std::min(form.boardArea->width(), form.boardArea->height());
        EXPECT_EQ(form.boardPanel->width(), BoardGeometryFor(room, 19).side) << where;
    }
}

// A status word names a state of the game, never a command: the help says "press End and
// the status becomes ...", which went round in a circle where Japanese and Korean called
// PAUSE by the End command's word (終局, 종국) and Chinese STOP too (终局), and Japanese
// STOP by Quit's (終了). Every menu item and button is held against every status word.
TEST(Language, StatusWordsDifferFromEveryCommand) {
    LanguageGuard guard;
    // A command's word: its text without the mnemonic, "(&E)" or "&", and the dots.
    auto word = [](QString text) {
        static const QRegularExpression mnemonic(QStringLiteral("\\(&.\\)|&|\\.\\.\\.$|…$"));
        return text.remove(mnemonic).trimmed();
    };
    for (const QString& code : QStringList{QStringLiteral("en")} + kTranslations) {
        Language::apply(code);
        MainWindow form;
        QStringList commands;
        for (const QString& item : menuBarTexts(form)) commands << word(item);
        for (QToolButton* b : form.controlPanel->findChildren<QToolButton*>()) commands << word(b->text());
        ASSERT_GT(commands.size(), 30);
        for (GameStatus status : {Play, Pause, Kill, Fill, Stop}) {
            const QString shown = statusWord(status);
            for (const QString& command : commands)
                EXPECT_NE(shown.toCaseFolded(), command.toCaseFolded())
                    << code.toStdString() << ": the status " << shown.toStdString()
                    << " is also a command's word";
        }
    }
}

// The score's short forms and the results of Games in This File are the language's: the
// graph's scale read "B +70" and its turning points "(W+20.5)", the list "B+R" and "W+5",
// in every language. A result no language says stays as the file wrote it.
TEST(Language, ScoresAndResultsOfAListAreSaidInTheLanguage) {
    LanguageGuard guard;
    SgfCollection games;
    ASSERT_TRUE(ParseSgfCollection("(;GM[1]SZ[9]RE[B+R];B[ee])(;GM[1]SZ[9]RE[W+5];B[ee])"
                                   "(;GM[1]SZ[9]RE[odd];B[ee])",
                                   games)
                    .ok);
    for (const QString& code : QStringList{QStringLiteral("en")} + kTranslations) {
        Language::apply(code);
        const std::string at = code.toStdString();
        GameListDialog dialog(nullptr, games, 0);
        auto* list = dialog.findChild<QTreeWidget*>(QStringLiteral("Games"));
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->topLevelItemCount(), 3);
        EXPECT_EQ(list->topLevelItem(0)->text(4), translated(GameResult::fromSgf("B+R").winnerText())) << at;
        EXPECT_EQ(list->topLevelItem(1)->text(4), translated(GameResult::fromSgf("W+5").winnerText())) << at;
        EXPECT_EQ(list->topLevelItem(2)->text(4), QStringLiteral("odd")) << at;
        EXPECT_EQ(list->topLevelItem(1)->toolTip(4), QStringLiteral("W+5")) << at;

        QString black = ScoreLeadText(70), white = ScoreLeadText(-20.5);
        EXPECT_TRUE(black.contains(QStringLiteral("70")) && white.contains(QStringLiteral("20.5"))) << at;
        EXPECT_NE(black.remove(QStringLiteral("70")), white.remove(QStringLiteral("20.5"))) << at;
        EXPECT_EQ(ScoreLeadText(0), QStringLiteral("0")) << at;
        if (code == "en") {
            EXPECT_EQ(ScoreLeadText(70), QStringLiteral("B+70"));
            EXPECT_EQ(list->topLevelItem(0)->text(4), QStringLiteral("Black wins by resignation"));
        } else {
            EXPECT_NE(ScoreLeadText(70), QStringLiteral("B+70")) << at;
            if (code != "de")  // Weiß is W in German too
                EXPECT_NE(ScoreLeadText(-20.5), QStringLiteral("W+20.5")) << at;
        }
    }
}

// The hint line takes the width the other panels leave, so the long texts of every
// language are read whole in a wide window (they were cut at about 255 px with 670 px of
// the status bar empty); a text longer still is cut there and whole in a tooltip that
// wraps within the screen instead of running off it.
TEST(Language, TheHintLineTakesTheStatusBarsFreeWidth) {
    LanguageGuard guard;
    for (const QString& code : QStringList{QStringLiteral("en")} + kTranslations) {
        Language::apply(code);
        const std::string at = code.toStdString();
        MainWindow form;
        form.clockTimer->stop();
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        form.resize(1380, form.height());
        QCoreApplication::processEvents();
        QLabel* hint = form.statusPanels[7];
        int others = 0;
        for (int i = 0; i < 7; ++i) others += form.statusPanels[i]->width();
        // What Qt keeps between the panels and for the size grip.
        EXPECT_GE(hint->width(), form.statusLine->width() - others - 80) << at;
        EXPECT_LE(hint->geometry().right(), form.statusLine->width()) << at;

        const int room = hint->contentsRect().width() - 4;
        const QString longTexts[] = {
            QCoreApplication::translate("MainWindow", "Play has ended: F6 to count, or Continue from Here"),
            QCoreApplication::translate("EditMode", "Set-up needs a game in play (Continue from Here); "
                                                    "Ctrl+E goes back to play"),
            QCoreApplication::translate("Files", "move %1 is on a taken point; kept as recorded").arg(123),
            QCoreApplication::translate("AutosaveScheduler", "Autosave failed: %1")
                .arg(QStringLiteral("could not save /home/someone/.local/state/pebbler/sessions/1234/"
                                    "state.pbst")),
        };
        for (const QString& text : longTexts) {
            EXPECT_LE(hint->fontMetrics().horizontalAdvance(text), room) << at << ": " << text.toStdString();
            form.hint().show(StatusHint::Source::AutosaveFailure, [text] { return text; });
            EXPECT_EQ(hint->text(), text) << at;
            EXPECT_EQ(hint->toolTip(), QString()) << at;
        }

        // Longer than any status bar, a path with no space to wrap at: cut, and whole in a
        // tooltip no wider than the screen.
        const QString huge = QCoreApplication::translate("AutosaveScheduler", "Autosave failed: %1")
                                 .arg(QStringLiteral("could not save /home/someone") +
                                      QStringLiteral("/a-folder-deep-down").repeated(40) +
                                      QStringLiteral("/state.pbst"));
        form.hint().show(StatusHint::Source::AutosaveFailure, [huge] { return huge; });
        EXPECT_NE(hint->text(), huge) << at;
        EXPECT_EQ(hint->toolTip(), huge) << at;
        QHelpEvent ask(QEvent::ToolTip, QPoint(5, 5), hint->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(hint, &ask);
        QWidget* tip = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("QTipLabel") && w->isVisible()) tip = w;
        ASSERT_NE(tip, nullptr) << at;
        EXPECT_LE(tip->width(), hint->screen()->availableGeometry().width()) << at;
        EXPECT_GT(tip->height(), 2 * hint->fontMetrics().height()) << at;  // wrapped
        QToolTip::hideText();
        form.hint().clear(StatusHint::Source::AutosaveFailure);
    }
}

// The step name box's placeholder is read whole in every language ("Name of this…",
// "Name diese…" were cut), and its tooltip says it in full.
TEST(Language, TheStepNamesPlaceholderFitsItsBox) {
    LanguageGuard guard;
    for (const QString& code : QStringList{QStringLiteral("en")} + kTranslations) {
        Language::apply(code);
        MainWindow form;
        form.clockTimer->stop();
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        QCoreApplication::processEvents();
        auto* name = form.findChild<QLineEdit*>(QStringLiteral("NodeName"));
        ASSERT_NE(name, nullptr);
        ASSERT_TRUE(name->isVisible()) << code.toStdString();
        ASSERT_FALSE(name->placeholderText().isEmpty());
        // What a line edit keeps beside its text: its frame and margins.
        const int room = name->contentsRect().width() - 2 * 2 - name->textMargins().left() -
                         name->textMargins().right() - 4;
        EXPECT_LE(name->fontMetrics().horizontalAdvance(name->placeholderText()), room)
            << code.toStdString() << ": " << name->placeholderText().toStdString();
        EXPECT_EQ(name->toolTip(), QCoreApplication::translate("MainWindow", "Name of this step"));
    }
}
