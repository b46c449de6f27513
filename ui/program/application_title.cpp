// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program/application_title.h"

namespace matrices {

// Without a slash, lastIndexOf gives -1 and the whole path is kept; "/opt/MATRICES.x.y" becomes
// "MATRICES", then "Matrices".
QString applicationTitle(const QString& executablePath)
{
    QString name = executablePath.mid(executablePath.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype fullStop = name.indexOf(QLatin1Char('.'));
    if (fullStop >= 0)
        name.truncate(fullStop);
    return name.left(1) + name.mid(1).toLower();
}

}  // namespace matrices
