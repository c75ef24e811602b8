/*
 * Turns a language code into a translation Pebbler has and keeps the matching Qt translators
 * installed. resolve() narrows a code to a translation's name or "en", and apply() swaps the
 * translators for that name. The translators and the current name are function-local statics, so
 * one language holds for the whole process. Saving and applying are separate steps: a choice in
 * the menu does both, while apply() alone leaves the setting as it was.
 */
#include "ui/language/Language.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QTranslator>
#include <memory>

#include "ui/settings/Settings.h"
#include "ui/language/Translatable.h"

namespace {

const QString kSettingKey = QStringLiteral("view/language");

// Owns the translators, since installTranslator() takes no ownership; a null pointer means that
// none is installed.
struct Installed {
    std::unique_ptr<QTranslator> own;
    std::unique_ptr<QTranslator> qt;
};

QString& currentName() {
    static QString name = QStringLiteral("en");
    return name;
}

Installed& installed() {
    static Installed i;
    return i;
}

void remove(std::unique_ptr<QTranslator>& t) {
    if (!t) return;
    QCoreApplication::removeTranslator(t.get());
    t.reset();
}

}  // namespace

namespace Language {

const QList<Choice>& choices() {
    static const QList<Choice> list = {
        {QString(), QStringLiteral("System")},
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("zh_CN"), QStringLiteral("简体中文")},
        {QStringLiteral("zh_TW"), QStringLiteral("繁體中文")},
        {QStringLiteral("ja"), QStringLiteral("日本語")},
        {QStringLiteral("ko"), QStringLiteral("한국어")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
    };
    return list;
}

QString resolve(const QString& code) {
    if (code.isEmpty()) {
        // The desktop's languages in order of preference (LANGUAGE, then the locale): the
        // first that Pebbler speaks, English among them.
        for (const QString& name : QLocale::system().uiLanguages()) {
            // An unsupported language resolves to "en" too, so that answer counts only when the
            // entry itself is English. With fr-FR before de-DE, French is passed over and "de" is
            // returned.
            const QString found = resolve(name);
            if (found != QLatin1String("en") || QLocale(name).language() == QLocale::English)
                return found;
        }
        return QStringLiteral("en");
    }
    // Only language, script and territory count from here: "de_AT" gives "de", and "zh_HK" gives
    // "zh_TW".
    const QLocale locale(code);
    if (locale.language() == QLocale::Chinese) {
        // Taiwan, Hong Kong and Macau read the traditional characters.
        const bool traditional = locale.script() == QLocale::TraditionalChineseScript ||
                                 locale.territory() == QLocale::Taiwan ||
                                 locale.territory() == QLocale::HongKong ||
                                 locale.territory() == QLocale::Macau;
        return traditional ? QStringLiteral("zh_TW") : QStringLiteral("zh_CN");
    }
    if (locale.language() == QLocale::Japanese) return QStringLiteral("ja");
    if (locale.language() == QLocale::Korean) return QStringLiteral("ko");
    if (locale.language() == QLocale::German) return QStringLiteral("de");
    return QStringLiteral("en");
}

void apply(const QString& code) {
    Installed& i = installed();
    remove(i.own);
    remove(i.qt);
    const QString name = resolve(code);
    // "en" stands until Pebbler's own translation has loaded: when that load fails, current() says
    // "en" even if Qt's texts for `name` are installed below.
    currentName() = QStringLiteral("en");
    if (name == QLatin1String("en")) return;
    auto own = std::make_unique<QTranslator>();
    if (own->load(QStringLiteral(":/i18n/pebbler_") + name)) {
        QCoreApplication::installTranslator(own.get());
        i.own = std::move(own);
        currentName() = name;
    }
    // Qt's own texts: the buttons of message boxes, the file dialogs.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + name,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        i.qt = std::move(qt);
    }
}

QString current() { return currentName(); }

QString saved() { return Settings().value(kSettingKey).toString(); }

void save(const QString& code) { Settings().setValue(kSettingKey, code); }

}  // namespace Language

QMenu* createLanguageMenu(QWidget* parent, Translatable& texts) {
    auto* menu = new QMenu(parent);
    texts.bind([menu](const QString& t) { menu->setTitle(t); },
               QT_TRANSLATE_NOOP("MainWindow", "&Language"));
    menu->setObjectName(QStringLiteral("languageMenu"));
    auto* group = new QActionGroup(menu);
    // The saved choice is compared, not the language in use: with System saved and German shown,
    // System is the item checked.
    const QString current = Language::saved();
    for (const Language::Choice& choice : Language::choices()) {
        QAction* item = menu->addAction(choice.name);
        // "System" is a word of ours; each language's own name stays as it is.
        if (choice.code.isEmpty()) texts.text(item, QT_TRANSLATE_NOOP("MainWindow", "System"));
        item->setCheckable(true);
        item->setChecked(choice.code == current);
        item->setData(choice.code);
        group->addAction(item);
        // setChecked() does not emit triggered, so building the menu neither saves nor applies
        // anything. The group is exclusive by default and unchecks the previous item itself.
        QObject::connect(item, &QAction::triggered, menu, [code = choice.code] {
            Language::save(code);
            Language::apply(code);
        });
    }
    return menu;
}
