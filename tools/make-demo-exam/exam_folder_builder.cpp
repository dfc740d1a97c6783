/*
 * Writes a complete demo exam folder from an ExamFolderPlan: settings, HTML pages, pictures, the
 * candidate's start files, a helper script and copies of the program. WriteExamFolder checks the
 * plan and the target first, lets ExamFolderWriter fill a temporary folder beside the target, and
 * renames that folder into place as the last step on disk. The writer sends all its output through
 * a few helpers that create parent folders on demand and turn failures into ExamFolderError. An
 * exception on the way therefore leaves no half-filled target, and the temporary folder is
 * removed.
 */
#include "exam_folder_builder.h"

#include "common/ini_file.h"
#include "common/text_codec.h"
#include "demo_images.h"
#include "demo_pages.h"
#include "demo_sales.h"
#include "demo_workbook.h"
#include "platform/office_binding.h"
#include "platform/program_launcher.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <algorithm>
#include <optional>

namespace kd {
using namespace Qt::StringLiterals;

namespace {

// The exam's own texts.
constexpr char16_t kExamName[] = u"ビジネス実務スキル認定試験";
constexpr char16_t kGradeName[] = u"2級";
constexpr char16_t kMakerName[] = u"Microsoft®";

// Files of the answer folder that the candidate starts from; they are never answers.
constexpr char16_t kStartFile[] = u"売上データ.xlsx";
// Used both to create the file and to list it in update_check.ini, so the two cannot drift apart.
constexpr char16_t kStartSubFolder[] = u"資料";
constexpr char16_t kStartSubFile[] = u"店舗一覧.txt";

// rwxr-xr-x, for the exam folder and the programs in it.
constexpr QFile::Permissions kExecutablePermissions =
    QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
    QFile::ReadOther | QFile::ExeOther;

QString Text(const char16_t* text) {
    return QString::fromUtf16(text);
}

QString Flag(bool on) {
    return on ? u"1"_s : u"0"_s;
}

// Must give the same answer as the function of this name in demo_pages.cpp; otherwise a part would
// get the settings of one kind and the pages of the other.
bool IsKnowledge(const ExamPartPlan& part) {
    return part.Kind == u"1"_s;
}

// The last line also ends with CR LF, which join alone would not add.
QByteArray Cp932Lines(const QStringList& lines) {
    return EncodeCp932(QString(lines.join(u"\r\n"_s) + u"\r\n"_s));
}

// The suffix of the file name picks the encoder, so "zu1.png" is written as PNG. A suffix without
// an image writer makes save fail and ends in the exception.
QByteArray EncodedImage(const QImage& image, const QString& fileName) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QByteArray format = QFileInfo(fileName).suffix().toLatin1();
    if (!image.save(&buffer, format.constData())) {
        throw ExamFolderError(u"cannot encode the picture %1"_s.arg(fileName));
    }
    return bytes;
}

// Writes everything below one root folder; paths are relative to it.
class ExamFolderWriter {
public:
    // The plan is held by reference and must outlive the writer. The slash added to the root lets
    // the methods append relative paths directly.
    ExamFolderWriter(const ExamFolderPlan& plan, const QString& root)
        : spec_(plan), root_(root + u'/') {}

    // No step reads what another has written. The answer folder is made once, however many
    // practical parts there are.
    void Write() {
        WriteSystemIni();
        for (int number = 1; number <= spec_.Parts.size(); ++number)
            WritePart(number);
        if (HasPracticalPart())
            WriteAnswerFolder();
        WriteSystemImages();
        WriteCorrectExampleTool();
        WriteProgramCopies();
    }

private:
    // mkpath also succeeds when the folder is already there, so callers need not check before
    // asking.
    void MakeFolder(const QString& relativePath) {
        if (!QDir().mkpath(root_ + relativePath)) {
            throw ExamFolderError(u"cannot create the folder %1"_s.arg(root_ + relativePath));
        }
    }

    // QSaveFile writes to a temporary file and puts it in place on commit, so a failed write
    // leaves no truncated file under the final name. A short write counts as a failure too.
    void WriteFile(const QString& relativePath, const QByteArray& bytes) {
        MakeFolder(QFileInfo(relativePath).path());
        QSaveFile file(root_ + relativePath);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() ||
            !file.commit()) {
            throw ExamFolderError(
                u"cannot write %1: %2"_s.arg(root_ + relativePath, file.errorString()));
        }
    }

