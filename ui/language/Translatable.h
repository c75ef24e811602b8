#pragma once

#include <QCoreApplication>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

#include "files/Text.h"

// The texts of a window that follow the language. Each is set from its English source at
// once and set again, translated anew, whenever retranslate() runs (on LanguageChange).
// Sources are marked for extraction where they are written: QT_TR_NOOP in the context's
// class, QT_TRANSLATE_NOOP elsewhere.
// A sentence made where Qt is not at hand (the file formats' messages, the winner line),
// in the current language: its templates are marked in the context "Files".
inline QString translated(const Text& text) {
    return QString::fromStdString(text.render([](const char* source) {
        return QCoreApplication::translate("Files", source).toStdString();
    }));
}

class Translatable {
public:
    explicit Translatable(const char* context) : context_(context) {}

    // Calls set with the translation of `source` now and on every retranslate().
    void bind(std::function<void(const QString&)> set, const char* source) {
        set(translate(source));
        bindings_.push_back({std::move(set), source});
    }
    template <class W>
    void text(W* w, const char* source) {
        bind([w](const QString& t) { w->setText(t); }, source);
    }
    template <class W>
    void title(W* w, const char* source) {
        bind([w](const QString& t) { w->setTitle(t); }, source);
    }
    template <class W>
    void toolTip(W* w, const char* source) {
        bind([w](const QString& t) { w->setToolTip(t); }, source);
    }
    // The translation of `source` in this context.
    QString translate(const char* source) const {
        return QCoreApplication::translate(context_, source);
    }
    void retranslate() {
        for (auto& b : bindings_) b.set(translate(b.source));
    }

private:
    struct Binding {
        std::function<void(const QString&)> set;
        const char* source;
    };
    const char* context_;
    std::vector<Binding> bindings_;
};
