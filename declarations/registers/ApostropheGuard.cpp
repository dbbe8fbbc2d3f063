#include "declarations/registers/ApostropheGuard.h"

#include "platform/ui/TMaskEdit.h"
#include "platform/ui/TMemo.h"
#include "platform/ui/TWinControl.h"

void ApostropheGuard::Swallow(QChar& key) {
    if (IsApostrophe(key))
        key = QChar();
}

void ApostropheGuard::Install(TWinControl* root) {
    for (int i = 0; i < root->ControlCount(); ++i) {
        TControl* control = root->Controls(i);
        if (dynamic_cast<TMaskEdit*>(control) || dynamic_cast<TMemo*>(control)) {
            const TKeyPressEvent previous = control->OnKeyPress;
            control->OnKeyPress = TKeyPressEvent::fromFunction([previous](TObject* sender, QChar& key) {
                Swallow(key);
                previous(sender, key);
            });
        } else if (auto* container = dynamic_cast<TWinControl*>(control)) {
            Install(container);
        }
    }
}
