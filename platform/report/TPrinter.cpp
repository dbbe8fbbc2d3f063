#include "platform/report/TPrinter.h"

#include "platform/base/Exceptions.h"
#include "platform/report/PrintSystem.h"

#include <QPrinter>

namespace {

const QString kWayOut =
    QStringLiteral("Escolha uma impressora em \"Configurar impressão\" ou salve o relatório "
                   "como PDF em \"Salvar relatório\".");

[[noreturn]] void Refuse(const QString& printer, const QString& cause) {
    throw Exception(QStringLiteral("Não foi possível imprimir na impressora \"%1\": %2.\n%3")
                        .arg(printer, cause, kWayOut));
}

} // namespace

TPrinter::TPrinter() : m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

TPrinter::~TPrinter() = default;

QStringList TPrinter::Printers() const {
    return PrintSystem::Current().Printers();
}

int TPrinter::PrinterIndex() const {
    if (m_printer->outputFormat() != QPrinter::NativeFormat)
        return -1;
    return static_cast<int>(Printers().indexOf(m_printer->printerName()));
}

void TPrinter::SetPrinterIndex(int index) {
    const QStringList printers = Printers();
    if (index < -1 || index >= printers.size())
        throw Exception(QStringLiteral("Printer index out of range"));
    m_printer->setOutputFileName(QString());
    m_printer->setPrinterName(index < 0 ? PrintSystem::Current().DefaultPrinter() : printers.at(index));
}

QString TPrinter::PrepareJob() {
    if (!m_printer->outputFileName().isEmpty())
        return {};
    const PrintSystem& system = PrintSystem::Current();
    QString printer =
        m_printer->outputFormat() == QPrinter::NativeFormat ? m_printer->printerName() : QString();
    if (printer.isEmpty()) {
        const QStringList printers = system.Printers();
        printer = printers.contains(system.DefaultPrinter()) ? system.DefaultPrinter() : printers.value(0);
        if (printer.isEmpty())
            throw Exception(QStringLiteral("Não foi possível imprimir: não há impressora instalada neste "
                                           "computador.\n") +
                            kWayOut);
        m_printer->setOutputFormat(QPrinter::NativeFormat);
        m_printer->setPrinterName(printer);
    }
    if (const QString refusal = system.Refusal(printer); !refusal.isEmpty())
        Refuse(printer, refusal);
    return printer;
}

void TPrinter::CheckJob(const QString& printer) const {
    if (printer.isEmpty())
        return;
    if (const QString failure = PrintSystem::Current().JobFailure(); !failure.isEmpty())
        Refuse(printer, failure);
}

TPrinter& Printer() {
    static TPrinter printer;
    return printer;
}
