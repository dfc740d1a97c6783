#include "support/label_checks.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>

namespace kd {

void ExpectShownAsTyped(const QLabel* label, const QString& typed) {
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_TRUE(label->text().contains(typed)) << label->text().toStdString();
    // A label that wraps its lines may be narrower than the whole text.
    if (!label->wordWrap())
        EXPECT_GE(label->sizeHint().width(), QFontMetrics(label->font()).horizontalAdvance(typed));
}

}  // namespace kd
