/*
 * Builds the form for one game's info and reads it back into a GameInfo. The constructor fills the
 * widgets from the info it is given and keeps a copy of it. info() starts from that copy and
 * overwrites what the form can change, so the properties shown read-only pass through untouched.
 * The result and the rules are written back only when they were changed, which keeps a file's own
 * wording through other edits. GameInfoDialogEditor runs the form modally and replaces the
 * caller's info only on acceptance.
 */
#include "ui/dialogs/GameInfoDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLocale>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "game/TerritoryCount.h"

namespace {

constexpr double kCommonKomi[] = {0, 0.5, 5.5, 6.5, 7.5};

// The komi written with a point, as the result and the log write it; a comma typed (as
// German writes 6,5) is taken for the point.
class KomiBox : public QDoubleSpinBox {
public:
    explicit KomiBox(QWidget* parent) : QDoubleSpinBox(parent) { setLocale(QLocale::c()); }
    QValidator::State validate(QString& text, int& pos) const override {
        // One character is swapped for one, so the cursor position in `pos` stays right. It has to
        // happen before the base class looks at the text, because in the C locale a comma
        // separates thousands, not decimals.
        text.replace(QLatin1Char(','), QLatin1Char('.'));
        return QDoubleSpinBox::validate(text, pos);
    }
};

QString qt(const std::string& s) { return QString::fromStdString(s); }
std::string utf8(const QString& s) { return s.toStdString(); }

QLineEdit* lineEdit(QWidget* parent, const char* name, const std::string& text) {
    auto* edit = new QLineEdit(qt(text), parent);
    edit->setObjectName(QString::fromLatin1(name));
    // A line edit starts with its cursor at the end; moved to the front, a text too long for the
    // field shows its beginning.
    edit->setCursorPosition(0);
    return edit;
}

// A name and a rank side by side.
QWidget* playerRow(QWidget* parent, QLineEdit* name, QLineEdit* rank) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(name, 3);
    layout->addWidget(new QLabel(GameInfoDialog::tr("Rank:"), row));
    layout->addWidget(rank, 1);
    return row;
}

