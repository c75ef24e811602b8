#pragma once

#include <QObject>
#include <QString>

#include "model/GameModel.h"

struct BoardTheme;
class QLabel;
class QLineEdit;
class QWidget;
class MainWindow;

// The players' side of the window beyond the form's controls: a mark beside the clock
// that runs (a small stone of that side's colour, drawn in fixed colours so that it reads
// on the green boxes in every desktop theme), and name boxes that show a long name whole
// in a smaller font, or elided with the whole name in a tooltip, while they are not being
// edited.
class PlayerSide : public QObject {
    Q_OBJECT
public:
    explicit PlayerSide(MainWindow& form);

    QWidget* blackMark = nullptr;
    QWidget* whiteMark = nullptr;
    // The elided or smaller view over each name box while it is not edited.
    QLabel* blackNameView = nullptr;
    QLabel* whiteNameView = nullptr;

    // Shows the mark of the side whose clock runs now, none while no clock runs.
    void refreshMarks();
    // Fits the views to the names in the boxes.
    void refreshNames();
    // Colours both boxes, their names and clocks as `theme` gives them: the form's green
    // in Classic, colours that read at 4.5:1 or better in the others.
    void applyTheme(const BoardTheme& theme);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* makeView(QLineEdit* box);
    void fit(QLineEdit* box, QLabel* view);

    MainWindow& form_;
    GameModel::Subscription subscription_;
};
