/*
 * Turns a set of controls into a DiagramExportChoices value and shows what that value produces.
 * The constructor fills the controls from the initial choices and calls refresh; later changes to
 * a spin box, list or check box lead back to refresh, which reads the controls afresh through
 * choices(). There the file's bytes are made in memory, and their success or failure sets the
 * preview, the note, the page count and the Export button. Two free functions carry the choices to
 * and from the settings, apart from any dialog. The dialog keeps references to the record and the
 * game info and a pointer to the game, so these must outlive it.
 */
#include "ui/diagram/DiagramExportDialog.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedWidget>
#include <QSvgRenderer>
#include <QVBoxLayout>

#include "diagram/WikiDiagram.h"
#include "ui/diagram/RegionPicker.h"
#include "ui/settings/Settings.h"

namespace {

// The region list: the named parts, then a rectangle dragged on the small board.
const RegionShape kRegionShapes[] = {
    RegionShape::Whole,  RegionShape::TopLeft, RegionShape::TopRight, RegionShape::BottomLeft,
    RegionShape::BottomRight, RegionShape::Top, RegionShape::Bottom,  RegionShape::Left,
    RegionShape::Right};
// The named parts take indices 0 to 8, so this is 9, the last entry of regionCombo.
constexpr int kRectangle = int(std::size(kRegionShapes));

// In the order of perPageCombo's entries: build turns a value into its index here and choices()
// turns the index back.
const int kPerPage[] = {1, 2, 4, 6};
// In pixels: the SVG and PNG previews are scaled until their longer side has this length.
constexpr int kPreviewWidth = 420;

}  // namespace

// Stored values may be out of range or no numbers at all, so each number is brought into its range
// before use: a dpi of 5 becomes 30, and text that toInt reads as 0 does too. The range of moves
// and the region's rectangle are not stored, so they stay as DiagramChoices sets them.
DiagramExportChoices savedDiagramChoices() {
    Settings s(QStringLiteral("diagram"));
    DiagramExportChoices c;
    c.choices.byMove = s.value(QStringLiteral("byMove"), false).toBool();
    c.choices.coordinates = s.value(QStringLiteral("coordinates"), false).toBool();
    c.choices.marks = s.value(QStringLiteral("marks"), true).toBool();
    c.choices.dpi = std::clamp(s.value(QStringLiteral("dpi"), 300).toInt(), 30, kMostDiagramDpi);
    c.choices.paper = s.value(QStringLiteral("paper")).toString() == QLatin1String("letter") ? Paper::Letter : Paper::A4;
    // Looked up rather than clamped, since 3 or 5 lies between the ends and is still no entry of
    // the list; such a value becomes 2.
    c.choices.perPage = s.value(QStringLiteral("perPage"), 2).toInt();
    if (std::find(std::begin(kPerPage), std::end(kPerPage), c.choices.perPage) == std::end(kPerPage))
        c.choices.perPage = 2;
    c.choices.moves = std::clamp(s.value(QStringLiteral("moves"), 50).toInt(), 1, 1000);
    // Clamped before the cast, so that the result is one of the four formats and also a valid
    // index of formatCombo.
    c.format = DiagramFormat(std::clamp(s.value(QStringLiteral("format"), 0).toInt(), 0, 3));
    c.wholeGame = s.value(QStringLiteral("wholeGame"), false).toBool();
    c.regionIndex = std::clamp(s.value(QStringLiteral("region"), 0).toInt(), 0, kRectangle);
    return c;
}

// Writes under the same keys that savedDiagramChoices reads, so a key must change in both.
void saveDiagramChoices(const DiagramExportChoices& c) {
    Settings s(QStringLiteral("diagram"));
    s.setValue(QStringLiteral("byMove"), c.choices.byMove);
    s.setValue(QStringLiteral("coordinates"), c.choices.coordinates);
    s.setValue(QStringLiteral("marks"), c.choices.marks);
    s.setValue(QStringLiteral("dpi"), c.choices.dpi);
    s.setValue(QStringLiteral("paper"), c.choices.paper == Paper::Letter ? QStringLiteral("letter") : QStringLiteral("a4"));
    s.setValue(QStringLiteral("perPage"), c.choices.perPage);
    s.setValue(QStringLiteral("moves"), c.choices.moves);
    // Stored as a number: giving DiagramFormat's values another order would change the meaning of
    // choices already kept.
    s.setValue(QStringLiteral("format"), int(c.format));
    s.setValue(QStringLiteral("wholeGame"), c.wholeGame);
    // A rectangle of one game means nothing on another: the named parts are kept.
    s.setValue(QStringLiteral("region"), c.regionIndex == kRectangle ? 0 : c.regionIndex);
}

