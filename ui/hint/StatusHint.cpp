#include "ui/hint/StatusHint.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>

StatusHint::StatusHint(QLabel* panel) : QObject(panel), panel_(panel) { panel_->installEventFilter(this); }

bool StatusHint::eventFilter(QObject* watched, QEvent* event) {
    if (watched == panel_ && event->type() == QEvent::Resize) refresh();
    return QObject::eventFilter(watched, event);
}

void StatusHint::show(Source source, std::function<QString()> text) {
    texts_[static_cast<int>(source)] = std::move(text);
    refresh();
}

void StatusHint::clear(Source source) {
    auto& text = texts_[static_cast<int>(source)];
    if (!text) return;
    text = nullptr;
    refresh();
}

bool StatusHint::holds(Source source) const { return bool(texts_[static_cast<int>(source)]); }

QString StatusHint::shownText() const {
    for (const auto& text : texts_)
        if (text) return text();
    return QString();
}

void StatusHint::refresh() {
    const QString whole = shownText();
    // A text's start says what it is about ("AutosaveScheduler failed: ..."): the end of one too
    // long gives way to the panel's width, and the tooltip has it whole.
    const int room = panel_->contentsRect().width() - 2 * panel_->margin() - 4;
    const QString shown =
        room > 0 ? QFontMetrics(panel_->font()).elidedText(whole, Qt::ElideRight, room) : whole;
    if (panel_->text() != shown) panel_->setText(shown);
    const QString tip = shown == whole ? QString() : whole;
    if (panel_->toolTip() != tip) panel_->setToolTip(tip);
}
