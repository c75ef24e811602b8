#include "ui/window/LanguageDefaults.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <algorithm>

#include "ui/window/MainWindow.h"

namespace {

QString defaultName(const char* source) {
    return QCoreApplication::translate("MainWindow", source, "default name");
}

QString heading() { return QCoreApplication::translate("MainWindow", "Message"); }

// The widths the boxes were laid out with, and how far each may grow: panels 3 and 5 into
// the hint line's room, a name into its green box, the Save button up to its neighbour.
// A panel keeps a pixel of room on each side of its text, as the English words have.
constexpr int kStatusWordWidth = 40, kStatusWordMost = 60;
constexpr int kMoverWidth = 45, kMoverMost = 60;
constexpr int kBlackNameWidth = 66, kBlackNameMost = 78;
constexpr int kWhiteNameWidth = 71, kWhiteNameMost = 80;
constexpr int kSaveWidth = 36, kSaveMost = 40;

// `box` as wide as it was laid out, or as its widest text needs up to `most`.
void holdTexts(QWidget* box, int width, int most, const QStringList& texts, int padding) {
    int needed = 0;
    for (const QString& t : texts)
        needed = std::max(needed, box->fontMetrics().horizontalAdvance(QString(t).remove('&')));
    const int wanted = std::clamp(needed + padding, width, most);
    // The width the language needs at the least: a panel that widens for a longer text
    // (a long name) comes back to it, not to the design's.
    box->setProperty("leastWidth", wanted);
    if (auto* label = qobject_cast<QLabel*>(box))
        label->setFixedWidth(wanted);
    else
        box->resize(wanted, box->height());
}

}  // namespace

LanguageDefaults::LanguageDefaults(MainWindow& form)
    : QObject(&form),
      form_(form),
      blackShown_(form.blackNameEdit->text()),
      whiteShown_(form.whiteNameEdit->text()),
      headingShown_(heading()) {
    form.installEventFilter(this);
    form.model().setDefaultNames(defaultName("Black").toStdString(), defaultName("White").toStdString());
    fitBoxes();
}

bool LanguageDefaults::eventFilter(QObject* watched, QEvent* event) {
    // Seen before the window retranslates itself, so that what it shows from the names
    // (the player to move) is built from the new ones.
    if (watched == &form_ && event->type() == QEvent::LanguageChange) follow();
    return false;
}

void LanguageDefaults::follow() {
    form_.model().setDefaultNames(defaultName("Black").toStdString(),
                                  defaultName("White").toStdString());
    for (auto [box, shown, source] : {std::tuple{form_.blackNameEdit, &blackShown_, "Black"},
                                      std::tuple{form_.whiteNameEdit, &whiteShown_, "White"}}) {
        // A name typed, opened or taken back is the players' own and stays.
        if (box->text() != *shown) continue;
        *shown = defaultName(source);
        box->setText(*shown);
        box->setCursorPosition(0);
    }
    QTextBlock first = form_.logEdit->document()->firstBlock();
    if (first.text() == headingShown_) {
        headingShown_ = heading();
        QTextCursor cursor(first);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        cursor.insertText(headingShown_);
    }
    fitBoxes();
}

void LanguageDefaults::fitBoxes() {
    QStringList words;
    for (GameStatus s : {Play, Pause, Kill, Fill, Stop}) words << statusWord(s);
    const int panelPadding = form_.statusPanels[5]->frameWidth() * 2 + 2;
    holdTexts(form_.statusPanels[5], kStatusWordWidth, kStatusWordMost, words, panelPadding);
    holdTexts(form_.statusPanels[3], kMoverWidth, kMoverMost,
              {defaultName("Black"), defaultName("White")}, panelPadding);
    holdTexts(form_.blackNameEdit, kBlackNameWidth, kBlackNameMost, {defaultName("Black")}, 4);
    holdTexts(form_.whiteNameEdit, kWhiteNameWidth, kWhiteNameMost, {defaultName("White")}, 4);
    holdTexts(form_.saveButton, kSaveWidth, kSaveMost,
              {QCoreApplication::translate("MainWindow", "Save")}, 2);
}
