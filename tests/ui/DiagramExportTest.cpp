// Game > Export Diagram... and Print Diagrams... through the window, the dialog answered
// by the test: the range it starts with, what it writes, what it remembers, what it
// refuses, and the printed pages.
#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "tests/ui/FileTestSupport.h"
#include "ui/diagram/DiagramExport.h"
#include "ui/diagram/RegionPicker.h"

namespace {

class DiagramExportWindow : public FileCommands {
protected:
    // Plays `count` moves down the columns from the top left, Black and White in turn.
    void play(int count) {
        for (int i = 0; i < count; ++i) {
            const int n = form->model().record().lastStep;
            ASSERT_TRUE(form->model().clickPoint(n % 2 ? 18 - n / 19 % 19 : n / 19, n % 19)) << n;
        }
    }
    DiagramExport& exporter() { return *form->diagramExport; }
};

}  // namespace

// The keys are ones nobody else has: Ctrl+P stays Pause Clock's.
TEST_F(DiagramExportWindow, ItemsHaveKeysOfTheirOwn) {
    EXPECT_EQ(exporter().actionExportDiagram->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
    EXPECT_EQ(exporter().actionPrintDiagrams->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    EXPECT_EQ(form->actionPauseClock->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    // Nothing to draw before the first move.
    EXPECT_FALSE(exporter().actionExportDiagram->isEnabled());
    play(1);
    EXPECT_TRUE(exporter().actionExportDiagram->isEnabled());
}

// The first diagram runs from move 1 to the shown step; the next starts after it. The
// dialog's choices come back the next time; the file gets the format's extension.
TEST_F(DiagramExportWindow, ExportsTheShownRangeAndGoesOnFromItsEnd) {
    play(12);
    int shown = 0;
    exporter().runDialog = [&](DiagramExportDialog& d) {
        ++shown;
        if (shown == 1) {
            EXPECT_EQ(d.fromBox->value(), 1);
            EXPECT_EQ(d.toBox->value(), 12);
            d.formatCombo->setCurrentIndex(int(DiagramFormat::Text));
            d.coordinatesBox->setChecked(true);
            EXPECT_TRUE(d.previewText->toPlainText().contains("$$Bc19 Moves 1-10")) << d.previewText->toPlainText().toStdString();
        } else {
            EXPECT_EQ(d.fromBox->value(), 13);
            EXPECT_EQ(d.toBox->value(), 20);
            EXPECT_EQ(d.formatCombo->currentIndex(), int(DiagramFormat::Text));
            EXPECT_TRUE(d.coordinatesBox->isChecked());
            d.formatCombo->setCurrentIndex(int(DiagramFormat::Svg));
        }
        return d.exportButton->isEnabled();
    };
    dialogs.names = {path("first"), path("second.txt")};
    exporter().actionExportDiagram->trigger();
    EXPECT_EQ(dialogs.asked, QStringList({"save:*.txt"}));
    const QByteArray text = contents(path("first.txt"));
    EXPECT_TRUE(text.contains("$$Bc19 Moves 1-10\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("$$Bc19m11 Moves 11-12 (1-2)\n")) << text.toStdString();
    play(8);
    exporter().actionExportDiagram->trigger();
    EXPECT_EQ(shown, 2);
    // The second went out as SVG, under the name with the format's extension.
    const QByteArray svg = contents(path("second.svg"));
    EXPECT_TRUE(svg.startsWith("<?xml")) << svg.left(60).toStdString();
    EXPECT_TRUE(svg.contains("<title>Moves 13-20 (1-8)</title>")) << svg.left(400).toStdString();
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

// A region under three lines is refused in the dialog itself, with the reason in the
// preview; a click in a corner of the small board picks that corner; a dragged rectangle
// becomes the region; a cancelled dialog writes nothing.
TEST_F(DiagramExportWindow, RegionIsPickedOnTheSmallBoard) {
    play(20);
    exporter().runDialog = [&](DiagramExportDialog& d) {
        d.show();
        RegionPicker* picker = d.regionPicker;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&d));
        const double cell = std::min(picker->width(), picker->height()) / 19.0;
        const auto at = [&](int x, int y) { return QPoint(int((x + 0.5) * cell), int((y + 0.5) * cell)); };
        QTest::mouseClick(picker, Qt::LeftButton, {}, at(17, 1));
        EXPECT_EQ(d.regionCombo->currentIndex(), 2);  // the top right corner
        EXPECT_EQ(d.choices().choices.region, RegionOf(RegionShape::TopRight, 19));
        EXPECT_TRUE(d.problem().isEmpty());
        // Two lines wide: refused, and said.
        QTest::mousePress(picker, Qt::LeftButton, {}, at(2, 2));
        QTest::mouseMove(picker, at(3, 6));
        QTest::mouseRelease(picker, Qt::LeftButton, {}, at(3, 6));
        EXPECT_EQ(d.choices().choices.region, (DiagramRegion{2, 2, 3, 6}));
        EXPECT_FALSE(d.exportButton->isEnabled());
        EXPECT_TRUE(d.previewNote->text().contains("at least 3")) << d.previewNote->text().toStdString();
        QTest::mousePress(picker, Qt::LeftButton, {}, at(0, 0));
        QTest::mouseMove(picker, at(4, 5));
        QTest::mouseRelease(picker, Qt::LeftButton, {}, at(4, 5));
        EXPECT_EQ(d.choices().choices.region, (DiagramRegion{0, 0, 4, 5}));
        EXPECT_TRUE(d.exportButton->isEnabled());
        EXPECT_FALSE(d.previewImage->pixmap().isNull());
        return false;
    };
    exporter().actionExportDiagram->trigger();
    EXPECT_TRUE(dialogs.asked.isEmpty()) << dialogs.asked.join('\n').toStdString();
}

// A PDF of the whole game in diagrams of five moves, two to a page; printing puts the
// same pages on the printer.
TEST_F(DiagramExportWindow, WholeGameAsPagesAndPrinted) {
    play(20);
    exporter().runDialog = [&](DiagramExportDialog& d) {
        d.formatCombo->setCurrentIndex(int(DiagramFormat::Pdf));
        d.wholeGameBox->setChecked(true);
        d.movesBox->setValue(5);
        d.perPageCombo->setCurrentIndex(1);
        EXPECT_EQ(d.previewPages(), 2);
        EXPECT_TRUE(d.previewNote->text().contains("diagrams: 4")) << d.previewNote->text().toStdString();
        return true;
    };
    dialogs.names = {path("game.pdf")};
    exporter().actionExportDiagram->trigger();
    const QByteArray pdf = contents(path("game.pdf"));
    // The whole game stays a PDF's: kept, it gives the other formats the range again.
    exporter().runDialog = [&](DiagramExportDialog& d) {
        EXPECT_TRUE(d.wholeGameBox->isChecked());
        d.formatCombo->setCurrentIndex(int(DiagramFormat::Svg));
        d.fromBox->setValue(3);
        d.toBox->setValue(9);
        EXPECT_TRUE(d.fromBox->isEnabled());
        EXPECT_FALSE(d.choices().wholeGame);
        EXPECT_EQ(d.choices().choices.from, 3);
        return false;
    };
    exporter().actionExportDiagram->trigger();
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_EQ(pdf.count("/Type /Page\n"), 2);

    QBuffer printed;
    printed.open(QIODevice::WriteOnly);
    exporter().runPrint = [&] {
        QPdfWriter printer(&printed);
        exporter().printOn(printer);
    };
    exporter().actionPrintDiagrams->trigger();
    EXPECT_EQ(printed.data().count("/Type /Page\n"), 2);
}
