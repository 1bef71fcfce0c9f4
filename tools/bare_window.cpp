// The yardstick of the speed measurements: the least a Qt 6 program with
// sound and Japanese text does before its first window is on screen. One
// window titled "bare window" with a Japanese label, and a sound effect set
// to a wave file (the game's card sound when its path is given).
//
//   flipstakes_bare_window [WAVE_FILE]

#include <QApplication>
#include <QLabel>
#include <QSoundEffect>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);

    QWidget window;
    window.setWindowTitle(QStringLiteral("bare window"));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QString::fromUtf8("カードをめくってください"), &window));

    QSoundEffect sound;
    if (argc > 1)
        sound.setSource(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));

    window.show();
    return app.exec();
}
