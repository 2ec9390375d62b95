#pragma once

// One corpus of hostile texts, kind by kind, for the monkey (tst_monkey), which strings
// short pieces together at random, and for the hostile subjects test (tst_hostileinput),
// which puts one whole subject of each kind into the subject box: plain words, combining
// marks, right-to-left scripts and the controls that turn text around, emoji with their
// joiners and modifiers, scripts without blanks, line breaks, control characters,
// invisible characters, markup and format strings, lone surrogates and other code units
// that are no text, and texts far longer than a line.

#include <QList>
#include <QString>
#include <QStringList>

struct HostileKind
{
    const char *name;
    // Short pieces of the kind, for the monkey; none for the long texts.
    QStringList pieces = {};
    // One whole subject of the kind, for the hostile subjects test; empty where the kind
    // only has pieces.
    QString subject = {};
    // The monkey may repeat the pieces into pastes of many thousand characters: the fonts
    // carry them, so a box full of them is still quick to draw (a box full of colour
    // emoji takes seconds, the font engine drawing each one anew).
    bool longPastes = false;
    // Keys can type the subject as it stands: each of its keys carries a printable
    // character or a format character.
    bool typeable = false;
    // poppler reads the subject back from the printed page as it stands.
    bool readable = false;
};

// The kinds, in a fixed order: the monkey's actions for a seed depend on it.
const QList<HostileKind> &hostileKinds();

// The kind of that name, which must be in the table.
const HostileKind &hostileKind(const char *name);

// The pieces of every kind, in the table's order.
QStringList hostilePieces();
// The pieces of the kinds that may make long pastes, in the table's order.
QStringList longPastePieces();

// A piece repeated and cut to the length.
QString repeatedTo(const QString &piece, qsizetype length);

// A hostile text as a report can print it: printable ASCII as it stands, every other
// code unit as \uXXXX, cut after `limit` units with the whole length said.
QString shown(const QString &text, int limit = 48);
