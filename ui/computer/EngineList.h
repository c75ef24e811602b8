#pragma once

#include <QList>
#include <QString>

#include "game/Stone.h"

// An engine as the user named it, and the command line that starts it.
struct EngineEntry {
    QString name;
    QString commandLine;
    bool operator==(const EngineEntry&) const = default;
};

// The engines the user keeps by name, and which of them plays Black, which White and which
// gives hints, estimates and dead stones (indexes into `engines`; one may serve several).
struct EngineChoice {
    QList<EngineEntry> engines;
    int black = 0, white = 0, analysis = 0;

    bool operator==(const EngineChoice&) const = default;
    // The entry that plays `side`.
    const EngineEntry& forSide(Stone side) const { return engines[side == White ? white : black]; }
    const EngineEntry& forAnalysis() const { return engines[analysis]; }
    // The indexes held to the list, which holds at least one entry.
    void settle();

    // The list kept in the settings. Settings of a Pebbler that kept one command line
    // (engine/command) give a list of that one engine, used for everything; with no
    // settings at all, GNU Go.
    static EngineChoice load();
    // Keeps the list in the settings; the analysis engine's command also as engine/command,
    // the one command that Review Game and a Pebbler of one engine read.
    void save() const;
    // A name for the engine of `commandLine`: GNU Go's with its level, else the program's.
    static QString nameFor(const QString& commandLine);
};
