#pragma once
// One record of what the worker process tells the program about its service
// task, on a channel of its own (ServiceProcess): that it reached the service
// manager, each line of the task's output, and how the task ended. A failure
// carries the engine's message and codes, so that the program raises the
// same EIBError the engine raised in the worker, or a plain message.
//
// On the channel each record is a frame: its length (4 bytes, big-endian),
// then its bytes (ServiceRecordReader takes them apart).

#include <QByteArray>
#include <QList>
#include <QString>

class Exception;

struct ServiceRecord {
    enum class Kind : quint8 {
        Attached = 1,
        Line = 2,
        Done = 3,
        EngineFailure = 4,
        Failure = 5,
    };

    Kind kind = Kind::Done;
    QString text;
    qint32 sqlCode = 0;
    QList<qint64> codes;

    static ServiceRecord Attached() { return {Kind::Attached, {}, 0, {}}; }
    static ServiceRecord Line(const QString& line) { return {Kind::Line, line, 0, {}}; }
    static ServiceRecord Done() { return {Kind::Done, {}, 0, {}}; }
    // The failure that `error` stands for: the engine's own when it is an
    // EIBError, else its message.
    static ServiceRecord FailureOf(const Exception& error);

    bool IsFailure() const { return kind == Kind::EngineFailure || kind == Kind::Failure; }
    // Raises the failure (EIBError or EDatabaseError).
    [[noreturn]] void Raise() const;

    // The record as one frame.
    QByteArray Frame() const;
    // The record in a frame's bytes; false when they hold no whole record.
    static bool FromBytes(const QByteArray& bytes, ServiceRecord& record);
};
