#pragma once
// Takes the worker's channel apart into its records (ServiceRecord), as the
// bytes come: Append what was read, then Next until it has no whole record.

#include "platform/db/ServiceRecord.h"

#include <optional>

class ServiceRecordReader {
public:
    // The longest frame taken: longer, the channel is not the worker's.
    static constexpr qint64 LargestFrame = 16 * 1024 * 1024;

    void Append(const QByteArray& bytes) { m_bytes += bytes; }
    // The next whole record. Raises EDatabaseError on bytes that are no
    // record of the worker's.
    std::optional<ServiceRecord> Next();
    // True when bytes of an unfinished record are waiting.
    bool HasPartial() const { return !m_bytes.isEmpty(); }

private:
    QByteArray m_bytes;
};
