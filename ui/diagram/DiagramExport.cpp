/*
 * Adds the export and print actions to the game menu and carries them out on the current game
 * record. Exporting asks for choices, builds the file in memory, asks where to save it and writes
 * it; printing paints the whole game through a print preview. follow runs on model changes to
 * enable the actions and to reset lastEnd_, the last move of the latest export, from which the
 * next export continues.
 */
#include "ui/diagram/DiagramExport.h"

#include <QAction>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "files/FileName.h"
#include "model/GameModel.h"
#include "ui/dialogs/FileChoices.h"
#include "ui/dialogs/FileDialogs.h"
#include "ui/language/Translatable.h"
#include "ui/settings/LocalPath.h"

DiagramExport::DiagramExport(Parts parts) : QObject(parts.window), parts_(parts) {
    setObjectName(QStringLiteral("diagramExport"));
    const auto item = [this](const char* name, const char* caption, const QKeySequence& key) {
        auto* a = new QAction(parts_.window);
        parts_.texts.text(a, caption);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(key);
        // Added to the window as well as the menu, so the shortcut belongs to the window itself.
        parts_.window->addAction(a);
        parts_.gameMenu->addAction(a);
        return a;
    };
    parts_.gameMenu->addSeparator();
    // Ctrl+P is Pause Clock's.
    actionExportDiagram = item("actionExportDiagram", QT_TRANSLATE_NOOP("MainWindow", "&Export Diagram..."),
                               QKeySequence(Qt::CTRL | Qt::Key_D));
    actionPrintDiagrams = item("actionPrintDiagrams", QT_TRANSLATE_NOOP("MainWindow", "Print &Diagrams..."),
                               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    connect(actionExportDiagram, &QAction::triggered, this, &DiagramExport::exportDiagram);
    connect(actionPrintDiagrams, &QAction::triggered, this, &DiagramExport::print);
    // exportDiagram and print open their dialogs through these two callables, so the steps around
    // a dialog do not depend on how it is shown.
    runDialog = [](DiagramExportDialog& dialog) { return dialog.exec() == QDialog::Accepted; };
    runPrint = [this] {
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(QFileInfo(parts_.window->windowFilePath()).completeBaseName());
        QPrintPreviewDialog preview(&printer, parts_.window);
        // The preview can ask for its pages again, for example when the paper or orientation
        // changes, so printOn builds them anew on each call.
        connect(&preview, &QPrintPreviewDialog::paintRequested, this,
                [this](QPrinter* p) { printOn(*p); });
        preview.exec();
    };
    // Called once by hand, because the subscription reports later changes and the actions need
    // their enabled state now.
    follow(ModelChange{GameChange::Started, GamePart::Begun});
    subscription_ = parts_.model.subscribeWhile([this](const ModelChange& change) { follow(change); });
}

void DiagramExport::follow(const ModelChange& change) {
    // Another game, or another line of it, starts the diagrams from its first move again.
    if (change.replaced() || change.has(GamePart::Line) || lastEnd_ > parts_.model.record().lastStep)
        lastEnd_ = 0;
    const bool moves = parts_.model.record().lastStep >= 1;
    actionExportDiagram->setEnabled(moves);
    actionPrintDiagrams->setEnabled(moves);
}

DiagramExportChoices DiagramExport::startingChoices() const {
    DiagramExportChoices c = savedDiagramChoices();
    const GO& record = parts_.model.record();
    // At the start of the game, with no move shown, the range runs to the last move.
    const std::int32_t shown = record.step >= 1 ? record.step : record.lastStep;
    // After an export up to move 50, showing move 120 suggests 51 to 120. Showing move 50 or an
    // earlier one suggests starting from 1, so the range does not run backwards.
    c.choices.from = lastEnd_ < shown ? lastEnd_ + 1 : 1;
    c.choices.to = shown;
    if (c.regionIndex == 0) c.choices.region.reset();
    return c;
}

void DiagramExport::exportDiagram() {
    const GameModel& model = parts_.model;
    if (model.record().lastStep < 1) return;
    DiagramExportDialog dialog(model.record(), model.tree(), model.info(), startingChoices(), parts_.window);
    if (!runDialog(dialog)) return;
    const DiagramExportChoices c = dialog.choices();
    // Saved before anything is built, so the choices are kept even when the export fails or the
    // file dialog is cancelled.
    saveDiagramChoices(c);
    QByteArray bytes;
    // Built before a file name is asked for, so a diagram that cannot be made is reported first
    // and no file is touched.
    if (const FileResult made = DiagramFileBytes(model.record(), model.tree(), model.info(), c.choices, c.format, bytes);
        !made.ok) {
        parts_.dialogs().showMessage(parts_.window, DiagramText(made.text));
        return;
    }
    static const char* const kPatterns[] = {"*.svg", "*.pdf", "*.txt", "*.png"};  // by DiagramFormat
    const QString pattern = QString::fromLatin1(kPatterns[int(c.format)]);
    const QString extension = QLatin1Char('.') + patternExtension(pattern);
    const QString suggestion =
        suggestedFileName(QString::fromStdString(model.shownName(Black)), QString::fromStdString(model.shownName(White)),
                          QDate::currentDate(), extension);
    const QString chosen = parts_.dialogs().getSaveFileName(
        parts_.window, startingPoint({QStringLiteral("exportDiagramDialog"), pattern}, suggestion));
    if (chosen.isEmpty()) return;
    rememberFolderOf(chosen);
    // The extension may be added to the chosen name, so the overwrite question below is about the
    // path that will really be written.
    const QString path = QFile::decodeName(
        QByteArray::fromStdString(withExtension(localPath(chosen), extension.toStdString())));
    if (QFileInfo::exists(path) && !parts_.dialogs().confirmOverwrite(parts_.window, path)) return;
    if (const FileResult written = WriteDiagramFile(localPath(path), bytes); !written.ok) {
        parts_.dialogs().showMessage(parts_.window, DiagramText(written.text));
        return;
    }
    // Reached only after a successful write, so a cancelled or failed export does not move the
    // start of the next one. Without an end in the choices the old value stays.
    lastEnd_ = c.choices.to.value_or(lastEnd_);
}

void DiagramExport::printOn(QPagedPaintDevice& device) const {
    const GameModel& model = parts_.model;
    DiagramChoices choices = savedDiagramChoices().choices;
    // Printing covers the whole game: the range is replaced, while saved choices such as
    // coordinates and diagrams per page still apply. lastEnd_ is neither used nor changed.
    choices.from = 1;
    choices.to = model.record().lastStep;
    std::vector<Diagram> diagrams;
    // On failure nothing is painted and no message is shown.
    if (!DiagramsOf(model.record(), model.tree(), model.info(), choices, DiagramFormat::Pdf, diagrams).ok) return;
    PaintDiagramPages(device, diagrams, DiagramLook{choices.coordinates}, choices.perPage,
                      DiagramHeading(model.info()));
}

void DiagramExport::print() {
    if (parts_.model.record().lastStep < 1) return;
    runPrint();
}