    void WriteHtml(const QString& relativePath, const QString& html) {
        WriteFile(relativePath, html.toUtf8());
    }

    // Sets one key per call, so a settings file grows over many calls. IniWriteError is translated
    // here so that callers of WriteExamFolder meet it as an ExamFolderError.
    void SetIni(const QString& relativePath, const QString& section, const QString& key,
                const QString& value) {
        MakeFolder(QFileInfo(relativePath).path());
        try {
            WriteIniFileString(root_ + relativePath, section, key, true, value);
        } catch (const IniWriteError& error) {
            throw ExamFolderError(u"cannot write %1: %2"_s.arg(root_ + relativePath, error.Text()));
        }
    }

    bool HasPracticalPart() const {
        return std::any_of(spec_.Parts.begin(), spec_.Parts.end(),
                           [](const ExamPartPlan& part) { return !IsKnowledge(part); });
    }

    void WriteSystemIni() {
        const QString path = u"system/system.ini"_s;
        const QString basic = u"基本情報"_s;
        // Without title images the four suffix keys are still written, but empty.
        // WriteSystemImages tests the same flag, so the settings do not announce pictures that
        // were not made.
        const QString imageSuffix = spec_.TitleImages ? Text(kTitleImageSuffix) : QString();
        // A list, not a map, so that the keys are written in the order given here.
        const QList<std::pair<QString, QString>> values = {
            {u"部数"_s, QString::number(spec_.Parts.size())},
            {u"連携未実行"_s, Flag(spec_.Linkage)},
            {u"サンプル問題"_s, Flag(spec_.Sample)},
            {u"試験名"_s, Text(kExamName)},
            {u"試験画像拡張子"_s, imageSuffix},
            {u"メーカー画像拡張子"_s, imageSuffix},
            {u"級TOP画像拡張子"_s, imageSuffix},
            {u"級個人情報画像拡張子"_s, imageSuffix},
            {u"級名"_s, Text(kGradeName)},
            {u"バージョン表示"_s, u"1"_s},
            {u"バージョン名"_s, u"2019"_s},
            {u"パターン表示"_s, u"1"_s},
            {u"パターン名"_s, u"パターンA"_s},
            {u"委員会名"_s, u"実務技能検定委員会"_s},
            {u"冊子名称"_s, u"受験のしおり"_s},
            {u"試験コード"_s, u"EL"_s},
            {u"級コード"_s, u"2"_s},
            {u"バージョン"_s, u"2019"_s},
            {u"OS"_s, u"10"_s},
            {u"パターン"_s, u"A"_s},
            {u"固有キー"_s, u"7Q4M"_s},
            {u"ファイル名称"_s, u"Excel2級"_s},
            {u"設問個別表示"_s, Flag(spec_.Ungrouped)},
            {u"タイムコントロール"_s, Flag(spec_.TimeControl)},
            {u"APP"_s, kExcelApplication.toString()},
            {u"APP検索名"_s, spec_.OfficeWindowClass},
            {u"APPVERチェック文字"_s, spec_.OfficeVersion},
        };
        for (const auto& [key, value] : values)
            SetIni(path, basic, key, value);
        SetIni(path, u"生年月日"_s, u"開始"_s, u"1940"_s);
    }

    // Number counts from 1 and also names the folder: the first part is Parts[0] and goes to
    // system/1/.
    void WritePart(int number) {
        const ExamPartPlan& part = spec_.Parts[number - 1];
        const QString folder = u"system/%1/"_s.arg(number);
        WriteSetupIni(folder + u"setup.ini"_s, part);
        WriteQuestionPages(folder + u"html/"_s, part);
        if (IsKnowledge(part)) {
            // The answer key is written only for a sample exam and lies directly in system/, with
            // the part number in its name, as in seito[1].ini.
            if (spec_.Sample)
                WriteAnswerKey(u"system/seito[%1].ini"_s.arg(number), part);
        } else {
            WritePictures(folder + u"html/"_s, part);
            WriteExclusionList(folder + u"update_check.ini"_s);
        }
    }

