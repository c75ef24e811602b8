#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;

// The questions about keeping games: whether to take back a game the last run left, and
// whether to save before closing. The window asks through this seam so that tests can
// answer without a modal dialog.
class SessionQuestions {
public:
    enum class CloseAnswer { Save, DontSave, Cancel };

    virtual ~SessionQuestions() = default;
    // True when the user wants the game described in `question` back.
    virtual bool restoreGame(QWidget* parent, const QString& question) = 0;
    // Save, Don't Save or Cancel for a game that has moves in no file.
    virtual CloseAnswer saveBeforeClosing(QWidget* parent, const QString& question) = 0;
    // Tells the user why a kept game could not be taken back.
    virtual void showMessage(QWidget* parent, const QString& text) = 0;
};

// The desktop's message boxes.
class QtSessionQuestions : public SessionQuestions {
    Q_DECLARE_TR_FUNCTIONS(QtSessionQuestions)

public:
    bool restoreGame(QWidget* parent, const QString& question) override;
    CloseAnswer saveBeforeClosing(QWidget* parent, const QString& question) override;
    void showMessage(QWidget* parent, const QString& text) override;
};
