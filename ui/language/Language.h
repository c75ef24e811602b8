#pragma once

#include <QList>
#include <QString>

// The languages Pebbler speaks. The English texts are the program's own; a translation
// replaces them when the chosen language (or, by default, the system's) has one.
namespace Language {

struct Choice {
    QString code;    // "" follows the system, "en" English, else a translation's locale name
    QString name;    // the language's name in itself, as the menu shows it
};

// System, English, then every translation, in menu order.
const QList<Choice>& choices();
// The translation used for `code` ("" reads the desktop's languages, LANGUAGE first, then
// the locale): a locale name such as "zh_CN" or "ja", or "en" when Pebbler has no
// translation for it.
QString resolve(const QString& code);
// Installs Pebbler's and Qt's own translations for `code` in place of the current ones;
// the application then sends every window a LanguageChange event.
void apply(const QString& code);
// The translation installed now: "en" when none, else its locale name ("ja", "zh_CN").
QString current();
// The language chosen in the View menu and remembered between runs ("" for System).
QString saved();
void save(const QString& code);

}  // namespace Language

class QMenu;
class QWidget;
class Translatable;

// The View menu's "Language" submenu: System, English and each translation, the current
// choice checked; choosing one applies it at once and remembers it. Its own words follow
// the language through `texts`.
QMenu* createLanguageMenu(QWidget* parent, Translatable& texts);
