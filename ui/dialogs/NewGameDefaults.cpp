/*
 * Supplies the komi, rules and date a new game begins with. remember() stores the komi and rules
 * changed in Game Info under two settings keys, and komi() and rules() read them back.
 */
#include "ui/dialogs/NewGameDefaults.h"

#include <QDate>
#include <QString>

#include "ui/settings/Settings.h"

namespace {

const QString kKomiKey = QStringLiteral("newGame/komi");
const QString kRulesKey = QStringLiteral("newGame/rules");

}  // namespace

NewGameChoice NewGameDefaults::choice(std::int32_t size, std::int32_t handicap) {
    return {size, handicap, komi(), QDate::currentDate().toString(Qt::ISODate).toStdString(),
            rules()};
}

Komi NewGameDefaults::komi() {
    const QString text = Settings().value(kKomiKey).toString();
    // The komi is stored as text; one that does not parse gives the default Komi.
    return Komi::parse(text.toStdString()).value_or(Komi{});
}

std::string NewGameDefaults::rules() { return Settings().value(kRulesKey).toString().toStdString(); }

void NewGameDefaults::remember(const GameInfo& before, const GameInfo& after, bool ownGame) {
    // The komi of an opened record is that game's, not the players' choice for the next.
    if (after.komi != before.komi && ownGame)
        Settings().setValue(kKomiKey, QString::fromStdString(after.komi.text()));
    // Compared as written, so a different spelling of the same rules is stored too.
    if (after.rules != before.rules)
        Settings().setValue(kRulesKey, QString::fromStdString(after.rules));
}
