#include "platform/db/ServiceProcess.h"

#include "platform/base/Exceptions.h"
#include "platform/db/FbClient.h"
#include "platform/db/ServiceRequest.h"
#include "platform/os/AppFolders.h"

#include <QDeadlineTimer>
#include <QProcessEnvironment>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

const char* const WorkerName = "zeb-icms-backup";
const QString EngineFolderPrefix = QStringLiteral("worker-");
// The worker's descriptor of the channel of its records.
constexpr int ChannelFd = 3;

} // namespace

ServiceProcess::ServiceProcess(const ServiceRequest& request, const QString& workerPath)
    : m_engineFolder(EngineFolderPrefix, FbClient::LockFolder()) {
    int channel[2];
    if (::pipe2(channel, O_CLOEXEC) != 0)
        throw EDatabaseError(
            QStringLiteral("Não foi possível iniciar o processo auxiliar do banco de dados: %1")
                .arg(QString::fromLocal8Bit(std::strerror(errno))));
    m_channel = channel[0];
    const int writeEnd = channel[1];
    const pid_t parent = ::getpid();
    m_process.setChildProcessModifier([parent, writeEnd] {
        // Out of the terminal's process group: an interrupt typed there
        // reaches the program alone, which then stops the worker.
        ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != parent)
            ::_exit(127); // the program died before the line above took effect
        if (writeEnd == ChannelFd)
            ::fcntl(ChannelFd, F_SETFD, 0);
        else if (::dup2(writeEnd, ChannelFd) < 0)
            ::_exit(127);
    });
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("FIREBIRD_LOCK"), m_engineFolder.Path());
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(QProcess::ForwardedChannels);
    m_process.start(workerPath, {});
    const bool started = m_process.waitForStarted();
    ::close(writeEnd);
    if (!started) {
        ::close(m_channel);
        throw EDatabaseError(
            QStringLiteral("Não foi possível iniciar o processo auxiliar do banco de dados (%1): %2")
                .arg(workerPath, m_process.errorString()));
    }
    ::fcntl(m_channel, F_SETFL, ::fcntl(m_channel, F_GETFL) | O_NONBLOCK);
    m_process.write(request.Frame());
    m_process.waitForBytesWritten(StopBoundMs);
}

ServiceProcess::~ServiceProcess() {
    Stop();
    ::close(m_channel);
}

QString ServiceProcess::DefaultWorkerPath() {
    return AppFolders::ExecutableFolder() + QLatin1Char('/') + QLatin1String(WorkerName);
}

bool ServiceProcess::Run(const std::function<void(const QString&)>& line, const std::function<bool()>& goOn) {
    for (;;) {
        if (const std::optional<ServiceRecord> record = WaitForRecord(PollMs)) {
            switch (record->kind) {
            case ServiceRecord::Kind::Attached:
                m_attached = true;
                break;
            case ServiceRecord::Kind::Line:
                if (line)
                    line(record->text);
                break;
            case ServiceRecord::Kind::Done:
                AwaitEnd();
                return true;
            default:
                AwaitEnd();
                record->Raise();
            }
        } else if (!m_channelOpen) {
            AwaitEnd();
            RaiseUnexpectedEnd();
        }
        if (goOn && !goOn()) {
            Stop();
            return false;
        }
    }
}

std::optional<ServiceRecord> ServiceProcess::WaitForRecord(int waitMs) {
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        if (std::optional<ServiceRecord> record = m_reader.Next())
            return record;
        if (!m_channelOpen)
            return std::nullopt;
        char bytes[16384];
        const ssize_t count = ::read(m_channel, bytes, sizeof bytes);
        if (count > 0) {
            m_reader.Append(QByteArray(bytes, count));
            continue;
        }
        if (count == 0 || (errno != EAGAIN && errno != EINTR)) {
            m_channelOpen = false; // the worker is gone
            continue;
        }
        if (deadline.hasExpired())
            return std::nullopt;
        pollfd watched{m_channel, POLLIN, 0};
        ::poll(&watched, 1, int(deadline.remainingTime()));
    }
}

void ServiceProcess::AwaitEnd() {
    if (!m_process.waitForFinished(StopBoundMs))
        Stop();
}

void ServiceProcess::Stop() {
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.closeWriteChannel();
    if (m_process.waitForFinished(StopBoundMs))
        return;
    m_process.kill();
    m_process.waitForFinished(StopBoundMs);
}

void ServiceProcess::RaiseUnexpectedEnd() {
    if (m_process.exitStatus() == QProcess::CrashExit)
        throw EDatabaseError(
            QStringLiteral("O serviço do banco de dados foi interrompido: o processo auxiliar que "
                           "o executava terminou de forma inesperada."));
    throw EDatabaseError(
        QStringLiteral("O serviço do banco de dados foi interrompido: o processo auxiliar que o "
                       "executava terminou sem dizer como (código %1).")
            .arg(m_process.exitCode()));
}
