#include "options.h"

#include <gtest/gtest.h>

namespace {

using Outcome = ParsedCommandLine::Outcome;

struct Case {
    QStringList args; // after the program name
    Outcome outcome;
    int scale = 0;
    bool fullscreen = false;
    QString dataDir = {};
    bool forgetScale = false;
    QString mentioned = {}; // a word the help, version or error text must contain
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.args.join(QLatin1Char(' ')).toStdString();
}

class CommandLine : public ::testing::TestWithParam<Case> {};

TEST_P(CommandLine, givesTheOutcomeAndOptionsOfTheTable)
{
    const Case& c = GetParam();
    const ParsedCommandLine r = parseCommandLine(QStringList{QStringLiteral("kuronemu")} + c.args);
    EXPECT_EQ(r.outcome, c.outcome) << r.text.toStdString();
    if (c.outcome == Outcome::Run) {
        EXPECT_EQ(r.options.scale, c.scale);
        EXPECT_EQ(r.options.fullscreen, c.fullscreen);
        EXPECT_EQ(r.options.dataDir, c.dataDir);
        EXPECT_EQ(r.options.forgetScale, c.forgetScale);
        EXPECT_TRUE(r.text.isEmpty());
    }
    if (!c.mentioned.isEmpty()) {
        EXPECT_TRUE(r.text.contains(c.mentioned)) << r.text.toStdString();
    }
}

QStringList args(std::initializer_list<const char*> list)
{
    QStringList out;
    for (const char* a : list)
        out << QString::fromUtf8(a);
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    Table, CommandLine,
    ::testing::Values(
        Case{{}, Outcome::Run},
        Case{args({"--scale", "3"}), Outcome::Run, 3},
        Case{args({"--scale=8"}), Outcome::Run, 8},
        Case{args({"--scale", "1"}), Outcome::Run, 1},
        Case{args({"--scale", "2", "--scale", "5"}), Outcome::Run, 5},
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
    for (const auto& c : cases) {
        const ParsedCommandLine r = parseCommandLine(QStringList{QStringLiteral("kuronemu")} + c.args);
        const std::string what = c.args.join(QLatin1Char(' ')).toStdString();
        ASSERT_EQ(r.outcome, c.ok ? Outcome::Run : Outcome::Error) << what << ": " << r.text.toStdString();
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
    const ParsedCommandLine r = parseCommandLine(args({"kuronemu", "--scale", "12"}));
    ASSERT_EQ(r.outcome, Outcome::Error);
    EXPECT_TRUE(r.text.contains(QStringLiteral("kuronemu --help")));
    EXPECT_EQ(CommandLineErrorExitCode, 2);
}

} // namespace
