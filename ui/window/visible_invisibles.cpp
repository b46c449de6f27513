// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/visible_invisibles.h"

#include <optional>
#include <string_view>

#include <QChar>
#include <QString>
#include <QStringView>

#include "engine/worksheet/texts.h"

namespace matrices {

namespace {

// Rewrites only the quoted part of a box's text: withVisibleInvisibles cuts it out, marked walks
// its code points, and showsAsNothing decides by Unicode category which of them become markers.
bool showsAsNothing(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    case QChar::Other_Control:
        return c != U'\n';
    default:
        return false;
    }
}

QString marked(QStringView text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype k = 0; k < text.size();) {
        char32_t c = text[k].unicode();
        qsizetype length = 1;
        // A surrogate pair is judged as one code point and skipped whole; a lone surrogate stays
        // one unit and is copied unchanged.
        if (QChar::isHighSurrogate(c) && k + 1 < text.size() && text[k + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[k], text[k + 1]);
            length = 2;
        }
        // The hexadecimal number is padded to four digits: a tab, 9, gives ‹U+0009›, and U+200B
        // keeps its four.
        if (showsAsNothing(c))
            shown += QStringLiteral("‹U+") + QString::number(c, 16).toUpper().rightJustified(4, QLatin1Char('0'))
                     + QStringLiteral("›");
        else
            shown += text.mid(k, length);
        k += length;
    }
    return shown;
}

}  // namespace

std::string withVisibleInvisibles(const std::string& boxText)
{
    const std::optional<QuotedText> quoted = quotedText(boxText);
    if (!quoted)
        return boxText;
    const std::string_view text(boxText);
    // Offset and length count UTF-8 bytes, so the cut comes before the conversion to UTF-16.
    const std::string_view inside = text.substr(quoted->offset, quoted->length);
    const QString shown = marked(QString::fromUtf8(inside.data(), static_cast<qsizetype>(inside.size())));
    return std::string(text.substr(0, quoted->offset)) + shown.toStdString()
           + std::string(text.substr(quoted->offset + quoted->length));
}

}  // namespace matrices
