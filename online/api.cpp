// SPDX-License-Identifier: GPL-3.0-or-later
#include "api.h"

#include <cmath>

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace online {

namespace {

// Larger than any count the server keeps, small enough that no sum or display overflows.
constexpr qint64 LargestNumber = qint64(1) << 50;
// The array reader refuses any list longer than this, so a reply never yields more than 1000 rows.
constexpr int MaxListRows = 1000;

// A syntax error, or a top-level array or scalar, gives nothing, so every reader below starts from
// one object.
std::optional<QJsonObject> objectOf(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument d = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !d.isObject())
        return std::nullopt;
    return d.object();
}

// The readers below leave ok false when a field is missing or wrong, and go on reading regardless: one
// check at the end.
struct Reader {
    const QJsonObject& o;
    // ok is only ever set to false, and callers test it once after reading every field.
    bool ok = true;

    qint64 number(const char* key, qint64 least = 0)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        // JSON integers only: a double with a fraction, a string or a number out of range is refused.
        // The range is checked before the whole-number test: a double beyond qint64 has no conversion.
        const double d = v.toDouble(-1e300);
        // With least 1, the values 0, 2.5, -3, "7" and 2^51 all set ok to false, while 7.0 passes
        // as 7.
        if (!v.isDouble() || !(d >= double(least) && d <= double(LargestNumber)) || d != std::trunc(d)) {
            ok = false;
            return 0;
        }
        return qint64(d);
    }
    // A missing key or a null gives nothing and leaves ok alone; any other value must pass number
    // with a least of 0.
    std::optional<qint64> optionalNumber(const char* key)
    {
        if (!o.contains(QLatin1String(key)) || o.value(QLatin1String(key)).isNull())
            return std::nullopt;
        return number(key);
    }
    // mayBeMissing lets an absent or null field read as empty; without it, a non-string fails. The
    // kept text goes through plainText, so it may come back shorter than sent.
    QString text(const char* key, int maxChars, bool mayBeMissing = false)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (mayBeMissing && (v.isUndefined() || v.isNull()))
            return {};
        if (!v.isString()) {
            ok = false;
            return {};
        }
        return plainText(v.toString(), maxChars);
    }
    // The text is cut to 32 characters and cleaned before the comparison, and a missing key
    // already fails in text.
    QString word(const char* key, const QStringList& allowed)
    {
        const QString w = text(key, 32);
        if (!allowed.contains(w))
            ok = false;
        return w;
    }
    QJsonArray array(const char* key)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        // A missing key, a non-array or more than 1000 rows fails and gives an empty array; listOf
        // then turns that into an empty list.
        if (!v.isArray() || v.toArray().size() > MaxListRows) {
            ok = false;
            return {};
        }
        return v.toArray();
    }
};

std::optional<Run> runOf(const QJsonObject& o)
{
    Reader r{o};
    Run run;
    run.id = r.number("id", 1);
    run.player = r.text("player", MaxNameChars);
    run.status = r.word("status", {QStringLiteral("queued"), QStringLiteral("verified"), QStringLiteral("refused")});
    run.reason = r.text("reason", MaxReasonChars, true);
    run.board = r.text("board", 40, true);
    run.score = r.optionalNumber("score");
    run.stage = r.optionalNumber("stage");
    run.ticks = r.optionalNumber("ticks");
    run.submitted = r.text("submitted", 40);
    // An empty board is accepted, as for a queued run, but any board that is present must be a
    // well-formed name.
    if (!run.board.isEmpty() && !isBoardName(run.board))
        r.ok = false;
    // A verified run carries the server's own figures.
    if (run.status == QLatin1String("verified") && (!run.score || !run.stage || !run.ticks || run.board.isEmpty()))
        r.ok = false;
    return r.ok ? std::optional(run) : std::nullopt;
}

std::optional<Pack> packOf(const QJsonObject& o)
{
    Reader r{o};
    Pack p;
    p.id = r.number("id", 1);
    p.title = r.text("title", MaxTitleChars);
    p.author = r.text("author", MaxNameChars);
    p.stages = r.number("stages", 1);
    p.downloads = r.number("downloads");
    p.uploaded = r.text("uploaded", 40);
    // Upper-case hex is lowered before the pattern test, so mixed-case digests are accepted.
    p.sha256 = r.text("sha256", 64).toLower();
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{64}$"));
    // Together with the least of 1 above, the stage count must lie in 1..100.
    if (!hex.match(p.sha256).hasMatch() || p.stages > 100)
        r.ok = false;
    return r.ok ? std::optional(p) : std::nullopt;
}

// Unlike a run, a rank requires every number, so a missing score refuses the row.
std::optional<Rank> rankOf(const QJsonObject& o)
{
    Reader r{o};
    Rank k;
    k.rank = r.number("rank", 1);
    k.player = r.text("player", MaxNameChars);
    k.run = r.number("run", 1);
    k.score = r.number("score");
    k.stage = r.number("stage");
    k.ticks = r.number("ticks");
    k.submitted = r.text("submitted", 40);
    return r.ok ? std::optional(k) : std::nullopt;
}

// One non-object or one refused element refuses the whole list, while an empty array gives an
// empty list rather than nothing.
template <typename T, typename F>
std::optional<QList<T>> listOf(const QJsonArray& a, F each)
{
    QList<T> out;
    for (const QJsonValue& v : a) {
        if (!v.isObject())
            return std::nullopt;
        const std::optional<T> item = each(v.toObject());
        if (!item)
            return std::nullopt;
        out << *item;
    }
    return out;
}

} // namespace

