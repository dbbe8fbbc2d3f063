#include "platform/db/ServiceRecord.h"

#include "platform/db/EIBError.h"

#include <QDataStream>
#include <QIODevice>
#include <QtEndian>

ServiceRecord ServiceRecord::FailureOf(const Exception& error) {
    if (const auto* engine = dynamic_cast<const EIBError*>(&error)) {
        QList<qint64> codes;
        for (const std::int64_t code : engine->ErrorCodes())
            codes << code;
        return {Kind::EngineFailure, engine->Message(), qint32(engine->SQLCode()), codes};
    }
    return {Kind::Failure, error.Message(), 0, {}};
}

void ServiceRecord::Raise() const {
    if (kind == Kind::EngineFailure)
        throw EIBError(text, sqlCode, {codes.cbegin(), codes.cend()});
    throw EDatabaseError(text);
}

QByteArray ServiceRecord::Frame() const {
    QByteArray body;
    QDataStream out(&body, QIODevice::WriteOnly);
    out << quint8(kind);
    if (kind == Kind::Line || IsFailure())
        out << text;
    if (kind == Kind::EngineFailure)
        out << sqlCode << codes;
    QByteArray frame(4, '\0');
    qToBigEndian(quint32(body.size()), frame.data());
    return frame + body;
}

bool ServiceRecord::FromBytes(const QByteArray& bytes, ServiceRecord& record) {
    QDataStream in(bytes);
    quint8 kind = 0;
    in >> kind;
    record = ServiceRecord{Kind(kind), {}, 0, {}};
    switch (record.kind) {
    case Kind::Attached:
    case Kind::Done:
        break;
    case Kind::Line:
    case Kind::Failure:
        in >> record.text;
        break;
    case Kind::EngineFailure:
        in >> record.text >> record.sqlCode >> record.codes;
        break;
    default:
        return false;
    }
    return in.status() == QDataStream::Ok && in.atEnd();
}
