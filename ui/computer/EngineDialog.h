#pragma once

#include <QDialog>
#include <QHash>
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
// and asks protocol_version; OK checks every engine in the list and keeps it once each
// engine in use (for a side or the hints) has passed, the others that failed marked.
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
    // Checks in turn each engine not checked yet, then closes the dialog when every engine
    // in use has passed; one in use that failed is shown and keeps the dialog open. Any
    // other that failed is marked in the list (red, its failure as the tooltip).
    void accept() override;

signals:
    void checked(bool ok);

private:
    void checkDone(const QString& command, bool ok, const QString& text);
    // The result of the shown command's last check, "Checking..." while it runs, or nothing.
    void showCheckResult();
    // The entries whose check failed, marked in the list.
    void markFailures();
    // True when entry `row` plays a side or gives the hints as the choosers stand.
    bool inUse(int row) const;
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
    QSet<QString> passed_;           // command lines whose check passed
    QHash<QString, QString> results_;  // each command line's last check's result
    QString checking_;               // the command line being checked, or null
    int checkRun_ = 0;
    bool acceptWhenChecked_ = false;
};
