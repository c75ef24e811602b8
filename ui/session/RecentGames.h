#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QAction;
class QMenu;

// The Recent Games submenu: the games lately replaced or left, each kept as an autosave
// folder of its own, and the game files lately saved or opened, kept in the settings.
class RecentGames : public QObject {
    Q_OBJECT
public:
    static constexpr int kKept = 10;  // of each kind

    struct Game {
        QString folder;  // the autosave folder
        QString text;    // "2026-12-22 14:32  Black – White, 87 steps": the game's length
    };

    // Fills `menu` each time it is about to show.
    RecentGames(QMenu* menu, QObject* parent);

    // The folder the kept games live in; made when the first game is kept.
    void setFolder(const QString& folder);
    QString folder() const { return folder_; }

    // Moves the autosave folder `snapshotFolder` into the list as its newest game and
    // deletes the games beyond the ten newest. False, with nothing moved, when it cannot.
    bool keep(const QString& snapshotFolder);
    // The kept games, newest first.
    QList<Game> games() const;
    // Deletes the kept game in `folder`.
    void forget(const QString& folder);

    // Puts the game file `path` at the top of the files when it is a ".go" or ".sgf" file.
    void noteFile(const QString& path);
    // The files, newest first, missing ones included.
    QStringList files() const;
    // Drops the files that no longer exist.
    void removeMissingFiles();

    // Rebuilds the menu from the folder and the settings.
    void fill();

signals:
    void gameChosen(const QString& folder);
    void fileChosen(const QString& path);

private:
    void setFiles(const QStringList& files);

    QMenu* menu_;
    QString folder_;
};
