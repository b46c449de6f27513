// SPDX-License-Identifier: GPL-3.0-or-later
#include "application_icon.h"

#include <QDir>
#include <QImageReader>
#include <QPixmap>

namespace matrices {

// Each rendering is read as the PNG picture it is: a reader left to find the
// format out asks every image-format plugin, loading them all.
QIcon applicationIcon()
{
    QIcon icon;
    const QDir renderings(QStringLiteral(":/matrices/icon"));
    for (const QString& name : renderings.entryList(QDir::Files)) {
        QImageReader reader(renderings.filePath(name), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

}  // namespace matrices
