#pragma once

#include <QDialog>
#include <QSet>
#include <QString>

#include "ui/computer/EngineList.h"

class GtpEngine;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

// "Engine...": the engines kept by name, each with the command line that starts it (and
// GNU Go's strength, its --level, set on that line), and which of them plays Black, which
// White and which gives hints, estimates and dead stones. Check starts the shown engine
// and asks protocol_version; OK keeps the list only once every engine in it has passed
// such a check.
class EngineDialog : public QDialog {
    Q_OBJECT
public:
    EngineDialog(QWidget* parent, const EngineChoice& choice);
    // A list of one engine, `commandLine`, used for everything.
    EngineDialog(QWidget* parent, const QString& commandLine);

    QListWidget* EngineList = nullptr;
    QPushButton* AddButton = nullptr;
    QPushButton* RemoveButton = nullptr;
    QLineEdit* NameEdit = nullptr;
    QLineEdit* CommandEdit = nullptr;
    QPushButton* DefaultButton = nullptr;
    QPushButton* CheckButton = nullptr;
    QSpinBox* LevelBox = nullptr;
    QLabel* CheckResult = nullptr;
    QComboBox* BlackEngine = nullptr;
    QComboBox* WhiteEngine = nullptr;
    QComboBox* AnalysisEngine = nullptr;
    QDialogButtonBox* Buttons = nullptr;

    // The command line of the engine shown.
    QString commandLine() const;
    // The list as edited, with the engines chosen.
    EngineChoice choice() const;
    // Starts the engine of the command in the box and asks it protocol_version; the
    // outcome shows in CheckResult and comes with checked().
    void check();
    // Closes the dialog once every engine's command has passed its check, checking those
    // not checked yet in turn; a failed check shows that engine and keeps the dialog open.
    void accept() override;

signals:
    void checked(bool ok);

private:
    void checkDone(bool ok, const QString& text);
    // Shows entry `row` in the boxes.
    void showEntry(int row);
    // The boxes' texts go into the entry shown, its row and the choosers.
    void takeEdits();
    void fillChoosers();
    void addEngine();
    void removeEngine();

    GtpEngine* probe_;
    EngineChoice choice_;
    int shown_ = -1;
    bool showing_ = false;  // the boxes are being filled, not edited
    QSet<QString> passed_;  // command lines whose check passed
    QString checkedCommand_;
    bool acceptWhenChecked_ = false;
};
