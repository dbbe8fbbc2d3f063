#pragma once
// What a service task run in the worker process (ServiceProcess) is asked to
// do: the user of the attachment and the parameter block that starts the
// task, as a backup, restore or validation service describes them.

#include <QByteArray>
#include <QStringList>

class TIBCustomService;

struct ServiceRequest {
    // The longest request taken.
    static constexpr quint32 LargestFrame = 1024 * 1024;

    QStringList params;
    QByteArray task;

    // Raises EDatabaseError when the service's settings describe no task.
    static ServiceRequest Of(const TIBCustomService& service);

    QByteArray Encode() const;
    // The request as the worker reads it: its length (4 bytes, big-endian),
    // then Encode.
    QByteArray Frame() const;
    // Raises EDatabaseError on bytes that are not one whole request.
    static ServiceRequest Decode(const QByteArray& bytes);
};
