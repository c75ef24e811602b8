#pragma once

#include <QDialog>
#include <optional>

#include "game/TimeControl.h"

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QSpinBox;

// Edits the time limit of the next new game: the system and the lengths it uses, each in
// whole seconds or minutes. OK stays off while the limit would not be valid.
class TimeControlDialog : public QDialog {
    Q_OBJECT
public:
    explicit TimeControlDialog(const TimeControl& current, QWidget* parent = nullptr);

    // The limit as the fields stand.
    TimeControl control() const;

    // Shows the dialog modally; the chosen limit, or none when cancelled.
    static std::optional<TimeControl> ask(QWidget* parent, const TimeControl& current);

    QComboBox* systemList = nullptr;
    QSpinBox* mainMinutes = nullptr;
    QSpinBox* mainSeconds = nullptr;
    QSpinBox* periods = nullptr;
    QSpinBox* periodSeconds = nullptr;
    QSpinBox* periodMoves = nullptr;
    QSpinBox* incrementSeconds = nullptr;
    QSpinBox* capSeconds = nullptr;
    QLabel* nextGameNote = nullptr;  // says that the game on the board keeps its limit
    QDialogButtonBox* buttons = nullptr;

private:
    void fieldsChanged();

    QLabel* periodLabel_ = nullptr;
};
