#pragma once

#include <QString>

// The family to ask for in place of `family`: itself when it is installed, else its
// metric-compatible stand-in when that is (Liberation Mono for Courier New, Liberation Sans
// for Arial), else itself, left to the font configuration's own substitutes. Asking for an
// installed family by its own name spares the font matching a search through the
// configuration's aliases for every new size and weight. Answered once per family.
QString installedFamily(const QString& family);