DiagramExportDialog::DiagramExportDialog(const GO& record, const SgfGame* game, const GameInfo& info,
                                         const DiagramExportChoices& initial, QWidget* parent)
    : QDialog(parent), record_(record), game_(game), info_(info) {
    setObjectName(QStringLiteral("diagramExportDialog"));
    setWindowTitle(tr("Export Diagram"));
    // Needed before the first refresh, because choices() returns it when the list stands on the
    // rectangle entry. With no region given it is the whole board.
    rectangle_ = initial.choices.region.value_or(RegionOf(RegionShape::Whole, record.size));
    build(initial);
    refresh();
}

// Creates the controls, then the form on the left and the preview on the right. previewNote must
// come after all the controls, because refresh takes its presence as the sign that they exist;
// exportButton follows it, so nothing between the two may change a control's value.
void DiagramExportDialog::build(const DiagramExportChoices& initial) {
    // At least 1, so that a record without moves gives the range 1 to 1; std::clamp is undefined
    // when its upper bound is below its lower one.
    const int last = std::max(1, record_.lastStep);
    const auto spin = [this](const char* name, int least, int most, int value) {
        auto* box = new QSpinBox(this);
        box->setObjectName(QString::fromLatin1(name));
        box->setRange(least, most);
        box->setValue(std::clamp(value, least, most));
        // Connected after the value is set, so the starting value causes no refresh; the two
        // helpers below do the same.
        connect(box, &QSpinBox::valueChanged, this, &DiagramExportDialog::refresh);
        return box;
    };
    const auto combo = [this](const char* name, const QStringList& items, int index) {
        auto* box = new QComboBox(this);
        box->setObjectName(QString::fromLatin1(name));
        box->addItems(items);
        box->setCurrentIndex(std::clamp(index, 0, int(items.size()) - 1));
        connect(box, &QComboBox::currentIndexChanged, this, &DiagramExportDialog::refresh);
        return box;
    };
    const auto check = [this](const char* name, const QString& text, bool on) {
        auto* box = new QCheckBox(text, this);
        box->setObjectName(QString::fromLatin1(name));
        box->setChecked(on);
        connect(box, &QCheckBox::toggled, this, &DiagramExportDialog::refresh);
        return box;
    };
    fromBox = spin("fromBox", 1, last, initial.choices.from.value_or(1));
    toBox = spin("toBox", 1, last, initial.choices.to.value_or(last));
    wholeGameBox = check("wholeGameBox", tr("The whole game, in diagrams of"), initial.wholeGame);
    movesBox = spin("movesBox", 1, 1000, initial.choices.moves);
    numberingCombo = combo("numberingCombo", {tr("From 1 in each diagram"), tr("By the moves' numbers")},
                           initial.choices.byMove ? 1 : 0);
    // The texts follow kRegionShapes entry by entry, since choices() uses the list's index to look
    // up the shape; the last one stands for kRectangle.
    regionCombo = combo("regionCombo",
                        {tr("Whole board"), tr("Top left corner"), tr("Top right corner"),
                         tr("Bottom left corner"), tr("Bottom right corner"), tr("Top side"),
                         tr("Bottom side"), tr("Left side"), tr("Right side"),
                         tr("Rectangle dragged on the board")},
                        initial.regionIndex);
    regionPicker = new RegionPicker(this);
    // The picker only reports a choice. regionPicked moves the list to it, and refresh then hands
    // the region back to the picker to be marked.
    connect(regionPicker, &RegionPicker::regionChosen, this, &DiagramExportDialog::regionPicked);
    coordinatesBox = check("coordinatesBox", tr("Coordinates"), initial.choices.coordinates);
    marksBox = check("marksBox", tr("Marks and labels of the record"), initial.choices.marks);
    // In the order of DiagramFormat.
    formatCombo = combo("formatCombo", {tr("SVG"), tr("PDF"), tr("Text of the Go wikis"), tr("PNG")},
                        int(initial.format));
    dpiBox = spin("dpiBox", 30, kMostDiagramDpi, initial.choices.dpi);
    paperCombo = combo("paperCombo", {tr("A4"), tr("Letter")}, initial.choices.paper == Paper::Letter ? 1 : 0);
    // 4 per page gives index 2. A value not in the array gives 4, one past the end, which the
    // combo helper clamps to the last entry.
    const int perPageIndex = int(std::find(std::begin(kPerPage), std::end(kPerPage), initial.choices.perPage) -
                                 std::begin(kPerPage));
    perPageCombo = combo("perPageCombo", {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("6")},
                         perPageIndex);

    auto* form = new QFormLayout;
    auto* range = new QHBoxLayout;
    range->addWidget(fromBox);
    range->addWidget(new QLabel(tr("to"), this));
    range->addWidget(toBox);
    form->addRow(tr("Moves from"), range);
    auto* whole = new QHBoxLayout;
    whole->addWidget(wholeGameBox);
    whole->addWidget(movesBox);
    whole->addWidget(new QLabel(tr("moves"), this));
    form->addRow(QString(), whole);
    form->addRow(tr("Numbers"), numberingCombo);
    form->addRow(tr("Region"), regionCombo);
    form->addRow(QString(), regionPicker);
    form->addRow(QString(), coordinatesBox);
    form->addRow(QString(), marksBox);
    form->addRow(tr("Format"), formatCombo);
    form->addRow(tr("Dots per inch"), dpiBox);
    form->addRow(tr("Paper"), paperCombo);
    form->addRow(tr("Diagrams per page"), perPageCombo);

    previewImage = new QLabel(this);
    previewImage->setObjectName(QStringLiteral("previewImage"));
    previewImage->setAlignment(Qt::AlignCenter);
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(previewImage);
    scroll->setWidgetResizable(true);
    scroll->setMinimumSize(kPreviewWidth + 20, kPreviewWidth + 20);
    previewText = new QPlainTextEdit(this);
    previewText->setObjectName(QStringLiteral("previewText"));
    previewText->setReadOnly(true);
    // Each row of a text diagram must stay on one line and its columns must line up, hence no
    // wrapping and a fixed-width font; the style hint lets Qt pick another such font where the
    // named one is absent.
    previewText->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont mono(QStringLiteral("Courier New"));
    mono.setStyleHint(QFont::Monospace);
    previewText->setFont(mono);
    // Page 0 is the picture and page 1 the text; refresh selects them by these numbers.
    previews_ = new QStackedWidget(this);
    previews_->addWidget(scroll);
    previews_->addWidget(previewText);
    previewNote = new QLabel(this);
    previewNote->setObjectName(QStringLiteral("previewNote"));
    previewNote->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    // The accept role makes a click emit accepted, which only closes the dialog; whoever opened it
    // reads choices() and does the writing.
    exportButton = buttons->addButton(tr("Export..."), QDialogButtonBox::AcceptRole);
    exportButton->setObjectName(QStringLiteral("exportButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* preview = new QVBoxLayout;
    preview->addWidget(previews_, 1);
    preview->addWidget(previewNote);
    auto* columns = new QHBoxLayout;
    columns->addLayout(form);
    columns->addLayout(preview, 1);
    auto* all = new QVBoxLayout(this);
    all->addLayout(columns, 1);
    all->addWidget(buttons);
}

DiagramExportChoices DiagramExportDialog::choices() const {
    DiagramExportChoices c;
    c.format = DiagramFormat(formatCombo->currentIndex());
    // The whole game in diagrams of N moves is a PDF's; the other formats hold one diagram.
    c.wholeGame = c.format == DiagramFormat::Pdf && wholeGameBox->isChecked();
    // The whole game overrides the two boxes without changing them, so their values count again
    // once it is switched off.
    c.choices.from = c.wholeGame ? 1 : fromBox->value();
    c.choices.to = c.wholeGame ? record_.lastStep : toBox->value();
    c.choices.moves = movesBox->value();
    c.choices.byMove = numberingCombo->currentIndex() == 1;
    c.regionIndex = regionCombo->currentIndex();
    // A named part is worked out for this record's board size at each call; only the rectangle is
    // kept as coordinates.
    c.choices.region = c.regionIndex == kRectangle ? rectangle_ : RegionOf(kRegionShapes[c.regionIndex], record_.size);
    c.choices.coordinates = coordinatesBox->isChecked();
    c.choices.marks = marksBox->isChecked();
    c.choices.dpi = dpiBox->value();
    c.choices.paper = paperCombo->currentIndex() == 1 ? Paper::Letter : Paper::A4;
    // The clamp covers the index -1 that Qt gives for a list with nothing selected.
    c.choices.perPage = kPerPage[std::clamp(perPageCombo->currentIndex(), 0, 3)];
    return c;
}

// A rectangle that exactly equals a named part selects that part's entry, so it can be kept
// between runs as a dragged one cannot. The first match in list order wins.
void DiagramExportDialog::regionPicked(const DiagramRegion& region) {
    for (int i = 0; i < kRectangle; ++i)
        if (RegionOf(kRegionShapes[i], record_.size) == region) {
            regionCombo->setCurrentIndex(i);
            // setCurrentIndex signals only when the index changes, so the explicit call serves a
            // pick that leaves the entry as it was.
            refresh();
            return;
        }
    // Stored before the index changes, because that change runs refresh at once and refresh reads
    // the rectangle. A second drag leaves the index at kRectangle, and then only the call below
    // draws the new one.
    rectangle_ = region;
    regionCombo->setCurrentIndex(kRectangle);
    refresh();
}

void DiagramExportDialog::refresh() {
    if (!previewNote) return;  // still being built
    const DiagramExportChoices c = choices();
    const bool pdf = c.format == DiagramFormat::Pdf;
    // Controls that have no effect on the chosen format or range are disabled but keep their
    // values.
    fromBox->setEnabled(!c.wholeGame);
    toBox->setEnabled(!c.wholeGame);
    movesBox->setEnabled(pdf);
    wholeGameBox->setEnabled(pdf);
    dpiBox->setEnabled(c.format == DiagramFormat::Picture);
    paperCombo->setEnabled(pdf);
    perPageCombo->setEnabled(pdf);

    // The small board shows the position at the range's end.
    Diagram board;
    DiagramRequest whole;
    // From and to are the same step, so for moves 1 to 50 the small board shows the position at
    // move 50. If no diagram can be made, the picker keeps what it showed before.
    whole.from = whole.to = std::clamp(c.choices.to.value_or(1), 1, std::max(1, record_.lastStep));
    if (record_.lastStep >= 1 && MakeDiagram(record_, game_, info_, whole, board).ok)
        regionPicker->show(board, c.choices.region.value_or(RegionOf(RegionShape::Whole, record_.size)));

    const DiagramChoices& effective = c.choices;
    QByteArray bytes;
    const FileResult made = DiagramFileBytes(record_, game_, info_, effective, c.format, bytes);
    problem_ = made.ok ? QString() : DiagramText(made.text);
    exportButton->setEnabled(made.ok);
    // Reset before the early return, so that a failure never leaves the count of an earlier
    // preview.
    pages_ = 0;
    if (!made.ok) {
        previewImage->clear();
        previewText->clear();
        previewNote->setText(problem_);
        return;
    }
    const DiagramLook look{c.choices.coordinates};
    QImage picture;
    // The text case shows its own page and returns; the others fill picture, which is shown after
    // the switch.
    switch (c.format) {
        case DiagramFormat::Text:
            previews_->setCurrentIndex(1);
            previewText->setPlainText(QString::fromUtf8(bytes));
            // In the wikis' notation a diagram opens with $$B or $$W, for the side that moves
            // first, so one $$B and two $$W count as 3.
            pages_ = int(bytes.count("$$B") + bytes.count("$$W"));
            previewNote->setText(tr("Diagrams: %1 (the wikis number ten moves at most)").arg(pages_));
            return;
        case DiagramFormat::Svg: {
            // The file itself drawn, so that the preview is what was written.
            QSvgRenderer svg(bytes);
            const QSizeF size = svg.defaultSize();
            // A drawing of 840 by 420 gets the scale 0.5 and becomes 420 by 210. The 1.0 prevents
            // a division by zero when the size is empty.
            const double scale = kPreviewWidth / std::max({1.0, size.width(), size.height()});
            picture = QImage((size * scale).toSize(), QImage::Format_RGB32);
            // A new QImage holds undefined pixels, so it is filled before anything is drawn. The
            // painter ends with this block, before the picture is turned into a pixmap.
            picture.fill(Qt::white);
            QPainter p(&picture);
            svg.render(&p);
            pages_ = 1;
            previewNote->setText(tr("One diagram"));
            break;
        }
        case DiagramFormat::Picture: {
            picture.loadFromData(bytes, "PNG");
            // The note is written before the scaling, as it gives the size of the file's picture
            // and not of the preview.
            previewNote->setText(tr("%1 by %2 pixels").arg(picture.width()).arg(picture.height()));
            picture = picture.scaled(kPreviewWidth, kPreviewWidth, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            pages_ = 1;
            break;
        }
        case DiagramFormat::Pdf: {
            std::vector<Diagram> diagrams;
            // The PDF's bytes are not read back: its diagrams are made again from the same choices
            // and laid out for the page picture and the count.
            DiagramsOf(record_, game_, info_, effective, c.format, diagrams);
            const PageLayout layout{c.choices.paper, c.choices.perPage};
            const QStringList heading = DiagramHeading(info_);
            const std::vector<PlacedDiagram> placed =
                PlaceDiagrams(PdfPageArea(layout.paper), kPdfDpi, diagrams, look, layout.perPage, heading);
            // Pages count from 0 and the last diagram lies on the last page, so a last page of 2
            // means 3 pages.
            pages_ = placed.empty() ? 0 : placed.back().page + 1;
            picture = DiagramPageImage(diagrams, look, layout, heading, 0, 50);
            previewNote->setText(tr("Page 1 of %1, diagrams: %2").arg(pages_).arg(diagrams.size()));
            break;
        }
    }
    previews_->setCurrentIndex(0);
    previewImage->setPixmap(QPixmap::fromImage(picture));
}
