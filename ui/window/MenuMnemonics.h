#pragma once

#include <QChar>
#include <QList>
#include <QObject>

class QAction;
class QMenu;
class QMenuBar;
class QShortcut;
class QWidget;

// Keys for the menu captions that carry no '&' of their own (the English "View",
// "Numbers", "Content" and "About..." keep their words exactly): each gets the first
// Latin letter of its caption that no other item of its menu claims, so Alt+V opens View and
// N in it toggles Numbers, without a mark in the caption. A caption with an '&' (every
// translation's) keeps the key it names, and the implicit one goes.
class MenuMnemonics : public QObject {
    Q_OBJECT
public:
    // Follows every menu of `bar`, those added later and the captions' changes included;
    // `window` carries the Alt+letter keys of the bar's captions without an '&'.
    MenuMnemonics(QMenuBar* bar, QWidget* window);

    // The key of `item` among `siblings` (all items of its menu, in order, separators
    // included): the letter after its '&', else the implicit one; a null QChar when its
    // caption has no letter free. Upper case.
    static QChar keyOf(QAction* item, const QList<QAction*>& siblings);
    // The letter after the single '&' of `caption` ("&&" is a plain '&'), upper case; a
    // null QChar when it has none.
    static QChar ownKeyOf(const QString& caption);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(QMenu* menu);
    void updateBarKeys();

    QMenuBar* bar_;
    QWidget* window_;
    QList<QShortcut*> barKeys_;
};
