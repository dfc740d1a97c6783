/*
 * Checks what the start page shows before any widget exists: its texts, the exam time, the paths
 * and sizes of the title images and the places of the titles. Texts and geometry are computed from
 * plain values. The time and the image paths are read from the ini files of the program folder, so
 * those tests create an exam folder and set it first.
 */
#include "flow/start_page_info.h"

#include "common/exam_files.h"
#include "common/program_folder.h"
#include "fixtures/exam_folder_fixture.h"
#include "support/integer_texts.h"

#include <gtest/gtest.h>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

TEST(StartPageTextsTest, PartNameFillsButtonAndBothPlacesOfTheInstruction) {
    const StartPageTexts texts = StartTextsFor(u"知識試験"_s);
    EXPECT_EQ(texts.StartCaption, u"知識試験開始"_s);
    EXPECT_EQ(texts.Honbun,
              u"試験監督者の指示に従って［知識試験開始］ボタンをクリックし、\r\n"
              u"知識試験を開始してください。"_s);
}

TEST(StartPageTextsTest, ExamTimeTextHasAnIdeographicSpace) {
    EXPECT_EQ(ShikenTimeText(20), u"試験時間"_s + QChar(0x3000) + u"20分"_s);
    // Zero minutes still give a complete text, not an empty one.
    EXPECT_EQ(ShikenTimeText(0), u"試験時間"_s + QChar(0x3000) + u"0分"_s);
}

TEST(StartPageTextsTest, ExamTimeAddsTheExtensionToTheBaseTime) {
    TestExamFolder exam;
    SetProgramFolder(exam.Path());
    struct Row {
        const char* name;
        QString all;
        QString add;
        int minutes;
    };
    // Base and extension are converted separately, and one that is not a number counts as 0
    // without spoiling the other: "十五" and "5" give 0 + 5 = 5, "15" and "5分" give 15 + 0 = 15.
    const Row rows[] = {
        {"base and extension", u"15"_s, u"5"_s, 20},
        {"no extension yet", u"90"_s, u"0"_s, 90},
        {"both empty", QString(), QString(), 0},
        {"base not a number", u"十五"_s, u"5"_s, 5},
        {"extension not a number", u"15"_s, u"5分"_s, 15},
        {"leading blanks convert", u"  15"_s, u"5"_s, 20},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        exam.SetIni(u"system/1/setup.ini"_s, u"試験時間"_s, u"all"_s, row.all);
        exam.SetIni(u"system/1/setup.ini"_s, u"試験時間"_s, u"add"_s, row.add);
        EXPECT_EQ(ReadShikenTime(u"1"_s), row.minutes);
    }
}

TEST(StartPageTextsTest, ExamTimeReadsBaseAndExtensionAsEveryNumber) {
    TestExamFolder exam;
    SetProgramFolder(exam.Path());
    const QString setup = u"system/1/setup.ini"_s;
    for (const IntegerText& row : IntegerTexts()) {
        SCOPED_TRACE(row.Name);
        exam.SetIni(setup, u"試験時間"_s, u"all"_s, row.Text);
        exam.SetIni(setup, u"試験時間"_s, u"add"_s, u"5"_s);
        // Value is empty for a text that is not a number, which has to count as 0.
        EXPECT_EQ(ReadShikenTime(u"1"_s), row.Value.value_or(0) + 5);
        // The base still holds the text of the row and must be reset before the extension is tried
        // with it.
        exam.SetIni(setup, u"試験時間"_s, u"all"_s, u"15"_s);
        exam.SetIni(setup, u"試験時間"_s, u"add"_s, row.Text);
        EXPECT_EQ(ReadShikenTime(u"1"_s), 15 + row.Value.value_or(0));
    }
}

TEST(TitleImageTest, PathNeedsItsExtensionKey) {
    TestExamFolder exam;
    SetProgramFolder(exam.Path());
    EXPECT_EQ(TitleImagePath(TitleImageKind::Exam),
              exam.Path() + u"system/Image/ShikenImage.png"_s);
    EXPECT_EQ(TitleImagePath(TitleImageKind::Maker),
              exam.Path() + u"system/Image/MakerImage.png"_s);
    EXPECT_EQ(TitleImagePath(TitleImageKind::Grade),
              exam.Path() + u"system/Image/KyuTopImage.png"_s);
    // The caller takes an empty path as the sign to show text, so a missing extension must not
    // yield a path that ends in a bare name.
    exam.SetIni(u"system/system.ini"_s, u"基本情報"_s, u"級TOP画像拡張子"_s, QString());
    EXPECT_TRUE(TitleImagePath(TitleImageKind::Grade).isEmpty()) << "the grade is shown as text";
}

