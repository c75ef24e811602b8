/*
 * Gives menu items and menu bar titles without an '&' a key worked out from their captions. Menu
 * items get theirs through the event filter, which works out the letters afresh at each key press,
 * so a changed caption needs no bookkeeping there. Bar titles get theirs as Alt shortcuts on the
 * window, which are stored and so must be rebuilt whenever a title is added or changes. Both ways
 * take the letter from the same search, so they agree.
 */
#include "ui/window/MenuMnemonics.h"

#include <QAction>
#include <QActionEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QWidget>

namespace {

QChar explicitKey(const QString& text) { return MenuMnemonics::ownKeyOf(text); }

// Hidden items, separators and empty captions neither claim a letter nor answer to one.
bool counts(const QAction* a) { return a->isVisible() && !a->isSeparator() && !a->text().isEmpty(); }

// A key typed with Alt on any keyboard.
bool typable(QChar c) { return c.unicode() < 128 && c.isLetter(); }

}  // namespace

QChar MenuMnemonics::ownKeyOf(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] == QLatin1Char('&')) {
            // Steps over the second '&' too, so "A && &B" gives B. An '&' at the very end names no
            // key.
            ++i;
            continue;
        }
        return text[i + 1].toUpper();
    }
    return QChar();
}

QChar MenuMnemonics::keyOf(QAction* item, const QList<QAction*>& siblings) {
    if (const QChar own = explicitKey(item->text()); !own.isNull()) return own;
    // Letters the menu's explicit keys take, then those its earlier implicit ones took.
    QList<QChar> taken;
    // Explicit keys are gathered from the whole menu first, so an implicit letter also yields to
    // an '&' further down.
    for (QAction* a : siblings)
        if (counts(a) && !explicitKey(a->text()).isNull()) taken << explicitKey(a->text());
    // Replays the choice for each earlier item in order: with "Go" then "Game", Go takes G, so
    // Game gets A.
    for (QAction* a : siblings) {
        if (!counts(a) || !explicitKey(a->text()).isNull()) continue;
        QChar chosen;
        for (QChar c : a->text())
            if (typable(c) && !taken.contains(c.toUpper())) {
                chosen = c.toUpper();
                break;
            }
        if (a == item) return chosen;
        if (!chosen.isNull()) taken << chosen;
    }
    return QChar();
}

MenuMnemonics::MenuMnemonics(QMenuBar* bar, QWidget* window)
    : QObject(window), bar_(bar), window_(window) {
    bar_->installEventFilter(this);
    for (QAction* a : bar_->actions()) {
        if (a->menu()) follow(a->menu());
        connect(a, &QAction::changed, this, &MenuMnemonics::updateBarKeys);
    }
    updateBarKeys();
}

void MenuMnemonics::follow(QMenu* menu) {
    menu->installEventFilter(this);
    for (QAction* a : menu->actions())
        if (a->menu()) follow(a->menu());
}

void MenuMnemonics::updateBarKeys() {
    // All are rebuilt, since one title's new caption can shift the letters of others.
    qDeleteAll(barKeys_);
    barKeys_.clear();
    const QList<QAction*> titles = bar_->actions();
    for (QAction* title : titles) {
        if (!title->menu() || !explicitKey(title->text()).isNull()) continue;
        const QChar key = keyOf(title, titles);
        if (key.isNull()) continue;
        auto* shortcut = new QShortcut(QKeySequence(QStringLiteral("Alt+") + key), window_);
        connect(shortcut, &QShortcut::activated, bar_, [this, title] { bar_->setActiveAction(title); });
        barKeys_ << shortcut;
    }
}

bool MenuMnemonics::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ActionAdded) {
        // A menu added later (a submenu, a menu bar title) is followed too.
        QAction* added = static_cast<QActionEvent*>(event)->action();
        if (added->menu()) follow(added->menu());
        if (watched == bar_) {
            // A title taken out and added again keeps a single connection.
            connect(added, &QAction::changed, this, &MenuMnemonics::updateBarKeys,
                    Qt::UniqueConnection);
            updateBarKeys();
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->text().size() != 1 || !key->text()[0].isLetter()) return false;
    // Ctrl and Meta combinations pass through untouched.
    if (key->modifiers() & ~(Qt::AltModifier | Qt::ShiftModifier)) return false;
    const QChar letter = key->text()[0].toUpper();
    auto* widget = static_cast<QWidget*>(watched);
    const QList<QAction*> items = widget->actions();
    for (QAction* a : items) {
        if (!counts(a) || !explicitKey(a->text()).isNull() || keyOf(a, items) != letter) continue;
        // As if the user had moved to the item and pressed Return.
        if (auto* menu = qobject_cast<QMenu*>(widget))
            menu->setActiveAction(a);
        else if (auto* bar = qobject_cast<QMenuBar*>(widget))
            bar->setActiveAction(a);
        if (qobject_cast<QMenu*>(widget)) {
            // This event comes back through the filter, but it carries no text, so the letter test
            // lets it go on to the menu.
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(widget, &enter);
        }
        return true;
    }
    return false;
}
