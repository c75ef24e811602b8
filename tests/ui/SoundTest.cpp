// Which sound the window asks for at which event, through the sound seam; the View menu's
// Sound switch, remembered between runs.
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QtEndian>
#include <vector>

#include "ui/sound/Sound.h"
#include "tests/ui/UiTestSupport.h"

namespace {

class SoundWindow : public ShownForm {
protected:
    void SetUp() override {
        ShownForm::SetUp();
        form->sound->setOutput([this](SoundEvent e) { heard.push_back(e); });
    }
    void TearDown() override { form->sound->setEnabled(true); }

    std::vector<SoundEvent> heard;
};

using Heard = std::vector<SoundEvent>;

// A stone played by a click sounds, a capture has its own sound, and nothing else in the
// game makes one: passes, stepping by Undo and Reset, End, the end phase's edits.
TEST_F(SoundWindow, EachStonePlayedSoundsAndCapturesTheirOwn) {
    const QList<QAction*> view = form->viewMenu->actions();
    EXPECT_GT(view.indexOf(form->actionSound), view.indexOf(form->actionNumbers));
    EXPECT_TRUE(form->actionSound->isCheckable());
    EXPECT_TRUE(form->actionSound->isChecked());
    newGame(5);
    click("B1");
    click("A1");
    EXPECT_EQ(heard, (Heard{SoundEvent::Stone, SoundEvent::Stone}));
    click("A2");  // takes A1
    ASSERT_EQ(form->game.board[0][0], Empty);
    EXPECT_EQ(heard.back(), SoundEvent::Capture);
    click("A2");  // occupied: no move, no sound
    EXPECT_EQ(heard.size(), 3u);
    heard.clear();
    form->actionPass->trigger();
    form->actionStepBack->trigger();
    form->actionStepBack->trigger();
    form->actionStepForward->trigger();
    form->actionEnd->trigger();
    form->actionEnd->trigger();
    click("B1");  // Kill
    EXPECT_TRUE(heard.empty());
}

// The Right key's one step forward sounds as the step did when it was played: a capture,
// a stone, and nothing for a pass; the other ways of walking through the game are silent.
TEST_F(SoundWindow, SteppingForwardSoundsAsTheStepWasPlayed) {
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    newGame(5);
    for (const char* p : {"B1", "A1", "A2"}) click(p);
    form->actionPass->trigger();
    QTest::keyClick(form.get(), Qt::Key_Home);
    ASSERT_EQ(form->game.step, 0);
    heard.clear();
    for (int i = 0; i < 4; ++i) QTest::keyClick(form.get(), Qt::Key_Right);
    ASSERT_EQ(form->game.step, 4);
    EXPECT_EQ(heard, (Heard{SoundEvent::Stone, SoundEvent::Stone, SoundEvent::Capture}));
    heard.clear();
    QTest::keyClick(form.get(), Qt::Key_Right);  // at the end: no step, no sound
    QTest::keyClick(form.get(), Qt::Key_Left);
    QTest::keyClick(form.get(), Qt::Key_Home);
    QTest::keyClick(form.get(), Qt::Key_End);
    form->actionStepForward->trigger();
    EXPECT_TRUE(heard.empty());
    form->actionStepBack->trigger();
    form->sound->steppedForward(form->game);  // step 3 took A1
    EXPECT_EQ(heard, (Heard{SoundEvent::Capture}));
}

// Unchecking Sound silences every sound and is remembered; checking it again brings them
// back.
TEST_F(SoundWindow, SoundSwitchSilencesAndIsRemembered) {
    form->actionSound->trigger();
    EXPECT_FALSE(form->actionSound->isChecked());
    EXPECT_FALSE(form->sound->enabled());
    click("D4");
    form->sound->beep();
    EXPECT_TRUE(heard.empty());
    {
        MainWindow later;  // the next run
        later.clockTimer->stop();
        EXPECT_FALSE(later.actionSound->isChecked());
        EXPECT_FALSE(later.sound->enabled());
    }
    form->actionSound->trigger();
    click("Q16");
    form->sound->beep();
    EXPECT_EQ(heard, (Heard{SoundEvent::Stone, SoundEvent::Beep}));
}

}  // namespace

namespace {

// The three sounds are built into the program as short WAV files: RIFF, PCM, well under a
// second each.
TEST(Sound, SoundsAreBuiltIn) {
    for (const char* name : {":/sounds/stone.wav", ":/sounds/capture.wav", ":/sounds/beep.wav"}) {
        QFile f(QString::fromLatin1(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name;
        const QByteArray bytes = f.readAll();
        ASSERT_GT(bytes.size(), 44) << name;
        EXPECT_EQ(bytes.left(4), "RIFF") << name;
        EXPECT_EQ(bytes.mid(8, 8), "WAVEfmt ") << name;
        const auto rate = qFromLittleEndian<quint32>(bytes.constData() + 24);
        const auto bytesPerSecond = qFromLittleEndian<quint32>(bytes.constData() + 28);
        EXPECT_EQ(rate, 22050u) << name;
        EXPECT_LT(bytes.size() - 44, static_cast<qsizetype>(bytesPerSecond) / 4) << name;
    }
}

}  // namespace
