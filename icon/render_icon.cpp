// SPDX-License-Identifier: GPL-3.0-or-later
//
// Renders the icon's drawing as a square PNG of the given size, on a
// transparent ground, for the icon theme and the window.
//   render_icon DRAWING.svg SIZE OUTPUT.png

#include <cstdio>
#include <string>

#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

int main(int argc, char* argv[])
{
    int size = 0;
    if (argc == 4) {
        const std::string text = argv[2];
        if (!text.empty() && text.size() <= 4 && text.find_first_not_of("0123456789") == std::string::npos)
            size = std::stoi(text);
    }
    if (size < 1) {
        std::fprintf(stderr, "usage: render_icon DRAWING.svg SIZE OUTPUT.png (SIZE from 1 to 9999 pixels)\n");
        return 2;
    }
    QSvgRenderer drawing(QString::fromLocal8Bit(argv[1]));
    if (!drawing.isValid()) {
        std::fprintf(stderr, "render_icon: cannot read the drawing %s\n", argv[1]);
        return 1;
    }
    QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        drawing.render(&painter);
    }
    if (!picture.convertToFormat(QImage::Format_ARGB32).save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "render_icon: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