// The other properties as SGF writes them, one a line: "TM[600]".
QString propertyLines(const std::vector<RootProperty>& properties) {
    // Several values of a property follow each other on its line, as in "AB[dd][pp]". The text is
    // for display only, and info() does not read it back.
    QStringList lines;
    for (const RootProperty& p : properties) {
        QString line = qt(p.id);
        for (const std::string& v : p.values) line += QLatin1Char('[') + qt(v) + QLatin1Char(']');
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

GameInfoDialog::GameInfoDialog(const GameInfo& info, QWidget* parent, bool newGame)
    : QDialog(parent), original_(info) {
    setObjectName(QStringLiteral("GameInfoDialog"));
    setWindowTitle(tr("Game Info"));
    auto* form = new QFormLayout;

    blackName = lineEdit(this, "blackName", info.blackName);
    blackRank = lineEdit(this, "blackRank", info.blackRank);
    whiteName = lineEdit(this, "whiteName", info.whiteName);
    whiteRank = lineEdit(this, "whiteRank", info.whiteRank);
    form->addRow(tr("&Black:"), playerRow(this, blackName, blackRank));
    form->addRow(tr("&White:"), playerRow(this, whiteName, whiteRank));

    komi = new KomiBox(this);
    komi->setObjectName(QStringLiteral("komi"));
    komi->setDecimals(1);
    komi->setSingleStep(0.5);
    // The range and the decimals are set before the value: a spin box starts out with 0 to 99.99
    // and would clamp a negative komi to 0.
    komi->setRange(-Komi::kMaxPoints, Komi::kMaxPoints);
    komi->setValue(info.komi.points());
    auto* komiRow = new QWidget(this);
    auto* komiLayout = new QHBoxLayout(komiRow);
    komiLayout->setContentsMargins(0, 0, 0, 0);
    komiLayout->addWidget(komi, 1);
    for (double value : kCommonKomi) {
        // Written as the field beside them writes numbers.
        const QString shown = komi->locale().toString(value, 'g', 3);
        auto* b = new QPushButton(shown, komiRow);
        b->setObjectName(QStringLiteral("commonKomi") + QString::number(value));
        // Push buttons in a dialog are auto-default, so without this Enter could press a komi
        // button instead of OK.
        b->setAutoDefault(false);
        b->setToolTip(tr("Komi %1").arg(shown));
        connect(b, &QPushButton::clicked, this, [this, value] { komi->setValue(value); });
        komiLayout->addWidget(b);
        commonKomi << b;
    }
    form->addRow(tr("&Komi:"), komiRow);

    result = lineEdit(this, "result", info.result.text);
    result->setPlaceholderText(tr("B+3.5, W+R, 0 (jigo)"));
    form->addRow(tr("&Result:"), result);
    date = lineEdit(this, "date", info.date);
    date->setPlaceholderText(tr("YYYY-MM-DD"));
    form->addRow(tr("&Date:"), date);
    event = lineEdit(this, "event", info.event);
    form->addRow(tr("&Event:"), event);
    round = lineEdit(this, "round", info.round);
    form->addRow(tr("R&ound:"), round);
    place = lineEdit(this, "place", info.place);
    form->addRow(tr("&Place:"), place);
    rules = new QComboBox(this);
    rules->setObjectName(QStringLiteral("rules"));
    const char* const names[] = {QT_TR_NOOP("Chinese (area)"), QT_TR_NOOP("Japanese (territory)"),
                                 QT_TR_NOOP("Korean (territory)")};
    // Each item's position must equal the number of its Rules value, because names[] is indexed by
    // it and setCurrentIndex() below uses it. The label is translated; the item's data holds the
    // RU text that info() writes.
    for (Rules r : {Rules::Chinese, Rules::Japanese, Rules::Korean})
        rules->addItem(tr(names[int(r)]), QString::fromLatin1(RulesText(r)));
    const Rules read = RulesFromText(info.rules);
    rules->setCurrentIndex(int(read));
    // An RU the list does not name (AGA, NZ, ...) is kept as written; it counts by area.
    if (read == Rules::Chinese && !info.rules.empty() &&
        qt(info.rules).compare(QLatin1String("Chinese"), Qt::CaseInsensitive) != 0) {
        // A file with "AGA" gets a fourth item, index 3, and opens on it. One with "chinese" gets
        // none, since the comparison ignores case, and opens on index 0.
        rules->addItem(qt(info.rules), qt(info.rules));
        rules->setCurrentIndex(rules->count() - 1);
    }
    // Taken after a possible extra item was chosen, since info() compares with it to see whether
    // the user changed the rules.
    rulesShown_ = rules->currentIndex();
    // Territory is counted with 6.5 komi, area with 7.5: for a new game a change of rules
    // brings its komi along when the komi was the other rules' usual one. A record's komi
    // is the game's, whatever rules it is counted by.
    if (newGame) connect(rules, &QComboBox::currentIndexChanged, this, [this] {
        // Connected after the opening choice was made, so that filling the list does not touch the
        // komi. With 7.5 on show, choosing Japanese makes it 6.5 and choosing Chinese again makes
        // it 7.5; a komi of 5.5 stays. Both numbers are exact as doubles, so == is reliable here.
        const bool territory = CountsTerritory(RulesFromText(utf8(rules->currentData().toString())));
        if (territory && komi->value() == 7.5) komi->setValue(6.5);
        if (!territory && komi->value() == 6.5) komi->setValue(7.5);
    });
    form->addRow(tr("R&ules:"), rules);
    comment = new QPlainTextEdit(qt(info.comment), this);
    comment->setObjectName(QStringLiteral("comment"));
    form->addRow(tr("&Comment:"), comment);
    // `others` stays null when the game has no other properties, so code that uses it must test it
    // first.
    if (!info.others.empty()) {
        others = new QPlainTextEdit(propertyLines(info.others), this);
        others->setObjectName(QStringLiteral("others"));
        others->setReadOnly(true);
        form->addRow(tr("Other:"), others);
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

GameInfo GameInfoDialog::info() const {
    GameInfo out = original_;
    out.blackName = utf8(blackName->text());
    out.blackRank = utf8(blackRank->text());
    out.whiteName = utf8(whiteName->text());
    out.whiteRank = utf8(whiteRank->text());
    // Komi counts in half points: 6.5 gives 13. The field accepts one decimal of any value, so a
    // typed 6.3 gives 12.6, which rounds to 13 and comes back as 6.5.
    out.komi = Komi{static_cast<std::int32_t>(std::lround(komi->value() * 2))};
    const std::string resultText = utf8(result->text());
    if (resultText != original_.result.text) out.result = GameResult::fromSgf(resultText);
    out.date = utf8(date->text());
    out.event = utf8(event->text());
    out.round = utf8(round->text());
    out.place = utf8(place->text());
    // The RU as the file wrote it while the choice stands; a game without RU keeps none
    // until other rules than area are chosen.
    const std::string chosen = utf8(rules->currentData().toString());
    // Opened on Japanese (index 1) and moved to Korean (index 2), the RU becomes the Korean item's
    // data. Moved away and back to index 1, it keeps the file's own spelling.
    if (rules->currentIndex() != rulesShown_ &&
        !(original_.rules.empty() && RulesFromText(chosen) == Rules::Chinese))
        out.rules = chosen;
    out.comment = utf8(comment->toPlainText());
    return out;
}

bool GameInfoDialogEditor::edit(QWidget* parent, GameInfo& info, bool newGame) {
    GameInfoDialog dialog(info, parent, newGame);
    // exec() returns when the dialog closes, which only hides it; its widgets live until the end
    // of this function, so info() can still read them.
    if (dialog.exec() != QDialog::Accepted) return false;
    info = dialog.info();
    return true;
}
