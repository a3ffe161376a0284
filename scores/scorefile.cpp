// SPDX-License-Identifier: GPL-3.0-or-later
#include "scorefile.h"

#include "platform/core/dialogs.h"
#include "platform/core/files.h"
#include "platform/core/paths.h"

#include <QFile>
#include <QtEndian>
#include <QCoreApplication>

namespace scores {

QString scoreFilePath()
{
    return platform::dataFile(ScoreFileName);
}

// Pads with spaces up to width characters, counting QChars rather than bytes; longer text comes
// back unchanged. "OLDDAYS" with width 10 becomes "OLDDAYS" and three spaces.
static QString padded(QString text, int width)
{
    while (text.size() < width)
        text += QLatin1Char(' ');
    return text;
}

ScoreTable defaultScoreTable()
{
    // Ranks 1 to 10 take these in order; index 0 of the table is never set here, as every loop
    // runs r from 1.
    static const int32_t points[10] = {50000, 40000, 30000, 20000, 15000, 10000, 8000, 5000, 2000, 1000};
    static const char16_t* const names[10] = {
        u"REMEMBER", u"OLDDAYS", u"FOREVER", u"HYDLIDE", u"ｻﾞ･ｷｬｯｽﾙ",
        u"9801/E/F", u"5INCH2DD", u"ﾃﾗ4001", u"FM-new7", u"SARAKURO",
    };
    ScoreTable t;
    for (int r = 1; r <= 10; ++r) {
        t.RankScore[r] = points[r - 1];
        t.RankName[r] = padded(QString::fromUtf16(names[r - 1]), NameBytes);
        t.RankDate[r] = QStringLiteral("97/12/01");
    }
    return t;
}

static QByteArray textField(const QString& text, int bytes)
{
    // Encodes, cuts to the field's bytes without splitting a double-byte character, then pads with
    // spaces: nine single bytes followed by a double-byte character keep the nine and gain one
    // space.
    QByteArray b = platform::cutCp932(platform::toCp932(text), bytes);
    b.append(bytes - b.size(), ' ');
    return b;
}

QByteArray nameField(const QString& name)
{
    return textField(name, NameBytes);
}

QByteArray dateField(const QString& date)
{
    return textField(date, DateBytes);
}

QString fieldText(const QByteArray& field)
{
    return platform::fromCp932(field);
}

QByteArray encodeScoreTable(const ScoreTable& table)
{
    // Laid out by the constants: scores at bytes 0 to 39, names 40 to 139, dates 140 to 219, and
    // zeros from 220 to 399.
    QByteArray out(ScoreRecordLength, '\0');
    for (int r = 1; r <= 10; ++r) {
        qToLittleEndian<int32_t>(table.RankScore[r], out.data() + 4 * (r - 1));
        out.replace(NamesOffset + NameBytes * (r - 1), NameBytes, textField(table.RankName[r], NameBytes));
        out.replace(DatesOffset + DateBytes * (r - 1), DateBytes, textField(table.RankDate[r], DateBytes));
    }
    return out;
}

ScoreTable decodeScoreTable(const QByteArray& record)
{
    // A record of any length is first cut or zero-padded to 400 bytes, so the reads below never
    // run past its end.
    QByteArray rec = record.left(ScoreRecordLength);
    rec.append(ScoreRecordLength - rec.size(), '\0');
    ScoreTable t;
    for (int r = 1; r <= 10; ++r) {
        t.RankScore[r] = qFromLittleEndian<int32_t>(rec.constData() + 4 * (r - 1));
        t.RankName[r] = fieldText(rec.mid(NamesOffset + NameBytes * (r - 1), NameBytes));
        t.RankDate[r] = fieldText(rec.mid(DatesOffset + DateBytes * (r - 1), DateBytes));
    }
    return t;
}

QByteArray readScoreRecord(const QString& path, ReadResult* result)
{
    QFile f(path);
    ReadResult got = ReadResult::Missing;
    QByteArray bytes;
    // A path that is not a regular file counts as missing. At most 400 bytes are read. Under 220
    // is Short, and both Short and Missing yield the default record. A 300-byte file gets 100 zero
    // bytes appended.
    if (platform::notRegularFileCause(path).isEmpty() && f.open(QIODevice::ReadOnly)) {
        bytes = f.read(ScoreRecordLength);
        got = bytes.size() >= ScoreDataLength ? ReadResult::Read : ReadResult::Short;
    }
    if (result)
        *result = got;
    if (got != ReadResult::Read)
        return encodeScoreTable(defaultScoreTable());
    bytes.append(ScoreRecordLength - bytes.size(), '\0');
    return bytes;
}

ScoreTable readScoreTable(const QString& path, ReadResult* result)
{
    return decodeScoreTable(readScoreRecord(path, result));
}

bool writeScoreRecord(const QString& path, const QByteArray& record, QString* why)
{
    // A record that is not exactly 400 bytes is refused without touching the file, and why is left
    // unset.
    return record.size() == ScoreRecordLength && platform::replaceFile(path, record, why);
}

bool writeScoreTable(const QString& path, const ScoreTable& table, QString* why)
{
    return writeScoreRecord(path, encodeScoreTable(table), why);
}

QString scoreWriteFailedText(const QString& cause)
{
    return QCoreApplication::translate("Scores", "スコアファイル「%1」に書き込めませんでした。\n%2\nゲームはこのまま続けられます。")
        .arg(ScoreFileName, cause);
}

void loadScoreTable()
{
    programValues().Scores = readScoreTable(scoreFilePath());
}

bool saveDefaultScoreTable()
{
    // The program's table takes the defaults even when the write fails.
    programValues().Scores = defaultScoreTable();
    QString why;
    if (writeScoreTable(scoreFilePath(), programValues().Scores, &why))
        return true;
    platform::dialogs().message(scoreWriteFailedText(why), QString(), false);
    return false;
}

} // namespace scores
