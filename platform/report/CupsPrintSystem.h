#pragma once
// The machine's print system: the printers Qt finds, and CUPS itself for
// whether a queue takes jobs and whether the last job was queued. CUPS is
// reached through its client library, loaded when first asked (the one Qt's
// printing uses, whose last error belongs to the calling thread); without
// it Qt finds no printers either.

#include "platform/report/PrintSystem.h"

class CupsPrintSystem : public PrintSystem {
public:
    QStringList Printers() const override;
    QString DefaultPrinter() const override;
    QString Refusal(const QString& printer) const override;
    QString JobFailure() const override;
};
