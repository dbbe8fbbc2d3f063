// The program as a person who works with the keyboard alone finds it: the
// road from a fresh database to the transmission file and the backup typed
// on the real main window, what the dialogs do with Esc and Enter, a window
// not in front, and every window, page and menu checked for keys that two of
// its controls answer and buttons that neither a key nor Tab reaches.

#include "components/data/TfrmReconcileDialog.h"
#include "components/navigation/TfraMidasNavigator.h"
#include "core/data/TDMDefGeral.h"
#include "declarations/editor/TfrmDeclaracao.h"
#include "declarations/list/TfrmSelDeclaracao.h"
#include "declarations/pages/GridPage.h"
#include "declarations/pages/TfrmDlgValorOcorrencia.h"
#include "platform/db/TClientDataSet.h"
#include "platform/db/TField.h"
#include "platform/ui/TAction.h"
#include "platform/ui/TApplication.h"
#include "platform/ui/TMainMenu.h"
#include "platform/ui/TPanel.h"
#include "platform/ui/TTreeNodes.h"
#include "platform/ui/TTreeView.h"
#include "startup/ProgramStart.h"
#include "startup/TfrmDef.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/application/AccessibilityCheck.h"
#include "tests/support/database/DeclarationFixture.h"
#include "tests/support/database/ProgramFolder.h"
#include "tests/support/input/UserInput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QTemporaryDir>
#include <deque>
#include <gtest/gtest.h>
#include <iostream>

namespace UI = UserInput;

