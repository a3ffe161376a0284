// SPDX-License-Identifier: GPL-3.0-or-later
// Writing stage texts: every shipped stage and the documented example read, write and read again to the
// same records; the version line is read, a newer version refused.
#include "stagefiles/stagetext.h"
#include "tests/support/testfiles.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Records are compared through their packed slot bytes, so every field that reaches the game file
// is covered.
void expectSameStage(const stagetext::StageSource& a, const stagetext::StageSource& b)
{
    EXPECT_EQ(a.stage, b.stage);
    EXPECT_EQ(a.map.toSlot(), b.map.toSlot());
    EXPECT_EQ(a.roster.toSlot(), b.roster.toSlot());
}

TEST(StageTextWriter, everyShippedStageComesBackTheSame)
{
    const QDir dir(QStringLiteral(KURONEMU_SOURCE_DIR "/assets/stages"));
    const QStringList names = dir.entryList({QStringLiteral("*.txt")});
    // At least 25 texts guards against an empty or wrong folder passing the loop vacuously.
    ASSERT_GE(names.size(), 25);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const auto shipped = stagetext::parseStage(fileBytes(dir.filePath(name)));
        ASSERT_TRUE(shipped.ok()) << shipped.errors.join(u'\n').toStdString();
        const QByteArray written = stagetext::writeStage(shipped.source);
        EXPECT_TRUE(written.startsWith("# ")) << "the first line says what the file is";
        const auto back = stagetext::parseStage(written);
        ASSERT_TRUE(back.ok()) << back.errors.join(u'\n').toStdString();
        expectSameStage(back.source, shipped.source);
        // Writing the reread record must give the same bytes again, so one write settles the
        // text's form.
        EXPECT_EQ(stagetext::writeStage(back.source), written);
    }
}

TEST(StageTextWriter, theDocumentedExampleIsAPlayableStage)
{
    const QByteArray doc = fileBytes(QStringLiteral(KURONEMU_SOURCE_DIR "/docs/stage-text.md"));
    // The example is the fenced block whose content starts with "# ruzo". The offset from + 4
    // skips the three backticks and the newline.
    const int from = doc.indexOf("```\n# ruzo");
    ASSERT_GE(from, 0);
    // to is the closing fence, so the slice is the block's content up to and including its last
    // newline.
    const int to = doc.indexOf("```", from + 4);
    const auto parsed = stagetext::parseStage(doc.mid(from + 4, to - from - 4));
    ASSERT_TRUE(parsed.ok()) << parsed.errors.join(u'\n').toStdString();
    EXPECT_EQ(parsed.source.stage, 30);
    EXPECT_EQ(parsed.source.roster.total(), 4);
    // The writer must reproduce the documented text byte for byte.
    EXPECT_EQ(stagetext::writeStage(parsed.source), doc.mid(from + 4, to - from - 4));
}

TEST(StageTextWriter, readsTheVersionLineAndAByteOrderMark)
{
    const QByteArray example = fileBytes(QStringLiteral(KURONEMU_SOURCE_DIR "/assets/stages/stage01.txt"));
    const struct {
        QByteArray text;
        bool ok;
        const char* fault;
    } cases[] = {
        {"version 1\n" + example, true, ""},
        {"\xEF\xBB\xBF" + example, true, ""},
        {"version 2\n" + example, false, "line 1: version 2 is not known"},
        {"version 0\n" + example, false, "line 1: version 0 is not known"},
        {"version 1\nversion 1\n" + example, false, "line 2: a second \"version\" line"},
        {"version\n" + example, false, "line 1: \"version\" takes one number"},
    };
    for (const auto& c : cases) {
        const auto parsed = stagetext::parseStage(c.text);
        EXPECT_EQ(parsed.ok(), c.ok) << c.fault;
        if (!c.ok) {
            EXPECT_TRUE(parsed.errors.front().startsWith(QString::fromUtf8(c.fault))) << parsed.errors.front().toStdString();
            EXPECT_EQ(parsed.faults.front().line, parsed.errors.front().section(u':', 0, 0).mid(5).toInt());
        }
    }
}

} // namespace