    // The common keys come first, then the labels for the kind of part, the times, and last the
    // entries that depend on the plan's counts.
    void WriteSetupIni(const QString& path, const ExamPartPlan& part) {
        const QString basic = u"基本情報"_s;
        QList<std::pair<QString, QString>> values = {
            {u"部種名称"_s, part.Name}, {u"試験区分"_s, part.Kind},   {u"試験開始"_s, u"0"_s},
            {u"正常終了"_s, QString()}, {u"全体"_s, u"1"_s},          {u"問題別"_s, u"1"_s},
            {u"設問別"_s, u"1"_s},      {u"問題表示名"_s, u"問題"_s}, {u"設問表示名"_s, u"設問"_s},
        };
        if (IsKnowledge(part)) {
            // One string holds all the letters, the same one the pages take their option letters
            // from, so labels and pages agree.
            values.append({u"知識選択肢名称"_s, Text(kDemoChoiceLetters)});
        } else {
            values.append({{u"図名称"_s, u"図"_s},
                           {u"図項目名称"_s, u"図#数#"_s},
                           {u"見本名称"_s, u"仕上り見本"_s},
                           {u"見本項目名称"_s, u"仕上り見本#数#"_s},
                           {u"見本ボタン名"_s, u"図・仕上り見本"_s}});
        }
        for (const auto& [key, value] : values)
            SetIni(path, basic, key, value);

        const QString time = u"試験時間"_s;
        SetIni(path, time, u"all"_s, QString::number(part.TimeLimit));
        SetIni(path, time, u"add"_s, u"0"_s);
        SetIni(path, time, u"now"_s, u"0"_s);

        if (IsKnowledge(part)) {
            for (int q = 1; q <= part.Questions; ++q) {
                for (int s = 1; s <= part.SubQuestions; ++s) {
                    // One entry per sub-question, though the count is the same throughout the
                    // part: 2 questions with 3 sub-questions each give the keys 1-1 to 2-3.
                    SetIni(path, u"選択数"_s, u"%1-%2"_s.arg(q).arg(s),
                           QString::number(part.Choices));
                }
            }
        } else {
            for (int n = 1; n <= part.Figures; ++n) {
                // Keys count from 1, so key 1 holds zu1.png. WritePictures gets the names from the
                // same function and writes the files listed here.
                SetIni(path, u"図ファイル名称"_s, QString::number(n), FigureFileName(n));
            }
        }
    }

    static QString FigureFileName(int number) { return u"zu%1.png"_s.arg(number); }
    static QString SampleFileName(int number) { return u"mihon%1.png"_s.arg(number); }

    // A question's content is written several times: on its own page, split over its sub-question
    // pages, and on the page of all questions. A change to the text therefore belongs in
    // demo_pages.cpp, where the shared fragments are built.
    void WriteQuestionPages(const QString& html, const ExamPartPlan& part) {
        for (int page = 1; page <= part.NotesPages; ++page) {
            WriteHtml(html + u"c/index%1.html"_s.arg(page), NotesPageHtml(part, page));
        }
        const QString q = html + u"q/"_s;
        for (int question = 1; question <= part.Questions; ++question) {
            WriteHtml(q + u"mondai/%1/index.html"_s.arg(question),
                      QuestionPageHtml(part, question));
            for (int s = 1; s <= part.SubQuestions; ++s) {
                WriteHtml(q + u"setsumon/%1-%2/index.html"_s.arg(question).arg(s),
                          SubQuestionPageHtml(part, question, s));
            }
        }
        WriteHtml(q + u"all/index.html"_s, AllQuestionsPageHtml(part));
        // Without heading pages, not even the page of all headings is written, and the midashi
        // folder does not come into being.
        if (part.HeadingPages > 0) {
            for (int heading = 1; heading <= part.HeadingPages; ++heading) {
                WriteHtml(q + u"midashi/%1/index.html"_s.arg(heading),
                          HeadingPageHtml(part, heading));
            }
            WriteHtml(q + u"midashi/all/index.html"_s, AllHeadingsPageHtml(part));
        }
    }

