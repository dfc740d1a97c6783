/*
 * Loads the office binding from a module file and checks what comes back: a binding for this
 * build's module, or nullptr and exactly one reported reason for a path that is missing or a
 * module of another kind. The fixture collects the reports through the error log, which it sets
 * before each test and clears afterwards.
 */
#include "platform/linux/office_binding_module.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

// Collects what the binding reports while a case runs.
class OfficeBindingModuleTest : public testing::Test {
protected:
    void SetUp() override {
        SetOfficeBindingErrorLog([this](const QString& text) { Reported << text; });
    }
    // The log function holds a pointer to this fixture, so it has to be gone before the fixture is
    // destroyed.
    void TearDown() override { SetOfficeBindingErrorLog({}); }

    QStringList Reported;
};

TEST_F(OfficeBindingModuleTest, TheModuleOfThisBuildGivesTheBinding) {
    EXPECT_NE(LoadOfficeBindingModule(QStringLiteral(KD_OFFICE_BINDING_MODULE)), nullptr);
    EXPECT_TRUE(Reported.isEmpty()) << Reported.join(u'\n').toStdString();
}

TEST_F(OfficeBindingModuleTest, AModuleThatDoesNotLoadOrHoldsNoBindingIsReportedAndGivesNone) {
    struct Row {
        const char* name;
        QString path;
        QString reported;
    };
    const Row rows[] = {
        {"missing", u"/nonexistent/libkdexam_office.so"_s,
         u"the office binding cannot be loaded: "_s},
        {"another module", QStringLiteral(KD_NOT_AN_OFFICE_MODULE),
         u": not the office binding of this program's build"_s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Drops the report of the row before, so that the count below belongs to this row.
        Reported.clear();
        EXPECT_EQ(LoadOfficeBindingModule(row.path), nullptr);
        // Stops here on a wrong count, because first() must not be called on an empty list.
        ASSERT_EQ(Reported.size(), 1);
        EXPECT_TRUE(Reported.first().contains(row.reported)) << Reported.first().toStdString();
    }
}

}  // namespace
}  // namespace kd
