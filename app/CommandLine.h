#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "app/Convert.h"
#include "app/LibraryCommand.h"

// What the command line asks for. It is read before any application object that needs a
// display exists, so that --help, --version, --convert and --library work without one.
struct CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    enum class Action { Window, Help, Version, Convert, BadUsage, NoDisplay, Library };
    Action action = Action::Window;
    QString text;           // the help or version text, or what was wrong (or is missing)
    QStringList files;      // Window: the game to open
    ConvertRequest convert; // Convert
    LibraryRequest library; // Library
};

// Reads the arguments (argv[0] first). The window's own Qt options (-platform, -style
// and the like) are let through for the window to take. A window asked for where the
// chosen platform (-platform, else QT_QPA_PLATFORM, else the desktop's X11 or Wayland)
// has no display to open it on is NoDisplay.
CommandLine readCommandLine(const QStringList& arguments);

// Whether the window platform `platforms` ("xcb", "wayland;xcb", empty for Qt's default)
// finds a display in the environment: $DISPLAY for X11, $WAYLAND_DISPLAY for Wayland;
// the platforms that draw into memory or onto the console need none.
bool displayFor(const QString& platforms);

// Carries out a command that needs no window and gives the exit status: 0 done, 1 failed
// (no display included), 2 wrong usage. Output goes to stdout, messages to stderr.
int runWithoutWindow(const CommandLine& line, int& argc, char** argv);
