/*
 * Builds the table of hostile texts once and hands it out whole, by name, or flattened into lists
 * of pieces. makeKinds writes the table, hostileKinds keeps it for the rest of the process, and
 * the lookup and the flattened lists read it through that one function. repeatedTo makes the long
 * texts, and shown turns a text into printable ASCII for reports. Lengths are counted in UTF-16
 * code units, so an emoji such as U+1F600 counts as two.
 */
#include "hostiletexts.h"

namespace {

QString unit(char16_t code)
{
    return QString(QChar(code));
}

// Fields left out of an entry take the defaults of HostileKind: no pieces, an empty subject and
// false flags. The fields that are given must keep the order in which the struct declares them.
QList<HostileKind> makeKinds()
{
    // The piece has 14 characters, so 71429 copies make 1000006, and the cut to 1000000 leaves the
    // text ending in "RUNES OF".
    const QString million = repeatedTo(QStringLiteral("RUNES OF FATE "), 1000000);
    return {
        {.name = "plain words",
         .pieces = {QStringLiteral("LOVE"), QStringLiteral(" TRAVEL "),
                    QStringLiteral("my daughter's  wedding, 2 June")},
         .longPastes = true},
        {.name = "combining marks",
         .pieces = {QStringLiteral("A\u0308O\u0308 n\u0303"),
                    QStringLiteral(
                        "Z\u0351\u0352\u0353\u0354\u0355\u0356\u0357\u0358\u0359\u035A")},
         .subject =
             QStringLiteral("A\u0308O\u0308 n\u0303 Z\u0351\u0352\u0353\u0354\u0355\u0356\u0357 "
                            "e\u0301\u0301\u0301"),
         .longPastes = true,
         .typeable = true},
        {.name = "right-to-left",
         .pieces = {QStringLiteral("\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD"),
                    QStringLiteral("\u0645\u0631\u062D\u0628\u0627 \u0628\u0627\u0644\u0639"
                                   "\u0627\u0644\u0645")},
         .subject =
             QStringLiteral("LOVE \u05E9\u05DC\u05D5\u05DD \u0645\u0631\u062D\u0628\u0627 1 2 3"),
         .longPastes = true,
         .typeable = true},
        {.name = "direction controls",
         .pieces = {QStringLiteral("\u202Etxet desrever\u202C"),
                    QStringLiteral("\u2067\u05D0\u2069 \u200F\u200E")},
         .subject =
             QStringLiteral("\u202Etxet desrever\u202C \u2067\u05D0\u2069 \u200F\u200E\u061C"),
         .longPastes = true,
         .typeable = true},
        {.name = "emoji",
         .pieces = {QStringLiteral("\U0001F600\U0001F52E"),
                    QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466"),
                    QStringLiteral("\U0001F44D\U0001F3FD \U0001F1F3\U0001F1F4")},
         .subject =
             QStringLiteral("\U0001F600\U0001F52E \U0001F468\u200D\U0001F469\u200D\U0001F467 "
                            "\U0001F44D\U0001F3FD \U0001F1F3\U0001F1F4 \u2764\uFE0F"),
         .typeable = true},
        {.name = "scripts without blanks",
         .pieces = {QStringLiteral("\u904B\u52E2\u3092\u5360\u3046"),
                    QStringLiteral("\u16A0\u16A2\u16A6\u16A8\u16B1\u16B2")}},
        {.name = "line breaks",
         .pieces = {QStringLiteral("line one\nline two"), QStringLiteral("first\r\nsecond\rthird"),
                    QStringLiteral("\u2028\u2029")},
         .subject = QStringLiteral("first line\nsecond\r\nthird\rfourth\u2028fifth\u2029sixth"
                                   "\u000B\u000C")},
        {.name = "control characters",
         .pieces = {QStringLiteral("\t\u0001\u0007\u001B\u007F")},
         .subject = QStringLiteral("TAB\tBELL\u0007ESC\u001BDEL\u007FNUL") + QChar(0) +
                    QStringLiteral("END\u0085\u009B")},
        {.name = "invisible characters",
         .pieces = {QStringLiteral("\uFEFF\u200B\u00AD\uFFFC\uFFFD")},
         .subject = QStringLiteral("\uFEFF\u200B\u200C\u200D\u00AD\u2060\uFFFC\uFFFD\uFFFF\uFFFE")},
        {.name = "markup and format strings",
         .pieces = {QStringLiteral("&amp; <b>bold</b> %1 %s %n \\")},
         .subject = QStringLiteral("<b>bold</b> &amp; %1 %s %n \\ \" ' `rm -rf`"),
         .typeable = true,
         .readable = true},
        // Among the pieces, a noncharacter and NUL as well.
        {.name = "lone surrogates",
         .pieces = {unit(0xD800), unit(0xDFFF), unit(0xDC00) + QChar(0xD800), unit(0xFFFF), unit(0),
                    QStringLiteral("end") + QChar(0xD83D)},
         .subject = QStringLiteral("A") + unit(0xD800) + QStringLiteral("B") + unit(0xDFFF) +
                    QStringLiteral("C") + unit(0xDC00) + unit(0xD800) + QStringLiteral("end") +
                    unit(0xD83D)},
        {.name = "a million characters", .subject = million, .readable = true},
        {.name = "a million characters without a blank",
         .subject = repeatedTo(QStringLiteral("W"), 1000000),
         .readable = true},
        {.name = "two thousand characters",
         .subject = million.left(2000),
         .typeable = true,
         .readable = true},
    };
}

} // namespace

const QList<HostileKind> &hostileKinds()
{
    // Built on the first call and kept until the process ends, so references into the table stay
    // valid between calls.
    static const QList<HostileKind> kinds = makeKinds();
    return kinds;
}

const HostileKind &hostileKind(const char *name)
{
    // Compares the characters of the names, not their addresses. A name that is not found ends the
    // process in qFatal, which is why no return follows the loop.
    for (const HostileKind &kind : hostileKinds()) {
        if (qstrcmp(kind.name, name) == 0)
            return kind;
    }
    qFatal("no hostile text of the kind %s", name);
}

QStringList hostilePieces()
{
    QStringList pieces;
    // Kinds without pieces add nothing. Moving an entry of the table shifts the index of the
    // pieces after it.
    for (const HostileKind &kind : hostileKinds())
        pieces += kind.pieces;
    return pieces;
}

QStringList longPastePieces()
{
    QStringList pieces;
    for (const HostileKind &kind : hostileKinds()) {
        // Four kinds carry the flag at present, which gives 3 + 2 + 2 + 2 = 9 pieces.
        if (kind.longPastes)
            pieces += kind.pieces;
    }
    return pieces;
}

QString repeatedTo(const QString &piece, qsizetype length)
{
    // The piece must not be empty, as its size is the divisor. The extra copy covers the remainder
    // of the division, so the text is at least `length` long before the cut.
    QString text = piece.repeated(length / piece.size() + 1);
    text.truncate(length);
    return text;
}

QString shown(const QString &text, int limit)
{
    QString out;
    for (const QChar c : QStringView(text).left(limit)) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F && c != QLatin1Char('\\'))
            out += c;
        else
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    // The limit counts units of the text, not of the output, where an escaped unit takes six
    // characters.
    if (text.size() > limit)
        out += QStringLiteral("... (%1 characters)").arg(text.size());
    return QLatin1Char('"') + out + QLatin1Char('"');
}
