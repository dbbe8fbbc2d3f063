#pragma once
// A service task of the engine (backup, restore, validation) run in a worker
// process of its own (zeb-icms-backup, beside the executable; ServiceWorker),
// so that the program's own engine never has a task running that it would
// have to wait for or outlive.
//
// The worker gets its request on its standard input, which then stays open:
// closing it is how the program asks the worker to stop, and the worker then
// ends at once. Only a worker that has not ended within StopBoundMs of that
// request (one that cannot answer) is killed. The worker's engine keeps its
// lock files in a folder of its own, made for each run and removed after it:
// whatever state a worker leaves there, however it ends, no other process
// ever waits on it. (The database file itself is held exclusively by
// whichever engine has it open, whatever its lock folder: the program
// refuses an engine that shares it.) What a stopped task leaves half-written
// (a backup file, a restored file) is the caller's to remove.
//
// The worker's records (ServiceRecord) come on a channel of their own (its
// file descriptor 3); what the engine may print on the worker's standard
// output and error goes to the program's.

#include "platform/db/ServiceRecordReader.h"
#include "platform/os/WorkFolder.h"

#include <QProcess>
#include <QString>

#include <functional>
#include <optional>

struct ServiceRequest;

class ServiceProcess {
public:
    // How long a worker asked to stop, or done, may take to end.
    static constexpr int StopBoundMs = 2000;
    // How often Run asks whether to go on while no line comes.
    static constexpr int PollMs = 100;

    // Starts the worker with the request. Raises EDatabaseError when it
    // cannot be started.
    explicit ServiceProcess(const ServiceRequest& request, const QString& workerPath = DefaultWorkerPath());
    // Stops a worker still running.
    ~ServiceProcess();
    ServiceProcess(const ServiceProcess&) = delete;
    ServiceProcess& operator=(const ServiceProcess&) = delete;

    // Runs the task to its end: each line of its output goes to `line`, and
    // `goOn` is asked after each line and at least every PollMs: false stops
    // the task (Stop) and Run returns false. True when the task ended well;
    // what it reported raises the engine's EIBError (or EDatabaseError).
    bool Run(const std::function<void(const QString&)>& line, const std::function<bool()>& goOn);
    // Whether the worker reached the service manager: a failure after that
    // is the task's own report.
    bool Attached() const { return m_attached; }
    // Asks the worker to stop and waits for it (killed after StopBoundMs).
    void Stop();

    qint64 ProcessId() const { return m_process.processId(); }

    static QString DefaultWorkerPath();

private:
    // The next record within waitMs, if one came.
    std::optional<ServiceRecord> WaitForRecord(int waitMs);
    // After the task's last record: the worker ends by itself, or is stopped.
    void AwaitEnd();
    [[noreturn]] void RaiseUnexpectedEnd();

    WorkFolder m_engineFolder;
    QProcess m_process;
    int m_channel = -1;
    bool m_channelOpen = true;
    ServiceRecordReader m_reader;
    bool m_attached = false;
};