// For example, main-25 and pack-12-100 match, but main-0, main-26, pack-0-1 and pack-1-101 do not;
// a pack ID has at most 12 digits.
bool isBoardName(const QString& board)
{
    static const QRegularExpression name(
        QStringLiteral("^(main|main-([1-9]|1[0-9]|2[0-5])|pack-[1-9][0-9]{0,11}-([1-9]|[1-9][0-9]|100))$"));
    return name.match(board).hasMatch();
}

// Filtering happens before the cut, so maxChars counts only the UTF-16 units that are kept.
QString plainText(const QString& text, int maxChars)
{
    QString out;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Controls, line and paragraph separators and the marks that turn the direction of text around.
        if (u < 0x20 || (u >= 0x7f && u < 0xa0) || (u >= 0x200e && u <= 0x200f) || (u >= 0x2028 && u <= 0x202e) ||
            (u >= 0x2066 && u <= 0x2069))
            continue;
        out += c;
    }
    if (out.size() > maxChars) {
        out.truncate(maxChars);
        // Never half a surrogate pair.
        if (!out.isEmpty() && out.back().isHighSurrogate())
            out.chop(1);
    }
    return out;
}

QString sha256Hex(const QByteArray& bytes)
{
    // toHex gives 64 lower-case digits, which is the same form packOf leaves a pack's sha256 in.
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

std::optional<Run> parseRun(const QByteArray& json)
{
    const auto o = objectOf(json);
    return o ? runOf(*o) : std::nullopt;
}

std::optional<Pack> parsePack(const QByteArray& json)
{
    const auto o = objectOf(json);
    return o ? packOf(*o) : std::nullopt;
}

std::optional<Me> parseMe(const QByteArray& json)
{
    const auto o = objectOf(json);
    if (!o)
        return std::nullopt;
    Reader r{*o};
    Me me;
    me.name = r.text("name", MaxNameChars);
    // Both lists are read even after the name has failed; a missing or oversized array sets ok to
    // false.
    const auto runs = listOf<Run>(r.array("runs"), runOf);
    const auto packs = listOf<Pack>(r.array("packs"), packOf);
    // An empty name, such as one made only of control characters, refuses the reply.
    if (!r.ok || !runs || !packs || me.name.isEmpty())
        return std::nullopt;
    me.runs = *runs;
    me.packs = *packs;
    return me;
}

std::optional<Claim> parseClaim(const QByteArray& json)
{
    const auto o = objectOf(json);
    if (!o)
        return std::nullopt;
    Reader r{*o};
    Claim c;
    c.name = r.text("name", MaxNameChars);
    const QString token = r.text("token", 256);
    // The token goes into a header and a file: printable ASCII without spaces only.
    static const QRegularExpression tokenShape(QStringLiteral("^[\\x21-\\x7e]{16,256}$"));
    if (!r.ok || c.name.isEmpty() || !tokenShape.match(token).hasMatch())
        return std::nullopt;
    // Only printable ASCII survives the shape test, so toLatin1 keeps every character.
    c.token = token.toLatin1();
    return c;
}

std::optional<Queued> parseQueued(const QByteArray& json)
{
    const auto o = objectOf(json);
    if (!o)
        return std::nullopt;
    Reader r{*o};
    Queued q;
    q.id = r.number("id", 1);
    return r.ok ? std::optional(q) : std::nullopt;
}

std::optional<QList<Rank>> parseRanks(const QByteArray& json)
{
    const auto o = objectOf(json);
    if (!o)
        return std::nullopt;
    Reader r{*o};
    const QString board = r.text("board", 40);
    // ranks may already be nothing when r.ok holds; it is returned as it is, so one bad row still
    // refuses the reply.
    const auto ranks = listOf<Rank>(r.array("ranks"), rankOf);
    if (!r.ok || !isBoardName(board))
        return std::nullopt;
    return ranks;
}

std::optional<QList<Board>> parseBoards(const QByteArray& json)
{
    const auto o = objectOf(json);
    if (!o)
        return std::nullopt;
    Reader r{*o};
    const auto boards = listOf<Board>(r.array("boards"), [](const QJsonObject& b) -> std::optional<Board> {
        Reader br{b};
        Board out;
        out.board = br.text("board", 40);
        out.title = br.text("title", MaxTitleChars);
        out.runs = br.number("runs");
        return br.ok && isBoardName(out.board) ? std::optional(out) : std::nullopt;
    });
    // r.ok covers only the outer array, because a bad row has already made boards nothing.
    return r.ok ? boards : std::nullopt;
}

std::optional<QList<Pack>> parsePacks(const QByteArray& json)
{
    const auto o = objectOf(json);
    if (!o)
        return std::nullopt;
    Reader r{*o};
    const auto packs = listOf<Pack>(r.array("packs"), packOf);
    return r.ok ? packs : std::nullopt;
}

QString errorCode(const QByteArray& json)
{
    const auto o = objectOf(json);
    if (!o)
        return {};
    // A non-string error value reads as empty and fails the pattern; for example, "rate_limited"
    // is kept, while "Bad" gives an empty string.
    const QString code = o->value(QLatin1String("error")).toString();
    static const QRegularExpression word(QStringLiteral("^[a-z_]{1,32}$"));
    return word.match(code).hasMatch() ? code : QString();
}

} // namespace online
