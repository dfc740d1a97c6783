// Built into a copy of the program for bench_stages: times its start in the program itself.
// KD_STAGES_STARTED holds the moment the process was started (steady clock, nanoseconds). The
// probe prints "first-frame notes-ready page-switch" in milliseconds and ends the program:
//   first frame   process start until the main window and the examinee page are both painted;
//   notes ready   process start until the notes page's browser has loaded its page;
//   page switch   the examinee page's next button until the notes page is painted.
#include "flow/examinee_page.h"
#include "wbui/page_browser.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHash>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <optional>

namespace {
using namespace Qt::StringLiterals;
using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

void FillExamineePage(QWidget* page) {
    page->findChild<QLineEdit*>(u"KaiCdEdt"_s)->setText(u"12345"_s);
    page->findChild<QLineEdit*>(u"JubanEdt"_s)->setText(u"1001"_s);
    page->findChild<QLineEdit*>(u"SeiEdt"_s)->setText(u"山田"_s);
    page->findChild<QLineEdit*>(u"MeiEdt"_s)->setText(u"花子"_s);
    // As a candidate picks them: the day list follows the year and month chosen.
    for (const QString& name : {u"YearCmb"_s, u"MonthCmb"_s, u"DayCmb"_s}) {
        auto* list = page->findChild<QComboBox*>(name);
        list->setCurrentIndex(1);
        Q_EMIT list->activated(1);
    }
    page->findChild<QRadioButton*>(u"WoManRdo"_s)->setChecked(true);
}

class StagesProbe : public QObject {
public:
    explicit StagesProbe(Clock::time_point started) : started_(started) {
        qApp->installEventFilter(this);
        // Steps that wait for a window to exist; the times come from the events themselves.
        check_.setInterval(1);
        connect(&check_, &QTimer::timeout, this, &StagesProbe::Advance);
        check_.start();
    }

protected:
    // A window's first frame, by the window's object name. The frame is on the screen once the
    // window's paint event, which paints every widget in it, is over: its time is taken on the
    // next turn of the event loop.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || !watched->isWidgetType() ||
            !static_cast<QWidget*>(watched)->isWindow())
            return false;
        const QString window = watched->objectName();
        if (firstPaints_.contains(window) || painting_.contains(window))
            return false;
        painting_.insert(window);
        QMetaObject::invokeMethod(
            this,
            [this, window] {
                painting_.remove(window);
                firstPaints_.insert(window, Clock::now());
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    std::optional<Clock::time_point> FirstPaint(const QString& window) const {
        const auto found = firstPaints_.constFind(window);
        return found == firstPaints_.constEnd() ? std::nullopt : std::make_optional(*found);
    }

    static QWidget* Window(const QString& name) {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() == name)
                return top;
        }
        return nullptr;
    }

    void Advance() {
        const auto main = FirstPaint(u"frmKDBG0010"_s);
        const auto examinee = FirstPaint(u"frmKDTP0020"_s);
        if (!main || !examinee)
            return;
        if (!firstFrame_)
            firstFrame_ = std::max(*main, *examinee);
        if (!notesBrowser_) {
            QWidget* notes = Window(u"frmKDTP0030"_s);
            if (!notes)
                return;
            // Made right after the first frame; its page takes far longer to load.
            notesBrowser_ = notes->findChild<kd::PageBrowser*>(u"WebBrowser"_s);
            connect(notesBrowser_, &kd::PageBrowser::LoadFinished, this,
                    [this] { notesLoaded_ = Clock::now(); });
            return;
        }
        // A candidate needs seconds for the examinee page; the click comes once the notes are
        // loaded.
        if (!notesLoaded_)
            return;
        if (!clicked_) {
            auto* page = qobject_cast<kd::TfrmKDTP0020*>(Window(u"frmKDTP0020"_s));
            FillExamineePage(page);
            firstPaints_.remove(u"frmKDTP0030"_s);
            clicked_ = Clock::now();
            page->NextBtnClick();
            return;
        }
        const auto notesShown = FirstPaint(u"frmKDTP0030"_s);
        if (!notesShown)
            return;
        std::printf("%f %f %f\n", Milliseconds(*firstFrame_ - started_),
                    Milliseconds(*notesLoaded_ - started_), Milliseconds(*notesShown - *clicked_));
        std::fflush(stdout);
        check_.stop();
        QCoreApplication::exit(0);
    }

    Clock::time_point started_;
    QTimer check_;
    QHash<QString, Clock::time_point> firstPaints_;
    QSet<QString> painting_;
    std::optional<Clock::time_point> firstFrame_;
    QPointer<kd::PageBrowser> notesBrowser_;
    std::optional<Clock::time_point> notesLoaded_;
    std::optional<Clock::time_point> clicked_;
};

void StartStagesProbe() {
    bool given = false;
    const qint64 started = qgetenv("KD_STAGES_STARTED").toLongLong(&given);
    if (given)
        new StagesProbe(Clock::time_point(std::chrono::nanoseconds(started)));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(StartStagesProbe)
