// SPDX-License-Identifier: GPL-3.0-or-later
#include "testenv.h"

#include "common/programvalues.h"
#include "common/screens.h"
#include "platform/core/paths.h"
#include "platform/core/random.h"
#include "stagefiles/stagefiles.h"

#include <QDir>
#include <QFile>

// Each world gets its own temporary data folder. The decoration generator is seeded with the
// complement of the seed, so its sequence is not the game generator's. Program values and screen
// handlers are reset so nothing from an earlier test carries over.
TestEnv::TestEnv(bool withShippedStages, uint32_t seed)
{
    platform::setDataDir(dir.path());
    platform::setAssetDir(platform::builtAssetDir());
    platform::rnd().seed(seed);
    platform::decorationRnd().seed(~seed);
    platform::setToday(QDate(2026, 12, 13));
    programValues() = ProgramValues{};
    screens::handlers() = {};
    if (withShippedStages) {
        for (const QString& f : {stagefiles::MapFileName, stagefiles::RosterFileName}) {
            const QString target = file(f);
            // The folder is fresh, so the copy never meets an existing file. The owner read/write
            // bits then let a test rewrite the copies.
            QFile::copy(QDir(platform::builtAssetDir()).filePath(f), target);
            QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        }
    }
}

TestEnv::~TestEnv()
{
    // Wired hand-overs point into the test that ends with this world.
    screens::handlers() = {};
    // The data folder setting is cleared here, before the QTemporaryDir member removes the folder
    // after this body ends.
    platform::setDataDir({});
    platform::setToday({});
}

QString TestEnv::file(const QString& name) const
{
    return QDir(dir.path()).filePath(name);
}
