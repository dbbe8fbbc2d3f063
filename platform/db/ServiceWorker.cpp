#include "platform/db/ServiceWorker.h"

#include "platform/base/Exceptions.h"
#include "platform/db/ServiceRecord.h"
#include "platform/db/ServiceRequest.h"
#include "platform/db/TIBCustomService.h"

#include <QtEndian>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int StopSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The write end of the pipe through which a stop signal reaches the watch.
std::atomic<int> g_signalPipe{-1};
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler needs a lock-free atomic");

void OnStopSignal(int) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_signalPipe.load(), &byte, 1);
    errno = saved;
}

// The process ends at once, its engine with it: an orderly shutdown of the
// engine while a task's thread still runs (or winds down) can crash it, and
// nothing of this engine needs one (see the header).
[[noreturn]] void End(int code) {
    std::_Exit(code);
}

// The task the request describes: its parameter block as it came.
class RequestedTask : public TIBCustomService {
public:
    explicit RequestedTask(const ServiceRequest& request) : m_task(request.task) {
        SetParams(request.params);
    }
    QByteArray TaskRequest() const override { return m_task; }

private:
    QByteArray m_task;
};

bool ReadAll(int fd, char* data, qsizetype size) {
    while (size > 0) {
        const ssize_t count = ::read(fd, data, static_cast<size_t>(size));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        data += count;
        size -= count;
    }
    return true;
}

// The request; the process ends when the channel ends before it is whole.
ServiceRequest ReadRequest(int fd) {
    char length[4];
    if (!ReadAll(fd, length, sizeof length))
        std::_Exit(ServiceWorker::StoppedExit);
    const quint32 size = qFromBigEndian<quint32>(length);
    if (size > ServiceRequest::LargestFrame)
        throw EDatabaseError(
            QStringLiteral("O pedido de serviço do banco de dados recebido é grande demais."));
    QByteArray bytes(qsizetype(size), '\0');
    if (!ReadAll(fd, bytes.data(), bytes.size()))
        std::_Exit(ServiceWorker::StoppedExit);
    return ServiceRequest::Decode(bytes);
}

// Waits for the end of the request channel or a stop signal, then ends the
// process.
void WatchForStop(int requestFd, int signalFd) {
    pollfd watched[] = {{requestFd, POLLIN, 0}, {signalFd, POLLIN, 0}};
    for (;;) {
        if (::poll(watched, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (watched[1].revents != 0)
            break;
        if (watched[0].revents != 0) {
            char byte;
            const ssize_t count = ::read(requestFd, &byte, 1);
            if (count == 0 || (count < 0 && errno != EINTR && errno != EAGAIN))
                break; // anything the program writes after the request means nothing
        }
    }
    End(ServiceWorker::StoppedExit);
}

void Send(int fd, const ServiceRecord& record) {
    const QByteArray frame = record.Frame();
    const char* data = frame.constData();
    qsizetype left = frame.size();
    while (left > 0) {
        const ssize_t count = ::write(fd, data, static_cast<size_t>(left));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            End(ServiceWorker::StoppedExit); // nobody reads any more: the program is gone
        data += count;
        left -= count;
    }
}

// Stop signals from here on reach the watch through the pipe it is given.
int CatchStopSignals() {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
        std::_Exit(ServiceWorker::FailedExit);
    g_signalPipe.store(fds[1]);
    struct sigaction action {};
    action.sa_handler = &OnStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : StopSignals)
        ::sigaction(signal, &action, nullptr);
    // A program gone away shows as a write that fails, not as a signal.
    ::signal(SIGPIPE, SIG_IGN);
    return fds[0];
}

ServiceRecord FailureOf(const std::exception& error) {
    if (const auto* own = dynamic_cast<const Exception*>(&error))
        return ServiceRecord::FailureOf(*own);
    return ServiceRecord::FailureOf(EDatabaseError(QString::fromLocal8Bit(error.what())));
}

} // namespace

void ServiceWorker::Run(int requestFd, int recordsFd) {
    const int signalFd = CatchStopSignals();
    try {
        const ServiceRequest request = ReadRequest(requestFd);
        std::thread(WatchForStop, requestFd, signalFd).detach();
        RequestedTask task(request);
        task.Attach();
        Send(recordsFd, ServiceRecord::Attached());
        task.ServiceStart();
        while (!task.Eof()) {
            const QString line = task.GetNextLine();
            if (task.Eof())
                break;
            Send(recordsFd, ServiceRecord::Line(line));
        }
        task.Detach();
        Send(recordsFd, ServiceRecord::Done());
        End(DoneExit);
    } catch (const std::exception& e) {
        Send(recordsFd, FailureOf(e));
    }
    End(FailedExit);
}
