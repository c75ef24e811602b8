/*
 * Edits a working copy of the engine list and tries each command line by starting it and talking
 * GTP to it. The boxes show one entry at a time, and every edit goes straight back to that entry,
 * its list row and the three role choosers, so there is no separate save step. Check results are
 * kept by trimmed command line rather than by entry, so entries with the same line share a result
 * and an edited line loses its mark until it is checked. OK works as a chain: it starts one check,
 * returns to the event loop, and is entered again when the answer comes, until no entry is left
 * unchecked.
 */
#include "ui/computer/EngineDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <memory>

#include "ui/computer/GtpEngine.h"
#include "gtp/GtpLevel.h"

namespace {

constexpr int kCheckMs = 10000;  // a slow engine loading its weights may take a while

}  // namespace

EngineDialog::EngineDialog(QWidget* parent, const QString& commandLine)
    : EngineDialog(parent, EngineChoice{{{EngineChoice::nameFor(commandLine), commandLine}}}) {}

EngineDialog::EngineDialog(QWidget* parent, const EngineChoice& choice)
    : QDialog(parent), choice_(choice) {
    choice_.settle();
    setObjectName(QStringLiteral("EngineDialog"));
    setWindowTitle(tr("Engine"));
    probe_ = new GtpEngine(this);
    probe_->setTimeouts(kCheckMs, kCheckMs);

    auto named = [](auto* widget, const char* name) {
        widget->setObjectName(QString::fromLatin1(name));
        return widget;
    };
    EngineList = named(new QListWidget(this), "EngineList");
    EngineList->setMaximumHeight(EngineList->fontMetrics().height() * 7);
    AddButton = named(new QPushButton(tr("&Add"), this), "AddButton");
    RemoveButton = named(new QPushButton(tr("Re&move"), this), "RemoveButton");
    NameEdit = named(new QLineEdit(this), "NameEdit");
    auto* prompt = new QLabel(tr("Command that starts a GTP engine:"), this);
    CommandEdit = named(new QLineEdit(this), "CommandEdit");
    CommandEdit->setMinimumWidth(360);
    prompt->setBuddy(CommandEdit);
    DefaultButton = named(new QPushButton(tr("&GNU Go"), this), "DefaultButton");
    DefaultButton->setToolTip(GtpEngine::defaultCommandLine());
    CheckButton = named(new QPushButton(tr("&Check"), this), "CheckButton");
    LevelBox = named(new QSpinBox(this), "LevelBox");
    LevelBox->setRange(kGnuGoLowestLevel, kGnuGoHighestLevel);
    LevelBox->setToolTip(tr("GNU Go's --level: 1 plays fastest and weakest, 10 strongest"));
    CheckResult = named(new QLabel(this), "CheckResult");
    CheckResult->setWordWrap(true);
    BlackEngine = named(new QComboBox(this), "BlackEngine");
    WhiteEngine = named(new QComboBox(this), "WhiteEngine");
    AnalysisEngine = named(new QComboBox(this), "AnalysisEngine");
    Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

    auto* listButtons = new QVBoxLayout;
    listButtons->addWidget(AddButton);
    listButtons->addWidget(RemoveButton);
    listButtons->addStretch();
    auto* list = new QHBoxLayout;
    list->addWidget(EngineList, 1);
    list->addLayout(listButtons);
    auto* entry = new QFormLayout;
    entry->addRow(tr("&Name:"), NameEdit);
    auto* row = new QHBoxLayout;
    row->addWidget(CommandEdit, 1);
    row->addWidget(DefaultButton);
    row->addWidget(CheckButton);
    entry->addRow(prompt);
    entry->addRow(row);
    entry->addRow(tr("&Strength (GNU Go's level):"), LevelBox);
    entry->addRow(CheckResult);
    auto* roles = new QFormLayout;
    roles->addRow(tr("Plays &Black:"), BlackEngine);
    roles->addRow(tr("Plays &White:"), WhiteEngine);
    roles->addRow(tr("&Hint, score and dead stones:"), AnalysisEngine);
    auto* column = new QVBoxLayout(this);
    column->addWidget(new QLabel(tr("Engines:"), this));
    column->addLayout(list);
    column->addLayout(entry);
    column->addLayout(roles);
    column->addWidget(Buttons);

    for (const EngineEntry& e : choice_.engines) EngineList->addItem(e.name);
    fillChoosers();
    connect(EngineList, &QListWidget::currentRowChanged, this, &EngineDialog::showEntry);
    // The two boxes use different signals on purpose. The name matters only when typed, while the
    // command is also set by code, from the level box and the GNU Go button, and textChanged
    // carries those changes into the entry as well.
    connect(NameEdit, &QLineEdit::textEdited, this, &EngineDialog::takeEdits);
    connect(CommandEdit, &QLineEdit::textChanged, this, &EngineDialog::takeEdits);
    // Setting the line here runs takeEdits, which sets this box again; showing_ is true during
    // that, so the round ends there.
    connect(LevelBox, &QSpinBox::valueChanged, this, [this](int level) {
        if (showing_ || !LevelBox->isEnabled()) return;
        CommandEdit->setText(
            QString::fromStdString(WithGnuGoLevel(CommandEdit->text().toStdString(), level)));
    });
    connect(AddButton, &QPushButton::clicked, this, &EngineDialog::addEngine);
    connect(RemoveButton, &QPushButton::clicked, this, &EngineDialog::removeEngine);
    connect(DefaultButton, &QPushButton::clicked, this,
            [this] { CommandEdit->setText(GtpEngine::defaultCommandLine()); });
    connect(CheckButton, &QPushButton::clicked, this, &EngineDialog::check);
    connect(Buttons, &QDialogButtonBox::accepted, this, &EngineDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &EngineDialog::reject);
    // Comes after the connections and the filled choosers: the row change runs showEntry, which
    // fills the boxes and renames the chooser items at that row.
    EngineList->setCurrentRow(0);
}

