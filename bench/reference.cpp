// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Bingo developers
// The yardsticks, started as the game starts (the same rule for the session
// bus, the same size of window). With no option an empty window of the
// chooser's size, which never starts the font system (for information);
// --text adds one bold label in the game's dialog face; --weight makes a
// window of the game's weight instead: 60 labels and 25 drop-down lists of
// 15 numbers in two fonts of that face.
// --quit-after-paint ends it with _Exit as soon as its first paint is done
// (instruction counts and the memory at first paint); --exit-after-paint
// leaves the event loop half a second later and ends it the ordinary way,
// destructors and all (the memory of a whole run).
#include "Bench.h"
#include "GameApplication.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <cstring>
#include <memory>

using namespace bingo;

namespace {

QFont DialogFace(int pixels, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans Condensed"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void AddText(QWidget &window)
{
    auto *label = new QLabel(QStringLiteral("Choose Numbers"), &window);
    label->setFont(DialogFace(16, true));
    label->move(24, 16);
}

void AddWeight(QWidget &window)
{
    const QFont labels = DialogFace(16, true);
    const QFont lists = DialogFace(11, false);
    for (int i = 0; i < 60; ++i) {
        auto *label = new QLabel(QString::number(i + 1), &window);
        label->setFont(labels);
        label->setGeometry(8 + i % 10 * 36, 8 + i / 10 * 22, 32, 20);
    }
    for (int i = 0; i < 25; ++i) {
        auto *list = new QComboBox(&window);
        list->setFont(lists);
        for (int n = 1; n <= 15; ++n)
            list->addItem(QString::number(i / 5 * 15 + n));
        list->setGeometry(8 + i % 5 * 72, 144 + i / 5 * 33, 64, 22);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    KeepToTheSessionBus();
    QApplication app(argc, argv);
    bool text = false;
    bool weight = false;
    bool quitAfterPaint = false;
    bool exitAfterPaint = false;
    for (int i = 1; i < argc; ++i) {
        text = text || std::strcmp(argv[i], "--text") == 0;
        weight = weight || std::strcmp(argv[i], "--weight") == 0;
        quitAfterPaint = quitAfterPaint || std::strcmp(argv[i], "--quit-after-paint") == 0;
        exitAfterPaint = exitAfterPaint || std::strcmp(argv[i], "--exit-after-paint") == 0;
    }

    QWidget window;
    window.setWindowTitle(QStringLiteral("Bench Reference"));
    window.setFixedSize(377, 313);
    if (weight)
        AddWeight(window);
    else if (text)
        AddText(window);
    std::unique_ptr<PaintWatch> watch;
    if (quitAfterPaint)
        watch = std::make_unique<PaintWatch>([&window] { return &window; }, [] { std::_Exit(0); });
    else if (exitAfterPaint)
        watch = std::make_unique<PaintWatch>([&window] { return &window; },
                                             [] {
                                                 QTimer::singleShot(500, qApp, &QApplication::quit);
                                             });
    window.show();
    return app.exec();
}
