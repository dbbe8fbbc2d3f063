#include "platform/db/ServiceRequest.h"

#include "platform/base/Exceptions.h"
#include "platform/db/TIBCustomService.h"

#include <QDataStream>
#include <QIODevice>
#include <QtEndian>

namespace {

constexpr quint32 Signature = 0x5a535632; // "ZSV2"

} // namespace

ServiceRequest ServiceRequest::Of(const TIBCustomService& service) {
    return {service.Params(), service.TaskRequest()};
}

QByteArray ServiceRequest::Encode() const {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << Signature << params << task;
    return bytes;
}

QByteArray ServiceRequest::Frame() const {
    const QByteArray bytes = Encode();
    QByteArray frame(4, '\0');
    qToBigEndian(quint32(bytes.size()), frame.data());
    return frame + bytes;
}

ServiceRequest ServiceRequest::Decode(const QByteArray& bytes) {
    QDataStream in(bytes);
    quint32 signature = 0;
    ServiceRequest request;
    in >> signature >> request.params >> request.task;
    if (signature != Signature || in.status() != QDataStream::Ok || !in.atEnd() || request.task.isEmpty())
        throw EDatabaseError(
            QStringLiteral("O pedido de serviço do banco de dados recebido está incompleto."));
    return request;
}