    void WritePictures(const QString& html, const ExamPartPlan& part) {
        for (int n = 1; n <= part.Figures; ++n) {
            const QString name = FigureFileName(n);
            WriteFile(html + u"z/"_s + name, EncodedImage(FigureImage(n), name));
        }
        // The viewer lists whatever the sample folder holds, so it exists even when empty.
        MakeFolder(html + u"s"_s);
        for (int n = 1; n <= part.Samples; ++n) {
            const QString name = SampleFileName(n);
            WriteFile(html + u"s/"_s + name, EncodedImage(FinishedSampleImage(n), name));
        }
    }

    // Paths are relative to the answer folder. The second one is joined with a backslash here,
    // whereas WriteAnswerFolder uses a slash to create the same file.
    void WriteExclusionList(const QString& path) {
        const QString section = u"更新チェック"_s;
        SetIni(path, section, u"1"_s, Text(kStartFile));
        SetIni(path, section, u"2"_s, Text(kStartSubFolder) + u'\\' + Text(kStartSubFile));
    }

    void WriteAnswerKey(const QString& path, const ExamPartPlan& part) {
        // Runs on across questions and is not reset for each one, to match Ordinal in
        // demo_pages.cpp.
        int ordinal = 0;
        for (int q = 1; q <= part.Questions; ++q) {
            for (int s = 1; s <= part.SubQuestions; ++s) {
                QString key = u"00000"_s;
                // Marks the correct place with a 1. With 5 choices, ordinal 7 has its answer in
                // place 2, so the key is 01000. The key is five digits wide even when a part has
                // fewer choices, and a place beyond five would fall outside the string.
                key[CorrectChoice(++ordinal, part.Choices) - 1] = u'1';
                SetIni(path, u"%1_%2"_s.arg(q).arg(s), u"正答"_s, key);
            }
        }
    }

    void WriteAnswerFolder() {
        const QString folder = u"実技用/"_s;
        // The header and the store rows fill columns A to D. The totals from kDemoSales are left
        // out on purpose, since one of the practical tasks asks the candidate to work them out in
        // column E.
        QList<QStringList> sales = {{u"店舗"_s, u"4月"_s, u"5月"_s, u"6月"_s}};
        for (const DemoStoreSales& row : kDemoSales) {
            sales.append({Text(row.Store), QString::number(row.Months[0]),
                          QString::number(row.Months[1]), QString::number(row.Months[2])});
        }
        const QByteArray workbook = SpreadsheetFile(u"売上"_s, sales);
        // SpreadsheetFile reports failure only through an empty result, so it is checked before an
        // empty file could be written.
        if (workbook.isEmpty())
            throw ExamFolderError(u"cannot put the start file %1 together"_s.arg(Text(kStartFile)));
        WriteFile(folder + Text(kStartFile), workbook);

        QStringList stores = {u"店舗コード,店舗名"_s};
        // Codes follow the order of kDemoSales: the first store gets 101 and the fourth 104.
        int code = 101;
        for (const DemoStoreSales& row : kDemoSales) {
            stores.append(u"%1,%2"_s.arg(code++).arg(Text(row.Store)));
        }
        WriteFile(folder + Text(kStartSubFolder) + u'/' + Text(kStartSubFile), Cp932Lines(stores));
    }

    void WriteSystemImages() {
        std::optional<TitleImageTexts> titles;
        // With titles left empty, SystemImages returns the set without the title images.
        if (spec_.TitleImages)
            titles = TitleImageTexts{Text(kExamName), Text(kMakerName), Text(kGradeName)};
        for (const NamedImage& image : SystemImages(titles)) {
            WriteFile(u"system/Image/"_s + image.FileName,
                      EncodedImage(image.Image, image.FileName));
        }
    }

    void WriteCorrectExampleTool() {
        const QString folder = u"system/CorrectExample/"_s;
        // The status starts out empty; running the script replaces the whole file with one that
        // has status=1.
        SetIni(folder + u"system.ini"_s, u"Information"_s, u"status"_s, QString());
        // Written beside and renamed, so that the program never reads a half-written status.
        const QByteArray script =
            "#!/bin/sh\n"
            "# Stand-in of the correct-example data tool: the data are in place at once.\n"
            "cd \"$(dirname \"$0\")\" || exit 1\n"
            "printf '[Information]\\r\\nstatus=1\\r\\n' > system.ini.new && mv -f system.ini.new "
            "system.ini\n";
        const QString tool = folder + u"seitoureisakusei"_s + ExecutableSuffix();
        WriteFile(tool, script);
        // A freshly written file has no execute permission, so the script could not be started
        // without this.
        MakeExecutable(tool);
    }

