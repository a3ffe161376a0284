// SPDX-License-Identifier: GPL-3.0-or-later
// The build folder's own paths, for the tests, benchmarks and tools that read what this build made. Kept
// out of the platform library so the program links no path of the tree it was built in.
#include "platform/core/paths.h"

namespace platform {

QString builtAssetDir()
{
    return QStringLiteral(KURONEMU_BUILT_ASSET_DIR);
}

QString builtModuleDir()
{
    return QStringLiteral(KURONEMU_BUILT_MODULE_DIR);
}

} // namespace platform
