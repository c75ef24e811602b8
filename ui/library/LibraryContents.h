#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "library/GameLibrary.h"
#include "library/PositionSearch.h"

// The library as the window uses it: its index opened in a folder, the games loaded for
// position searches, and indexing run on a thread of its own with progress and Cancel.
class LibraryContents : public QObject {
    Q_OBJECT
public:
    // The games a search runs through, with their entries in the same order.
    struct Games {
        std::vector<SearchGame> games;
        std::vector<LibraryEntry> entries;
    };

    // The index kept in `folder` (DefaultLibraryFolder() in the program).
    explicit LibraryContents(const QString& folder, QObject* parent = nullptr);
    ~LibraryContents() override;

    QString folder() const { return folder_; }
    // What opening the index found odd (it was damaged and moved aside), once; empty else.
    QString takeNote();

    QStringList folders() const;
    // A failure's message, or empty.
    QString addFolder(const QString& path);
    QString removeFolder(const QString& path);

    // Starts a rescan, the games loaded again after it; nothing while one runs.
    void rescan();
    // Starts loading the games when they are not loaded yet, nor loading.
    void load();
    // Stops a rescan after the file at hand; what it did stays done.
    void cancel();
    bool busy() const { return busy_; }
    const ScanReport& lastScan() const { return lastScan_; }
    std::vector<UnreadableFile> unreadable() const;
    // The games as loaded last; empty before the first load ends.
    std::shared_ptr<const Games> games() const { return games_; }
    // The games that answer `query`, from the index.
    std::vector<LibraryEntry> find(const GameQuery& query) const;

signals:
    void progress(int done, int total);
    // A rescan ended, or was cancelled.
    void scanned();
    // New games were loaded.
    void loaded();

private:
    void run(bool scan);
    void join();

    GameLibrary& index() const;

    QString folder_;
    mutable QString note_;
    mutable std::unique_ptr<GameLibrary> index_;  // this thread's connection, once used
    std::thread worker_;
    std::atomic<bool> cancel_{false};
    std::atomic<bool> quitting_{false};
    bool busy_ = false;
    ScanReport lastScan_;
    std::shared_ptr<const Games> games_;
};
