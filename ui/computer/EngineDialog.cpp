#include "EngineDialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "GtpEngine.h"

namespace {

constexpr int kCheckMs = 10000;  // a slow engine loading its weights may take a while

}  // namespace

EngineDialog::EngineDialog(QWidget* parent, const QString& commandLine) : QDialog(parent) {
    setObjectName(QStringLiteral("EngineDialog"));
    setWindowTitle(tr("Engine"));
    probe_ = new GtpEngine(this);
    probe_->setTimeouts(kCheckMs, kCheckMs);

    auto* prompt = new QLabel(tr("Command that starts a GTP engine:"), this);
    CommandEdit = new QLineEdit(commandLine, this);
    CommandEdit->setObjectName(QStringLiteral("CommandEdit"));
    CommandEdit->setMinimumWidth(360);
    prompt->setBuddy(CommandEdit);
    DefaultButton = new QPushButton(tr("&GNU Go"), this);
    DefaultButton->setObjectName(QStringLiteral("DefaultButton"));
    DefaultButton->setToolTip(GtpEngine::defaultCommandLine());
    CheckButton = new QPushButton(tr("&Check"), this);
    CheckButton->setObjectName(QStringLiteral("CheckButton"));
    CheckResult = new QLabel(this);
    CheckResult->setObjectName(QStringLiteral("CheckResult"));
    CheckResult->setWordWrap(true);
    Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

    auto* row = new QHBoxLayout;
    row->addWidget(CommandEdit, 1);
    row->addWidget(DefaultButton);
    row->addWidget(CheckButton);
    auto* column = new QVBoxLayout(this);
    column->addWidget(prompt);
    column->addLayout(row);
    column->addWidget(CheckResult);
    column->addWidget(Buttons);

    connect(DefaultButton, &QPushButton::clicked, this,
            [this] { CommandEdit->setText(GtpEngine::defaultCommandLine()); });
    connect(CheckButton, &QPushButton::clicked, this, &EngineDialog::check);
    connect(Buttons, &QDialogButtonBox::accepted, this, &EngineDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &EngineDialog::reject);
}

QString EngineDialog::commandLine() const { return CommandEdit->text().trimmed(); }

void EngineDialog::check() {
    const QString command = commandLine();
    checkedCommand_ = command;
    checkedOk_ = false;
    probe_->setCommandLine(command);
    if (!probe_->available()) {
        checkDone(false, command.isEmpty() ? tr("No command is given.")
                                           : tr("No program to run: ") + command);
        return;
    }
    CheckResult->setText(tr("Checking..."));
    CheckButton->setEnabled(false);
    // The name and version only dress the answer: protocol_version is the check.
    auto name = std::make_shared<QString>();
    probe_->send("name", GtpEngine::Wait::Quick,
                 [name](const GtpResult& r) { *name = r.ok() ? r.text : QString(); });
    probe_->send("version", GtpEngine::Wait::Quick, [name](const GtpResult& r) {
        if (r.ok() && !r.text.isEmpty()) *name += QStringLiteral(" ") + r.text;
    });
    probe_->send("protocol_version", GtpEngine::Wait::Quick, [this, name](const GtpResult& r) {
        probe_->stop();
        if (r.ok())
            checkDone(true, tr("%1 answers, GTP version %2.")
                                .arg(name->trimmed().isEmpty() ? tr("The engine")
                                                               : name->trimmed(),
                                     r.text));
        else
            checkDone(false, tr("No GTP answer: ") + r.text);
    });
}

void EngineDialog::checkDone(bool ok, const QString& text) {
    checkedOk_ = ok;
    CheckResult->setText(text);
    CheckButton->setEnabled(true);
    emit checked(ok);
    if (acceptWhenChecked_) {
        acceptWhenChecked_ = false;
        if (ok) QDialog::accept();
    }
}

void EngineDialog::accept() {
    if (checkedOk_ && checkedCommand_ == commandLine()) {
        QDialog::accept();
        return;
    }
    acceptWhenChecked_ = true;
    check();
}
