// A service task run in the worker process: what the engine refuses comes
// back as the engine's own error whatever else the worker prints, and a
// worker asked to stop ends at once, or within the bound when it cannot
// answer, leaving nothing behind. (Whole backups, restores and repairs
// through it: the maintenance and start-up tests.)
#include "platform/db/ServiceProcess.h"
#include "platform/db/EIBError.h"
#include "platform/db/ServiceRequest.h"
#include "platform/db/TIBBackupService.h"
#include "platform/db/TIBValidationService.h"
#include "platform/os/PrivateFolder.h"
#include "tests/support/database/TempDatabase.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <gtest/gtest.h>

#include <csignal>

namespace {

// The codes of the engine's error that `run` raises.
QList<std::int64_t> CodesOf(const std::function<void()>& run) {
    try {
        run();
    } catch (const EIBError& e) {
        return e.ErrorCodes();
    }
    return {};
}

} // namespace

TEST(ServiceProcessTest, ATasksFailureIsTheEnginesOwnWhateverElseTheWorkerPrints) {
    // A backup of what is no database (the worker's own script), here and
    // through that worker, which prints lines of its own on its output and
    // its error.
    TempDatabase db(false);
    TIBBackupService settings;
    settings.SetBackupFile({db.FilePath(QStringLiteral("a.gbk"))});
    settings.SetDatabaseName(db.FilePath(QStringLiteral("ruidoso")));
    QFile noisy(settings.DatabaseName());
    ASSERT_TRUE(noisy.open(QIODevice::WriteOnly));
    noisy.write("#!/bin/sh\necho 'uma linha' >&2\necho outra\nexec '" +
                QFile::encodeName(ServiceProcess::DefaultWorkerPath()) + "'\n" + QByteArray(12000, '#'));
    noisy.close();
    noisy.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    const QList<std::int64_t> here = CodesOf([&] {
        settings.Attach();
        settings.ServiceStart();
        settings.ReadAllOutput();
    });
    ASSERT_FALSE(here.isEmpty());
    EXPECT_EQ(CodesOf([&] { ServiceProcess(ServiceRequest::Of(settings), noisy.fileName()).Run({}, {}); }),
              here);
}

TEST(ServiceProcessTest, AWorkerAskedToStopEndsAtOnceAndOneThatCannotAnswerIsEndedInTime) {
    TempDatabase db(false);
    TIBValidationService settings;
    settings.SetDatabaseName(db.Path());
    settings.SetOptions(TIBValidationService::ValidateDB | TIBValidationService::ValidateFull);
    for (const bool frozen : {false, true}) {
        qint64 worker = 0;
        QElapsedTimer clock;
        {
            ServiceProcess task(ServiceRequest::Of(settings));
            worker = task.ProcessId();
            if (frozen)
                ::kill(pid_t(worker), SIGSTOP);
            clock.start();
            EXPECT_FALSE(task.Run({}, [] { return false; }));
        }
        EXPECT_LT(clock.elapsed(), (frozen ? 2 : 1) * ServiceProcess::StopBoundMs) << frozen;
        EXPECT_NE(::kill(pid_t(worker), 0), 0) << "the worker still runs";
        EXPECT_EQ(QDir(PrivateFolder::EngineFolder()).entryList({"worker-*"}, QDir::Dirs), QStringList());
    }
    EXPECT_THROW(ServiceProcess(ServiceRequest::Of(settings), QStringLiteral("/nenhum")), EDatabaseError);
}
