#pragma once

#include <QDialog>

#include "diagram/render/DiagramFile.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class RegionPicker;

// What Game > Export Diagram... chooses: the diagram's choices, its format, and whether the
// whole game goes out in diagrams of `choices.moves` moves.
struct DiagramExportChoices {
    DiagramChoices choices;
    DiagramFormat format = DiagramFormat::Svg;
    bool wholeGame = false;
    int regionIndex = 0;  // the region list's entry; the last is a rectangle of one's own
};

// The choices kept between runs (QSettings group "diagram"), and keeping them.
DiagramExportChoices savedDiagramChoices();
void saveDiagramChoices(const DiagramExportChoices& choices);

// Game > Export Diagram...'s dialog: the range, numbering, region (picked on a small board
// or dragged), coordinates, marks, format, and a preview of exactly what will be written.
// It reads the game it is given and changes nothing.
class DiagramExportDialog : public QDialog {
    Q_OBJECT
public:
    DiagramExportDialog(const GO& record, const SgfGame* game, const GameInfo& info,
                        const DiagramExportChoices& initial, QWidget* parent = nullptr);

    // The choices as the dialog shows them; the range holds the whole game when asked.
    DiagramExportChoices choices() const;
    // Why the choices cannot be written (a range outside the game, a region too small),
    // or empty: what the preview says and the Export button follows.
    QString problem() const { return problem_; }
    // The pages (PDF) or diagrams the preview shows.
    int previewPages() const { return pages_; }

    QSpinBox* fromBox = nullptr;
    QSpinBox* toBox = nullptr;
    QCheckBox* wholeGameBox = nullptr;
    QSpinBox* movesBox = nullptr;
    QComboBox* numberingCombo = nullptr;
    QComboBox* regionCombo = nullptr;
    RegionPicker* regionPicker = nullptr;
    QCheckBox* coordinatesBox = nullptr;
    QCheckBox* marksBox = nullptr;
    QComboBox* formatCombo = nullptr;
    QSpinBox* dpiBox = nullptr;
    QComboBox* paperCombo = nullptr;
    QComboBox* perPageCombo = nullptr;
    QLabel* previewImage = nullptr;
    QPlainTextEdit* previewText = nullptr;
    QLabel* previewNote = nullptr;
    QPushButton* exportButton = nullptr;

    // Draws the preview again from the dialog's choices.
    void refresh();

private:
    void build(const DiagramExportChoices& initial);
    void regionPicked(const DiagramRegion& region);

    const GO& record_;
    const SgfGame* game_;
    const GameInfo& info_;
    DiagramRegion rectangle_;  // the last one dragged
    QStackedWidget* previews_ = nullptr;
    QString problem_;
    int pages_ = 0;
};
