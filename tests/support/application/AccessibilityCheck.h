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

// "objectName: label" of each visible edit or memo of `window` through which
// a person types into a field labelled otherwise than the window names it.
QStringList FieldsLabelledOtherwise(QWidget* window);
