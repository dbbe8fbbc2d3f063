#pragma once
// What a run of the program leaves behind when it is killed: work folders,
// partial files. Each kind carries a name only the program gives, so the next
// run of the same kind finds them by that name. One goes only when it is this
// user's own (not a link, owned by the user) and no process holds it open: a
// running copy keeps what it works on open (HeldPath), and so does the
// database engine with its files.

#include <QString>
#include <QStringList>

class Leftovers {
public:
    // Removes the files and folders (with their content) directly in folder
    // whose whole names match pattern, a regular expression; returns the
    // names removed.
    static QStringList Remove(const QString& folder, const QString& pattern);

    // While a guard of a folder lives, no Remove of that folder runs, in any
    // process: what a run makes there meanwhile, and holds open before the
    // guard goes, is never taken for a leftover in the moment between its
    // making and its holding. (A guard that cannot be had within a moment,
    // another user holding the folder, lets the work go on unguarded.)
    class Guard {
    public:
        explicit Guard(const QString& folder);
        ~Guard();
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;

    private:
        int m_fd = -1;
    };
};