    void WriteProgramCopies() {
        // An empty program path means a folder without program copies, not an error.
        if (spec_.ProgramFile.isEmpty())
            return;
        const int partCount = spec_.Parts.size();
        // One round more than there are parts: with 2 parts, copies 1 and 2 bear the part names
        // and copy 3 bears kAnswerFileCopyName.
        for (int number = 1; number <= partCount + 1; ++number) {
            const QString name =
                number <= partCount ? spec_.Parts[number - 1].Name : Text(kAnswerFileCopyName);
            const QString copy = ProgramCopyName(number, name);
            // QFile::copy does not overwrite an existing file, so the copy names must differ; the
            // number in front sees to that even when two parts share a name.
            if (!QFile::copy(spec_.ProgramFile, root_ + copy)) {
                throw ExamFolderError(
                    u"cannot copy %1 to %2"_s.arg(spec_.ProgramFile, root_ + copy));
            }
            MakeExecutable(copy);
        }
    }

    void MakeExecutable(const QString& relativePath) {
        if (!QFile::setPermissions(root_ + relativePath, kExecutablePermissions)) {
            throw ExamFolderError(u"cannot make %1 executable"_s.arg(root_ + relativePath));
        }
    }

    const ExamFolderPlan& spec_;
    const QString root_;
};

}  // namespace

// Gives names such as [1]Name, followed by the platform's suffix for programs.
QString ProgramCopyName(int number, const QString& name) {
    return u'[' + QString::number(number) + u']' + name + ExecutableSuffix();
}

void WriteExamFolder(const ExamFolderPlan& plan, const QString& folder) {
    // Both checks come before anything is created, so a bad plan or a missing program leaves the
    // disk untouched.
    if (const QString problem = ValidateExamFolderPlan(plan); !problem.isEmpty()) {
        throw ExamFolderError(problem);
    }
    if (!plan.ProgramFile.isEmpty() && !QFileInfo(plan.ProgramFile).isFile()) {
        throw ExamFolderError(u"the program %1 does not exist"_s.arg(plan.ProgramFile));
    }
    // Cleaning the path drops a trailing slash. Without that, "out/exam/" would give an empty file
    // name, and the temporary folder's name is built from it.
    const QFileInfo target(QDir::cleanPath(QDir(folder).absolutePath()));
    // A target that does not exist or is an empty folder is accepted; a file or a filled folder is
    // refused, so existing content is not replaced.
    if (target.exists() && !(target.isDir() && QDir(target.filePath()).isEmpty())) {
        throw ExamFolderError(u"%1 exists and is not an empty folder"_s.arg(target.filePath()));
    }
    // Only the parent is created here; the target itself appears through the rename. The parent
    // has to exist before the temporary folder can be made in it.
    if (!QDir().mkpath(target.path())) {
        throw ExamFolderError(u"cannot create the folder %1"_s.arg(target.path()));
    }

    // Built beside the target and renamed into place when complete.
    QTemporaryDir staging(target.path() + u"/."_s + target.fileName() + u"-XXXXXX"_s);
    if (!staging.isValid()) {
        throw ExamFolderError(u"cannot create a folder beside %1: %2"_s.arg(target.filePath(),
                                                                            staging.errorString()));
    }
    // If this throws, the destructor of staging deletes whatever has been written so far.
    ExamFolderWriter(plan, staging.path()).Write();
    // The order matters. A temporary folder is open to its owner only, so its permissions are
    // widened first; then the empty target is removed to free the name, and only then can the
    // rename succeed. rmdir refuses a folder that has been filled in the meantime.
    if (!QFile::setPermissions(staging.path(), kExecutablePermissions) ||
        (target.exists() && !QDir().rmdir(target.filePath())) ||
        !QDir().rename(staging.path(), target.filePath())) {
        throw ExamFolderError(u"cannot move the finished folder to %1"_s.arg(target.filePath()));
    }
    // The folder now belongs to the caller under its new name, so automatic removal is switched
    // off. Doing this last keeps the clean-up in force for every earlier way out.
    staging.setAutoRemove(false);
}

}  // namespace kd
