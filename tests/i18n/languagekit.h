// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A test in one language: the translation and its fonts for the test's length, Japanese again afterwards.

#include "platform/core/language.h"
#include "platform/desktop/ui.h"

#include <gtest/gtest.h>

struct InLanguage {
    explicit InLanguage(const QString& code)
    {
        EXPECT_TRUE(platform::installLanguage(code)) << code.toStdString();
        platform::installFontSubstitutions();
    }
    ~InLanguage()
    {
        platform::installLanguage(platform::Japanese);
        platform::installFontSubstitutions();
    }
};
