#include "startup/ProgramStart.h"

#include "core/data/TDMDef.h"
#include "core/data/TDMDefAux.h"
#include "core/data/TDMDefBasica.h"
#include "core/data/TDMDefGeral.h"
#include "core/forms/TfrmAutoBackup.h"
#include "core/maintenance/TIBChecking.h"
#include "core/util/MessageBoxes.h"
#include "imaging/ImagingRegistrations.h"
#include "platform/db/FbClient.h"
#include "platform/db/TDataSet.h"
#include "platform/db/TIBDatabase.h"
#include "platform/os/SingleInstanceGuard.h"
#include "platform/os/TerminationSignalWatcher.h"
#include "platform/ui/TAction.h"
#include "platform/ui/TApplication.h"
#include "platform/ui/TForm.h"
#include "startup/ProgramImages.h"
#include "startup/RunEndingPrompter.h"
#include "startup/SingleInstance.h"
#include "startup/TFrmSplash.h"
#include "startup/TfrmDef.h"

#include <QApplication>
#include <QLocale>

#include <cstdio>
#include <cstdlib>

namespace {

// What open windows hold unsaved (an insert or edit under way) is dropped:
// a run ended from outside writes nothing half-done.
void CancelPendingEdits(TComponent* owner) {
    for (int i = 0; i < owner->ComponentCount(); ++i) {
        TComponent* component = owner->Components(i);
        if (auto* dataSet = dynamic_cast<TDataSet*>(component);
            dataSet && (dataSet->State() == dsEdit || dataSet->State() == dsInsert))
            Application->SafeCall(dataSet, [dataSet] { dataSet->Cancel(); });
        CancelPendingEdits(component);
    }
}

} // namespace

ProgramStart::ProgramStart() = default;
ProgramStart::~ProgramStart() = default;

TComponent* ProgramStart::MakeBackupWindow(TComponent* owner) {
    auto* janela = TForm::Create<TfrmAutoBackup>(owner);
    janela->Widget()->setWindowModality(Qt::ApplicationModal);
    // Closed, it stays until the backup has stopped; the start then ends.
    janela->OnCloseQuery = TCloseQueryEvent::fromFunction([this](TObject*, bool& podeFechar) {
        podeFechar = false;
        m_backupWindowClosed = true;
    });
    janela->Show();
    janela->Repaint();
    Application->ProcessMessages();
    return janela;
}

void ProgramStart::PrepareGeneralModule(TDMDefGeral* modulo) {
    if (!ProgramFolder.isEmpty())
        modulo->SetProgramFolder(ProgramFolder);
    modulo->MakeBackupWindow = [this](TComponent* owner) { return MakeBackupWindow(owner); };
    modulo->ProcessEvents = [this] {
        Application->ProcessMessages();
        return !Interrupted() && !m_backupWindowClosed;
    };
    modulo->EndRun = [] { Application->Terminate(); };
    modulo->RepairDatabase = [] {
        if (frmDef)
            frmDef->acRepararDatabase->Execute();
    };
}

TDMDefGeral* ProgramStart::MakeDefaultGeneralModule(TComponent*) {
    auto* modulo = Application->CreateForm<TDMDefGeral>();
    PrepareGeneralModule(modulo);
    modulo->DataModuleCreate();
    return modulo;
}

bool ProgramStart::Fail() {
    m_exitCode = StartFailedExit;
    if (m_splash)
        m_splash->Hide();
    Application->Terminate();
    return false;
}

bool ProgramStart::Start() {
    m_exitCode = NormalExit;
    // Dates and numbers of every Qt control follow the program's formats.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // From here on a signal ends the run the program's way, at any point.
    if (!m_signals)
        m_signals = std::make_unique<TerminationSignalWatcher>([this](int sinal) { EndBySignal(sinal); });
    // Once a signal came, no question is asked any more.
    if (!m_prompter)
        m_prompter = std::make_unique<RunEndingPrompter>([this] { return Interrupted(); });

    // Every box and window from here on, the second-start warning too,
    // carries the title and the program's icon.
    Application->SetTitle(QStringLiteral("ZEB-ICMS"));
    QApplication::setWindowIcon(ProgramIcon());
    m_guard = std::make_unique<SingleInstanceGuard>(QStringLiteral("TfrmDef"), InstanceFolder);
    const InstanceCheck instancia = VerificaInstanciaUnica(*m_guard);
    if (instancia != InstanceCheck::Sole) {
        // Another copy running is a normal end; a lock that cannot be made is not.
        if (instancia == InstanceCheck::Failed)
            m_exitCode = StartFailedExit;
        return false;
    }

    try {
        Application->Initialize();
        auto* principal = Application->CreateForm<TfrmDef>();
        // Writing the client library refused: no database work at all.
        if (!principal->IBChecking->Passed())
            return Fail();
        ServeActivationRequests(*m_guard);

        m_splash = TForm::Create<TFrmSplash>(Application);
        m_splash->Show();
        m_splash->Repaint();
        Application->ProcessMessages();
        if (Interrupted())
            return Fail();

        TDMDefGeral* geral =
            MakeGeneralModule ? MakeGeneralModule(Application) : MakeDefaultGeneralModule(Application);
        if (!geral || geral->Failed() || Interrupted())
            return Fail();
        if (!geral->ibDBDef->TestConnected()) {
            MsgErroSistema(QStringLiteral("Não foi possível efetuar a conexão com o banco de dados:\r") +
                           geral->ibDBDef->DatabaseName() +
                           QStringLiteral("\r\rErro: a conexão foi perdida.\r\rO sistema será encerrado..."));
            return Fail();
        }

        Application->ProcessMessages();
        Application->CreateForm<TDMDefBasica>();
        Application->CreateForm<TDMDef>();
        Application->CreateForm<TDMDefAux>();
        if (Interrupted())
            return Fail();
        m_splash->Hide();
        return true;
    } catch (...) {
        Application->HandleException(Application);
        return Fail();
    }
}

void ProgramStart::EndBySignal(int sinal) {
    if (!Interrupted())
        m_signal = sinal;
    CancelPendingEdits(Application);
    Application->Terminate();
}

int ProgramStart::Executa() {
    if (Start())
        Application->Run();
    return ExitCode();
}

int RunProgram(int argc, char** argv) {
    int codigo = ProgramStart::NormalExit;
    {
        TApplication application(argc, argv);
        ImagingRegistrations imagens;
        ProgramStart inicio;
        codigo = inicio.Executa();
    }
    // Every window and connection is gone: the engine ends before the process.
    // An engine that does not end in time (it waits on a state nobody will
    // release) must not hold the program: it leaves now, all its work done.
    if (!FbClient::ShutDown()) {
        std::fflush(nullptr);
        std::_Exit(codigo);
    }
    return codigo;
}
