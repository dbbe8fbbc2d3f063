#pragma once
// What the program asks of the machine's print system: its printers, its
// default printer, why a printer would not take a job now, and why the job
// just handed to it was not queued. The program asks the machine's own
// (CupsPrintSystem); a test makes its own current while it lives.

#include <QString>
#include <QStringList>

class PrintSystem {
public:
    virtual ~PrintSystem() = default;

    virtual QStringList Printers() const = 0;
    virtual QString DefaultPrinter() const = 0;
    // Why `printer` would not take a job now, said in Portuguese ("a
    // impressora está recusando trabalhos"); empty when it would.
    virtual QString Refusal(const QString& printer) const = 0;
    // Why the job just printed was not queued, in the same words; empty
    // when it was.
    virtual QString JobFailure() const = 0;

    // The print system in use.
    static const PrintSystem& Current();

    // Makes a print system current for its lifetime and puts the previous
    // one back afterwards.
    class Install {
    public:
        explicit Install(const PrintSystem& system);
        ~Install();
        Install(const Install&) = delete;
        Install& operator=(const Install&) = delete;

    private:
        const PrintSystem* m_previous;
    };
};
