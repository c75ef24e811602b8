#pragma once

#include <QDialog>
#include <QList>

#include "files/GameInfo.h"

class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

// "Game Info": every field of a game's info to view and edit. It edits a copy; info()
// hands back the edited one.
class GameInfoDialog : public QDialog {
    Q_OBJECT
public:
    // `newGame`: the game has no moves yet and began here, so choosing the rules brings
    // their usual komi; a record's komi stays as it is unless typed.
    explicit GameInfoDialog(const GameInfo& info, QWidget* parent = nullptr, bool newGame = false);

    // The info as shown now: the fields of the dialog, the komi to the nearest half
    // point, the result read from its text (kept as it was while that is unchanged), and
    // the other properties as they came.
    GameInfo info() const;

    QLineEdit* blackName = nullptr;
    QLineEdit* blackRank = nullptr;
    QLineEdit* whiteName = nullptr;
    QLineEdit* whiteRank = nullptr;
    QDoubleSpinBox* komi = nullptr;
    QList<QPushButton*> commonKomi;  // 0, 0.5, 5.5, 6.5, 7.5
    QLineEdit* result = nullptr;     // as SGF writes it: "B+3.5", "W+R", "0"
    QLineEdit* date = nullptr;
    QLineEdit* event = nullptr;
    QLineEdit* round = nullptr;
    QLineEdit* place = nullptr;
    // Chinese (area, the default), Japanese, Korean (territory), and a file's other RU
    // value as it came; the rules the count goes by.
    QComboBox* rules = nullptr;
    QPlainTextEdit* comment = nullptr;
    QPlainTextEdit* others = nullptr;  // read-only; absent when there are none

private:
    GameInfo original_;
    int rulesShown_ = 0;  // the Rules item the dialog opened with
};

// Asks the user to edit a game's info. The window asks through this seam so that tests
// can answer without a modal dialog.
class GameInfoEditor {
public:
    virtual ~GameInfoEditor() = default;
    // Shows `info` for editing, of a game that has no moves yet and began here when
    // `newGame`. True, with `info` replaced by the edited one, when the user accepts;
    // false, with `info` as it was, when the user cancels.
    virtual bool edit(QWidget* parent, GameInfo& info, bool newGame) = 0;
};

// The real dialog, shown modally.
class GameInfoDialogEditor : public GameInfoEditor {
public:
    bool edit(QWidget* parent, GameInfo& info, bool newGame) override;
};
