#pragma once
// The text of a PDF file as pdftotext reads it in the order it was drawn,
// without white space; with a `width` (points), only what lies within that
// width from the pages' left edge.

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

inline QString PdfText(const QString& pdfFile, int width = 0) {
    QStringList arguments{QStringLiteral("-raw")};
    if (width > 0)
        arguments << QStringLiteral("-x") << QStringLiteral("0") << QStringLiteral("-y")
                  << QStringLiteral("0") << QStringLiteral("-W") << QString::number(width)
                  << QStringLiteral("-H") << QStringLiteral("2000");
    QProcess process;
    process.start(QStringLiteral("pdftotext"), arguments << pdfFile << QStringLiteral("-"));
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput())
        .remove(QRegularExpression(QStringLiteral("\\s")));
}
