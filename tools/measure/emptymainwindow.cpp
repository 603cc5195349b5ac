// The yardstick of the start-time tool: an empty main window of the toolkit,
// started and painted as the suite's programs are. With --label it holds one
// line of text, which costs the toolkit's font set-up: the least any window
// with text pays.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    if (QApplication::arguments().contains(QStringLiteral("--label")))
        window.setCentralWidget(new QLabel(QStringLiteral("Lumiscroll"), &window));
    window.show();
    return QApplication::exec();
}
