#include "platform/db/ServiceRecordReader.h"

#include "platform/base/Exceptions.h"

#include <QtEndian>

namespace {

[[noreturn]] void Garbled() {
    throw EDatabaseError(
        QStringLiteral("O processo auxiliar do banco de dados enviou uma resposta ilegível."));
}

} // namespace

std::optional<ServiceRecord> ServiceRecordReader::Next() {
    if (m_bytes.size() < 4)
        return std::nullopt;
    const quint32 length = qFromBigEndian<quint32>(m_bytes.constData());
    if (length == 0 || length > LargestFrame)
        Garbled();
    if (m_bytes.size() < 4 + qint64(length))
        return std::nullopt;
    ServiceRecord record;
    const bool whole = ServiceRecord::FromBytes(m_bytes.mid(4, length), record);
    m_bytes.remove(0, 4 + length);
    if (!whole)
        Garbled();
    return record;
}