namespace {

// What is wrong with the keys of a window: "Alt+A: btnAvancar, &Alterar" for
// a key that two of its shown, enabled buttons (or titles of `menus`, a menu
// bar or menu) answer, and the buttons that neither a key nor Tab reaches.
QStringList KeyFaults(QWidget* janela, const QWidget* menus) {
    QMap<QString, QStringList> teclas;
    QStringList faltas;
    for (const QAction* titulo : menus ? menus->actions() : QList<QAction*>())
        if (titulo->isVisible() && titulo->isEnabled() && !titulo->isSeparator())
            teclas[QKeySequence::mnemonic(titulo->text()).toString()] << titulo->text();
    for (QAbstractButton* botao : janela->findChildren<QAbstractButton*>()) {
        if (!TControl::ControlOf(botao) || !botao->isVisibleTo(janela) || !botao->isEnabled())
            continue;
        const QString nome =
            botao->objectName().isEmpty() ? botao->text() + botao->toolTip() : botao->objectName();
        QList<QKeySequence> suas{botao->shortcut()};
        for (const QShortcut* atalho : botao->findChildren<QShortcut*>())
            suas << atalho->key();
        for (const QKeySequence& tecla : suas)
            if (!tecla.isEmpty())
                teclas[tecla.toString()] << nome;
        if (suas.size() == 1 && suas[0].isEmpty() && !(botao->focusPolicy() & Qt::TabFocus))
            faltas << nome + QStringLiteral(": no key");
    }
    teclas.remove(QString());
    for (auto it = teclas.begin(); it != teclas.end(); ++it)
        if (it.value().size() > 1)
            faltas << it.key() + QStringLiteral(": ") + it.value().join(QStringLiteral(", "));
    return faltas;
}

class KeyboardRoadTest : public ::testing::Test {
protected:
    KeyboardRoadTest() {
        inicio.ProgramFolder = programa.Path();
        inicio.InstanceFolder = pasta.filePath(QStringLiteral("instancia"));
        EXPECT_TRUE(programa.CopyDatabase());
        // A window shown modally is the active one, as the desktop makes it;
        // one the steps leave open is closed, so that the run goes on.
        Application->OnModalBegin = TNotifyEvent::fromFunction([this](TObject* sender) {
            auto* form = static_cast<TForm*>(sender);
            janelas << form->Name();
            abertas.push_back(form->Widget());
            QApplication::setActiveWindow(form->Widget());
            if (conferindo)
                Confere(form->Name(), form->Widget(), nullptr);
            if (!modais.empty()) {
                const auto passos = modais.front();
                modais.pop_front();
                if (passos)
                    passos();
            }
            if (form->ModalResult() == mrNone) {
                EXPECT_TRUE(conferindo) << form->Name().toStdString() << " stayed open";
                form->SetModalResult(mrCancel);
            }
        });
        Application->OnModalEnd = TNotifyEvent::fromFunction([this](TObject*) {
            abertas.pop_back();
            QApplication::setActiveWindow(abertas.empty() ? frmDef->Widget() : abertas.back());
        });
    }
    ~KeyboardRoadTest() override {
        Application->OnModalBegin = nullptr;
        Application->OnModalEnd = nullptr;
        while (Application->ComponentCount() > 1)
            delete Application->Components(Application->ComponentCount() - 1);
    }
    // The program started on its fresh database, its main window in front.
    void Inicia() {
        ASSERT_TRUE(inicio.Start());
        frmDef->Show(); // as the message loop shows it
        QApplication::setActiveWindow(frmDef->Widget());
    }
    // The keys of a window as they stand, its name kept.
    void Confere(const QString& nome, QWidget* janela, const QWidget* menus) {
        UI::WaitFor([] { return true; });
        conferidas << nome;
        EXPECT_EQ(KeyFaults(janela, menus), QStringList()) << nome.toStdString();
    }
    // The document window in front, with the frame's menu bar.
    void ConfereDocumento(const QString& nome = QString()) {
        TForm* documento = frmDef->ActiveMDIChild();
        Confere(nome.isEmpty() ? documento->Name() : nome, documento->MdiSubWindow(),
                frmDef->mmApp->MenuBar());
    }
    // What the person does in the next window that opens modally.
    void NoModal(std::function<void()> passos) { modais.push_back(std::move(passos)); }
    // Whether the keyboard works in `nome` (a control or a window) now.
    static bool Dentro(const char* nome) {
        for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
            if (w->objectName() == QLatin1String(nome))
                return true;
        return false;
    }
    // Tab until the keyboard is in `nome`.
    static void TabAte(const char* nome) {
        for (int vezes = 0; vezes < 30 && !Dentro(nome); ++vezes)
            UI::Tab();
        EXPECT_TRUE(Dentro(nome)) << nome;
    }
    static TfrmDeclaracao* Editor() { return dynamic_cast<TfrmDeclaracao*>(frmDef->ActiveMDIChild()); }
    // Enter on the list's declaration, and the editor with its first page.
    static void AbreDaLista() {
        UI::Enter();
        EXPECT_TRUE(UI::WaitFor([] { return Editor() && Editor()->Page(); }));
    }
    // Avançar, each time once the page it led to shows.
    static void Avanca(int vezes) {
        for (; Editor() && vezes > 0; --vezes) {
            const QString antes = Editor()->pnlDescricao->Caption();
            UI::Keys("Alt+A");
            EXPECT_TRUE(UI::WaitFor([&] { return Editor()->pnlDescricao->Caption() != antes; })) << vezes;
        }
    }
    static QString Valor(const QString& sql) {
        return DMDefGeral->AbreConsulta(sql) ? DMDefGeral->cdsAuxiliar->Fields()[0]->AsString() : QString();
    }
    // Types each text into the field that has the focus and goes on with Tab.
    static void Preenche(std::initializer_list<const char*> textos) {
        for (const char* texto : textos) {
            UI::Type(QString::fromUtf8(texto));
            UI::Tab();
        }
    }

    QTemporaryDir pasta;
    ProgramFolder programa;
    ScriptedPrompter prompter;
    ProgramStart inicio;
    std::deque<std::function<void()>> modais;
    std::vector<QWidget*> abertas; // the modal windows open, innermost last
    QStringList janelas;           // every one that opened
    bool conferindo = false;       // each is checked, and closed when no steps are given
    QStringList conferidas;        // the windows and pages checked
};

} // namespace

