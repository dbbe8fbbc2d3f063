// SIGTERM and SIGINT end the program within five seconds, whatever is open,
// with 128 + the signal as its exit code and nothing left half-done. The
// program runs in a child copy of this test executable, on its own database.

#include "core/data/TDMDef.h"
#include "core/data/TDMDefGeral.h"
#include "core/maintenance/BackupToArchive.h"
#include "core/maintenance/TfrmBackupRestore.h"
#include "core/util/MessageBoxes.h"
#include "platform/db/ServiceProcess.h"
#include "platform/db/ServiceRequest.h"
#include "platform/db/TClientDataSet.h"
#include "platform/db/TIBValidationService.h"
#include "platform/ui/TAction.h"
#include "platform/ui/TApplication.h"
#include "platform/ui/TButton.h"
#include "platform/ui/TComboBox.h"
#include "startup/ProgramStart.h"
#include "startup/TfrmDef.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/database/TempDatabase.h"

#include "platform/db/TIBDatabase.h"
#include "platform/db/TIBSQL.h"
#include "platform/db/TIBTransaction.h"
#include "zip/TZipWriter.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <optional>
#include <unistd.h>

namespace {

constexpr const char* PastaFilhaVariavel = "ZEB_TERMINO_POR_SINAL_PASTA";
constexpr int PacienciaInicioMs = 60000;
constexpr int PacienciaFimMs = 15000;
// Whatever is open, a signal ends the program within this.
constexpr int FimPorSinalMs = 5000;

// Starts this executable running only the child test named (one below).
std::unique_ptr<QProcess> IniciaFilho(const QString& pasta, const QString& teste, const QString& cena = {}) {
    auto filho = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(PastaFilhaVariavel), pasta);
    env.insert(QStringLiteral("ZEB_TERMINO_POR_SINAL_CENA"), cena);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    filho->setProcessEnvironment(env);
    filho->setProcessChannelMode(QProcess::MergedChannels);
    filho->start(QStringLiteral("/proc/self/exe"),
                 {QStringLiteral("--gtest_also_run_disabled_tests"),
                  QStringLiteral("--gtest_filter=TerminationSignalTest.") + teste});
    return filho;
}

bool EsperaSaida(QProcess& filho, QByteArray& saida, const QByteArray& marca, int paciencia) {
    const QDeadlineTimer prazo(paciencia);
    while (!saida.contains(marca) && !prazo.hasExpired() && filho.state() != QProcess::NotRunning) {
        filho.waitForReadyRead(100);
        saida += filho.readAll();
    }
    saida += filho.readAll();
    return saida.contains(marca);
}

// A program folder whose data are too old: the start shows the refusal and
// then "O sistema será encerrado...", two boxes in a row.
void PreparaDadosAntigos(const QString& pasta) {
    const QString dados = pasta + QStringLiteral("/programa/Dados");
    ASSERT_TRUE(QDir().mkpath(dados));
    const QString banco = dados + QStringLiteral("/dbdef.gdb");
    ASSERT_TRUE(QFile::copy(TempDatabase::BuiltDatabase(), banco));
    QFile::setPermissions(banco, QFile::ReadOwner | QFile::WriteOwner);
    TIBDatabase conexao;
    conexao.SetDatabaseName(banco);
    conexao.Open();
    TIBTransaction transacao;
    transacao.SetDefaultDatabase(&conexao);
    TIBSQL sql;
    sql.SetDatabase(&conexao);
    sql.SetTransaction(&transacao);
    transacao.StartTransaction();
    sql.SetSQLText(QStringLiteral("UPDATE PARAMETROS_DEF SET TX_PARAM1 = '0.3.2.3' WHERE ID_PARAMETRO = 1"));
    sql.ExecQuery();
    sql.Close();
    transacao.Commit();
    conexao.Close();
}

} // namespace

