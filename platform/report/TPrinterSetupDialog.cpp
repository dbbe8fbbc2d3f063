#include "platform/report/TPrinterSetupDialog.h"

#include "platform/base/TPrompter.h"
#include "platform/report/TPrinter.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPushButton>

bool TPrinterSetupDialog::Execute() {
    QPrintDialog dialog(&Printer().QtPrinter(), QApplication::activeWindow());
    dialog.setWindowTitle(QStringLiteral("Configurar impressão"));
    // It chooses the printer and its settings; it prints nothing.
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
        buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Usar esta impressora"));
    TPromptRequest request;
    request.Kind = TPromptKind::pkWindow;
    request.Caption = dialog.windowTitle();
    request.Window = &dialog;
    return TPrompter::Current().Prompt(request).Button == mrOk;
}