TEST_F(KeyboardRoadTest, FromAFreshDatabaseToTheBackupWithKeysAlone) {
    Inicia();
    // The registers: a taxpayer, its representative, its accountant.
    UI::Keys("Alt+Q Return Alt+I");
    Preenche({"12345674", "11222333000181", "Padaria Estrela do Norte Ltda", "fiscal@estrela.com.br", "21",
              "32221234"});
    UI::Keys("Alt+C Alt+S Alt+Q R Alt+I");
    Preenche({"Maria da Conceição Ávila", "021", "22223333"});
    UI::Keys("Alt+C Alt+S Alt+Q T Alt+I");
    Preenche({"João Batista Contador", "021", "33334444"});
    UI::Keys("Alt+C Alt+S");
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM CONTRIBUINTE, REPRESENTANTE, CONTABILISTA"), "1");

    // A declaration for January 2011, included, closed, and opened from the list with Enter.
    NoModal([] {
        Preenche({"12345674", "01", "2011"});
        UI::Enter();
    });
    UI::Keys("Alt+D Alt+I");
    ASSERT_TRUE(UI::WaitFor([] { return Dentro("frmDeclaracao"); }));
    UI::Keys("Alt+S");
    ASSERT_TRUE(UI::WaitFor([] { return Dentro("frmSelDeclaracao"); }));
    AbreDaLista();

    // A row of entries by its CFOP, then edited again.
    Avanca(2);
    UI::Keys("Alt+I");
    Preenche({"1102", "10.000,00", "10.000,00", "1.800,00", "0,00", "0,00"});
    UI::Keys("Alt+C F2");
    Preenche({"12.000,00"});
    UI::Keys("Alt+C");
    EXPECT_EQ(Valor("SELECT VL_CONTABIL || '/' || VL_BASE_CALCULO FROM ENTRADA_DECLARADA"),
              "12000.0000/10000.0000");
    // An occurrence under its legal ground.
    Avanca(2);
    UI::Keys("Alt+I");
    Preenche({"N070001", "150,00", "Lei 1", "Decreto 1"});
    UI::Keys("Alt+C");
    EXPECT_EQ(Valor("SELECT SQ_OCORRENCIA_DEF FROM OUTRO_CREDITO_DECLARADO"), "121");
    // Nothing under tax substitution, other ICMS or the free-trade areas.
    // (The interstate section takes no keys: the tree keeps them, and F6 goes to the page.)
    for (const auto& [passos, teclas] :
         {std::pair(6, "Space"), std::pair(1, "Space"), std::pair(4, "F6 Space")}) {
        Avanca(passos);
        UI::Keys(QString::fromLatin1(teclas));
    }
    UI::Keys("Alt+S");
    ASSERT_TRUE(UI::WaitFor([] { return Dentro("frmSelDeclaracao"); }));
    EXPECT_EQ(Valor("SELECT IN_SUBST_TRIBUT_SEM_MOV || IN_OUTROS_ICMS_SEM_MOV || IN_ALC_ZFM_SEM_MOV FROM "
                    "DECLARACAO_ECONOMICO_FISCAL"),
              "SSS");

    // The first validation finds the representative missing: Esc closes its result.
    NoModal([] { UI::Esc(); });
    UI::Keys("Alt+V");
    EXPECT_EQ(Valor("SELECT COMERRO FROM DECLARACAO_ECONOMICO_FISCAL"), "S");

    // The representative and the accountant, chosen on the taxpayer page.
    for (int escolhas = 0; escolhas < 2; ++escolhas)
        NoModal([] {
            UI::Keys("Return"); // lists all
            TabAte("gdSearch");
            UI::Enter();
        });
    AbreDaLista();
    UI::Keys("F6 F6 Tab Space Tab*4 Space");
    UI::Keys("Alt+S");
    EXPECT_EQ(
        Valor("SELECT NO_REPRESENTANTE_LEGAL || '/' || NO_CONTABILISTA FROM DECLARACAO_ECONOMICO_FISCAL"),
        QStringLiteral("Maria da Conceição Ávila/João Batista Contador"));
    prompter.Answer(mrOk);
    UI::Keys("Alt+V");
    EXPECT_EQ(prompter.Last().Text, QStringLiteral("Validação completa!"));
    EXPECT_EQ(Valor("SELECT COMERRO FROM DECLARACAO_ECONOMICO_FISCAL"), "N");

    // The mirror, saved from its preview as PDF.
    const QString pdf = pasta.filePath(QStringLiteral("espelho.pdf"));
    prompter.AnswerWith([&](const TPromptRequest& janela) {
        QApplication::setActiveWindow(qobject_cast<QWidget*>(janela.Window));
        prompter.AnswerWith([&](const TPromptRequest& pedido) {
            const QStringList partes = pedido.Filter.split(QLatin1Char('|'));
            return TPromptResult{mrOk, pdf,
                                 static_cast<int>(partes.indexOf(QStringLiteral("*.pdf")) + 1) / 2};
        });
        UI::Keys("Ctrl+S Esc");
        QApplication::setActiveWindow(abertas.back());
        return TPromptResult{mrOk, {}, 0};
    });
    NoModal([] { UI::Keys("Return Esc"); });
    UI::Keys("Alt+M");
    EXPECT_GT(QFileInfo(pdf).size(), 1000);

    // The transmission file, for the declaration chosen in the generation window.
    prompter.AnswerPath(pasta.path()).Answer(mrOk);
    NoModal([] { UI::Keys("Tab Space Return"); });
    UI::Keys("Alt+S Alt+G");
    TabAte("dbgGeracao");
    UI::Keys("Space Alt+G Alt+S");
    EXPECT_FALSE(Valor("SELECT DT_TRANSMISSAO FROM DECLARACAO_ECONOMICO_FISCAL").isEmpty());
    EXPECT_EQ(QDir(pasta.path()).entryList({QStringLiteral("*.zeb")}).size(), 1);

    // Ajuda, Sobre through F10, then the backup from the Ferramentas menu.
    NoModal([] { UI::Keys("Return"); });
    UI::Keys("F10 Left Down Return");
    const QString copia = pasta.filePath(QStringLiteral("copia.zip"));
    prompter.Answer(mrOk);
    NoModal([&] {
        TabAte("cboBak");
        UI::Keys("Ctrl+A");
        UI::Type(copia);
        UI::Keys("Return Esc");
    });
    UI::Keys("Alt+F C G");
    EXPECT_TRUE(QFileInfo::exists(copia));
    EXPECT_EQ(prompter.Unanswered(), 0);
    EXPECT_EQ(janelas,
              (QStringList{"frmIncDeclaracao", "frmDlgValidacao", "frmDataSetSearch", "frmDataSetSearch",
                           "frmDlgEspelhoZeb", "frmDlgGeracao", "frmAbout", "frmBackupRestore"}));
}

