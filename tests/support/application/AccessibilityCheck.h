#pragma once
// What a screen reader finds in a window: the focusable controls of the
// program it cannot name, and the role the window reads as.

#include <QAccessible>
#include <QStringList>

class QWidget;

// "objectName (class)" of each visible focusable control of `window` whose
// accessible name is empty.
QStringList UnnamedControls(QWidget* window);

QAccessible::Role RoleOf(QWidget* window);

// "objectName: COLUMN \"label\" shown as \"name\"" for each visible data-aware
// control of `window` a person types into (an edit, memo or combo that is
// enabled and not read-only) whose field's label differs from the name the
// window shows the control under, so that a message about its value would
// name something the person does not see.
QStringList FieldsLabelledOtherwise(QWidget* window);