QString EngineDialog::commandLine() const { return CommandEdit->text().trimmed(); }

// Works on a copy, so the entries being edited keep their text as typed. Lines are trimmed and a
// blank name is replaced by one derived from the command only in the result. The roles are read
// from the choosers, since choice_ has their indices only as of the last add or remove.
EngineChoice EngineDialog::choice() const {
    EngineChoice out = choice_;
    for (EngineEntry& e : out.engines) {
        e.commandLine = e.commandLine.trimmed();
        if (e.name.trimmed().isEmpty()) e.name = EngineChoice::nameFor(e.commandLine);
    }
    out.black = BlackEngine->currentIndex();
    out.white = WhiteEngine->currentIndex();
    out.analysis = AnalysisEngine->currentIndex();
    out.settle();
    return out;
}

void EngineDialog::showEntry(int row) {
    if (row < 0 || row >= choice_.engines.size()) return;
    shown_ = row;
    showing_ = true;
    NameEdit->setText(choice_.engines[row].name);
    CommandEdit->setText(choice_.engines[row].commandLine);
    showing_ = false;
    // Called outright because textChanged is not emitted when two entries have the same command,
    // and because the call made while showing_ was true returned before refreshing the check
    // result and the marks.
    takeEdits();
    // Adding and removing both end up here, so the button follows the size of the list: the last
    // engine cannot be removed.
    RemoveButton->setEnabled(choice_.engines.size() > 1);
}

// Runs both for the user's edits and while showEntry fills the boxes. In the second case only the
// level box is brought up to date and nothing is written back.
void EngineDialog::takeEdits() {
    const std::string command = CommandEdit->text().toStdString();
    const bool gnuGo = IsGnuGoCommand(command);
    {
        // The level follows the line; only a change of the box's own sets it on the line.
        const bool was = showing_;
        // Without this, a GNU Go line that names no level would have one written into it merely by
        // being shown, as the box moves to the highest level. The old value is put back afterwards
        // because the caller may be showEntry, with the flag already set.
        showing_ = true;
        LevelBox->setEnabled(gnuGo);
        LevelBox->setValue(GnuGoLevel(command).value_or(kGnuGoHighestLevel));
        showing_ = was;
    }
    if (showing_ || shown_ < 0) return;
    EngineEntry& e = choice_.engines[shown_];
    e.commandLine = CommandEdit->text();
    e.name = NameEdit->text();
    const QString shownName = e.name.trimmed().isEmpty() ? EngineChoice::nameFor(e.commandLine)
                                                          : e.name;
    EngineList->item(shown_)->setText(shownName);
    for (QComboBox* box : {BlackEngine, WhiteEngine, AnalysisEngine})
        box->setItemText(shown_, shownName);
    showCheckResult();
    markFailures();
}