TEST(TerminationSignalTest, ASignalWhileAStartUpBoxWaitsEndsTheStartWithoutFurtherBoxes) {
    QTemporaryDir pasta;
    PreparaDadosAntigos(pasta.path());
    auto filho = IniciaFilho(pasta.path(), QStringLiteral("DISABLED_InicioComCaixas"));
    ASSERT_TRUE(filho->waitForStarted());
    QByteArray saida;
    const bool aberta = EsperaSaida(*filho, saida, "caixa-aberta", PacienciaInicioMs);
    if (!aberta)
        filho->kill();
    ASSERT_TRUE(aberta) << saida.constData();

    ::kill(static_cast<pid_t>(filho->processId()), SIGTERM);
    const bool terminou = filho->waitForFinished(PacienciaFimMs);
    if (!terminou) {
        filho->kill();
        filho->waitForFinished();
    }
    saida += filho->readAll();
    ASSERT_TRUE(terminou) << "a caixa sobreviveu ao sinal: " << saida.constData();
    EXPECT_EQ(saida.count("caixa-aberta"), 1)
        << saida.constData(); // no "O sistema será encerrado..." after it
    EXPECT_TRUE(saida.contains("caixa-aberta: Não existe mais suporte")) << saida.constData();
    EXPECT_TRUE(saida.contains("inicio-encerrado 143")) << saida.constData(); // 128 + SIGTERM
    EXPECT_TRUE(saida.contains("janela-principal oculta")) << saida.constData();
    EXPECT_EQ(filho->exitStatus(), QProcess::NormalExit);
}

// The child's side: the real boxes of the program, each told on the output
// when it opens, until a signal ends the start.
TEST(TerminationSignalTest, DISABLED_InicioComCaixas) {
    const QString pasta = qEnvironmentVariable(PastaFilhaVariavel);
    ASSERT_FALSE(pasta.isEmpty());
    ::alarm(120);
    QPointer<QWidget> vista;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == vista)
            return;
        vista = modal;
        auto* caixa = qobject_cast<QMessageBox*>(modal);
        std::printf("caixa-aberta: %s\n", caixa ? caixa->text().toUtf8().constData() : "?");
        std::fflush(stdout);
    });
    vigia.start(20);
    ProgramStart inicio;
    inicio.ProgramFolder = pasta + QStringLiteral("/programa");
    inicio.InstanceFolder = pasta + QStringLiteral("/instancia");
    const bool iniciou = inicio.Start();
    vigia.stop();
    std::printf("inicio-encerrado %d\n", inicio.ExitCode());
    std::printf("janela-principal %s\n", frmDef && frmDef->Widget()->isVisible() ? "visivel" : "oculta");
    std::fflush(stdout);
    EXPECT_FALSE(iniciou);
}

// ---- a signal whatever is open ---------------------------------------------------------

namespace {

// What the child opens before it signals itself, with the signal and the main
// window's action: the main window alone, a modal window, a box, a register in
// insert, each maintenance task, the automatic backup with its worker frozen.
struct Cena {
    const char* nome;
    int sinal;
    const char* acao;
};
const Cena Cenas[] = {
    {"principal", SIGTERM, ""},
    {"sobre", SIGINT, "acSobre"},
    {"caixa", SIGTERM, ""},
    {"edicao", SIGINT, "acContribuintes"},
    {"backup", SIGTERM, "acGerarBkp"},
    {"restauracao", SIGINT, "acRestaurarBkp"},
    {"reparacao", SIGTERM, "acRepararDatabase"},
    {"trabalhador-parado", SIGINT, ""},
};

// The pid of this process's worker while one runs, else 0.
pid_t Trabalhador() {
    QFile filhos(QStringLiteral("/proc/self/task/%1/children").arg(::getpid()));
    filhos.open(QIODevice::ReadOnly);
    for (const QByteArray& filho : filhos.readAll().split(' '))
        if (QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(filho.toInt()))
                .endsWith(QStringLiteral("-backup")))
            return filho.toInt();
    return 0;
}

QByteArray Bytes(const QString& arquivo) {
    QFile file(arquivo);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What a full validation of the database finds.
QString Achados(const QString& banco) {
    TIBValidationService verificacao;
    verificacao.SetDatabaseName(banco);
    verificacao.SetOptions(TIBValidationService::ValidateDB | TIBValidationService::ValidateFull);
    QString achados;
    ServiceProcess(ServiceRequest::Of(verificacao)).Run([&](const QString& linha) { achados += linha; }, {});
    return achados.trimmed();
}

} // namespace

