#include "ui/library/LibraryContents.h"

#include <QFile>
#include <QMetaObject>
#include <chrono>

#include "ui/language/Translatable.h"
#include "ui/settings/LocalPath.h"

LibraryContents::LibraryContents(const QString& folder, QObject* parent) : QObject(parent), folder_(folder) {}

GameLibrary& LibraryContents::index() const {
    // Opened at the first use, not with the window: most sessions never look at it.
    if (!index_) {
        index_ = std::make_unique<GameLibrary>();
        const FileResult r = index_->open(localPath(folder_));
        if (!r.ok) note_ = translated(r.text);
        else if (!index_->note().empty()) note_ = translated(index_->note());
    }
    return *index_;
}

LibraryContents::~LibraryContents() {
    cancel_ = true;
    quitting_ = true;
    join();
}

void LibraryContents::join() {
    if (worker_.joinable()) worker_.join();
}

QString LibraryContents::takeNote() {
    index();
    return std::exchange(note_, QString());
}

QStringList LibraryContents::folders() const {
    QStringList out;
    for (const std::string& f : index().folders()) out << QFile::decodeName(QByteArray::fromStdString(f));
    return out;
}

QString LibraryContents::addFolder(const QString& path) {
    const FileResult r = index().addFolder(localPath(path));
    return r.ok ? QString() : translated(r.text);
}

QString LibraryContents::removeFolder(const QString& path) {
    const FileResult r = index().removeFolder(localPath(path));
    return r.ok ? QString() : translated(r.text);
}

std::vector<UnreadableFile> LibraryContents::unreadable() const {
    return index().isOpen() ? index().unreadable() : std::vector<UnreadableFile>{};
}

std::vector<LibraryEntry> LibraryContents::find(const GameQuery& query) const {
    return index().isOpen() ? index().find(query) : std::vector<LibraryEntry>{};
}

void LibraryContents::rescan() {
    if (busy_) return;
    run(true);
}

void LibraryContents::load() {
    if (busy_ || games_) return;
    run(false);
}

void LibraryContents::cancel() { cancel_ = true; }

void LibraryContents::run(bool scan) {
    join();
    index();  // a damaged index is set aside here, and said, before the worker opens it
    busy_ = true;
    cancel_ = false;
    // The worker has a connection of its own; what it finds comes back to this thread as
    // queued calls, which Qt drops once this object is gone.
    worker_ = std::thread([this, scan, folder = localPath(folder_)] {
        GameLibrary library;
        ScanReport report;
        if (const FileResult r = library.open(folder); !r.ok) {
            report.result = r;
        } else if (scan) {
            // The bar moves a few times a second, not once for each of thousands of files.
            auto last = std::chrono::steady_clock::now() - std::chrono::seconds(1);
            report = library.rescan([this, &last](std::size_t done, std::size_t total, const std::string&) {
                const auto now = std::chrono::steady_clock::now();
                if (done == total || now - last >= std::chrono::milliseconds(100)) {
                    last = now;
                    QMetaObject::invokeMethod(
                        this, [this, done, total] { emit progress(int(done), int(total)); }, Qt::QueuedConnection);
                }
                return !cancel_.load();
            });
        }
        // After a cancelled scan too: the files it did are searched.
        auto fresh = std::make_shared<Games>();
        if (library.isOpen() && !quitting_) fresh->games = library.loadGames(&fresh->entries);
        QMetaObject::invokeMethod(
            this,
            [this, scan, report, fresh] {
                busy_ = false;
                if (scan) lastScan_ = report;
                games_ = fresh;
                emit loaded();
                if (scan) emit scanned();
            },
            Qt::QueuedConnection);
    });
}
