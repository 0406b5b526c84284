// The yardstick: the least a Qt Widgets program can do to show a window of
// the chooser's size. --text adds one line of text, so that a figure can be
// split into what any text costs (the font system) and what the game adds.
// --quit-after-paint ends it as soon as its first paint is done, for the
// instruction count and the memory figure.
#include "Bench.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstdlib>
#include <cstring>
#include <memory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    bool text = false;
    bool quitAfterPaint = false;
    for (int i = 1; i < argc; ++i) {
        text = text || std::strcmp(argv[i], "--text") == 0;
        quitAfterPaint = quitAfterPaint || std::strcmp(argv[i], "--quit-after-paint") == 0;
    }

    QWidget window;
    window.setWindowTitle(QStringLiteral("Bench Reference"));
    window.setFixedSize(377, 313);
    if (text) {
        auto *label = new QLabel(QStringLiteral("Choose Numbers"), &window);
        QFont font(QStringLiteral("DejaVu Sans Condensed"));
        font.setPixelSize(16);
        font.setBold(true);
        label->setFont(font);
        label->move(24, 16);
    }
    std::unique_ptr<PaintWatch> watch;
    if (quitAfterPaint)
        watch = std::make_unique<PaintWatch>([&window] { return &window; }, [] { std::_Exit(0); });
    window.show();
    return app.exec();
}
