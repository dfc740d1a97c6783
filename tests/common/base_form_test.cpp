/*
 * Checks the base class of the forms: which font family it picks, which child controls receive it,
 * and how a window is centred. PickBaseFontFamily and CenteredPosition are tested as plain
 * functions with rows of values, while ApplyBaseFont and CenterOnScreen run on a real TfrmKDForm.
 * The font results depend on the fonts of the machine, so the form's font case is skipped where
 * the preferred family is installed.
 */
#include "common/base_form.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QTextEdit>

// Stand-ins with the class names of the controls library, which builds on this one.
namespace kd {
// Q_OBJECT gives the class its own name in the meta-object; without it className() would report
// the Qt base class. It is also why the .moc file is included at the end.
class TplButton : public QAbstractButton {
    Q_OBJECT

public:
    using QAbstractButton::QAbstractButton;

protected:
    // Pure virtual in QAbstractButton, so the class could not be created without this empty body.
    void paintEvent(QPaintEvent*) override {}
};

class TplLabel : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;
};
}  // namespace kd

namespace kd {
using namespace Qt::StringLiterals;
namespace {

const QString kFallback = u"メイリオ"_s;

TEST(BaseFontTest, PrefersTheFirstNameWhenInstalled) {
    struct Row {
        const char* name;
        QStringList installed;
        QString expected;
    };
    // The order of the installed list does not matter: the preferred name wins though it comes
    // second. With neither name installed the fallback is still returned, not a family from the
    // list.
    const Row rows[] = {
        {"preferred installed", {u"Noto Sans CJK JP"_s, u"游ゴシック"_s}, u"游ゴシック"_s},
        {"only the fallback installed", {u"メイリオ"_s}, kFallback},
        {"neither installed", {u"DejaVu Sans"_s}, kFallback},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(PickBaseFontFamily(row.installed), row.expected);
    }
}

TEST(BaseFontTest, FallbackNameIsDrawnWithTheJapaneseFont) {
    // QFont keeps the name it was asked for, while QFontInfo reports the family used for drawing.
    // The case needs a machine that maps both names to this font.
    EXPECT_EQ(QFontInfo(QFont(kFallback)).family(), u"Noto Sans CJK JP"_s);
    EXPECT_EQ(QFontInfo(QFont(u"游ゴシック"_s)).family(), u"Noto Sans CJK JP"_s);
}

class BaseFormTest : public testing::Test {
protected:
    void SetUp() override {
        // With the preferred family present the form would take that one, and the comparisons with
        // kFallback would fail.
        if (QFontDatabase::families().contains(u"游ゴシック"_s))
            GTEST_SKIP() << "游ゴシック installed";
    }
};

TEST_F(BaseFormTest, BaseFontNameGoesToTheListedControlsOnly) {
    TfrmKDForm form;
    auto* panel = new QFrame(&form);
    auto* label = new QLabel(u"受験番号"_s, panel);
    // Size and weight differ from the defaults to show that only the family is replaced. As the
    // label has a family of its own, it cannot inherit the panel's new one and must be reached
    // itself, one level below the form's children.
    QFont designed(u"DejaVu Sans"_s, 20);
    designed.setBold(true);
    label->setFont(designed);
    QWidget* takes[] = {label,
                        panel,
                        new QPlainTextEdit(&form),
                        new QTextEdit(&form),
                        new QCheckBox(&form),
                        new QRadioButton(&form),
                        new QLineEdit(&form),
                        new QComboBox(&form),
                        new QListWidget(&form),
                        new TplButton(&form),
                        new TplLabel(&form)};
    auto* pushButton = new QPushButton(&form);
    // A QScrollArea is also a QFrame, yet it must be left out while a plain QFrame is taken, so
    // testing for the base class would not do.
    auto* scrollArea = new QScrollArea(&form);
    pushButton->setFont(QFont(u"DejaVu Sans"_s));
    scrollArea->setFont(QFont(u"DejaVu Sans"_s));

    form.ApplyBaseFont();

    for (QWidget* widget : takes) {
        SCOPED_TRACE(widget->metaObject()->className());
        EXPECT_EQ(widget->font().family(), kFallback);
    }
    EXPECT_EQ(label->font().pointSize(), 20);
    EXPECT_TRUE(label->font().bold());
    EXPECT_EQ(pushButton->font().family(), u"DejaVu Sans"_s);
    EXPECT_EQ(scrollArea->font().family(), u"DejaVu Sans"_s);
}

TEST(BaseFormWindowTest, IsABorderlessWindow) {
    TfrmKDForm form;
    EXPECT_TRUE(form.isWindow());
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::FramelessWindowHint));
}

TEST(BaseFormWindowTest, CentredPositionRoundsHalvesToEven) {
    struct Row {
        int outer;
        int size;
        int expected;
    };
    // 1920 − 801 leaves 1119, half of which is 559.5 and goes up to 560; 1920 − 803 leaves 1117,
    // whose half 558.5 goes down to 558. A window larger than the screen gets a negative position.
    const Row rows[] = {
        {1920, 800, 560}, {1920, 801, 560}, {1920, 803, 558}, {1080, 600, 240}, {800, 1000, -100},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.outer << " " << row.size);
        EXPECT_EQ(CenteredPosition(row.outer, row.size), row.expected);
    }
}

TEST(BaseFormWindowTest, CenterOnScreenUsesThePrimaryScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    TfrmKDForm form;
    // Leaves 99 and 101 pixels: halves 49.5 and 50.5 both go to 50.
    form.resize(screen.width() - 99, screen.height() - 101);

    form.CenterOnScreen();

    // Offset by the screen's corner, since the primary screen need not start at 0, 0.
    EXPECT_EQ(form.pos(), screen.topLeft() + QPoint(50, 50));
}

}  // namespace
}  // namespace kd

#include "base_form_test.moc"
