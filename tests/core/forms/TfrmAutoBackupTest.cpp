// The automatic backup's window: what it says is read whole.

#include "core/forms/TfrmAutoBackup.h"
#include "platform/ui/TLabel.h"

#include <QFontMetrics>
#include <QLabel>
#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(TfrmAutoBackupTest, EachLabelHoldsItsWholeText) {
    std::unique_ptr<TfrmAutoBackup> form(TForm::Create<TfrmAutoBackup>(nullptr));
    for (TLabel* label : {form->lbAction, form->lbAviso}) {
        const auto* shown = qobject_cast<const QLabel*>(label->Widget());
        ASSERT_NE(shown, nullptr);
        const QRect needed = QFontMetrics(shown->font())
                                 .boundingRect(QRect(0, 0, shown->width(), 10000),
                                               Qt::AlignHCenter | Qt::TextWordWrap, shown->text());
        EXPECT_LE(needed.height(), shown->height()) << shown->text().toStdString();
        EXPECT_LE(needed.width(), shown->width()) << shown->text().toStdString();
        EXPECT_LE(shown->geometry().bottom(), form->ClientHeight()) << shown->text().toStdString();
    }
}

} // namespace
