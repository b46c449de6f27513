// Writes the program's icon, the 32 x 32 picture the window carries, as a PNG
// for the desktop's icon theme, enlarged by a whole factor: each pixel of the
// picture becomes a square block of FACTOR x FACTOR pixels, so that every
// size shows the same picture, sharp.
//   icon_renderings FACTOR OUTPUT.png

#include <cstdio>
#include <string>

#include <QImage>
#include <QString>

#include "matrices_icon.xpm"

namespace {

QImage enlarged(const QImage& picture, int factor)
{
    QImage result(picture.width() * factor, picture.height() * factor, QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y)
        for (int x = 0; x < result.width(); ++x)
            result.setPixel(x, y, picture.pixel(x / factor, y / factor));
    return result;
}

}  // namespace

int main(int argc, char* argv[])
{
    int factor = 0;
    if (argc == 3) {
        const std::string text = argv[1];
        if (!text.empty() && text.size() <= 2 && text.find_first_not_of("0123456789") == std::string::npos)
            factor = std::stoi(text);
    }
    if (factor < 1) {
        std::fprintf(stderr, "usage: icon_renderings FACTOR OUTPUT.png (FACTOR a whole number from 1 to 99)\n");
        return 2;
    }
    const QImage picture = QImage(matrices_icon_xpm).convertToFormat(QImage::Format_ARGB32);
    if (picture.isNull()) {
        std::fprintf(stderr, "icon_renderings: the icon picture cannot be read\n");
        return 1;
    }
    const QString output = QString::fromLocal8Bit(argv[2]);
    if (!enlarged(picture, factor).save(output, "PNG")) {
        std::fprintf(stderr, "icon_renderings: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
