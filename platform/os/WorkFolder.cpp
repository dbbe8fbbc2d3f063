#include "platform/os/WorkFolder.h"

#include "platform/os/Leftovers.h"
#include "platform/os/TempPaths.h"
#include "platform/os/TreeRemover.h"

#include <QRegularExpression>

WorkFolder::WorkFolder(const QString& prefix, const QString& parent) {
    const QString folder = parent.isEmpty() ? TempPaths::TempFolder() : parent;
    Leftovers::Remove(folder, QRegularExpression::escape(prefix) + QStringLiteral("[A-Za-z0-9]{6}"));
    const Leftovers::Guard guard(folder);
    m_path = TempPaths::CreateFolder(prefix, parent);
    m_held.emplace(m_path);
}

WorkFolder::~WorkFolder() {
    TreeRemover::Remove(m_path, false, false);
}

QString WorkFolder::FilePath(const QString& name) const {
    return m_path + QLatin1Char('/') + name;
}