TEST_F(KeyboardRoadTest, DialogsAnswerEscAndEnterAndThePreviewIsWorkedByKeys) {
    Inicia();
    DeclarationFixture dados(*DMDefGeral->ibDBDef);
    dados.Taxpayer();
    dados.AddDeclaration({.sq = 1, .representante = QString()});
    // Esc leaves the search also from its text.
    NoModal([] {
        UI::Type(QStringLiteral("Padaria"));
        UI::Esc();
    });
    UI::Keys("Alt+Q Return Alt+P Alt+S");
    // Esc closes the validation's result; Enter prints the mirror, whose
    // preview names its page and zoom boxes and is worked by Tab and Space.
    NoModal([] { UI::Esc(); });
    QStringList semNome;
    prompter.AnswerWith([&](const TPromptRequest& janela) {
        auto* preview = qobject_cast<QWidget*>(janela.Window);
        QApplication::setActiveWindow(preview);
        semNome = UnnamedControls(preview);
        prompter.Answer(mrCancel);
        TabAte("sbSave");
        UI::Keys("Space Esc");
        QApplication::setActiveWindow(abertas.back());
        return TPromptResult{mrOk, {}, 0};
    });
    NoModal([] { UI::Keys("Return Esc"); });
    UI::Keys("Alt+D Alt+V Alt+M");
    EXPECT_EQ(janelas, (QStringList{"frmDataSetSearch", "frmDlgValidacao", "frmDlgEspelhoZeb"}));
    EXPECT_EQ(semNome, QStringList());
    ASSERT_EQ(prompter.Count(), 2);
    EXPECT_EQ(prompter.Last().Caption, QStringLiteral("Salvar relatório"));
}

