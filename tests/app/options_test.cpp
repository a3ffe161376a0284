// SPDX-License-Identifier: GPL-3.0-or-later
#include "options.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

using Outcome = ParsedCommandLine::Outcome;

// One row of the table: the arguments and what parsing them must give. The option fields default
// to what a bare command line gives and are compared only when the outcome is Run.
struct Case {
    QStringList args; // after the program name
    Outcome outcome;
    // 0 is the scale a row expects when no number is given, including "--scale auto".
    int scale = 0;
    bool fullscreen = false;
    QString dataDir = {};
    bool forgetScale = false;
    // Left empty to skip the check on the text.
    QString mentioned = {}; // a word the help, version or error text must contain
};

// gtest calls this to print a failing parameter, so a failure shows the arguments as typed instead
// of the struct's raw bytes.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.args.join(QLatin1Char(' ')).toStdString();
}

class CommandLine : public ::testing::TestWithParam<Case> {};

TEST_P(CommandLine, givesTheOutcomeAndOptionsOfTheTable)
{
    const Case& c = GetParam();
    // The program name is put first because parseCommandLine takes the whole argument list, its
    // first element included.
    const ParsedCommandLine r = parseCommandLine(QStringList{QStringLiteral("kuronemu")} + c.args);
    // The parser's text is streamed so that a wrong outcome shows the message that came with it.
    EXPECT_EQ(r.outcome, c.outcome) << r.text.toStdString();
    if (c.outcome == Outcome::Run) {
        EXPECT_EQ(r.options.scale, c.scale);
        EXPECT_EQ(r.options.fullscreen, c.fullscreen);
        EXPECT_EQ(r.options.dataDir, c.dataDir);
        EXPECT_EQ(r.options.forgetScale, c.forgetScale);
        // An accepted command line for a game carries no help, version or error text.
        EXPECT_TRUE(r.text.isEmpty());
    }
    if (!c.mentioned.isEmpty()) {
        EXPECT_TRUE(r.text.contains(c.mentioned)) << r.text.toStdString();
    }
}

// Builds a QStringList from UTF-8 literals to keep the table rows short. Each literal stays one
// argument, so "/tmp/kuro data" keeps its space.
QStringList args(std::initializer_list<const char*> list)
{
    QStringList out;
    for (const char* a : list)
        out << QString::fromUtf8(a);
    return out;
}

// A repeated --scale is accepted only with the same value (5 and 5) and refused with different
// ones (2 and 5). Accepted scales are 1 to 8, and "auto" gives scale 0 with forgetScale set. A
// bare file name, an unknown option, a missing or empty value, --help-all, and --help followed by
// a bad option are errors whose text names the offender. -h and --help give help; -v and --version
// give the version.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLine,
    ::testing::Values(
        Case{{}, Outcome::Run},
        Case{args({"--scale", "3"}), Outcome::Run, 3},
        Case{args({"--scale=8"}), Outcome::Run, 8},
        Case{args({"--scale", "1"}), Outcome::Run, 1},
        Case{args({"--scale", "2", "--scale", "5"}), Outcome::Error, 0, false, {}, false, QStringLiteral("--scale")},
        Case{args({"--scale", "5", "--scale", "5"}), Outcome::Run, 5},
        Case{args({"--scale", "auto"}), Outcome::Run, 0, false, {}, true},
        Case{args({"--fullscreen"}), Outcome::Run, 0, true},
        Case{args({"--data-dir", "/tmp/kuro data"}), Outcome::Run, 0, false, QStringLiteral("/tmp/kuro data")},
        Case{args({"--scale", "2", "--fullscreen", "--data-dir", "d"}), Outcome::Run, 2, true, QStringLiteral("d")},
        Case{args({"--scale", "0"}), Outcome::Error, 0, false, {}, false, QStringLiteral("--scale")},
        Case{args({"--scale", "9"}), Outcome::Error, 0, false, {}, false, QStringLiteral("9")},
        Case{args({"--scale", "-1"}), Outcome::Error, 0, false, {}, false, QStringLiteral("--scale")},
        Case{args({"--scale", "2.5"}), Outcome::Error, 0, false, {}, false, QStringLiteral("2.5")},
        Case{args({"--scale", "two"}), Outcome::Error, 0, false, {}, false, QStringLiteral("two")},
        Case{args({"--scale"}), Outcome::Error, 0, false, {}, false, QStringLiteral("scale")},
        Case{args({"--data-dir", ""}), Outcome::Error, 0, false, {}, false, QStringLiteral("--data-dir")},
        Case{args({"--data-dir"}), Outcome::Error, 0, false, {}, false, QStringLiteral("data-dir")},
        Case{args({"--bogus"}), Outcome::Error, 0, false, {}, false, QStringLiteral("--bogus")},
        Case{args({"-x"}), Outcome::Error, 0, false, {}, false, QStringLiteral("-x")},
        Case{args({"stage.dat"}), Outcome::Error, 0, false, {}, false, QStringLiteral("stage.dat")},
        Case{args({"--fullscreen", "--bogus"}), Outcome::Error, 0, false, {}, false, QStringLiteral("--bogus")},
        Case{args({"--help"}), Outcome::Help, 0, false, {}, false, QStringLiteral("--data-dir <DIR>")},
        Case{args({"--help"}), Outcome::Help, 0, false, {}, false, QStringLiteral("使い方: kuronemu [オプション]\n")},
        Case{args({"--help-all"}), Outcome::Error, 0, false, {}, false, QStringLiteral("--help-all")},
        Case{args({"-v"}), Outcome::Version, 0, false, {}, false, programVersion()},
        Case{args({"-h"}), Outcome::Help, 0, false, {}, false, QStringLiteral("--scale <N>")},
        Case{args({"--version"}), Outcome::Version, 0, false, {}, false, programVersion()},
        Case{args({"--help", "--bogus"}), Outcome::Error, 0, false, {}, false, QStringLiteral("--bogus")}));