TEST(TitleImageTest, ImageIsScaledByTheDisplayAndFramedByTwoPixels) {
    struct Row {
        const char* name;
        QSize pixels;
        int dpi;
        QSize drawn;
    };
    // Sizes are multiplied by dpi / 96. At 120, 27 becomes 33.75 and then 34; at 144, 3 becomes
    // 4.5 and then 4, while 9 becomes 13.5 and then 14.
    const Row rows[] = {
        {"design resolution", {136, 27}, 96, {136, 27}},
        {"120 per inch", {136, 27}, 120, {170, 34}},
        {"halves go to even", {3, 9}, 144, {4, 14}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const TitleImageGeometry geometry = TitleImageGeometryFor(row.pixels, row.dpi);
        EXPECT_EQ(geometry.Drawn, QRect(QPoint(2, 2), row.drawn));
        // Two pixels of frame on either side add 4 to width and height; the frame is not scaled.
        EXPECT_EQ(geometry.Control, row.drawn + QSize(4, 4));
    }
}

TEST(StartTitleLayoutTest, MakerLineStandsOnTheTitleAndVersionUnderTheGrade) {
    struct Row {
        const char* name;
        StartTitleInput input;
        StartTitleLayout expected;
    };
    // The input is dpi, page width, then exam, maker and grade as an image flag with a size, and
    // the height of the version line. A text title of 400 is centred at (915 - 400) / 2 = 257.5,
    // rounded to 258. Its bar reaches 6 pixels further on both sides and gives the maker its left
    // edge, 252. The maker stands 5 pixels into a text title, 60 - 31 + 5 = 34, but ends exactly
    // at an image title, 60 - 31 = 29.
    const Row rows[] = {
        {"all texts",
         {96, 915, {false, {400, 58}}, {false, {100, 31}}, {false, {60, 51}}, 39},
         {QRect(258, 60, 400, 58), QRect(252, 118, 412, 4), QRect(252, 34, 100, 31),
          QRect(428, 136, 60, 51), QRect(0, 187, 915, 39)}},
        {"title as image, maker as text",
         {96, 915, {true, {404, 50}}, {false, {100, 31}}, {true, {64, 40}}, 39},
         {QRect(256, 60, 404, 50), QRect(), QRect(256, 29, 100, 31), QRect(426, 136, 64, 40),
          QRect(0, 176, 915, 39)}},
        {"title as text, maker as image",
         {96, 915, {false, {400, 58}}, {true, {120, 30}}, {false, {60, 51}}, 39},
         {QRect(258, 60, 400, 58), QRect(252, 118, 412, 4), QRect(252, 35, 120, 30),
          QRect(428, 136, 60, 51), QRect(0, 187, 915, 39)}},
        {"120 per inch",
         {120, 1144, {false, {500, 72}}, {false, {125, 39}}, {false, {75, 64}}, 49},
         {QRect(322, 75, 500, 72), QRect(316, 147, 512, 5), QRect(316, 41, 125, 39),
          QRect(534, 170, 75, 64), QRect(0, 234, 1144, 49)}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The grade keeps its top at 136, or 170 at 120 dpi, whatever the title height. The
        // version line follows its lower edge: 136 + 51 = 187 for text, 136 + 40 = 176 for the
        // image.
        const StartTitleLayout layout = LayOutStartTitles(row.input);
        EXPECT_EQ(layout.Exam, row.expected.Exam);
        EXPECT_EQ(layout.ExamBar, row.expected.ExamBar);
        EXPECT_EQ(layout.Maker, row.expected.Maker);
        EXPECT_EQ(layout.Grade, row.expected.Grade);
        EXPECT_EQ(layout.Ver, row.expected.Ver);
    }
}

}  // namespace
}  // namespace kd
