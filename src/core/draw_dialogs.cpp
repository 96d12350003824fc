#include "core/draw_dialogs.h"

#include "core/error_handler.h"
#include "core/prompts.h"
#include "core/user_folders.h"

#include "drawctl/colors.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace Draw {

namespace {

// The extension a typed name without one is given: that of the first
// pattern, when it names one ("*.lbl" gives "lbl", "*.*" none).
QString DefaultSuffix(const FileFilter& filter)
{
    if (filter.isEmpty())
        return QString();
    const QString first = filter.front().pattern.section(QLatin1Char(';'), 0, 0).trimmed();
    static const QRegularExpression plain(QStringLiteral("^\\*\\.([A-Za-z0-9_]+)$"));
    const QRegularExpressionMatch m = plain.match(first);
    return m.hasMatch() ? m.captured(1) : QString();
}

} // namespace

QString QtPatterns(const QString& patterns)
{
    QStringList list;
    for (QString p : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        p = p.trimmed();
        // "*.*" names every file, with or without an extension.
        list.append(p == QLatin1String("*.*") ? QStringLiteral("*") : p);
    }
    return list.join(QLatin1Char(' '));
}

FileFilter LabelFileFilter()
{
    return {{QStringLiteral("Label Files (*.lbl)"), QStringLiteral("*.lbl")},
            {QStringLiteral("All Files (*.*)"), QStringLiteral("*.*")}};
}

FileFilter PictureFileFilter()
{
    return {{QStringLiteral("Bitmap files (*.bmp)"), QStringLiteral("*.bmp")},
            {QStringLiteral("JPEG files (*.jpg)"), QStringLiteral("*.jpg")},
            {QStringLiteral("GIF files (*.gif)"), QStringLiteral("*.gif")},
            {QStringLiteral("Metafiles (*.wmf;*.emf)"), QStringLiteral("*.wmf;*.emf")},
            {QStringLiteral("All Files (*.*)"), QStringLiteral("*.*")}};
}

QString QtFilter(const FileFilter& filter)
{
    // Qt reads an entry's patterns from the parentheses at the end of its
    // text, so the description's own are replaced by the entry's patterns.
    static const QRegularExpression trailing(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    QStringList entries;
    for (const FilterPair& pair : filter) {
        QString description = pair.description;
        description.remove(trailing);
        entries.append(QStringLiteral("%1 (%2)").arg(description, QtPatterns(pair.pattern)));
    }
    return entries.join(QStringLiteral(";;"));
}

QString OpenPDRFile(const FileFilter& filter)
{
    QString path;
    Guarded(QStringLiteral("Draw.OpenPDRFile"), ErrorOrigin::Elsewhere, [&] {
        path = Prompts::OpenFileName(QStringLiteral("Open"), UserFolders::StartFolder(), QtFilter(filter));
        UserFolders::Remember(path);
    });
    return path;
}

QString SavePDRFile(const FileFilter& filter)
{
    QString path;
    Guarded(QStringLiteral("Draw.SavePDRFile"), ErrorOrigin::Elsewhere, [&] {
        const QString title = QStringLiteral("Save As");
        const QString suffix = DefaultSuffix(filter);
        for (;;) {
            QString chosen = Prompts::SaveFileName(title, UserFolders::StartFolder(), QtFilter(filter));
            if (chosen.isEmpty())
                return;
            if (!suffix.isEmpty() && QFileInfo(chosen).suffix().isEmpty())
                chosen += QLatin1Char('.') + suffix;
            UserFolders::Remember(chosen);
            // Asked about the name that will be written, its extension
            // added; No brings the dialog back for another name.
            if (UserFolders::MayReplace(chosen, title)) {
                path = chosen;
                return;
            }
        }
    });
    return path;
}

uint32_t SetColor(uint32_t color)
{
    uint32_t result = 0;
    Guarded(QStringLiteral("Draw.SetColor"), ErrorOrigin::Elsewhere, [&] {
        const std::optional<QColor> chosen = Prompts::Color(drawctl::ToQColor(color));
        result = chosen ? drawctl::FromQColor(*chosen) : color;
    });
    return result;
}

} // namespace Draw
