#pragma once
// The free-text inputs of the register windows and the declaration's pages
// swallow the apostrophe key. Text that reaches them otherwise (stored,
// pasted) is shown and kept as it is: the program's SQL binds or quotes
// every value.

#include <QChar>

class TWinControl;

class ApostropheGuard {
public:
    static bool IsApostrophe(QChar key) { return key == QLatin1Char('\''); }
    // Swallows an apostrophe key (sets it to the null character).
    static void Swallow(QChar& key);
    // Makes the edits and memos inside `root` swallow the apostrophe key
    // (their own OnKeyPress still runs afterwards).
    static void Install(TWinControl* root);
};
