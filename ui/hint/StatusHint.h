#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <functional>

class QLabel;

// The status bar's hint line (panel 7) and its only writer. Each source says its text
// while it holds; the line shows the first source that does, in the order below, so a
// text goes away exactly when what it says stops being true and never covers another
// source's for good. Texts are made anew on a change of language. A text too long for the
// panel is cut at its end, whole in the tooltip (which Qt wraps within the screen).
class StatusHint : public QObject {
public:
    enum class Source {
        AutosaveFailure,  // the last autosave failed
        EditMode,         // edit mode is on: how to leave it
        EngineThinking,   // the engine is thinking
        EstimatingTerritory,  // Show Estimated Territory waits for the engine
        Engine,           // the engine's answer: a hint or an estimate, until the game changes
        SessionNote,      // where a kept game went, until the game changes
        Saved,            // the file the game was saved as, until the game changes
        EndPhase,         // what a click does while dead stones are taken off or filled in
        PausedClock,      // Pause Clock holds the clock
        Result,           // the game's stated result
        PlayEnded,        // play has ended: what comes next
        Instruction,      // what to do now: where the help is
        Count_
    };

    explicit StatusHint(QLabel* panel);

    // `source` holds, saying what `text` makes (in the language shown).
    void show(Source source, std::function<QString()> text);
    void clear(Source source);
    bool holds(Source source) const;
    // The whole text of the source shown now.
    QString shownText() const;
    // On a change of language; the panel's own resizes refresh it by themselves.
    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* panel_;
    std::array<std::function<QString()>, static_cast<int>(Source::Count_)> texts_;
};
