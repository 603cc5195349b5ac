#pragma once
// For the editors' window tests: the Model item with another model chosen
// in the suite's model dialog.

#include "bitmap_editing/shell/tests/formcommands.h"
#include "common/testsupport/guitesthelpers.h"

#include <QListWidget>

#include <gtest/gtest.h>

namespace bitmapedit::test {

// Triggers the form's Model item, picks a model other than the one the
// dialog shows first among all models and confirms it. Answers the chosen
// model's name (empty when the dialog had nothing to choose).
inline QString chooseOtherModel(QObject* form)
{
    QString chosen;
    lumiscroll::test::whenWindowShown(QStringLiteral("TSelectPanelModelForm"), [&chosen](QWidget* window) {
        lumiscroll::test::click(window, QStringLiteral("AllBitBtn"));
        auto* types = lumiscroll::test::getChild<QListWidget>(window, QStringLiteral("TypesListBox"));
        ASSERT_NE(types, nullptr);
        ASSERT_GT(types->count(), 1);
        const int row = types->currentRow() == 0 ? 1 : 0;
        types->setCurrentRow(row);
        chosen = types->item(row)->text();
        lumiscroll::test::click(window, QStringLiteral("OKBitBtn"));
    });
    trigger(form, QStringLiteral("ModelItem"));
    return chosen;
}

} // namespace bitmapedit::test
