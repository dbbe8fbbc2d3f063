#include "platform/report/CupsPrintSystem.h"

#include <QLibrary>
#include <QPrinterInfo>

namespace {

// The parts of the CUPS client interface used here, as its library exports them.
struct CupsOption {
    char* name;
    char* value;
};
struct CupsDest {
    char* name;
    char* instance;
    int isDefault;
    int optionCount;
    CupsOption* options;
};

// IPP status codes.
constexpr int kFirstError = 0x0400;
constexpr int kNotFound = 0x0406;
constexpr int kServiceUnavailable = 0x0502;
constexpr int kNotAcceptingJobs = 0x0506;

struct CupsLibrary {
    CupsDest* (*GetNamedDest)(void* http, const char* name, const char* instance) = nullptr;
    const char* (*GetOption)(const char* name, int optionCount, CupsOption* options) = nullptr;
    int (*GetDests)(CupsDest** dests) = nullptr;
    void (*FreeDests)(int count, CupsDest* dests) = nullptr;
    int (*LastError)() = nullptr;
    const char* (*LastErrorString)() = nullptr;

    bool Loaded() const {
        return GetNamedDest && GetOption && GetDests && FreeDests && LastError && LastErrorString;
    }
};

template <class F> void Resolve(QLibrary& library, const char* name, F& function) {
    function = reinterpret_cast<F>(library.resolve(name));
}

const CupsLibrary& Cups() {
    static const CupsLibrary cups = [] {
        CupsLibrary loaded;
        QLibrary library(QStringLiteral("cups"), 2); // stays loaded
        if (!library.load())
            return loaded;
        Resolve(library, "cupsGetNamedDest", loaded.GetNamedDest);
        Resolve(library, "cupsGetOption", loaded.GetOption);
        Resolve(library, "cupsGetDests", loaded.GetDests);
        Resolve(library, "cupsFreeDests", loaded.FreeDests);
        Resolve(library, "cupsLastError", loaded.LastError);
        Resolve(library, "cupsLastErrorString", loaded.LastErrorString);
        return loaded;
    }();
    return cups;
}

QString Cause(int status) {
    switch (status) {
    case kNotFound:
        return QStringLiteral("a impressora não está mais instalada");
    case kServiceUnavailable:
        return QStringLiteral("o serviço de impressão não está respondendo");
    case kNotAcceptingJobs:
        return QStringLiteral("a impressora está recusando trabalhos");
    default: {
        QString reason = QString::fromLocal8Bit(Cups().LastErrorString()).trimmed();
        if (reason.endsWith(QLatin1Char('.')))
            reason.chop(1);
        return QStringLiteral("o serviço de impressão recusou o trabalho (%1)").arg(reason);
    }
    }
}

} // namespace

QStringList CupsPrintSystem::Printers() const {
    return QPrinterInfo::availablePrinterNames();
}

QString CupsPrintSystem::DefaultPrinter() const {
    return QPrinterInfo::defaultPrinterName();
}

QString CupsPrintSystem::Refusal(const QString& printer) const {
    const CupsLibrary& cups = Cups();
    if (!cups.Loaded())
        return {};
    CupsDest* dest = cups.GetNamedDest(nullptr, printer.toLocal8Bit().constData(), nullptr);
    if (!dest) {
        // Without its scheduler CUPS knows no printer: tell the two apart.
        CupsDest* dests = nullptr;
        const int count = cups.GetDests(&dests);
        const bool silent = cups.LastError() == kServiceUnavailable;
        cups.FreeDests(count, dests);
        return Cause(silent ? kServiceUnavailable : kNotFound);
    }
    const char* accepting = cups.GetOption("printer-is-accepting-jobs", dest->optionCount, dest->options);
    const bool refuses = accepting && qstrcmp(accepting, "false") == 0;
    cups.FreeDests(1, dest);
    return refuses ? Cause(kNotAcceptingJobs) : QString();
}

QString CupsPrintSystem::JobFailure() const {
    const CupsLibrary& cups = Cups();
    if (!cups.Loaded() || cups.LastError() < kFirstError)
        return {};
    return Cause(cups.LastError());
}
