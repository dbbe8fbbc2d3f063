#pragma once
// A PDF's text as pdftotext reads it, in drawing order and without white
// space: what lies within `width` points of the pages' left edge.

#include <QProcess>
#include <QRegularExpression>

inline QString PdfText(const QString& pdfFile, int width = 100000) {
    QProcess process;
    QStringList arguments =
        QStringLiteral("-raw -x 0 -y 0 -H 100000 -W %1").arg(width).split(QLatin1Char(' '));
    process.start(QStringLiteral("pdftotext"), arguments << pdfFile << QStringLiteral("-"));
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput())
        .remove(QRegularExpression(QStringLiteral("\\s")));
}