// The stage pack commands: the file, the range an export takes, and what goes with what.
TEST(CommandLinePacks, takeTheFileRangeAndReplaceFlag)
{
    // first and last default to 26 and 100, the range an export must take when no range is given.
    // Rows with ok false use only args.
    const struct {
        QStringList args;
        bool ok;
        QString exportFile, importFile;
        int first = 26, last = 100;
        bool replace = false;
    } cases[] = {
        {args({"--export-stages", "a.pack"}), true, QStringLiteral("a.pack"), {}},
        {args({"--export-stages", "a.pack", "30-45"}), true, QStringLiteral("a.pack"), {}, 30, 45},
        {args({"--export-stages", "a.pack", "1-25"}), true, QStringLiteral("a.pack"), {}, 1, 25},
        {args({"--export-stages", "a.pack", "77"}), true, QStringLiteral("a.pack"), {}, 77, 77},
        {args({"--import-stages", "b.pack"}), true, {}, QStringLiteral("b.pack")},
        {args({"--import-stages", "b.pack", "--replace"}), true, {}, QStringLiteral("b.pack"), 26, 100, true},
        {args({"--export-stages", "a.pack", "0-5"}), false, {}, {}},
        {args({"--export-stages", "a.pack", "90-101"}), false, {}, {}},
        {args({"--export-stages", "a.pack", "45-30"}), false, {}, {}},
        {args({"--export-stages", "a.pack", "3-4-5"}), false, {}, {}},
        {args({"--export-stages", "a.pack", "x"}), false, {}, {}},
        {args({"--export-stages", "a.pack", "1-2", "3-4"}), false, {}, {}},
        {args({"--import-stages", "b.pack", "30-40"}), false, {}, {}},
        {args({"--export-stages", "a.pack", "--import-stages", "b.pack"}), false, {}, {}},
        {args({"--replace"}), false, {}, {}},
        {args({"--export-stages", "a.pack", "--replace"}), false, {}, {}},
    };
    // All the rows run in one test: ASSERT ends it at the first wrong outcome, and the streamed
    // arguments name that row.
    for (const auto& c : cases) {
        const ParsedCommandLine r = parseCommandLine(QStringList{QStringLiteral("kuronemu")} + c.args);
        const std::string what = c.args.join(QLatin1Char(' ')).toStdString();
        ASSERT_EQ(r.outcome, c.ok ? Outcome::Run : Outcome::Error) << what << ": " << r.text.toStdString();
        // A refused row has no options to compare.
        if (!c.ok)
            continue;
        EXPECT_EQ(r.options.exportStagesFile, c.exportFile) << what;
        EXPECT_EQ(r.options.importStagesFile, c.importFile) << what;
        EXPECT_EQ(r.options.exportFirst, c.first) << what;
        EXPECT_EQ(r.options.exportLast, c.last) << what;
        EXPECT_EQ(r.options.replaceStages, c.replace) << what;
    }
}

