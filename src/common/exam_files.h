// The files of the exam folder: where each lies, the sections and keys of its INI files, and the
// values that several screens read. Every other file names them through this one.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>

namespace kd {

// Paths below are relative to the program folder, '/'-separated, as the INI access takes them.

// The exam package's folder, and the files of it and of each part's folder system/<part>/.
inline constexpr QStringView kSystemFolder = u"system";
inline constexpr QStringView kSystemIniFile = u"system.ini";
inline constexpr QStringView kShikenIniFile = u"shiken.ini";
inline constexpr QStringView kSetupIniFile = u"setup.ini";
inline constexpr QStringView kUpdateCheckIniFile = u"update_check.ini";
inline constexpr QStringView kLayoutIniFile = u"layout.ini";
inline constexpr QStringView kAnswerSheetFile = u"a.csv";
inline constexpr QStringView kCpuFile = u"cpu.txt";
inline constexpr QStringView kOperationLogFile = u"log.txt";
inline constexpr QStringView kErrorLogFile = u"Error.log";
// The answer folder of the practical test, beside system/.
inline constexpr QStringView kAnswerFolder = u"実技用";

// "system/" + path
QString SystemPath(QStringView path);
// "system/<part>/" + path
QString PartPath(const QString& buKbn, QStringView path);

QString SystemIniPath();
QString ShikenIniPath();
QString SetupIniPath(const QString& buKbn);
QString UpdateCheckIniPath(const QString& buKbn);
QString LayoutIniPath(const QString& buKbn);
QString AnswerSheetPath(const QString& buKbn);
// system/seito[<part>].ini, the answer key of the sample-test edition.
QString AnswerKeyIniPath(const QString& buKbn);
// system/Image/ + fileName
QString ImagePath(QStringView fileName);
// The correct-example tool and the INI file it reports through.
QString CorrectExampleToolPath();
QString CorrectExampleIniPath();
// Where the answer package and the backup are written before they are read back and moved.
QString TemporaryPackagePath();
QString TemporaryBackupPath();
// html/c/index<indexNo>.html of a part: its notes pages.
QString NotesPagePartPath(int indexNo);

// The optional title images: ShikenImage, MakerImage, KyuTopImage and KyuInfoImage.
enum class TitleImageKind { Exam, Maker, Grade, GradeInfo };
// Program folder + "system/Image/" + the image's name + the extension system.ini gives for it;
// empty when the extension is empty (the title is text then).
QString TitleImagePath(TitleImageKind kind);

// Section 基本情報, of system.ini and of every setup.ini.
inline constexpr QStringView kBasicInfoSection = u"基本情報";

// system.ini, section 基本情報.
inline constexpr QStringView kPartCountKey = u"部数";
inline constexpr QStringView kLinkagePendingKey = u"連携未実行";
inline constexpr QStringView kSampleEditionKey = u"サンプル問題";
inline constexpr QStringView kExamNameKey = u"試験名";
inline constexpr QStringView kExamImageExtensionKey = u"試験画像拡張子";
inline constexpr QStringView kMakerImageExtensionKey = u"メーカー画像拡張子";
inline constexpr QStringView kGradeTopImageExtensionKey = u"級TOP画像拡張子";
inline constexpr QStringView kGradeInfoImageExtensionKey = u"級個人情報画像拡張子";
inline constexpr QStringView kGradeNameKey = u"級名";
inline constexpr QStringView kVersionShownKey = u"バージョン表示";
inline constexpr QStringView kVersionNameKey = u"バージョン名";
inline constexpr QStringView kPatternShownKey = u"パターン表示";
inline constexpr QStringView kPatternNameKey = u"パターン名";
inline constexpr QStringView kCommitteeNameKey = u"委員会名";
inline constexpr QStringView kBookletNameKey = u"冊子名称";
inline constexpr QStringView kExamCodeKey = u"試験コード";
inline constexpr QStringView kGradeCodeKey = u"級コード";
inline constexpr QStringView kVersionKey = u"バージョン";
inline constexpr QStringView kOsKey = u"OS";
inline constexpr QStringView kPatternKey = u"パターン";
inline constexpr QStringView kUniqueKeyKey = u"固有キー";
inline constexpr QStringView kBackupNameKey = u"ファイル名称";
inline constexpr QStringView kUngroupedKey = u"設問個別表示";
inline constexpr QStringView kTimeControlKey = u"タイムコントロール";
inline constexpr QStringView kOfficeApplicationKey = u"APP";
inline constexpr QStringView kOfficeWindowClassKey = u"APP検索名";
inline constexpr QStringView kOfficeVersionCheckKey = u"APPVERチェック文字";

// system.ini, section 生年月日.
inline constexpr QStringView kBirthDateSection = u"生年月日";
inline constexpr QStringView kFirstBirthYearKey = u"開始";

// setup.ini, section 基本情報.
inline constexpr QStringView kPartNameKey = u"部種名称";
inline constexpr QStringView kExamKindKey = u"試験区分";
inline constexpr QStringView kTestStartedKey = u"試験開始";
inline constexpr QStringView kNormalEndKey = u"正常終了";
inline constexpr QStringView kAllModeKey = u"全体";
inline constexpr QStringView kByQuestionModeKey = u"問題別";
inline constexpr QStringView kBySubQuestionModeKey = u"設問別";
inline constexpr QStringView kQuestionDisplayNameKey = u"問題表示名";
inline constexpr QStringView kSubQuestionDisplayNameKey = u"設問表示名";
inline constexpr QStringView kOptionLettersKey = u"知識選択肢名称";
inline constexpr QStringView kFigureNamesKey = u"図名称";
inline constexpr QStringView kFigureItemNamesKey = u"図項目名称";
inline constexpr QStringView kSampleNamesKey = u"見本名称";
inline constexpr QStringView kSampleItemNamesKey = u"見本項目名称";
inline constexpr QStringView kSampleButtonNameKey = u"見本ボタン名";

// setup.ini, the per-item sections: options of each sub-question, own names of questions and
// sub-questions (named like the two prefix keys), the figure files.
inline constexpr QStringView kOptionCountSection = u"選択数";
inline constexpr QStringView kQuestionNamesSection = kQuestionDisplayNameKey;
inline constexpr QStringView kSubQuestionNamesSection = kSubQuestionDisplayNameKey;
inline constexpr QStringView kFigureFilesSection = u"図ファイル名称";

// setup.ini, section 試験時間.
inline constexpr QStringView kExamTimeSection = u"試験時間";
inline constexpr QStringView kBaseTimeKey = u"all";
inline constexpr QStringView kExtensionTimeKey = u"add";
inline constexpr QStringView kElapsedTimeKey = u"now";

// setup.ini, section 画面情報: the arrangement of the practical test window.
inline constexpr QStringView kScreenInfoSection = u"画面情報";
inline constexpr QStringView kDockPositionKey = u"位置";
inline constexpr QStringView kQuestionPaneStateKey = u"問題状況";
inline constexpr QStringView kSamplePaneStateKey = u"仕上り見本状況";
inline constexpr QStringView kSamplePlacementKey = u"仕上り見本縦横";
inline constexpr QStringView kFixedOpenKey = u"全体表示フラグ";
inline constexpr QStringView kPreviewKey = u"プレビュー表示フラグ";
inline constexpr QStringView kSideBySideKey = u"ウィンドウを並べて配置";
inline constexpr QStringView kMovedMainWidthKey = u"移動後メイン横幅";
inline constexpr QStringView kMovedMainHeightKey = u"移動後メイン縦幅";
inline constexpr QStringView kMovedSubWidthKey = u"移動後サブ横幅";
inline constexpr QStringView kMovedSubHeightKey = u"移動後サブ縦幅";
inline constexpr QStringView kUnfoldedFormWidthKey = u"格納前フォーム横幅";
inline constexpr QStringView kUnfoldedFormHeightKey = u"格納前フォーム縦幅";
inline constexpr QStringView kUnfoldedMainWidthKey = u"格納前メイン横幅";
inline constexpr QStringView kUnfoldedMainHeightKey = u"格納前メイン縦幅";
inline constexpr QStringView kUnfoldedSubWidthKey = u"格納前サブ横幅";
inline constexpr QStringView kUnfoldedSubHeightKey = u"格納前サブ縦幅";
inline constexpr QStringView kDetachedSubLeftKey = u"分離時サブ左";
inline constexpr QStringView kDetachedSubTopKey = u"分離時サブ上";
inline constexpr QStringView kDetachedSubWidthKey = u"分離時サブ横幅";
inline constexpr QStringView kDetachedSubHeightKey = u"分離時サブ縦幅";

// setup.ini, section 図・仕上り見本: the figure and finished-sample viewer.
inline constexpr QStringView kViewerSection = u"図・仕上り見本";
inline constexpr QStringView kViewerKindKey = u"図・仕上り名称";
inline constexpr QStringView kViewerFitKey = u"表示方法";
inline constexpr QStringView kViewerZoomKey = u"倍率";
inline constexpr QStringView kViewerIndexKey = u"表示番号";

// layout.ini, the saved layout of the practical test window.
inline constexpr QStringView kLayoutSizeSection = u"サイズ";
inline constexpr QStringView kLayoutConditionSection = u"条件";

// update_check.ini, the files of the answer folder that are not answers.
inline constexpr QStringView kUpdateCheckSection = u"更新チェック";

// shiken.ini, section 受験者情報.
inline constexpr QStringView kExamineeSection = u"受験者情報";
inline constexpr QStringView kVenueCodeKey = u"会場コード";
inline constexpr QStringView kExamineeNumberKey = u"受験番号";
inline constexpr QStringView kSurnameKey = u"姓";
inline constexpr QStringView kGivenNameKey = u"名";
inline constexpr QStringView kBirthYearKey = u"年";
inline constexpr QStringView kBirthMonthKey = u"月";
inline constexpr QStringView kBirthDayKey = u"日";
inline constexpr QStringView kSexKey = u"性別";

// shiken.ini, section 試験情報; its start-time key has the name of setup.ini's time section.
inline constexpr QStringView kExamInfoSection = u"試験情報";
inline constexpr QStringView kExamDateKey = u"試験日";
inline constexpr QStringView kExamStartTimeKey = kExamTimeSection;

// The answer key seito[<part>].ini: one section per sub-question, each with this key.
inline constexpr QStringView kCorrectAnswerKey = u"正答";

// The correct-example tool's INI file.
inline constexpr QStringView kCorrectExampleSection = u"Information";
inline constexpr QStringView kCorrectExampleStatusKey = u"status";

// A number of an INI file as TextToInt32 reads it, or fallback when the text is none (empty
// included).
int IniInteger(const QString& text, int fallback);

// system.ini 基本情報/key
QString ReadSystemInfo(QStringView key);
// setup.ini 基本情報/key of the part
QString ReadPartInfo(const QString& buKbn, QStringView key);
void WritePartInfo(const QString& buKbn, QStringView key, bool raising, const QString& value);
// shiken.ini 受験者情報/key
QString ReadExamineeInfo(QStringView key);

// 部数; 0 when absent or not a number.
int ReadPartCount();
// 部種名称 of the part.
QString ReadPartName(const QString& buKbn);
// 試験区分 as written: "1" a knowledge test, the exam content uses "2" for a practical one.
QString ReadExamKind(const QString& buKbn);
// 試験区分 is "1".
bool IsKnowledgePart(const QString& buKbn);
// サンプル問題 is "1": the sample-test edition.
bool IsSampleEdition();
// タイムコントロール is "1": a test ends at its limit.
bool TimeControlOn();
// 連携未実行 is "1": the correct-example linkage is still to run.
bool LinkagePending();
// The part has notes when its first notes page exists.
bool HasNotesPages(const QString& buKbn);

// 試験時間/all: the part's base limit in minutes; the test windows read it with 1 as fallback,
// the other screens with 0.
int ReadBaseTime(const QString& buKbn, int fallback);
// 試験時間/add: the proctor's extension in minutes, 0 when absent.
int ReadExtensionTime(const QString& buKbn);
// 試験時間/now: the elapsed whole minutes, 0 when absent.
int ReadElapsedTime(const QString& buKbn);
// Silent: a failure after all attempts is dropped; the next minute writes again.
void WriteElapsedTime(const QString& buKbn, int minutes);
// Raises IniWriteError once all attempts failed.
void WriteExtensionTime(const QString& buKbn, int minutes);

// shiken.ini 試験情報/試験日 ("yyyymmdd") and 試験時間 ("yyyy/mm/dd hh:nn:ss").
QString ReadExamDate();
QString ReadExamStartTime();
// The first test of the exam records its date and time, both only while 試験日 is empty.
void RecordExamDate(const QDateTime& now);

}  // namespace kd
