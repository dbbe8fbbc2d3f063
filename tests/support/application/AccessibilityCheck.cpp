#include "tests/support/application/AccessibilityCheck.h"

#include "platform/db/TDataSet.h"
#include "platform/db/TField.h"
#include "platform/ui/TColumn.h"
#include "platform/ui/TControl.h"
#include "platform/ui/TDBComboBox.h"
#include "platform/ui/TDBEdit.h"
#include "platform/ui/TDBGrid.h"
#include "platform/ui/TDBGridColumns.h"
#include "platform/ui/TDBLookupComboBox.h"
#include "platform/ui/TDBMemo.h"

#include <QAccessibleInterface>
#include <QWidget>

#include <map>
#include <vector>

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

namespace {

// The field of the control, if it is one a person types into.
TField* TypedField(TControl* control) {
    TField* field = nullptr;
    if (auto* edit = dynamic_cast<TDBEdit*>(control))
        field = edit->ReadOnly() ? nullptr : edit->Field();
    else if (auto* memo = dynamic_cast<TDBMemo*>(control))
        field = memo->ReadOnly() ? nullptr : memo->Field();
    else if (auto* combo = dynamic_cast<TDBComboBox*>(control))
        field = combo->Field();
    else if (auto* lookup = dynamic_cast<TDBLookupComboBox*>(control))
        field = lookup->Field();
    const bool changes = field && field->FieldKind() == fkData && !field->ReadOnly() && field->DataSet() &&
                         field->DataSet()->CanModify();
    return changes ? field : nullptr;
}

} // namespace

QStringList FieldsLabelledOtherwise(QWidget* window) {
    // What the window shows each field under: the names of its controls and
    // the titles of its grid columns.
    std::multimap<const TField*, QString> names;
    std::vector<std::pair<QWidget*, TField*>> typed;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        TControl* control = TControl::ControlOf(widget);
        if (!control || control->Widget() != widget || !widget->isVisibleTo(window))
            continue;
        if (auto* grid = dynamic_cast<TDBGrid*>(control))
            for (int i = 0; i < grid->Columns().Count(); ++i)
                if (TColumn* column = grid->Columns().Items(i); column->Visible() && column->Field())
                    names.emplace(column->Field(), column->TitleCaption());
        if (TField* field = TypedField(control)) {
            QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(widget);
            names.emplace(field, reader ? reader->text(QAccessible::Name).trimmed() : QString());
            typed.emplace_back(widget, field);
        }
    }
    QStringList found;
    for (const auto& [widget, field] : typed) {
        QStringList shown;
        const auto [first, last] = names.equal_range(field);
        for (auto it = first; it != last; ++it)
            shown << it->second;
        if (!shown.contains(field->DisplayLabel().trimmed()))
            found << QStringLiteral("%1: %2 \"%3\" shown as \"%4\"")
                         .arg(widget->objectName(), field->FieldName(), field->DisplayLabel(),
                              shown.join(QStringLiteral("\", \"")));
    }
    return found;
}
