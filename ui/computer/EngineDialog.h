#pragma once

#include <QDialog>
#include <QString>

class GtpEngine;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Engine...": the command line that starts the Go engine. Check starts it and asks
// protocol_version; OK keeps the command only once such a check has passed.
class EngineDialog : public QDialog {
    Q_OBJECT
public:
    EngineDialog(QWidget* parent, const QString& commandLine);

    QLineEdit* CommandEdit = nullptr;
    QPushButton* DefaultButton = nullptr;
    QPushButton* CheckButton = nullptr;
    QLabel* CheckResult = nullptr;
    QDialogButtonBox* Buttons = nullptr;

    // The command line in the box.
    QString commandLine() const;
    // Starts the engine of the command in the box and asks it protocol_version; the
    // outcome shows in CheckResult and comes with checked().
    void check();
    // Closes the dialog with the command when its check has passed, checking it first
    // when that was not done yet; a failed check keeps the dialog open.
    void accept() override;

signals:
    void checked(bool ok);

private:
    void checkDone(bool ok, const QString& text);

    GtpEngine* probe_;
    QString checkedCommand_;
    bool checkedOk_ = false;
    bool acceptWhenChecked_ = false;
};
