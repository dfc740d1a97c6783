/*
 * Tests coded messages in two ways: through a recording presenter that shows nothing and hands out
 * queued answers, and through the Qt presenter with real message boxes. A real box blocks its
 * caller in an event loop, so those tests schedule their action with WhenBoxShows() before calling
 * Present().
 */
#include "common/message_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

#include <functional>

namespace kd {
using namespace Qt::StringLiterals;
namespace {

TEST(ShowCodedMessageTest, ShowsTheParsedBoxOverTheOwnerAndReturnsTheAnswer) {
    RecordingMessagePresenter presenter;
    // Only one answer is queued for two calls, so the second call has to fall back to the default
    // button.
    presenter.QueueAnswer(MessageResult::Yes);
    QWidget owner;

    EXPECT_EQ(ShowCodedMessage(&owner, nullptr, u"Q22終了しますか？"_s), MessageResult::Yes);
    // Without a queued answer the default button answers.
    EXPECT_EQ(ShowCodedMessage(&owner, nullptr, u"Q22終了しますか？"_s), MessageResult::No);

    // Stops the test on a wrong count, since first() must not be called on an empty list.
    ASSERT_EQ(presenter.Messages().size(), 2);
    const RecordingMessagePresenter::Shown& shown = presenter.Messages().first();
    EXPECT_EQ(shown.Owner, &owner);
    EXPECT_EQ(shown.Content.Title, u"確認"_s);
    EXPECT_EQ(shown.Content.Icon, MessageIcon::Question);
    EXPECT_EQ(shown.Content.Buttons, MessageButtons::YesNo);
    EXPECT_EQ(shown.Content.Text, u"終了しますか？"_s);
}

TEST(ShowCodedMessageTest, StatusBarFormSetsTheTextAndShowsNoBox) {
    RecordingMessagePresenter presenter;
    QStatusBar statusBar;

    // This form puts the text in the status bar with its code still in front, unlike the box,
    // which drops it. With a null status bar it still returns None and opens no box.
    EXPECT_EQ(ShowCodedMessage(nullptr, &statusBar, u"E01保存しました。"_s, u"detail"_s),
              MessageResult::None);
    EXPECT_EQ(statusBar.currentMessage(), u"E01保存しました。"_s);
    EXPECT_EQ(ShowCodedMessage(nullptr, nullptr, u"E01保存しました。"_s), MessageResult::None);
    EXPECT_TRUE(presenter.Messages().isEmpty());
}

// Waits inside the box's own event loop until it is the modal window, then hands it over.
void WhenBoxShows(const std::function<void(QMessageBox*)>& act, int attemptsLeft = 1000) {
    // Checks once per millisecond, at most 1001 times with the default. The callback is captured
    // by value because the timer fires after this function has returned.
    QTimer::singleShot(1, [act, attemptsLeft] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box && box->isVisible()) {
            act(box);
        } else if (attemptsLeft > 0) {
            WhenBoxShows(act, attemptsLeft - 1);
        } else {
            ADD_FAILURE() << "the box never showed";
        }
    });
}

TEST(QtMessagePresenterTest, ShowsTitleIconButtonsAndDefaultOverTheOwner) {
    QWidget owner;
    owner.show();
    MessageBoxContent content;
    content.Title = u"確認"_s;
    content.Icon = MessageIcon::Question;
    content.Buttons = MessageButtons::YesNoCancel;
    content.DefaultButton = MessageResult::No;
    content.Text = u"一行目\r\n二行目"_s;

    QString title, text, defaultCaption;
    QStringList captions;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QWidget* parent = nullptr;
    // Capturing by reference works because Present() returns only after the box is closed, while
    // these variables still exist. The values are copied out here, before the click ends the box.
    WhenBoxShows([&](QMessageBox* box) {
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        parent = box->parentWidget();
        for (QAbstractButton* button : box->buttons())
            captions.append(button->text());
        defaultCaption = box->defaultButton()->text();
        box->defaultButton()->click();
    });

    EXPECT_EQ(QtMessagePresenter().Present(&owner, content), MessageResult::No);
    EXPECT_EQ(title, u"確認"_s);
    EXPECT_EQ(text, u"一行目\n二行目"_s);
    EXPECT_EQ(icon, QMessageBox::Question);
    EXPECT_EQ(parent, &owner);
    // Both lists are sorted, so the order of the buttons is not part of the check.
    captions.sort();
    QStringList expected{u"はい(&Y)"_s, u"いいえ(&N)"_s, u"キャンセル"_s};
    expected.sort();
    EXPECT_EQ(captions, expected);
    EXPECT_EQ(defaultCaption, u"いいえ(&N)"_s);
}

TEST(QtMessagePresenterTest, ClosingWithoutAButtonAnswersLikeTheLastButton) {
    struct Row {
        const char* name;
        MessageButtons buttons;
        MessageResult expected;
    };
    const Row rows[] = {
        {"one button", MessageButtons::Ok, MessageResult::Ok},
        {"yes and no", MessageButtons::YesNo, MessageResult::No},
        {"with cancel", MessageButtons::YesNoCancel, MessageResult::Cancel},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MessageBoxContent content;
        content.Buttons = row.buttons;
        // Yes is the default in each row but never the expected answer, so a result taken from the
        // default button would be noticed.
        content.DefaultButton = MessageResult::Yes;
        // reject() closes the box without a button being clicked.
        WhenBoxShows([](QMessageBox* box) { box->reject(); });
        EXPECT_EQ(QtMessagePresenter().Present(nullptr, content), row.expected);
    }
}

}  // namespace
}  // namespace kd
