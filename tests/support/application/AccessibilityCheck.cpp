#include "tests/support/application/AccessibilityCheck.h"

#include "platform/db/TDataSet.h"
#include "platform/db/TField.h"
#include "platform/ui/TDBEdit.h"
#include "platform/ui/TDBMemo.h"

#include <QAccessibleInterface>
#include <QWidget>

QStringList UnnamedControls(QWidget* window) {
    QStringList unnamed;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!TControl::ControlOf(widget) || widget->focusPolicy() == Qt::NoFocus ||
            !widget->isVisibleTo(window))
            continue;
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(widget);
        if (!reader || reader->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << QStringLiteral("%1 (%2)").arg(widget->objectName(),
                                                     QString::fromLatin1(widget->metaObject()->className()));
    }
    return unnamed;
}

QAccessible::Role RoleOf(QWidget* window) {
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(window);
    return reader ? reader->role() : QAccessible::NoRole;
}

QStringList FieldsLabelledOtherwise(QWidget* window) {
    QStringList found;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        TControl* control = TControl::ControlOf(widget);
        auto* edit = dynamic_cast<TDBEdit*>(control);
        auto* memo = dynamic_cast<TDBMemo*>(control);
        TField* field = edit && !edit->ReadOnly()   ? edit->Field()
                        : memo && !memo->ReadOnly() ? memo->Field()
                                                    : nullptr;
        if (field && control->Widget() == widget && widget->isVisibleTo(window) &&
            field->FieldKind() == fkData && !field->ReadOnly() && field->DataSet()->CanModify() &&
            field->DisplayLabel().trimmed() !=
                QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name))
            found << widget->objectName() + QStringLiteral(": ") + field->DisplayLabel();
    }
    return found;
}
