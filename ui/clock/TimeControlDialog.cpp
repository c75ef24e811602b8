/*
 * Turns a TimeControl into form fields and back. The constructor fills the widgets from the
 * current limit, converting tenths of a second to seconds, and control() builds a new limit from
 * them, converting back. Each later edit runs fieldsChanged(), which enables the fields the chosen
 * system uses and sets the OK button. ask() wraps this in one modal call.
 */
#include "ui/clock/TimeControlDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace {

// The parent owns the box. The range also guards loading: setValue() clamps to it, so a stored
// value outside is shown as the nearest bound.
QSpinBox* spin(QWidget* parent, const char* name, int low, int high, const QString& suffix) {
    auto* s = new QSpinBox(parent);
    s->setObjectName(QString::fromLatin1(name));
    s->setRange(low, high);
    s->setSuffix(suffix);
    return s;
}

}  // namespace

TimeControlDialog::TimeControlDialog(const TimeControl& current, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("TimeControlDialog"));
    setWindowTitle(tr("Time Control"));
    systemList = new QComboBox(this);
    systemList->setObjectName(QStringLiteral("systemList"));
    // The row number is cast to and from TimeSystem, so these entries must stay in the order of
    // that enum's values.
    systemList->addItems(
        {tr("None (count up)"), tr("Absolute"), tr("Byo-yomi"), tr("Canadian"), tr("Fischer")});
    mainMinutes = spin(this, "mainMinutes", 0, 6000, tr(" min"));
    mainSeconds = spin(this, "mainSeconds", 0, 59, tr(" s"));
    periods = spin(this, "periods", 1, 99, QString());
    periodSeconds = spin(this, "periodSeconds", 1, 36000, tr(" s"));
    periodMoves = spin(this, "periodMoves", 1, 999, QString());
    incrementSeconds = spin(this, "incrementSeconds", 0, 3600, tr(" s"));
    // In seconds, as the increment it caps: a cap of 90 s is common in quick games.
    capSeconds = spin(this, "capSeconds", 0, 360000, tr(" s"));
    // Shown in place of the number at the box's minimum, here 0.
    capSeconds->setSpecialValueText(tr("none", "no cap"));
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* mainRow = new QHBoxLayout;
    mainRow->addWidget(mainMinutes);
    mainRow->addWidget(mainSeconds);
    auto* form = new QFormLayout(this);
    nextGameNote = new QLabel(tr("For the next new game; the game on the board keeps its own."), this);
    nextGameNote->setObjectName(QStringLiteral("nextGameNote"));
    nextGameNote->setWordWrap(true);
    form->addRow(nextGameNote);
    form->addRow(tr("&System:"), systemList);
    auto* mainLabel = new QLabel(tr("&Main time:"), this);
    // A row whose field is a layout gets no buddy by itself, and without one the label's shortcut
    // key would focus nothing.
    mainLabel->setBuddy(mainMinutes);
    form->addRow(mainLabel, mainRow);
    form->addRow(tr("&Periods:"), periods);
    periodLabel_ = new QLabel(tr("Period:"), this);
    form->addRow(periodLabel_, periodSeconds);
    form->addRow(tr("Mo&ves per block:"), periodMoves);
    form->addRow(tr("&Increment:"), incrementSeconds);
    form->addRow(tr("&Cap:"), capSeconds);
    form->addRow(buttons);

    systemList->setCurrentIndex(static_cast<int>(current.system));
    // Whole seconds only: 3309 tenths give 330 s, shown as 5 min 30 s, and the last 9 tenths are
    // dropped.
    const std::int32_t mainSecondsTotal = current.mainTenths / 10;
    mainMinutes->setValue(current.system == TimeSystem::None ? 5 : mainSecondsTotal / 60);
    mainSeconds->setValue(mainSecondsTotal % 60);
    // A length the current limit leaves at zero gets a usable starting value, ready if the user
    // switches to a system that needs it.
    periods->setValue(current.periods > 0 ? current.periods : 3);
    periodSeconds->setValue(current.periodTenths > 0 ? current.periodTenths / 10 : 30);
    periodMoves->setValue(current.periodMoves > 0 ? current.periodMoves : 25);
    incrementSeconds->setValue(current.system == TimeSystem::Fischer ? current.incrementTenths / 10
                                                                     : 10);
    capSeconds->setValue(current.capTenths / 10);
    // Connected only after the values are set, so filling the form doesn't trigger updates; the
    // call below does it once. A spin box created after this loop would not be covered.
    for (QSpinBox* s : findChildren<QSpinBox*>())
        connect(s, &QSpinBox::valueChanged, this, &TimeControlDialog::fieldsChanged);
    connect(systemList, &QComboBox::currentIndexChanged, this, &TimeControlDialog::fieldsChanged);
    fieldsChanged();
}

TimeControl TimeControlDialog::control() const {
    // In tenths: 5 min 30 s gives (5 * 60 + 30) * 10 = 3300.
    const std::int32_t main = (mainMinutes->value() * 60 + mainSeconds->value()) * 10;
    switch (static_cast<TimeSystem>(systemList->currentIndex())) {
        case TimeSystem::None:
            return TimeControl{};
        case TimeSystem::Absolute:
            return TimeControl::absolute(main);
        case TimeSystem::ByoYomi:
            return TimeControl::byoYomi(main, periods->value(), periodSeconds->value() * 10);
        case TimeSystem::Canadian:
            return TimeControl::canadian(main, periodMoves->value(), periodSeconds->value() * 10);
        case TimeSystem::Fischer:
            return TimeControl::fischer(main, incrementSeconds->value() * 10,
                                        capSeconds->value() * 10);
    }
    // Reached only when the list's index matches no case, such as -1 for no selection.
    return TimeControl{};
}

void TimeControlDialog::fieldsChanged() {
    const auto system = static_cast<TimeSystem>(systemList->currentIndex());
    const bool limited = system != TimeSystem::None;
    mainMinutes->setEnabled(limited);
    mainSeconds->setEnabled(limited);
    // Disabled fields keep their values, so switching systems and back loses nothing.
    periods->setEnabled(system == TimeSystem::ByoYomi);
    periodSeconds->setEnabled(system == TimeSystem::ByoYomi || system == TimeSystem::Canadian);
    // The shortcut letter is R because the Periods row already uses P.
    periodLabel_->setText(system == TimeSystem::Canadian ? tr("&Block:") : tr("Pe&riod:"));
    periodLabel_->setBuddy(periodSeconds);
    periodMoves->setEnabled(system == TimeSystem::Canadian);
    incrementSeconds->setEnabled(system == TimeSystem::Fischer);
    capSeconds->setEnabled(system == TimeSystem::Fischer);
    buttons->button(QDialogButtonBox::Ok)->setEnabled(control().valid());
}

std::optional<TimeControl> TimeControlDialog::ask(QWidget* parent, const TimeControl& current) {
    TimeControlDialog dialog(current, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // Accepting only hides the dialog, so its fields can still be read here.
    return dialog.control();
}