void EngineDialog::showCheckResult() {
    // Only what was found for the command in the box: a check of another says nothing here.
    const QString command = commandLine();
    // The null test is needed because Qt compares a null string equal to an empty one: with no
    // check running, an empty command box would otherwise read "Checking...".
    if (!checking_.isNull() && checking_ == command)
        CheckResult->setText(tr("Checking..."));
    else
        CheckResult->setText(results_.value(command));
}

void EngineDialog::markFailures() {
    for (int i = 0; i < choice_.engines.size() && i < EngineList->count(); ++i) {
        const QString command = choice_.engines[i].commandLine.trimmed();
        // Three states come from two containers: no result means not checked yet and leaves the
        // row plain, a result without a pass is a failure, and a result with a pass is plain
        // again.
        const bool failed = results_.contains(command) && !passed_.contains(command);
        QListWidgetItem* item = EngineList->item(i);
        item->setForeground(failed ? QBrush(Qt::red) : QBrush());
        item->setToolTip(failed ? tr("Its check failed: %1").arg(results_.value(command))
                                : QString());
    }
}

bool EngineDialog::inUse(int row) const {
    return row == BlackEngine->currentIndex() || row == WhiteEngine->currentIndex() ||
           row == AnalysisEngine->currentIndex();
}

// Clearing a chooser loses its selection, so the selection is restored from choice_. Callers must
// first store the current indices there, or the user's choices since the last fill are lost.
void EngineDialog::fillChoosers() {
    const int chosen[] = {choice_.black, choice_.white, choice_.analysis};
    QComboBox* boxes[] = {BlackEngine, WhiteEngine, AnalysisEngine};
    for (int b = 0; b < 3; ++b) {
        boxes[b]->clear();
        for (const EngineEntry& e : choice_.engines) boxes[b]->addItem(e.name);
        boxes[b]->setCurrentIndex(chosen[b]);
    }
}

void EngineDialog::addEngine() {
    choice_.black = BlackEngine->currentIndex();
    choice_.white = WhiteEngine->currentIndex();
    choice_.analysis = AnalysisEngine->currentIndex();
    const QString command = GtpEngine::defaultCommandLine();
    choice_.engines.append({EngineChoice::nameFor(command), command});
    EngineList->addItem(choice_.engines.last().name);
    fillChoosers();
    // The choosers must already have the new item, since this selects the row and so runs
    // showEntry and takeEdits, which set the item's text by index.
    EngineList->setCurrentRow(int(choice_.engines.size()) - 1);
    NameEdit->setFocus();
    NameEdit->selectAll();
}

// Roles move with their engines. With entry 1 removed, a role on entry 2 becomes 1, a role on
// entry 0 stays, and a role on entry 1 itself falls back to entry 0.
void EngineDialog::removeEngine() {
    if (choice_.engines.size() <= 1 || shown_ < 0) return;
    const int gone = shown_;
    int* chosen[] = {&choice_.black, &choice_.white, &choice_.analysis};
    QComboBox* boxes[] = {BlackEngine, WhiteEngine, AnalysisEngine};
    for (int b = 0; b < 3; ++b) {
        const int i = boxes[b]->currentIndex();
        *chosen[b] = i == gone ? 0 : i > gone ? i - 1 : i;
    }
    choice_.engines.removeAt(gone);
    // No entry is shown until showEntry below, so takeEdits cannot write the removed engine's
    // texts over the one that took its index.
    shown_ = -1;
    // The entry that moves up into the gap is shown next, or the new last one: removing entry 2 of
    // three leaves two entries and shows entry 1.
    const int next = std::min(gone, int(choice_.engines.size()) - 1);
    {
        // Taking the row out moves the current row on while the rows still have their old
        // numbers: the entry shown is chosen below, once list and entries agree.
        const QSignalBlocker blocker(EngineList);
        // takeItem hands over ownership of the item, so it must be deleted here.
        delete EngineList->takeItem(gone);
        EngineList->setCurrentRow(next);
    }
    fillChoosers();
    showEntry(next);
}

