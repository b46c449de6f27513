// SPDX-License-Identifier: GPL-3.0-or-later
#include "application_icon.h"

#include <QDir>

namespace matrices {

QIcon applicationIcon()
{
    QIcon icon;
    const QDir renderings(QStringLiteral(":/matrices/icon"));
    for (const QString& name : renderings.entryList(QDir::Files))
        icon.addFile(renderings.filePath(name));
    return icon;
}

}  // namespace matrices
