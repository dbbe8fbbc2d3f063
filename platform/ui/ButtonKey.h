#pragma once
// The key of an action on the buttons that show it: pressed in the window of
// a shown, enabled button, it presses the button as a click does. A button
// answers it besides the letter of its caption.

#include <QKeySequence>

class QAbstractButton;

// Gives the button the key (an empty key takes it away).
void SetButtonKey(QAbstractButton* button, const QKeySequence& key);

class TAction;

// The keys of the record buttons of a navigation strip, as desktop grids
// have them: Ctrl+Home the first, Ctrl+PgUp the prior, Ctrl+PgDown the next
// and Ctrl+End the last record.
void SetRecordKeys(TAction* first, TAction* prior, TAction* next, TAction* last);
