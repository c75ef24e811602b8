// The players' side: the running clock's mark, names shown whole or elided with a
// tooltip in the name boxes and the status bar, never cut inside a character.
#include <QAction>
#include <QFontInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <cmath>
#include <tuple>

#include "ui/board/BoardLook.h"

#include "ui/window/PlayerSide.h"
#include "tests/ui/UiTestSupport.h"

namespace {

class PlayerSideForm : public ShownForm {
protected:
    PlayerSide& side() { return *form->playerSide; }
};

const QString kLongName = QStringLiteral("GNU Go White at level ten");
const QString kCjkName = QString::fromUtf8("井山裕太");
const QChar kEllipsis(0x2026);

}  // namespace

// The mark stands beside the clock that runs, the side to move's; none while the clock is
// paused or play has ended.
TEST_F(PlayerSideForm, MarkBesideTheRunningClock) {
    ASSERT_TRUE(form->game.clock.running);
    EXPECT_TRUE(side().blackMark->isVisible());
    EXPECT_FALSE(side().whiteMark->isVisible());
    click("D4");
    tick();
    EXPECT_TRUE(side().whiteMark->isVisible());
    EXPECT_FALSE(side().blackMark->isVisible());
    click("Q16");
    tick();
    EXPECT_TRUE(side().blackMark->isVisible());
    EXPECT_FALSE(side().whiteMark->isVisible());
    // Beside its clock, inside its box.
    EXPECT_TRUE(form->blackBox->rect().contains(side().blackMark->geometry()));
    EXPECT_GE(side().blackMark->geometry().left(), form->blackClockLabel->geometry().left() + 60);
    form->actionPauseClock->trigger();
    tick();
    EXPECT_FALSE(side().blackMark->isVisible());
    form->actionPauseClock->trigger();
    tick();
    EXPECT_TRUE(side().blackMark->isVisible());
    form->actionEnd->trigger();
    tick();
    EXPECT_FALSE(side().blackMark->isVisible());
    EXPECT_FALSE(side().whiteMark->isVisible());
}

// A name wider than its box is shown smaller, or elided at a character with the whole
// name in the tooltip; editing shows the box itself, and the name it holds is whole.
TEST_F(PlayerSideForm, NameBoxesShowNamesWholeOrElided) {
    form->blackNameEdit->setText(kCjkName);
    form->whiteNameEdit->setText(kLongName);
    QCoreApplication::processEvents();
    ASSERT_TRUE(side().blackNameView->isVisible());
    EXPECT_EQ(side().blackNameView->text(), kCjkName);  // whole, in a smaller font
    EXPECT_LT(side().blackNameView->font().pixelSize(), QFontInfo(form->blackNameEdit->font()).pixelSize());
    ASSERT_TRUE(side().whiteNameView->isVisible());
    const QString shown = side().whiteNameView->text();
    EXPECT_TRUE(shown.endsWith(kEllipsis)) << shown.toStdString();
    EXPECT_TRUE(kLongName.startsWith(shown.chopped(1))) << shown.toStdString();
    EXPECT_EQ(form->whiteNameEdit->toolTip(), kLongName);
    EXPECT_EQ(form->whiteNameEdit->text(), kLongName);

    QTest::mouseClick(form->whiteNameEdit, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->whiteNameEdit->hasFocus());
    EXPECT_FALSE(side().whiteNameView->isVisible());
    form->boardBox->setFocus();
    QCoreApplication::processEvents();
    EXPECT_TRUE(side().whiteNameView->isVisible());

    form->whiteNameEdit->setText(QStringLiteral("Bob"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(side().whiteNameView->isVisible());
    EXPECT_EQ(form->whiteNameEdit->toolTip(), QString());
}

// The status bar shows a CJK name and "PAUSE" whole; a name too long even for the widened
// panel is elided, whole in the tooltip.
TEST_F(PlayerSideForm, StatusPanelsShowTextWhole) {
    form->blackNameEdit->setText(kCjkName);
    form->status->refresh();
    EXPECT_EQ(panel(3), kCjkName);
    EXPECT_GE(form->statusPanels[3]->width(),
              form->statusPanels[3]->fontMetrics().horizontalAdvance(kCjkName));
    form->actionEnd->trigger();
    EXPECT_EQ(panel(5), "PAUSE");
    EXPECT_GE(form->statusPanels[5]->width(),
              form->statusPanels[5]->fontMetrics().horizontalAdvance("PAUSE"));
    const QString huge = kLongName + kLongName + kLongName;
    setPanelText(form->statusPanels[3], huge, 45);
    EXPECT_TRUE(panel(3).endsWith(kEllipsis));
    EXPECT_EQ(form->statusPanels[3]->toolTip(), huge);
    EXPECT_LE(form->statusPanels[3]->width(), 160);
}

// Classic keeps the form's colours (White's name and clock white on green); Wood and Dark
// give both boxes colours that read at 4.5:1, where White's were white on lime (1.37:1).
TEST_F(PlayerSideForm, BoxesReadInWoodAndDark) {
    for (int id : {BoardTheme::Wood, BoardTheme::Dark, BoardTheme::Classic}) {
        form->boardLook->setTheme(id, false);
        QCoreApplication::processEvents();
        const QString theme = QString::fromLatin1(boardTheme(id).key);
        for (auto [box, name, clock] :
             {std::tuple{form->blackBox, form->blackNameEdit, form->blackClockLabel},
              std::tuple{form->whiteBox, form->whiteNameEdit, form->whiteClockLabel}}) {
            // The box's ground, and as drawn beside its controls (the style shades it a
            // little).
            const QColor ground = box->palette().color(QPalette::Window);
            const QColor drawn = box->grab().toImage().pixelColor(5, 36);
            EXPECT_LT(std::abs(drawn.red() - ground.red()) + std::abs(drawn.green() - ground.green()) +
                          std::abs(drawn.blue() - ground.blue()),
                      16)
                << theme.toStdString();
            const QColor nameInk = name->palette().color(QPalette::Text);
            const QColor clockInk = clock->palette().color(QPalette::WindowText);
            EXPECT_EQ(name->palette().color(QPalette::Base), ground) << theme.toStdString();
            if (id == BoardTheme::Classic) {
                EXPECT_EQ(ground, QColor(Qt::green));
                if (box == form->whiteBox) {
                    EXPECT_EQ(nameInk, QColor(Qt::white));
                    EXPECT_EQ(clockInk, QColor(Qt::white));
                }
                continue;
            }
            EXPECT_GE(contrastOf(nameInk, ground), 4.5) << theme.toStdString();
            EXPECT_GE(contrastOf(clockInk, ground), 4.5) << theme.toStdString();
        }
    }
}