TEST_F(KeyboardRoadTest, TheProgramsKeysReachAWindowNotInFrontThroughItsOwnRules) {
    Inicia();
    DeclarationFixture dados(*DMDefGeral->ibDBDef);
    dados.Taxpayer();
    dados.AddDeclaration({.sq = 1});
    // Alt+D with the editor in front leaves the keyboard with the editor, and
    // F10 reaches the menus past the greyed ones.
    UI::Keys("Alt+D");
    AbreDaLista();
    UI::Keys("Alt+D");
    EXPECT_TRUE(Dentro("frmDeclaracao"));
    NoModal([] { UI::Enter(); });
    UI::Keys("F10 Left Down Return");
    EXPECT_EQ(janelas, QStringList{QStringLiteral("frmAbout")});
    // A row begun on a page keeps the editor, and the program, from closing.
    Avanca(2);
    UI::Keys("Alt+I");
    frmDef->ActiveMDIChild()->SetWindowState(TWindowState::wsMinimized);
    prompter.Answer(mrOk);
    UI::Keys("Alt+S");
    EXPECT_EQ(prompter.Count(), 1);
    EXPECT_FALSE(Application->Terminated());
    EXPECT_EQ(frmDef->MDIChildCount(), 2);
}

TEST_F(KeyboardRoadTest, NoKeyOfAWindowAnswersTwiceAndEveryButtonIsReached) {
    Inicia();
    DeclarationFixture dados(*DMDefGeral->ibDBDef);
    dados.Taxpayer();
    dados.AddDeclaration({.sq = 1, .validacao = QDate(2011, 2, 1), .comErro = QStringLiteral("N")});
    dados.FillSmall(1);
    dados.AddDeclaration({.sq = 2, .mes = 2});
    conferindo = true; // every modal window too
    Confere(frmDef->Name(), frmDef->Widget(), frmDef->mmApp->MenuBar());
    const std::function<void(const QWidget*)> menus = [&](const QWidget* menu) {
        for (const QAction* item : menu->actions())
            if (QMenu* submenu = item->menu()) {
                Confere(submenu->title(), submenu, submenu);
                menus(submenu);
            }
    };
    menus(frmDef->mmApp->MenuBar());
    UI::Keys("F10 Left Down Return Alt+F P");
    for (int item = 0; item < 8; ++item) {
        UI::Keys(QStringLiteral("Alt+Q Down*%1 Return").arg(item));
        ConfereDocumento();
        UI::Keys("Alt+P Alt+S");
    }
    UI::Keys("Alt+D");
    ConfereDocumento();
    prompter.AnswerWith([this](const TPromptRequest& janela) {
        Confere(QStringLiteral("frmPreview"), qobject_cast<QWidget*>(janela.Window), nullptr);
        return TPromptResult{mrOk, {}, 0};
    });
    for (const auto& passos : std::initializer_list<std::function<void()>>{{}, {}, [] { UI::Enter(); }})
        NoModal(passos);
    UI::Keys("Alt+I Alt+F Alt+M Down Alt+V Up");
    prompter.Answer(mrYes);
    AbreDaLista();
    for (int no = 0; no <= TfrmDeclaracao::LastNode; ++no) {
        const QString antes = Editor()->pnlDescricao->Caption();
        Editor()->tvNavegador->SetSelected(Editor()->tvNavegador->Items().Item(no));
        ASSERT_TRUE(UI::WaitFor([&] { return no == 0 || Editor()->pnlDescricao->Caption() != antes; })) << no;
        Editor()->Page()->SelectFirst();
        ConfereDocumento(Editor()->Page()->Name());
        if (auto* grade = dynamic_cast<GridPage*>(Editor()->Page());
            grade && grade->fraMidasNavigator1->acInsert()->Execute()) {
            ConfereDocumento(grade->Name() + QStringLiteral(" (incluindo)"));
            grade->fraMidasNavigator1->acCancel()->Execute();
        }
    }
    UI::Keys("Alt+S Alt+S Alt+G");
    ConfereDocumento();
    TabAte("dbgGeracao");
    UI::Keys("Space Alt+G Alt+S");
    UI::Keys("Alt+F C G Alt+F C R");
    for (TForm* dialogo : {static_cast<TForm*>(TForm::Create<TfrmReconcileDialog>(frmDef)),
                           static_cast<TForm*>(TForm::Create<TfrmDlgValorOcorrencia>(frmDef))}) {
        dialogo->Show();
        Confere(dialogo->Name(), dialogo->Widget(), nullptr);
        dialogo->Free();
    }
    std::cout << conferidas.join(QLatin1Char('\n')).toStdString() << std::endl;
}