TEST(TerminationSignalTest, ASignalEndsTheProgramWithinFiveSecondsWhateverIsOpen) {
    // An earlier archive of the same name, which the scenes back up over or restore from.
    TempDatabase origem(false);
    const QString anterior = origem.FilePath(QStringLiteral("copia.zip"));
    TZipWriter zip;
    BackupToArchive(origem.Database(), zip).Run(anterior);
    for (const Cena& cena : Cenas) {
        SCOPED_TRACE(cena.nome);
        QTemporaryDir pasta;
        const QString banco = pasta.filePath(QStringLiteral("programa/Dados/dbdef.gdb"));
        const QString copias = pasta.filePath(QStringLiteral("copias"));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(banco).path()) && QDir().mkpath(copias));
        ASSERT_TRUE(QFile::copy(origem.Path(), banco) &&
                    QFile::copy(anterior, copias + QStringLiteral("/copia.zip")));
        auto filho = IniciaFilho(pasta.path(), QStringLiteral("DISABLED_ProgramaComCena"), cena.nome);
        QByteArray saida;
        const bool terminou = EsperaSaida(*filho, saida, "cena-pronta", PacienciaInicioMs) &&
                              filho->waitForFinished(FimPorSinalMs);
        filho->kill();
        filho->waitForFinished();
        saida += filho->readAll();
        ASSERT_TRUE(terminou) << "ainda rodava " << FimPorSinalMs
                              << " ms depois do sinal: " << saida.constData();
        EXPECT_EQ(filho->exitStatus(), QProcess::NormalExit) << saida.constData();
        EXPECT_TRUE(saida.contains("programa-encerrado " + QByteArray::number(128 + cena.sinal)))
            << saida.constData();
        // Nothing half-written: the earlier archive is there as it was and
        // alone, the database is whole.
        EXPECT_EQ(QDir(copias).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("copia.zip")});
        EXPECT_EQ(Bytes(copias + QStringLiteral("/copia.zip")), Bytes(anterior));
        EXPECT_EQ(Achados(banco), QString());
    }
}

// The child's side: the program sets the scene it is told, then signals
// itself; it prints its exit code.
TEST(TerminationSignalTest, DISABLED_ProgramaComCena) {
    const QString pasta = qEnvironmentVariable(PastaFilhaVariavel);
    const QByteArray nome = qgetenv("ZEB_TERMINO_POR_SINAL_CENA");
    const Cena& cena =
        *std::find_if(std::begin(Cenas), std::end(Cenas), [&](const Cena& c) { return nome == c.nome; });
    ::alarm(120);
    // The maintenance window's question (overwrite the archive?) is answered
    // Yes; the other scenes' boxes are the real ones.
    std::optional<ScriptedPrompter> prompter;
    if (nome == "backup")
        prompter.emplace().Answer(mrYes);
    const auto sinaliza = [&] {
        std::printf("cena-pronta\n");
        std::fflush(stdout);
        ::kill(::getpid(), cena.sinal);
    };
    // The scenes of a task: the signal comes once its worker runs; the others
    // signal once their window or box is open.
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (const pid_t trabalhador = Trabalhador()) {
            vigia.stop();
            if (nome == "trabalhador-parado")
                ::kill(trabalhador, SIGSTOP);
            sinaliza();
        }
    });
    Application->OnModalBegin = TNotifyEvent::fromFunction([&](TObject* sender) {
        if (auto* dialogo = dynamic_cast<TfrmBackupRestore*>(sender))
            QTimer::singleShot(0, [&, dialogo] {
                const bool backup = dialogo->btnBkp->Visible();
                (backup ? dialogo->cboBak : dialogo->cboRes)
                    ->SetText(pasta + QStringLiteral("/copias/copia.zip"));
                QTest::mouseClick((backup ? dialogo->btnBkp : dialogo->btnRestore)->Widget(), Qt::LeftButton);
            });
    });
    const bool tarefa = nome == "backup" || nome == "restauracao" || nome == "reparacao";
    if (nome == "trabalhador-parado")
        vigia.start(1);
    ProgramStart inicio;
    inicio.ProgramFolder = pasta + QStringLiteral("/programa");
    inicio.InstanceFolder = pasta + QStringLiteral("/instancia");
    if (inicio.Start()) {
        QTimer::singleShot(0, [&] {
            if (tarefa)
                vigia.start(1);
            else
                QTimer::singleShot(0, sinaliza);
            if (auto* acao = dynamic_cast<TAction*>(frmDef->FindComponent(QLatin1String(cena.acao))))
                acao->Execute();
            if (nome == "caixa")
                MsgConfirmacao(QStringLiteral("Continuar?"));
            if (nome == "edicao") // an insert under way in the register
                DMDef->cdsContribuintes->Append();
        });
        Application->Run();
    }
    Application->OnModalBegin = nullptr;
    std::printf("programa-encerrado %d\n", inicio.ExitCode());
    std::fflush(stdout);
}
