/*
 * Builds the HTML of a demo exam part as strings, from fixed tables of questions, tasks and notes
 * and from the counts in an ExamPartPlan. The public page functions assemble a body from shared
 * fragments and hand it to Page for the document frame, so a sub-question reads the same on its
 * own page, on its question's page and on the page of all questions. A running ordinal selects the
 * table entry and, through CorrectChoice, the place of the right answer; the folder builder calls
 * the same function for its answer key. No state is kept between calls.
 */
#include "demo_pages.h"

#include <array>

namespace kd {
using namespace Qt::StringLiterals;

namespace {

// Options[0] is the right answer in this table only; SubQuestionBody decides where it appears on
// the page. A new item needs all five options, because a missing one would become a null pointer.
struct ChoiceItem {
    const char16_t* Stem;
    std::array<const char16_t*, 5> Options;  // the correct one first
};

constexpr std::array<ChoiceItem, 9> kChoiceItems = {{
    {u"セルの値が変わると自動的に計算し直される、「=」で始まる入力を何というか。",
     {u"数式", u"書式", u"罫線", u"コメント", u"ハイパーリンク"}},
    {u"選択した範囲の数値の合計を求める関数はどれか。",
     {u"SUM", u"AVERAGE", u"COUNT", u"MAX", u"ROUND"}},
    {u"条件に合うデータの行だけを表示する機能はどれか。",
     {u"フィルター", u"並べ替え", u"条件付き書式", u"図形の挿入", u"ウィンドウ枠の固定"}},
    {u"数式をコピーしても参照するセルが変わらない参照方式を何というか。",
     {u"絶対参照", u"相対参照", u"複合参照", u"循環参照", u"外部参照"}},
    {u"ファイルを保存せずに閉じたときに失われるものはどれか。",
     {u"最後に保存した後の変更", u"ファイル名", u"作成日時", u"保存場所", u"ファイルの種類"}},
    {u"文字列の途中から指定した文字数を取り出す関数はどれか。",
     {u"MID", u"SUM", u"IF", u"VLOOKUP", u"TODAY"}},
    {u"ファイル名の末尾に付き、ファイルの種類を表す部分を何というか。",
     {u"拡張子", u"フォルダー", u"ショートカット", u"プロパティ", u"アイコン"}},
    {u"全体に対する各項目の割合を表すのに適したグラフはどれか。",
     {u"円グラフ", u"折れ線グラフ", u"散布図", u"集合縦棒グラフ", u"等高線グラフ"}},
    {u"スクロールしても表の見出し行を常に表示しておく機能はどれか。",
     {u"ウィンドウ枠の固定", u"改ページ", u"印刷範囲の設定", u"行の非表示", u"グループ化"}},
}};

// Handed out in order of the ordinal, and the steps build on one another: the workbook is opened
// first and saved last. The folder and file names in these texts must match what WriteAnswerFolder
// in exam_folder_builder.cpp creates.
constexpr std::array<const char16_t*, 6> kPracticalTasks = {
    u"「実技用」フォルダーにあるファイル「売上データ.xlsx」を開きなさい。",
    u"セルA1に表題「店舗別売上集計」を入力し、フォントサイズを14ポイントにしなさい。",
    u"E列に各店舗の4月から6月までの合計をSUM関数で求めなさい。",
    u"表全体に格子の罫線を引き、見出し行を中央揃えにしなさい。",
    u"図を参考に、店舗別の合計を表す集合縦棒グラフを作成しなさい。",
    u"完成したブックを「実技用」フォルダーに、ファイル名「売上集計」で保存しなさい。",
};

// Both fields point to string literals, so returning a Topic by value copies two pointers that
// stay valid. Text is plain text for the headings, which HeadingBody wraps in a paragraph, but
// finished block markup for the notes, which NotesPageHtml inserts as it stands.
struct Topic {
    const char16_t* Title;
    const char16_t* Text;
};

constexpr std::array<Topic, 3> kKnowledgeHeadings = {{
    {u"出題範囲", u"この試験では、表計算ソフトの基本操作とその関連知識について出題します。"},
    {u"解答方法",
     u"各設問について、画面右側の解答欄にある選択肢（ア、イ、ウ…）から正しいものを一つ選んでくださ"
     u"い。"},
    {u"解答の変更",
     u"解答は試験終了までいつでも選び直せます。すべての設問に解答したことを確認してから試験を終了し"
     u"てください。"},
}};

constexpr std::array<Topic, 3> kPracticalHeadings = {{
    {u"出題範囲", u"この試験では、表計算ソフトを使った表とグラフの作成について出題します。"},
    {u"作業の進め方", u"問題文と「図・仕上り見本」を確認しながら、順番に操作してください。"},
    {u"ファイルの保存",
     u"作成したファイルは、必ず「実技用」フォルダーに問題文の指示どおりのファイル名で保存してくださ"
     u"い。"},
}};

constexpr Topic kFlowNotes = {
    u"試験の流れ",
    u"<ol><li>試験監督者の指示があるまで、［試験開始］ボタンをクリックしないでください。</li>"
    u"<li>試験時間は画面上部に表示されます。残り時間に注意して解答してください。</li>"
    u"<li>解答が終わったら［試験終了］ボタンをクリックしてください。</li></ol>"};

constexpr Topic kForbiddenNotes = {
    u"禁止事項",
    u"<ul><li>試験中に他のアプリケーションを起動しないでください。</li>"
    u"<li>パソコンの電源を切ったり、再起動したりしないでください。</li>"
    u"<li>問題の内容を書き写したり、持ち出したりしないでください。</li></ul>"};

constexpr Topic kOtherNotes = {
    u"その他の注意", u"<p>わからないことがあれば、手を挙げて試験監督者に知らせてください。</p>"};

constexpr Topic kKnowledgeAnswering = {
    u"解答について",
    u"<ul><li>解答は、解答欄の選択肢をクリックして選びます。選んだ解答はすぐに記録されます。</li>"
    u"<li>問題の表示は［全問］［問題別］［設問別］から切り替えられます。</li>"
    u"<li>未解答の問題は、問題一覧に赤い文字で表示されます。</li></ul>"};

constexpr Topic kPracticalAnswering = {
    u"解答について",
    u"<ul><li>問題文と「図・仕上り見本」を見ながら、アプリケーションで操作してください。</li>"
    u"<li>"
    u"作成したファイルは「実技用」フォルダーに保存してください。保存されていないファイルは採点され"
    u"ません。</li>"
    u"<li>試験終了の前に、開いているファイルをすべて保存して閉じてください。</li></ul>"};

// Any Kind other than "1" is treated as practical.
bool IsKnowledge(const ExamPartPlan& part) {
    return part.Kind == u"1"_s;
}

// Title and body go in through a single two-argument arg call. Chained calls would search the
// inserted title again and replace a place marker that happened to be in it.
QString Page(const QString& title, const QString& body) {
    return uR"(<!DOCTYPE html>
<html lang="ja">
<head>
<meta charset="utf-8">
<title>%1</title>
<style>
body { font-family: "Meiryo", "Noto Sans CJK JP", sans-serif; font-size: 16px; line-height: 1.7; margin: 16px 24px; color: #222222; }
h1 { font-size: 22px; border-bottom: 3px solid #2E75B6; padding-bottom: 4px; }
h2 { font-size: 19px; background: #DEEBF7; padding: 2px 8px; }
h3 { font-size: 17px; margin-bottom: 4px; }
.lead { margin: 8px 0 16px; }
.choices { list-style: none; padding-left: 16px; margin-top: 4px; }
.folder { color: #C00000; font-weight: bold; }
</style>
</head>
<body>
%2</body>
</html>
)"_s.arg(title, body);
}

QString QuestionTitle(int question) {
    return u"問題%1"_s.arg(question);
}
QString SubQuestionTitle(int question, int subQuestion) {
    return u"設問%1-%2"_s.arg(question).arg(subQuestion);
}

// 1-based running number across the whole part. With 3 sub-questions per question, question 2,
// sub-question 1 gives (2 - 1) * 3 + 1 = 4. WriteAnswerKey reaches the same number with a counter,
// so the two must change together.
int Ordinal(const ExamPartPlan& part, int question, int subQuestion) {
    return (question - 1) * part.SubQuestions + subQuestion;
}

QString FolderLine() {
    return u"<p>この試験は、受験フォルダー「<span name=\"FOLDER\" class=\"folder\">受験フォルダー</span>」から起動しています。</p>\n"_s;
}

QString QuestionLead(const ExamPartPlan& part, int question) {
    QString lead =
        IsKnowledge(part)
            ? u"<p class=\"lead\">次の各設問に答えなさい。</p>\n"_s
            : u"<p class=\"lead\">「図・仕上り見本」を参考に、次の操作を行いなさい。</p>\n"_s;
    // Tied to question 1 so that the page of all questions shows the folder line once.
    if (question == 1)
        lead += FolderLine();
    return lead;
}

QString SubQuestionBody(const ExamPartPlan& part, int question, int subQuestion) {
    const int ordinal = Ordinal(part, question, subQuestion);
    QString html = u"<h3 id=\"t%1s%2\">%3</h3>\n"_s.arg(question)
                       .arg(subQuestion)
                       .arg(SubQuestionTitle(question, subQuestion));
    if (!IsKnowledge(part)) {
        // Wraps round when a part has more sub-questions than there are tasks: ordinal 7 gives (7
        // - 1) % 6 = 0, the first task again.
        const auto task = kPracticalTasks[(ordinal - 1) % kPracticalTasks.size()];
        return html + u"<p>%1</p>\n"_s.arg(QString::fromUtf16(task));
    }
    const ChoiceItem& item = kChoiceItems[(ordinal - 1) % kChoiceItems.size()];
    html += u"<p>%1</p>\n<ul class=\"choices\">\n"_s.arg(QString::fromUtf16(item.Stem));
    // Example with 5 choices and ordinal 7: the item is kChoiceItems[6] and the correct place is
    // (7 - 1) % 5 + 1 = 2. The page then shows Options[1], Options[0], Options[2], Options[3],
    // Options[4].
    const int correct = CorrectChoice(ordinal, part.Choices);
    // The distractors fill the places around the correct option.
    int distractor = 1;
    // With fewer than five choices the last distractors are left out. More than five would read
    // past the end of both Options and kDemoChoiceLetters.
    for (int option = 1; option <= part.Choices; ++option) {
        const char16_t* text = option == correct ? item.Options[0] : item.Options[distractor++];
        html += u"<li>%1．%2</li>\n"_s.arg(QString(QChar(kDemoChoiceLetters[option - 1])),
                                           QString::fromUtf16(text));
    }
    return html + u"</ul>\n"_s;
}

QString QuestionBody(const ExamPartPlan& part, int question) {
    // The ids carry the question number, so they stay unique when all questions share one page:
    // question 2 is t2 and its sub-question 3 is t2s3.
    QString html = u"<h2 id=\"t%1\">%2</h2>\n"_s.arg(question).arg(QuestionTitle(question));
    html += QuestionLead(part, question);
    for (int s = 1; s <= part.SubQuestions; ++s)
        html += SubQuestionBody(part, question, s);
    return html;
}

Topic HeadingTopic(const ExamPartPlan& part, int heading) {
    // The conditional yields a reference without a copy because both tables have the same type,
    // length included. Adding a heading to just one of them would no longer compile.
    const auto& topics = IsKnowledge(part) ? kKnowledgeHeadings : kPracticalHeadings;
    // Headings count from 1. A part may ask for more pages than the table has; from heading 4 on,
    // the general advice below fills in.
    if (heading <= static_cast<int>(topics.size()))
        return topics[heading - 1];
    return {u"補足", u"問題文の指示をよく読み、落ち着いて解答してください。"};
}

QString HeadingBody(const ExamPartPlan& part, int heading) {
    const Topic topic = HeadingTopic(part, heading);
    return u"<h2>%1．%2</h2>\n<p>%3</p>\n"_s.arg(heading).arg(QString::fromUtf16(topic.Title),
                                                              QString::fromUtf16(topic.Text));
}

// Only page 2 depends on the kind of part. A plan with more than four notes pages repeats the
// closing notes on the extra ones.
Topic NotesTopic(const ExamPartPlan& part, int page) {
    switch (page) {
        case 1:
            return kFlowNotes;
        case 2:
            return IsKnowledge(part) ? kKnowledgeAnswering : kPracticalAnswering;
        case 3:
            return kForbiddenNotes;
        default:
            return kOtherNotes;
    }
}

}  // namespace

// Cycles the right answer through the places: with 5 choices, ordinals 1 to 5 give 1 to 5 and
// ordinal 6 gives 1 again. Pages and answer key both rely on this one rule. Choices is the divisor
// and must be at least 1.
int CorrectChoice(int ordinal, int choices) {
    return (ordinal - 1) % choices + 1;
}

QString NotesPageHtml(const ExamPartPlan& part, int page) {
    const Topic topic = NotesTopic(part, page);
    const QString title = QString::fromUtf16(topic.Title);
    // The page numbers are turned into strings so that all five values fit one arg call, which
    // leaves place markers inside the inserted texts alone.
    const QString body =
        u"<h1>注意事項（%1）</h1>\n<h2>%2</h2>\n%3\n<p>（%4ページ／全%5ページ）</p>\n"_s.arg(
            part.Name, title, QString::fromUtf16(topic.Text), QString::number(page),
            QString::number(part.NotesPages));
    return Page(u"注意事項 %1"_s.arg(page), body);
}

QString QuestionPageHtml(const ExamPartPlan& part, int question) {
    return Page(QuestionTitle(question), QuestionBody(part, question));
}

QString SubQuestionPageHtml(const ExamPartPlan& part, int question, int subQuestion) {
    QString body = u"<h2>%1</h2>\n"_s.arg(QuestionTitle(question));
    // The lead belongs to the question as a whole, so just its first sub-question page repeats it.
    if (subQuestion == 1)
        body += QuestionLead(part, question);
    body += SubQuestionBody(part, question, subQuestion);
    return Page(SubQuestionTitle(question, subQuestion), body);
}

// The midashi1 block is written even when the part has no heading pages, which keeps the anchor
// valid.
QString AllQuestionsPageHtml(const ExamPartPlan& part) {
    QString body = u"<h1>%1</h1>\n<div id=\"midashi1\">\n"_s.arg(part.Name);
    for (int k = 1; k <= part.HeadingPages; ++k)
        body += HeadingBody(part, k);
    body += u"</div>\n"_s;
    for (int q = 1; q <= part.Questions; ++q)
        body += QuestionBody(part, q);
    return Page(part.Name, body);
}

QString HeadingPageHtml(const ExamPartPlan& part, int heading) {
    return Page(QString::fromUtf16(HeadingTopic(part, heading).Title), HeadingBody(part, heading));
}

// Same heading fragments and numbering as at the top of the page of all questions, but without the
// midashi1 block.
QString AllHeadingsPageHtml(const ExamPartPlan& part) {
    QString body = u"<h1>%1</h1>\n"_s.arg(part.Name);
    for (int k = 1; k <= part.HeadingPages; ++k)
        body += HeadingBody(part, k);
    return Page(part.Name, body);
}

}  // namespace kd
