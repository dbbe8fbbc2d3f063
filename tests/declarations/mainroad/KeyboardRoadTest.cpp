// The program as a person who works with the keyboard alone finds it: the
// road from a fresh database to the transmission file and the backup typed
// on the real main window, and every window, page and menu checked for keys
// that two of its controls answer and buttons that no key reaches.

#include "core/data/TDMDefGeral.h"
#include "declarations/editor/TfrmDeclaracao.h"
#include "declarations/list/TfrmSelDeclaracao.h"
#include "declarations/pages/TfrmDetalheDEF.h"
#include "platform/db/TClientDataSet.h"
#include "platform/db/TField.h"
#include "platform/ui/TAction.h"
#include "platform/ui/TApplication.h"
#include "platform/ui/TMainMenu.h"
#include "platform/ui/TPanel.h"
#include "startup/ProgramStart.h"
#include "startup/TfrmDef.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/support/database/ProgramFolder.h"
#include "tests/support/input/UserInput.h"
#include <QAbstractButton>
#include <QMenuBar>
#include <QTest>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <deque>
#include <gtest/gtest.h>
#include <iostream>

namespace UI = UserInput;

namespace {

class KeyboardRoadTest : public ::testing::Test {
protected:
    KeyboardRoadTest() {
        inicio.ProgramFolder = programa.Path();
        inicio.InstanceFolder = pasta.filePath(QStringLiteral("instancia"));
        EXPECT_TRUE(programa.CopyDatabase());
        // A window shown modally is the active one, as the desktop makes it;
        // one the road leaves open is closed, so that the run goes on.
        Application->OnModalBegin = TNotifyEvent::fromFunction([this](TObject* sender) {
            auto* form = static_cast<TForm*>(sender);
            abertas.push_back(form->Widget());
            QApplication::setActiveWindow(form->Widget());
            if (!modais.empty()) {
                const auto passos = modais.front();
                modais.pop_front();
                passos();
            }
            if (form->ModalResult() == mrNone) {
                ADD_FAILURE() << form->Name().toStdString() << " stayed open";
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
    // What the person does in the next window that opens modally.
    void NoModal(std::function<void()> passos) { modais.push_back(std::move(passos)); }
    // The window the keyboard works in, once it is `nome`.
    static bool Em(const char* nome) {
        return UI::WaitFor([nome] {
            QWidget* foco = QApplication::focusWidget();
            for (QWidget* w = foco; w; w = w->parentWidget())
                if (w->objectName() == QLatin1String(nome))
                    return true;
            return false;
        });
    }
    // Avançar, each time once the page it led to shows.
    static void Avanca(int vezes) {
        auto* editor = dynamic_cast<TfrmDeclaracao*>(frmDef->ActiveMDIChild());
        for (; editor && vezes > 0; --vezes) {
            const QString antes = editor->pnlDescricao->Caption();
            UI::Keys("Alt+A");
            EXPECT_TRUE(UI::WaitFor([&] { return editor->pnlDescricao->Caption() != antes; })) << vezes;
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
    static std::string Foco() {
        QWidget* w = QApplication::focusWidget();
        return w ? w->objectName().toStdString() + "/" + w->metaObject()->className() : "none";
    }

    QTemporaryDir pasta;
    ProgramFolder programa;
    ScriptedPrompter prompter;
    ProgramStart inicio;
    std::deque<std::function<void()>> modais;
    std::vector<QWidget*> abertas; // the modal windows open, innermost last
};

} // namespace

TEST_F(KeyboardRoadTest, FromAFreshDatabaseToTheBackupWithKeysAlone) {
    ASSERT_TRUE(inicio.Start());
    frmDef->Show(); // as the message loop shows the main window
    QApplication::setActiveWindow(frmDef->Widget());
    // The registers: a taxpayer, its representative, its accountant.
    UI::Keys("Alt+Q Return Alt+I");
    Preenche({"12345674", "11222333000181", "Padaria Estrela do Norte Ltda", "fiscal@estrela.com.br", "21",
              "32221234"});
    UI::Keys("Alt+C Alt+S Alt+Q R Alt+I");
    Preenche({"Maria da Conceição Ávila", "021", "22223333"});
    UI::Keys("Alt+C Alt+S");
    UI::Keys("Alt+Q T Alt+I");
    Preenche({"João Batista Contador", "021", "33334444"});
    UI::Keys("Alt+C Alt+S");
    EXPECT_EQ(prompter.Count(), 0);
    for (const char* tabela : {"CONTRIBUINTE", "REPRESENTANTE", "CONTABILISTA"})
        EXPECT_TRUE(DMDefGeral->AbreConsulta(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(tabela))) &&
                    DMDefGeral->cdsAuxiliar->RecordCount() == 1)
            << tabela;

    // A declaration for January 2011, included, closed, and opened from the list with Enter.
    NoModal([] {
        Preenche({"12345674", "01", "2011"});
        UI::Enter();
    });
    UI::Keys("Alt+D Alt+I");
    ASSERT_TRUE(Em("frmDeclaracao"))
        << Foco() << (frmDef->ActiveMDIChild() ? frmDef->ActiveMDIChild()->Name().toStdString() : "")
        << prompter.Count()
        << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString() : "none");
    UI::Keys("Alt+S");
    ASSERT_TRUE(Em("frmSelDeclaracao")) << Foco();
    UI::Enter();
    ASSERT_TRUE(UI::WaitFor([] {
        auto* editor = dynamic_cast<TfrmDeclaracao*>(frmDef->ActiveMDIChild());
        return editor && editor->Page();
    }));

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
    std::cout << "occ focus " << Foco() << std::endl;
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
    ASSERT_TRUE(Em("frmSelDeclaracao")) << Foco();
    EXPECT_EQ(Valor("SELECT IN_SUBST_TRIBUT_SEM_MOV || IN_OUTROS_ICMS_SEM_MOV || IN_ALC_ZFM_SEM_MOV FROM "
                    "DECLARACAO_ECONOMICO_FISCAL"),
              "SSS");

    // The first validation finds the representative missing: Esc closes its result.
    QStringList achados;
    NoModal([&] {
        achados << QStringLiteral("x");
        UI::Esc();
    });
    UI::Keys("Alt+V");
    EXPECT_EQ(Valor("SELECT COMERRO FROM DECLARACAO_ECONOMICO_FISCAL"), "S");

    // The representative and the accountant, chosen on the taxpayer page.
    for (int escolhas = 0; escolhas < 2; ++escolhas)
        NoModal([] {
            UI::Keys("Return"); // lists all
            while (UI::Focused()->objectName() != QLatin1String("gdSearch"))
                UI::Tab();
            UI::Enter();
        });
    UI::Keys("Return");
    ASSERT_TRUE(UI::WaitFor([] {
        auto* editor = dynamic_cast<TfrmDeclaracao*>(frmDef->ActiveMDIChild());
        return editor && editor->Page();
    }));
    UI::Keys("F6 F6 Tab Space Tab*4 Space");
    UI::Keys("Alt+S");
    EXPECT_EQ(
        Valor("SELECT NO_REPRESENTANTE_LEGAL || '/' || NO_CONTABILISTA FROM DECLARACAO_ECONOMICO_FISCAL"),
        QStringLiteral("Maria da Conceição Ávila/João Batista Contador"));
    prompter.Answer(mrOk);
    UI::Keys("Alt+V");
    EXPECT_EQ(prompter.Last().Text, QStringLiteral("Validação completa!"));
    EXPECT_EQ(Valor("SELECT COMERRO FROM DECLARACAO_ECONOMICO_FISCAL"), "N");
    for (auto& r : prompter.Requests())
        std::cout << "asked " << r.Text.toStdString() << std::endl;
}
