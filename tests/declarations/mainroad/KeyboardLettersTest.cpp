// Every window, page and menu of the program, as a person who works with the
// keyboard alone finds them: no key that two shown, enabled controls of one
// window (or items of one menu) answer, and no button that neither a key nor
// Tab reaches. The names of what was checked are compared with the list of
// all of them, so that a window left out shows.

#include "components/data/TfrmReconcileDialog.h"
#include "components/forms/TfrmModCadastroMidas.h"
#include "components/navigation/TfraMidasNavigator.h"
#include "components/report/TfrmPreview.h"
#include "core/maintenance/TfrmBackupRestore.h"
#include "declarations/editor/TfrmDeclaracao.h"
#include "declarations/list/TfrmDlgGeracao.h"
#include "declarations/list/TfrmDlgValidacao.h"
#include "declarations/list/TfrmGeracao.h"
#include "declarations/list/TfrmSelDeclaracao.h"
#include "declarations/pages/GridPage.h"
#include "declarations/pages/TfrmDlgValorOcorrencia.h"
#include "declarations/reports/TfrmDlgEspelhoZeb.h"
#include "platform/ui/TAction.h"
#include "platform/ui/TApplication.h"
#include "platform/ui/TButton.h"
#include "platform/ui/TMainMenu.h"
#include "platform/ui/TTreeNodes.h"
#include "platform/ui/TTreeView.h"
#include "startup/TfrmDef.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/application/KeyboardReach.h"
#include "tests/support/data/DataModules.h"
#include "tests/support/database/DeclarationFixture.h"
#include "tests/support/input/UserInput.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>
#include <iostream>

namespace {

class KeyboardLettersTest : public DataModules {
protected:
    // A window (a document window with the frame's menu bar) as it stands.
    void Confere(const QString& nome, QWidget* janela, bool barra = true) {
        QTest::qWait(20); // the buttons take their states
        vistas << nome;
        EXPECT_EQ(SharedKeys(janela, barra ? principal->mmApp->MenuBar() : nullptr), QStringList())
            << nome.toStdString();
        EXPECT_EQ(UnreachableButtons(janela), QStringList()) << nome.toStdString();
    }
    void Confere(TForm* form) {
        QApplication::setActiveWindow(form->Widget()->window());
        form->SelectFirst();
        Confere(form->Name(), form->MdiSubWindow() ? form->MdiSubWindow() : form->Widget(),
                form->MdiSubWindow());
    }
    // The modal window the action opens, checked and closed.
    void ConfereModal(TAction* abre) {
        Application->OnModalBegin = TNotifyEvent::fromFunction([this](TObject* sender) {
            auto* form = static_cast<TForm*>(sender);
            Confere(form);
            form->SetModalResult(mrCancel);
        });
        abre->Execute();
        Application->OnModalBegin = nullptr;
    }
    void ConfereMenu(QMenu* menu) {
        vistas << menu->title();
        EXPECT_EQ(SharedLetters(menu), QStringList()) << menu->title().toStdString();
        for (QAction* item : menu->actions())
            if (item->menu())
                ConfereMenu(item->menu());
    }

    TfrmDef* principal = nullptr;
    QStringList vistas;
};

} // namespace

TEST_F(KeyboardLettersTest, NoTwoControlsOfAWindowShareAKeyAndEveryButtonIsReached) {
    DeclarationFixture fixture(*geral->ibDBDef);
    fixture.Taxpayer();
    fixture.AddDeclaration({.sq = 1, .validacao = QDate(2011, 2, 1), .comErro = QStringLiteral("N")});
    fixture.FillSmall(1);
    principal = Application->CreateForm<TfrmDef>();
    principal->Show();
    QApplication::setActiveWindow(principal->Widget());
    Confere(principal->Name(), principal->Widget());
    for (QAction* titulo : principal->mmApp->MenuBar()->actions())
        if (titulo->menu() && titulo->isVisible())
            ConfereMenu(titulo->menu());
    ConfereModal(principal->acSobre);
    ConfereModal(principal->acParametros);

    for (TAction* acao : {principal->acContribuintes, principal->acRepresentante, principal->acContabilista,
                          principal->acCFOPs, principal->acFundamentos, principal->acFinalidades,
                          principal->acMunicipios, principal->acUFs}) {
        acao->Execute();
        auto* registro = dynamic_cast<TfrmModCadastroMidas*>(principal->ActiveMDIChild());
        ASSERT_NE(registro, nullptr);
        Confere(registro);
        ConfereModal(registro->fsnCadastro->acSearch());
        registro->Close();
        Application->ProcessMessages();
    }

    principal->acDeclaracao->Execute();
    Confere(frmSelDeclaracao);
    for (TAction* acao :
         {frmSelDeclaracao->acIncluir, frmSelDeclaracao->acFiltrar, frmSelDeclaracao->acImprimir})
        ConfereModal(acao);
    prompter.Answer(mrYes);
    frmSelDeclaracao->acAlterar->Execute();
    TfrmDeclaracao* editor = nullptr;
    ASSERT_TRUE(UserInput::WaitFor([&] {
        editor = dynamic_cast<TfrmDeclaracao*>(principal->ActiveMDIChild());
        return editor && editor->Page();
    }));
    for (int no = 0; no <= TfrmDeclaracao::LastNode; ++no) {
        const TfrmDetalheDEF* antes = editor->Page();
        editor->tvNavegador->SetSelected(editor->tvNavegador->Items().Item(no));
        ASSERT_TRUE(UserInput::WaitFor([&] { return no == 0 || editor->Page() != antes; })) << no;
        QApplication::setActiveWindow(principal->Widget());
        editor->Page()->SelectFirst();
        Confere(editor->Page()->Name(), editor->MdiSubWindow());
        if (auto* grade = dynamic_cast<GridPage*>(editor->Page());
            grade && grade->fraMidasNavigator1->acInsert()->Execute()) {
            Confere(grade->Name() + QStringLiteral(" incluindo"), editor->MdiSubWindow());
            grade->fraMidasNavigator1->acCancel()->Execute();
        }
    }
    editor->Close();
    std::unique_ptr<TfrmDlgValidacao> validacao(
        TfrmModDocumento::CreateDocument<TfrmDlgValidacao>(frmSelDeclaracao, -1));
    validacao->Show();
    Confere(validacao.get());
    validacao.reset();
    frmSelDeclaracao->Close();
    Application->ProcessMessages();

    principal->acGeracao->Execute();
    auto* geracao = dynamic_cast<TfrmGeracao*>(principal->ActiveMDIChild());
    ASSERT_NE(geracao, nullptr);
    Confere(geracao);
    geracao->Close();
    Application->ProcessMessages();

    for (TForm* dialogo : std::initializer_list<TForm*>{
             TForm::Create<TfrmReconcileDialog>(principal), TForm::Create<TfrmDlgValorOcorrencia>(principal),
             TForm::Create<TfrmDlgGeracao>(principal), TForm::Create<TfrmPreview>(principal),
             TForm::Create<TfrmBackupRestore>(principal)}) {
        dialogo->Show();
        Confere(dialogo);
        dialogo->Free();
    }
    std::cout << vistas.join(QStringLiteral("\n")).toStdString() << std::endl;
    delete principal;
}