TEST(CommandLineErrors, pointToTheHelp)
{
    // Scale 12 is above the highest accepted scale of 8, so the line is refused, and its text must
    // send the player to "kuronemu --help".
    const ParsedCommandLine r = parseCommandLine(args({"kuronemu", "--scale", "12"}));
    ASSERT_EQ(r.outcome, Outcome::Error);
    EXPECT_TRUE(r.text.contains(QStringLiteral("kuronemu --help")));
    // The process tests expect exit code 2 from a refused command line as well.
    EXPECT_EQ(CommandLineErrorExitCode, 2);
}

// Which options go together: checking a recording runs alone; watching one may be scaled or full screen
// but uses no data folder. A refused pair names both options.
struct Pairing {
    QStringList args;
    // Whether the whole combination is accepted.
    bool accepted;
};

class OptionPairs : public ::testing::TestWithParam<Pairing> {};

TEST_P(OptionPairs, areRefusedOrHonouredTogether)
{
    const Pairing& c = GetParam();
    const ParsedCommandLine r = parseCommandLine(QStringList{QStringLiteral("kuronemu")} + c.args);
    // A refused pair must name each long option it contains. Values such as f.rep or 2 do not have
    // to appear in the text.
    if (!c.accepted) {
        ASSERT_EQ(r.outcome, Outcome::Error);
        for (const QString& a : c.args) {
            if (a.startsWith(QLatin1String("--"))) {
                EXPECT_TRUE(r.text.contains(a)) << a.toStdString() << " in " << r.text.toStdString();
            }
        }
        return;
    }
    // Every accepted row watches f.rep. Full screen is expected exactly when the row gives
    // --fullscreen, and the scale is 2 whenever the row gives one, since each row uses 2.
    ASSERT_EQ(r.outcome, Outcome::Run) << r.text.toStdString();
    EXPECT_EQ(r.options.replayFile, QStringLiteral("f.rep"));
    EXPECT_EQ(r.options.fullscreen, c.args.contains(QStringLiteral("--fullscreen")));
    EXPECT_EQ(r.options.scale, c.args.contains(QStringLiteral("--scale")) ? 2 : 0);
}

// A recording may be watched scaled, full screen or at a speed, but not with a data folder, the
// list, a check or --online, and not twice. A repeated --scale is accepted only with the same
// value, so 2 and "auto" clash too.
INSTANTIATE_TEST_SUITE_P(
    Table, OptionPairs,
    ::testing::Values(Pairing{args({"--verify-replay", "f.rep", "--replay", "f.rep"}), false},
                      Pairing{args({"--replay", "f.rep", "--verify-replay", "g.rep"}), false},
                      Pairing{args({"--verify-replay", "f.rep", "--scale", "2"}), false},
                      Pairing{args({"--verify-replay", "f.rep", "--fullscreen"}), false},
                      Pairing{args({"--verify-replay", "f.rep", "--data-dir", "d"}), false},
                      Pairing{args({"--replay", "f.rep", "--data-dir", "d"}), false},
                      Pairing{args({"--replay", "f.rep", "--fullscreen"}), true},
                      Pairing{args({"--replay", "f.rep", "--scale", "2"}), true},
                      Pairing{args({"--fullscreen", "--scale", "2", "--replay", "f.rep"}), true},
                      Pairing{args({"--replays", "--replay", "f.rep"}), false},
                      Pairing{args({"--replay", "f.rep", "--replays"}), false},
                      Pairing{args({"--replay", "f.rep", "--speed", "2"}), true},
                      Pairing{args({"--replay", "f.rep", "--replay", "g.rep"}), false},
                      Pairing{args({"--scale", "2", "--scale", "3"}), false},
                      Pairing{args({"--scale", "2", "--scale", "auto"}), false},
                      Pairing{args({"--replay", "f.rep", "--scale", "2", "--scale", "2"}), true},
                      Pairing{args({"--online", "--replays"}), false},
                      Pairing{args({"--replay", "f.rep", "--online"}), false},
                      Pairing{args({"--verify-replay", "f.rep", "--online"}), false}));

