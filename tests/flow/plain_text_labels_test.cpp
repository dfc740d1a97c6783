// Texts of the exam package and of the candidate reach the screens as typed: a text that looks
// like markup is shown character for character, never as formatting.
#include "flow/examinee_page.h"
#include "flow/footer_band.h"
#include "flow/start_page.h"

#include "common/program_folder.h"
#include "fixtures/exam_folder_fixture.h"
#include "support/label_checks.h"

#include <gtest/gtest.h>

#include <QLabel>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

// The pages need an object to report their button clicks to. No button is pressed here, so the
// three calls have nothing to do.
class NoActions final : public StageActions {
public:
    void NextBtnClick() override {}
    void BackBtnClick() override {}
    void StartBtnClick() override {}
};

TEST(PlainTextLabelsTest, PackageTextThatLooksLikeMarkupIsShownAsTyped) {
    TestExamFolder exam;
    SetProgramFolder(exam.Path());
    const QString systemIni = u"system/system.ini"_s;
    // Each text has its own tag (b, i, u or s), so a label filled from the wrong key fails just as
    // one that swallows the markup does.
    const QString examName = u"<b>表計算</b>"_s;
    const QString gradeName = u"<i>2級</i>"_s;
    const QString committee = u"<u>委員会</u>"_s;
    const QString partName = u"<s>知識</s>"_s;
    exam.SetIni(systemIni, u"基本情報"_s, u"試験名"_s, examName);
    exam.SetIni(systemIni, u"基本情報"_s, u"級名"_s, gradeName);
    exam.SetIni(systemIni, u"基本情報"_s, u"委員会名"_s, committee);
    // A title without an image extension has no image path and is shown as text. The keys are
    // emptied before the pages are built, or a picture could take the place of the text under
    // test.
    for (const QString& key :
         {u"試験画像拡張子"_s, u"級TOP画像拡張子"_s, u"級個人情報画像拡張子"_s})
        exam.SetIni(systemIni, u"基本情報"_s, key, QString());
    exam.SetIni(u"system/1/setup.ini"_s, u"基本情報"_s, u"部種名称"_s, partName);

    NoActions actions;
    // actions is declared before both pages and is therefore destroyed after them.
    TfrmKDTP0060 start(nullptr, actions, u"1"_s, 96);
    TfrmKDTP0020 examinee(nullptr, actions, u"1"_s, 96);
    for (StagePage* page : std::initializer_list<StagePage*>{&start, &examinee})
        page->ShowPage(255);
    // owner comes before footer because locals are destroyed in reverse order; a parent widget
    // that went first would delete a child living on the stack.
    QWidget owner;
    FooterBand footer(&owner, 96);

    struct Row {
        const char* name;
        const QWidget* page;
        QString label;
        QString typed;
    };
    const Row rows[] = {
        {"start page: exam name", &start, u"ShikenNameLbl"_s, examName},
        {"start page: grade", &start, u"KyuLblLbl"_s, gradeName},
        {"start page: part", &start, u"BuNameLbl"_s, partName},
        {"examinee page: exam name", &examinee, u"ShikenNameLbl"_s, examName},
        {"examinee page: grade", &examinee, u"KyuVersionNameLbl"_s, gradeName},
        {"examinee page: committee", &examinee, u"IinkaiNameLbl"_s, committee},
        {"footer: committee", &footer, u"FooterLbl"_s, committee},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Labels are found by object name, so a renamed label arrives here as null.
        ExpectShownAsTyped(row.page->findChild<QLabel*>(row.label), row.typed);
    }
    start.hide();
    examinee.hide();
}

}  // namespace
}  // namespace kd
