// SPDX-License-Identifier: GPL-3.0-or-later
#include "doubles.h"

namespace platform::testing {

Answer ScriptedDialogs::message(const QString& text, const QString& title, bool okCancel)
{
    // Every call is logged in asked before an answer is taken, so a test can check prompts even
    // when nothing was queued.
    asked.push_back({AskedDialog::Message, text, title, {}, okCancel});
    if (answers.empty())
        return Answer::Ok;
    const Answer a = answers.front();
    answers.pop_front();
    return a;
}

QString ScriptedDialogs::input(const QString& prompt, const QString& title, const QString& defaultText)
{
    asked.push_back({AskedDialog::Input, prompt, title, defaultText, true});
    // A queued null QString passes through unchanged as the Cancel answer.
    if (inputs.empty())
        return defaultText;
    const QString s = inputs.front();
    inputs.pop_front();
    return s;
}

QString ScriptedDialogs::nextFileName()
{
    // An empty queue gives a null text, which stands for a cancelled dialog.
    if (fileNames.empty())
        return QString();
    const QString s = fileNames.front();
    fileNames.pop_front();
    return s;
}

QString ScriptedDialogs::openFileName(const QString& title, const QString& filter)
{
    // The filter goes into the record's text field; for saving, the suggested name goes into
    // defaultText.
    asked.push_back({AskedDialog::OpenFile, filter, title, {}, true});
    return nextFileName();
}

QString ScriptedDialogs::saveFileName(const QString& title, const QString& suggested, const QString& filter)
{
    asked.push_back({AskedDialog::SaveFile, filter, title, suggested, true});
    return nextFileName();
}

} // namespace platform::testing
