#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "Convert.h"

// What the command line asks for. It is read before any application object that needs a
// display exists, so that --help, --version and --convert work without one.
struct CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    enum class Action { Window, Help, Version, Convert, BadUsage };
    Action action = Action::Window;
    QString text;           // the help or version text, or what was wrong
    QStringList files;      // Window: the game to open
    ConvertRequest convert; // Convert
};

// Reads the arguments (argv[0] first). The window's own Qt options (-platform, -style
// and the like) are let through for the window to take.
CommandLine readCommandLine(const QStringList& arguments);

// Carries out a command that needs no window and gives the exit status: 0 done, 1 failed,
// 2 wrong usage. Output goes to stdout, messages to stderr.
int runWithoutWindow(const CommandLine& line, int& argc, char** argv);
