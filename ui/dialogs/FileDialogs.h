#pragma once

#include <QCoreApplication>
#include <QString>
#include <cstddef>

class QWidget;
struct SgfCollection;

// One of the window's file dialogs: its name and its filter ("*.go"); for one showing,
// the file name it suggests and the folder it opens in (empty: none, the current one).
struct FileDialogSetting {
    QString name;
    QString filter;
    QString suggestion = {};
    QString folder = {};
};

class QFileDialog;

// The questions the file commands ask the user. The window asks through this seam so that
// tests can answer without a modal dialog.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The name chosen in a save dialog, or an empty text when it was cancelled.
    virtual QString getSaveFileName(QWidget* parent, const FileDialogSetting& dialog) = 0;
    // The name chosen in an open dialog, or an empty text when it was cancelled.
    virtual QString getOpenFileName(QWidget* parent, const FileDialogSetting& dialog) = 0;
    // True when the user agrees to replace the existing file `path`.
    virtual bool confirmOverwrite(QWidget* parent, const QString& path) = 0;
    // Tells the user why a file command did not complete.
    virtual void showMessage(QWidget* parent, const QString& text) = 0;
    // The game of a file of several to open (from 0), `current` chosen at first; -1 when
    // cancelled. The first unless a list is shown.
    virtual int chooseGame(QWidget* parent, const SgfCollection& games, std::size_t current);
    // True when the user agrees to go on after `question`.
    virtual bool confirm(QWidget* parent, const QString& question);
    // What to do with the document's file `path`, which another program or window changed
    // since it was opened or saved: read it again, save the game elsewhere, or write over
    // it. Cancel (closing the question) does none. Overwrite is never the default.
    enum class ChangedOnDisk { Reload, SaveAs, Overwrite, Cancel };
    virtual ChangedOnDisk askChangedOnDisk(QWidget* parent, const QString& path);
};

// The desktop's file dialogs and message boxes.
class QtFileDialogs : public FileDialogs {
    Q_DECLARE_TR_FUNCTIONS(QtFileDialogs)

public:
    QString getSaveFileName(QWidget* parent, const FileDialogSetting& dialog) override;
    QString getOpenFileName(QWidget* parent, const FileDialogSetting& dialog) override;
    bool confirmOverwrite(QWidget* parent, const QString& path) override;
    void showMessage(QWidget* parent, const QString& text) override;
    int chooseGame(QWidget* parent, const SgfCollection& games, std::size_t current) override;
    bool confirm(QWidget* parent, const QString& question) override;
    ChangedOnDisk askChangedOnDisk(QWidget* parent, const QString& path) override;

    // The dialog either command shows: the named filter, the folder, the suggested name,
    // and the filter's extension added to a name typed without one (so that "game" finds
    // "game.go"). The caller owns it.
    static QFileDialog* makeDialog(QWidget* parent, const FileDialogSetting& dialog, bool save);
};
