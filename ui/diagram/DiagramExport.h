#pragma once

#include <QObject>
#include <functional>

#include "model/GameModel.h"
#include "ui/diagram/DiagramExportDialog.h"

class FileDialogs;
class QAction;
class QMenu;
class QPagedPaintDevice;
class QWidget;
class Translatable;

// Game > Export Diagram... and Game > Print...: the game's moves as numbered diagrams in a
// file (SVG, PDF, PNG, the wikis' text) or on paper. It reads the model and changes
// nothing in it, following its changes itself; the window only creates it.
class DiagramExport : public QObject {
    Q_OBJECT
public:
    struct Parts {
        QWidget* window;
        QMenu* gameMenu;
        const GameModel& model;
        std::function<FileDialogs&()> dialogs;  // the window's, which a test may replace
        Translatable& texts;
    };
    // Appends both items to the Game menu.
    explicit DiagramExport(Parts parts);

    QAction* actionExportDiagram = nullptr;
    QAction* actionPrintDiagrams = nullptr;

    // Where the dialog is shown: by default modally; a test answers it instead. True when
    // its choices are to be written.
    std::function<bool(DiagramExportDialog&)> runDialog;
    // Where printing goes: by default Qt's print dialog with its preview, which calls
    // printOn for the pages; a test prints on a device of its own.
    std::function<void()> runPrint;

    // The choices the dialog opens with: those kept, the range from the last diagram's end
    // to the shown step (from the start when the shown step lies before it).
    DiagramExportChoices startingChoices() const;
    // The game's diagrams of `choices.moves` moves each on `device`, the game info atop.
    void printOn(QPagedPaintDevice& device) const;

public slots:
    void exportDiagram();
    void print();

private:
    void follow(const ModelChange& change);

    Parts parts_;
    std::int32_t lastEnd_ = 0;  // the last diagram written ended here, in this game
    GameModel::Subscription subscription_;
};
