#include "ui/hint/GameHints.h"

#include <QCoreApplication>

#include "model/GameModel.h"
#include "ui/hint/StatusHint.h"
#include "ui/language/Translatable.h"

namespace {

using Source = StatusHint::Source;

const char* const kHelp = QT_TRANSLATE_NOOP("MainWindow", "Press F1 to view help.");
const char* const kPlayEnded =
    QT_TRANSLATE_NOOP("MainWindow", "Play has ended: F6 to count, or Continue from Here");
const char* const kKill = QT_TRANSLATE_NOOP("MainWindow", "Click on the board to take dead stones off");
const char* const kFill =
    QT_TRANSLATE_NOOP("MainWindow", "Left/right click to fill in black/white stones.");
const char* const kPaused = QT_TRANSLATE_NOOP("MainWindow", "Clock paused: Ctrl+P goes on");

// `source` holds `text` (a translated template) exactly while `on`.
void holdWhile(StatusHint& hint, Source source, bool on, const char* text) {
    if (on)
        hint.show(source, [text] { return QCoreApplication::translate("MainWindow", text); });
    else
        hint.clear(source);
}

}  // namespace

GameHints::GameHints(const GameModel& model, StatusHint& hint) : model_(model), hint_(hint) {
    holdWhile(hint_, Source::Instruction, true, kHelp);
    subscription_ = model_.subscribeWhile([this](const ModelChange& change) { follow(change); });
}

void GameHints::follow(const ModelChange& change) {
    using P = GamePart;
    // A note holds until the game changes; a name, a comment, the log or the clock is no
    // change of it.
    if (change.any(P::Board | P::Step | P::Played | P::Status | P::Line | P::TreeShape |
                   P::Markup | P::Info | P::Editing | kGameReplaced)) {
        hint_.clear(Source::Saved);
        hint_.clear(Source::SessionNote);
    }
    if (!change.any(P::Status | P::Clock | P::Info)) return;
    const GameStatus status = model_.status();
    holdWhile(hint_, Source::PlayEnded, status == Pause, kPlayEnded);
    holdWhile(hint_, Source::EndPhase, status == Kill || status == Fill,
              status == Kill ? kKill : kFill);
    holdWhile(hint_, Source::PausedClock, model_.paused(), kPaused);
    // A result belongs to its game: shown while the game has it.
    if (const GameResult& result = model_.result(); result.decided())
        hint_.show(Source::Result, [result] { return translated(result.winnerText()); });
    else
        hint_.clear(Source::Result);
}