void EngineDialog::check() {
    const QString command = commandLine();
    const int run = ++checkRun_;  // a check started after this one makes its answers stale
    probe_->setCommandLine(command);
    if (!probe_->available()) {
        checking_ = command;
        // Finishes at once, before check() returns, so a caller that waits for the outcome must
        // have set its state beforehand.
        checkDone(command, false, command.isEmpty() ? tr("No command is given.")
                                                    : tr("No program to run: ") + command);
        return;
    }
    checking_ = command;
    showCheckResult();
    CheckButton->setEnabled(false);
    // The name and version only dress the answer: protocol_version is the check.
    auto name = std::make_shared<QString>();
    // The callbacks run after check() has returned, so they share the string through a shared
    // pointer. The questions go out in this order so that the version is appended to the name:
    // "GNU Go" and "3.8" give "GNU Go 3.8". If the name fails, the version stands alone and the
    // leading space is trimmed later.
    probe_->send("name", GtpEngine::Wait::Quick,
                 [name](const GtpResult& r) { *name = r.ok() ? r.text : QString(); });
    probe_->send("version", GtpEngine::Wait::Quick, [name](const GtpResult& r) {
        if (r.ok() && !r.text.isEmpty()) *name += QStringLiteral(" ") + r.text;
    });
    probe_->send("protocol_version", GtpEngine::Wait::Quick,
                 [this, name, command, run](const GtpResult& r) {
                     if (run != checkRun_) return;
                     // Comes before checkDone, which may go on to accept() and start the next
                     // check on the same probe_.
                     probe_->stop();
                     if (r.ok())
                         checkDone(command, true,
                                   tr("%1 answers, GTP version %2.")
                                       .arg(name->trimmed().isEmpty() ? tr("The engine")
                                                                      : name->trimmed(),
                                            r.text));
                     else
                         checkDone(command, false, tr("No GTP answer: ") + r.text);
                 });
}

// Files the outcome under the command that was checked, which may no longer be the text in the
// box. A failure also removes an earlier pass of the same line.
void EngineDialog::checkDone(const QString& command, bool ok, const QString& text) {
    if (ok)
        passed_.insert(command);
    else
        passed_.remove(command);
    results_[command] = text;
    checking_ = QString();
    showCheckResult();
    markFailures();
    CheckButton->setEnabled(true);
    emit checked(ok);
    if (acceptWhenChecked_) {
        // Cleared before the call because accept() sets it again when another engine still needs
        // its check.
        acceptWhenChecked_ = false;
        accept();
    }
}

void EngineDialog::accept() {
    // Every engine is checked once; only one that plays a side or gives the hints keeps
    // the dialog open, the others stay in the list marked.
    for (int i = 0; i < choice_.engines.size(); ++i) {
        if (results_.contains(choice_.engines[i].commandLine.trimmed())) continue;
        // Selecting the row puts its command in the box, which is where check() reads it.
        EngineList->setCurrentRow(i);
        // Set before check(), which can finish immediately and then calls accept() from within.
        // Each finished check stores a result, so the next pass skips that line and the chain
        // comes to an end.
        acceptWhenChecked_ = true;
        check();
        return;
    }
    for (int i = 0; i < choice_.engines.size(); ++i) {
        // A stored failure counts here and OK does not repeat it: the user has to press Check,
        // change the line or give the role to another engine.
        if (!inUse(i) || passed_.contains(choice_.engines[i].commandLine.trimmed())) continue;
        EngineList->setCurrentRow(i);
        return;
    }
    QDialog::accept();
}
