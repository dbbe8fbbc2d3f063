#include "platform/os/Leftovers.h"

#include "platform/os/TreeRemover.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <set>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using FileId = std::pair<dev_t, ino_t>;

// A guard is waited for two seconds at most, a hundredth at a time.
constexpr int GuardTries = 200;
constexpr useconds_t GuardWaitUs = 10000;

// The names in folder, "." and ".." left out.
std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir))
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.emplace_back(entry->d_name);
    ::closedir(dir);
    return names;
}

// Every file and folder some process of this user holds open.
std::set<FileId> OpenFiles() {
    std::set<FileId> open;
    for (const std::string& pid : Names("/proc")) {
        if (!std::isdigit(static_cast<unsigned char>(pid.front())))
            continue;
        const std::string fds = "/proc/" + pid + "/fd/";
        for (const std::string& fd : Names(fds)) {
            struct stat info {};
            if (::stat((fds + fd).c_str(), &info) == 0)
                open.insert({info.st_dev, info.st_ino});
        }
    }
    return open;
}

} // namespace

Leftovers::Guard::Guard(const QString& folder)
    : m_fd(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (m_fd == -1)
        return;
    for (int tries = 0; ::flock(m_fd, LOCK_EX | LOCK_NB) != 0; ++tries) {
        if (errno != EWOULDBLOCK || tries == GuardTries) {
            ::close(std::exchange(m_fd, -1));
            return;
        }
        ::usleep(GuardWaitUs);
    }
}

Leftovers::Guard::~Guard() {
    if (m_fd != -1)
        ::close(m_fd);
}

QStringList Leftovers::Remove(const QString& folder, const QString& pattern) {
    const Guard guard(folder);
    const QRegularExpression whole(QRegularExpression::anchoredPattern(pattern));
    const QDir dir(folder);
    QStringList candidates;
    for (const QString& name :
         dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        if (whole.match(name).hasMatch())
            candidates << name;
    if (candidates.isEmpty())
        return {};
    const std::set<FileId> open = OpenFiles();
    QStringList removed;
    for (const QString& name : candidates) {
        const QString path = dir.filePath(name);
        struct stat info {};
        if (::lstat(QFile::encodeName(path).constData(), &info) != 0 || info.st_uid != geteuid() ||
            S_ISLNK(info.st_mode) || open.count({info.st_dev, info.st_ino}) != 0)
            continue;
        const bool gone =
            S_ISDIR(info.st_mode) ? TreeRemover::Remove(path, false, false) : QFile::remove(path);
        if (gone)
            removed << name;
    }
    return removed;
}
