#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "library/PositionSearch.h"
#include "model/GameModel.h"
#include "ui/language/Translatable.h"
#include "ui/library/LibraryContents.h"

class BoardPainter;
class LibraryDialog;
class LibraryMoves;
class QAction;
class QMenu;
class QWidget;

// The library of games in the window: Game > Library... and View > Library Moves, the
// region dragged on the board for a search, and the marks the board shows for them (the
// region shaded, the continuations as letters, A the most played).
class LibraryControl : public QObject {
    Q_OBJECT
public:
    struct Parts {
        QWidget* window;    // the dialogs' parent
        QMenu* game;        // Library... goes into it, before `gameBefore` (last when none)
        QAction* gameBefore;
        QMenu* view;        // Library Moves is appended to it
        QWidget* board;     // the board's paint box, where a region is dragged
        Translatable& texts;
        // Paint-box pixels to a point of the board; false off the board.
        std::function<bool(int X, int Y, int& x, int& y)> mapPoint;
        std::function<void()> redraw;
        // Opens game `index` (from 0) of the file at `path` as the window opens files;
        // false when it was not opened.
        std::function<bool(const QString& path, int index)> openGame;
    };

    // The index kept in `folder`.
    LibraryControl(GameModel& model, const Parts& parts, const QString& folder);
    ~LibraryControl() override;

    QAction* actionLibrary = nullptr;
    QAction* actionLibraryMoves = nullptr;

    LibraryContents& contents() { return contents_; }
    // Game > Library...: the dialog, made the first time.
    LibraryDialog* showDialog();
    LibraryDialog* dialog() const { return dialog_; }
    LibraryMoves* explorer() const { return explorer_; }
    // The region chosen on the board, or none for the whole board.
    std::optional<std::array<int, 4>> region() const { return region_; }
    // Chooses the region (x0, y0)-(x1, y1) as a drag on the board does.
    void setRegion(int x0, int y0, int x1, int y1);
    // The marks of the library over the board: the region, the letters.
    void drawOn(BoardPainter& painter) const;
    // The pattern a search of the board looks for: the stones shown in the region, points
    // marked with a cross (MA) counting as any.
    BoardPattern pattern() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void open(const LibraryEntry& entry, std::optional<std::uint32_t> node);
    void chooseRegion(bool on);
    void redraw();

    GameModel& model_;
    Parts parts_;
    LibraryContents contents_;
    LibraryDialog* dialog_ = nullptr;
    LibraryMoves* explorer_ = nullptr;
    std::vector<Continuation> dialogLetters_;
    std::optional<std::array<int, 4>> region_;
    bool choosing_ = false;
    std::optional<std::pair<int, int>> dragFrom_;
    bool closing_ = false;
};
