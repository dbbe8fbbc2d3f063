// A backup or a restore killed at random moments: each time a child process
// (this test program, running the Child test below) backs up or restores the
// live database and is killed with SIGKILL after a random delay. Afterwards
// the live database still opens and holds the data it held before, and the
// next run of the same kind clears what the killed ones left. (The engine's
// task runs in a worker of the child's, which ends its task in order once
// the child is gone; the database is checked after it ended.)
#include "core/maintenance/BackupToArchive.h"
#include "core/maintenance/RestoreFromArchive.h"
#include "tests/core/maintenance/MaintenanceFixture.h"
#include "zip/TZipWriter.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <sys/prctl.h>
#include <sys/wait.h>

namespace {

// Waits (5 s at most) for the processes a killed child left, which come to
// this process: true when none is left.
bool OrphansEnded() {
    const QDeadlineTimer deadline(5000);
    pid_t pid;
    while ((pid = ::waitpid(-1, nullptr, WNOHANG)) >= 0 && !(pid == 0 && deadline.hasExpired()))
        QThread::msleep(pid == 0 ? 10 : 0);
    return pid < 0;
}

const char* const ModeVariable = "ZEB_KILL_CHILD_MODE";
const char* const LiveVariable = "ZEB_KILL_CHILD_LIVE";
const char* const ArchiveVariable = "ZEB_KILL_CHILD_ARCHIVE";
constexpr int Kills = 8;
constexpr int MaxDelayMs = 2500;
const QString Contador = QStringLiteral("SELECT VL_PARAM1 FROM PARAMETROS_DEF WHERE ID_PARAMETRO = 3");
const QString Estados = QStringLiteral("SELECT COUNT(*) FROM UFS");

void Configure(TZipWriter& zip) {
    zip.SetOverwriteMode(TUZOverwriteMode::Always);
    zip.SetZipAction(TZipAction::zaReplace);
    zip.MultiZipInfo().CheckDiskLabels = false;
    zip.MultiZipInfo().WriteDiskLabels = false;
}

// Run by the parent only, in a child process: backs up or restores over and
// over until killed.
TEST(KillChild, RunsUntilKilled) {
    const QString mode = qEnvironmentVariable(ModeVariable);
    if (mode.isEmpty())
        GTEST_SKIP() << "run by KillTest in a child process";
    TIBDatabase database;
    database.SetDatabaseName(qEnvironmentVariable(LiveVariable));
    database.SetParams({QStringLiteral("user_name=SYSDBA"), QStringLiteral("lc_ctype=UTF8")});
    const QString archive = qEnvironmentVariable(ArchiveVariable);
    for (;;) {
        TZipWriter zip;
        Configure(zip);
        if (mode == QLatin1String("backup")) {
            BackupToArchive(database, zip).Run(archive);
        } else {
            RestoreFromArchive(database, zip).Run(archive);
        }
    }
}

class KillTest : public MaintenanceFixture {
protected:
    // The children and the run after them share a temporary folder of the
    // test, where the killed runs leave their work folders.
    KillTest() : m_oldTmp(qgetenv("TMPDIR")) {
        QDir().mkpath(m_tmp);
        qputenv("TMPDIR", QFile::encodeName(m_tmp));
    }
    ~KillTest() override { qputenv("TMPDIR", m_oldTmp); }

    void KillRepeatedly(const QString& mode, const QString& archive) {
        const QString before = Scalar(Live(), Contador);
        const QString states = Scalar(Live(), Estados);
        const quint32 seed = QRandomGenerator::global()->generate();
        QRandomGenerator random(seed);
        SCOPED_TRACE(QStringLiteral("%1, seed %2").arg(mode).arg(seed).toStdString());
        ::prctl(PR_SET_CHILD_SUBREAPER, 1);
        for (int i = 0; i < Kills; ++i) {
            QProcess child;
            // Its engine keeps its lock files apart: nothing the kill leaves can hold ours.
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("FIREBIRD_LOCK"), Scratch(QStringLiteral("motor-%1").arg(i)));
            QDir().mkpath(environment.value(QStringLiteral("FIREBIRD_LOCK")));
            environment.insert(QLatin1String(ModeVariable), mode);
            environment.insert(QLatin1String(LiveVariable), Live());
            environment.insert(QLatin1String(ArchiveVariable), archive);
            child.setProcessEnvironment(environment);
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child.setStandardOutputFile(QProcess::nullDevice());
            child.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--gtest_filter=KillChild.RunsUntilKilled")});
            ASSERT_TRUE(child.waitForStarted());
            QThread::msleep(random.bounded(MaxDelayMs));
            child.kill();
            ASSERT_TRUE(child.waitForFinished());
            // The child was still working: it never ends by itself.
            EXPECT_EQ(child.exitStatus(), QProcess::CrashExit) << "delay too long for one run";
            ASSERT_TRUE(OrphansEnded()) << "the killed run's worker outlived it";
            EXPECT_EQ(Scalar(Live(), Contador), before);
            EXPECT_EQ(Scalar(Live(), Estados), states);
        }
        ::prctl(PR_SET_CHILD_SUBREAPER, 0);
    }

    const QString m_tmp = Scratch(QStringLiteral("tmp"));
    const QByteArray m_oldTmp;
};

TEST_F(KillTest, KilledBackupsLeaveTheDatabaseAsItWas) {
    const QString archive = Scratch(QStringLiteral("copia.zip"));
    KillRepeatedly(QStringLiteral("backup"), archive);
    // The next backup there clears what the killed ones left beside the archive.
    TZipWriter zip;
    Configure(zip);
    BackupToArchive(live, zip).Run(archive);
    EXPECT_EQ(Leftovers(Scratch(QString()), QStringLiteral(".BkpZeb")), QStringList{});
    EXPECT_EQ(Leftovers(m_tmp, QStringLiteral("zeb-backup-")), QStringList{});
}

TEST_F(KillTest, KilledRestoresLeaveTheDatabaseWhole) {
    // The archive holds the same data, so the database holds them whether a
    // restore went through or not.
    const QString archive = Scratch(QStringLiteral("copia.zip"));
    {
        TZipWriter zip;
        Configure(zip);
        BackupToArchive(live, zip).Run(archive);
    }
    KillRepeatedly(QStringLiteral("restore"), archive);
    // The next restore clears the files the killed ones left beside the database.
    TZipWriter zip;
    Configure(zip);
    RestoreFromArchive(live, zip).Run(archive);
    EXPECT_EQ(Leftovers(QFileInfo(Live()).absolutePath(), QStringLiteral(".")), QStringList{});
    EXPECT_EQ(Leftovers(m_tmp, QStringLiteral("zeb-restore-")), QStringList{});
}

} // namespace
