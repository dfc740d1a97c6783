// The yardstick of the start-up benchmark: a process that shows one plain window, linked with
// nothing but the window toolkit. Prints the milliseconds from the moment given on the command
// line (steady clock, in nanoseconds) until the window's first frame is painted.
#include <QApplication>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

class PlainWindow : public QWidget {
public:
    explicit PlainWindow(std::chrono::steady_clock::time_point started) : started_(started) {}

protected:
    // The frame is on the screen once the paint event is over, on the next turn of the event
    // loop, as bench_stages times the program's windows.
    void paintEvent(QPaintEvent*) override {
        if (painted_)
            return;
        painted_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                const auto elapsed = std::chrono::steady_clock::now() - started_;
                std::printf("%f\n", std::chrono::duration<double, std::milli>(elapsed).count());
                QCoreApplication::quit();
            },
            Qt::QueuedConnection);
    }

private:
    std::chrono::steady_clock::time_point started_;
    bool painted_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2)
        return 2;
    const std::chrono::steady_clock::time_point started{
        std::chrono::nanoseconds(std::atoll(argv[1]))};
    QApplication app(argc, argv);
    PlainWindow window(started);
    window.resize(640, 480);
    window.show();
    return app.exec();
}