// Watching speed means nothing without a recording to watch: refused, not a game started silently.
TEST(CommandLineReplays, speedGoesWithARecordingOrTheList)
{
    // --speed alone or with only --fullscreen is refused; with --replays it is accepted. --lang
    // follows the same rule as --scale: the same value twice is accepted, different values are
    // refused.
    for (const auto& [line, ok] : std::initializer_list<std::pair<QStringList, bool>>{
             {args({"--speed", "2"}), false},
             {args({"--speed", "2", "--fullscreen"}), false},
             {args({"--speed", "2", "--replays"}), true},
             {args({"--lang", "en", "--lang", "ja"}), false},
             {args({"--lang", "en", "--lang", "en"}), true}}) {
        const ParsedCommandLine r = parseCommandLine(QStringList{QStringLiteral("kuronemu")} + line);
        EXPECT_EQ(r.outcome, ok ? Outcome::Run : Outcome::Error) << line.join(' ').toStdString();
        if (!ok) {
            // In each refused row here, the first argument is the option at fault, so the text
            // must name it.
            EXPECT_TRUE(r.text.contains(line.first())) << r.text.toStdString();
        }
    }
}

// Every refusal is Japanese through and through: once the option names and the program's name are taken
// out, not one Latin letter is left (Qt's own parse errors are English).
TEST(CommandLineErrors, areJapaneseOnly)
{
    // Option names, the program name and "auto" are taken out before letters are looked for. The
    // pattern matches "--scale" and "-x" alike, so any lower-case option name with dashes is taken
    // out.
    static const QRegularExpression names(QStringLiteral("--?[a-z-]+|kuronemu|auto")); // names and values the player types
    // "--fullscreen=yes" and "--help=all" give values to options that take none; these are the
    // cases Qt's own parser would report.
    for (const QStringList& bad : {args({"--scale"}), args({"--data-dir"}), args({"--fullscreen=yes"}),
                                   args({"--help=all"}), args({"--replay"}), args({"--verify-replay"}),
                                   args({"--scale", "0"}), args({"--bogus"})}) {
        const ParsedCommandLine r = parseCommandLine(QStringList{QStringLiteral("kuronemu")} + bad);
        ASSERT_EQ(r.outcome, Outcome::Error) << bad.join(' ').toStdString();
        QString rest = r.text;
        // After removal only Japanese text, digits, spaces and punctuation may remain; any ASCII
        // letter fails the test.
        rest.remove(names);
        for (const QChar c : rest)
            EXPECT_FALSE((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'))
                << bad.join(' ').toStdString() << ": " << r.text.toStdString();
    }
}

// The help fits a terminal of 80 columns, a kanji or kana taking two of them, and still names every option.
TEST(CommandLineHelp, fitsEightyColumnsAndNamesEveryOption)
{
    const ParsedCommandLine r = parseCommandLine(args({"kuronemu", "--help"}));
    ASSERT_EQ(r.outcome, Outcome::Help);
    for (const QString& line : r.text.split(QLatin1Char('\n'))) {
        int columns = 0;
        for (const char32_t c : line.toUcs4())
            columns += (c >= 0x1100 && !(c >= 0xFF61 && c <= 0xFF9F)) ? 2 : 1;
        EXPECT_LE(columns, 80) << line.toStdString();
        // A wrapped line must not end in the space it was broken at.
        EXPECT_FALSE(line.endsWith(QLatin1Char(' '))) << line.toStdString();
    }
    for (const char* option : {"--help", "--version", "--scale <N>", "--fullscreen", "--data-dir <DIR>",
                               "--replay <FILE>", "--verify-replay <FILE>"})
        EXPECT_TRUE(r.text.contains(QLatin1String(option))) << option;
    // Wrapping moves words, it loses none: the descriptions, joined again, are all there.
    const QRegularExpression space(QStringLiteral("\\s+"));
    // Whitespace is stripped from the help and from each sentence alike, so a sentence the wrapper
    // broke across lines and indented still matches.
    QString joined = r.text;
    joined.remove(space);
    for (QString sentence : {QStringLiteral("記録したゲームを窓なしで確かめ、一行で結果を出します（一致 0、不一致 1、読めない 2）。"),
                             QStringLiteral("すべての窓を N 倍（1〜8）で表示します。auto で画面に合う倍率に戻します。")})
        EXPECT_TRUE(joined.contains(sentence.remove(space))) << r.text.toStdString();
}

} // namespace

TEST(CommandLineReplays, speedTakesTheSixPacesAndRefusesTheRest)
{
    // Each value with the power of two it must set: "0.25" and "1/4" give -2, "1" gives 0 and "8"
    // gives 3, so the accepted speeds are 2^-2 to 2^3. 16, 3, 0, negative, non-numeric and empty
    // values are refused.
    const struct {
        const char* value;
        bool accepted;
        int power;
    } cases[] = {{"0.25", true, -2}, {"1/4", true, -2}, {"0.5", true, -1}, {"1", true, 0}, {"2", true, 1},
                 {"4", true, 2},     {"8", true, 3},    {"16", false, 0}, {"3", false, 0}, {"0", false, 0},
                 {"-1", false, 0},   {"x", false, 0},   {"", false, 0}};
    for (const auto& c : cases) {
        // --replays is given each time because --speed without it is refused.
        const ParsedCommandLine r = parseCommandLine(
            {QStringLiteral("kuronemu"), QStringLiteral("--replays"), QStringLiteral("--speed"), QString::fromUtf8(c.value)});
        EXPECT_EQ(r.outcome, c.accepted ? Outcome::Run : Outcome::Error) << c.value;
        if (c.accepted) {
            EXPECT_EQ(r.options.replaySpeed, c.power) << c.value;
        } else {
            EXPECT_TRUE(r.text.contains(QStringLiteral("--speed"))) << c.value;
        }
    }
    // Without --speed the power is 0, that is 2^0, the normal speed.
    EXPECT_EQ(parseCommandLine({QStringLiteral("kuronemu")}).options.replaySpeed, 0);
}

TEST(CommandLineReplays, theBrowserOptionIsListedInTheHelpAndTakesNoValue)
{
    // --replays is a flag; without it replayBrowser stays false.
    EXPECT_TRUE(parseCommandLine({QStringLiteral("kuronemu"), QStringLiteral("--replays")}).options.replayBrowser);
    EXPECT_FALSE(parseCommandLine({QStringLiteral("kuronemu")}).options.replayBrowser);
    const ParsedCommandLine help = parseCommandLine({QStringLiteral("kuronemu"), QStringLiteral("--help")});
    EXPECT_TRUE(help.text.contains(QStringLiteral("--replays")));
    EXPECT_TRUE(help.text.contains(QStringLiteral("F3")));
    // A value attached to the flag is refused, not ignored.
    EXPECT_EQ(parseCommandLine({QStringLiteral("kuronemu"), QStringLiteral("--replays=x")}).outcome, Outcome::Error);
}

TEST(CommandLineOnline, theOnlineScreenOptionIsListedInTheHelpAndTakesNoValue)
{
    EXPECT_TRUE(parseCommandLine({QStringLiteral("kuronemu"), QStringLiteral("--online")}).options.online);
    EXPECT_FALSE(parseCommandLine({QStringLiteral("kuronemu")}).options.online);
    // Unlike --replay, which refuses --data-dir, --online is accepted together with full screen, a
    // scale and a data folder.
    const ParsedCommandLine shown =
        parseCommandLine({QStringLiteral("kuronemu"), QStringLiteral("--online"), QStringLiteral("--fullscreen"),
                          QStringLiteral("--scale"), QStringLiteral("2"), QStringLiteral("--data-dir"), QStringLiteral("d")});
    EXPECT_EQ(shown.outcome, Outcome::Run) << shown.text.toStdString();
    const ParsedCommandLine help = parseCommandLine({QStringLiteral("kuronemu"), QStringLiteral("--help")});
    EXPECT_TRUE(help.text.contains(QStringLiteral("--online")));
    EXPECT_TRUE(help.text.contains(QStringLiteral("F4")));
    // A value attached to --online is refused, as with --replays.
    EXPECT_EQ(parseCommandLine({QStringLiteral("kuronemu"), QStringLiteral("--online=x")}).outcome, Outcome::Error);
}
